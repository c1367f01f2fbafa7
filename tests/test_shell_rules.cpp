// The version text's choice rule, the error box's text and title rules.
#include <QtTest>
#include <map>

#include "error_report.h"
#include "version_text.h"

namespace {

using Record = std::map<std::string, std::string>;

// A translation value: language and code page as little-endian words.
std::string Translation(unsigned language, unsigned codePage)
{
    // Each 16-bit value goes out low byte first: Translation(0x0409, 0x04B0) gives the bytes 0x09,
    // 0x04, 0xB0, 0x04, which make one four-byte entry.
    return {static_cast<char>(language & 0xFF), static_cast<char>(language >> 8),
            static_cast<char>(codePage & 0xFF), static_cast<char>(codePage >> 8)};
}

// A path missing from the record reads as nullopt, while a path present with an empty value reads
// as an empty string, and the rows treat the two differently.
std::string VersionTextOf(const Record& record)
{
    return tessarin::VersionTextFrom([&record](const std::string& path) -> std::optional<std::string> {
        const auto found = record.find(path);
        if (found == record.end())
            return std::nullopt;
        return found->second;
    });
}

// String-table prefix matching the entry that Translation(0x0419, 0x04E3) builds; the rows append
// value names to it.
const std::string kRussian = "\\StringFileInfo\\041904E3\\";

} // namespace

// Lets the map be a QTest data column, whose values are stored in a QVariant.
Q_DECLARE_METATYPE(Record)

class TestShellRules : public QObject {
    Q_OBJECT

private slots:
    // The rows expect the following: only the first entry picks the table, keyed by both words as
    // four uppercase hex digits each. FileVersion wins whenever it is present, even empty, and
    // ProductName counts only when FileVersion is missing.
    void versionText_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QString>("expected");
        const std::string ru = Translation(0x0419, 0x04E3);

        QTest::newRow("this executable's record -> 1.0.0.1")
            << Record{{"\\VarFileInfo\\Translation", ru},
                      {kRussian + "ProductName", ""},
                      {kRussian + "FileVersion", "1.0.0.1"},
                      {kRussian + "ProductVersion", "1.0.0.0"}}
            << "1.0.0.1";
        QTest::newRow("no record -> empty") << Record{} << "";
        // Three bytes are short of one entry, so the FileVersion under kRussian must be ignored.
        QTest::newRow("translation of 3 bytes -> empty, table not read")
            << Record{{"\\VarFileInfo\\Translation", ru.substr(0, 3)}, {kRussian + "FileVersion", "1.0.0.1"}} << "";
        QTest::newRow("0x0409/0x04B0 -> key 040904B0")
            << Record{{"\\VarFileInfo\\Translation", Translation(0x0409, 0x04B0)},
                      {"\\StringFileInfo\\040904B0\\FileVersion", "2.5"},
                      {kRussian + "FileVersion", "wrong table"}}
            << "2.5";
        QTest::newRow("small ids -> zero-filled key 000A0001")
            << Record{{"\\VarFileInfo\\Translation", Translation(0x000A, 0x0001)},
                      {"\\StringFileInfo\\000A0001\\FileVersion", "3"}}
            << "3";
        QTest::newRow("only the first translation entry counts")
            << Record{{"\\VarFileInfo\\Translation", ru + Translation(0x0409, 0x04B0)},
                      {kRussian + "FileVersion", "first"},
                      {"\\StringFileInfo\\040904B0\\FileVersion", "second"}}
            << "first";
        QTest::newRow("ProductName only -> ProductName")
            << Record{{"\\VarFileInfo\\Translation", ru}, {kRussian + "ProductName", "Tessarin"}} << "Tessarin";
        QTest::newRow("both -> FileVersion wins")
            << Record{{"\\VarFileInfo\\Translation", ru},
                      {kRussian + "ProductName", "Tessarin"},
                      {kRussian + "FileVersion", "1.2"}}
            << "1.2";
        QTest::newRow("empty FileVersion hides ProductName")
            << Record{{"\\VarFileInfo\\Translation", ru},
                      {kRussian + "ProductName", "Tessarin"},
                      {kRussian + "FileVersion", ""}}
            << "";
        // The length argument keeps the zero byte and the "junk" after it; a plain literal would
        // stop at the zero.
        QTest::newRow("value ends at its zero byte")
            << Record{{"\\VarFileInfo\\Translation", ru}, {kRussian + "FileVersion", std::string("1.0\0junk", 8)}}
            << "1.0";
    }

    void versionText()
    {
        QFETCH(Record, record);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(VersionTextOf(record)), expected);
    }

    // Reads the running test program's own record, which is expected to carry the first row's
    // value.
    void versionTextOfThisBuild()
    {
        QCOMPARE(QString::fromStdString(tessarin::VersionText()), QStringLiteral("1.0.0.1"));
    }

    // The rows expect a full stop after non-empty text whose last character's code is above that
    // of '.'. A digit, '/' or a Cyrillic letter gets one, while '.', '-' and a space do not.
    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain message -> full stop added")
            << "Floating point division by zero" << "Floating point division by zero.";
        QTest::newRow("empty -> stays empty") << "" << "";
        QTest::newRow("ends in '.' -> unchanged") << "Done." << "Done.";
        QTest::newRow("ends in '-' (code below '.') -> unchanged") << "range 1-" << "range 1-";
        QTest::newRow("ends in '/' (code above '.') -> full stop") << "a/" << "a/.";
        QTest::newRow("ends in a digit -> full stop") << "code 7" << "code 7.";
        QTest::newRow("ends in a space -> unchanged") << "text " << "text ";
        QTest::newRow("ends in Cyrillic -> full stop") << QStringLiteral("Ошибка") << QStringLiteral("Ошибка.");
    }

    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(tessarin::ErrorBoxText(message), expected);
    }

    // Expected: the file name without folders, cut at its first full stop, with all but the first
    // character lowercased. So "TESSARIN.Setup.exe" gives "TESSARIN" and then "Tessarin", and
    // ".hidden" leaves nothing.
    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("/usr/bin/tessarin -> tessarin") << "/usr/bin/tessarin" << "tessarin";
        QTest::newRow("Windows path, cut at the first full stop")
            << "C:/Program Files/Tessarin/TESSARIN.Setup.exe" << "Tessarin";
        QTest::newRow("first character keeps its case") << "/opt/CalcBlock" << "Calcblock";
        QTest::newRow("no name -> empty") << "/opt/.hidden" << "";
    }

    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(tessarin::ApplicationTitle(path), expected);
    }
};

// No QApplication is made: everything tested here works on strings and a lookup.
QTEST_APPLESS_MAIN(TestShellRules)
#include "test_shell_rules.moc"
