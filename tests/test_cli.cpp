// The command line: help, version, usage errors, and tessarin --report run
// as a script runs it, with no display.

#include <QtTest>

#include <QTemporaryDir>

#include "cli_run.h"
#include "command_line.h"
#include "version_text.h"

namespace {

// Splices the given bytes, as they stand, into the estimate file's top-level object, with format
// "tessarin-estimate" and version 1. The argument must therefore be zero or more comma-separated
// JSON members with no trailing comma. Empty bytes give "inputs": {}, the start-up values. For
// example, "Edit_b": "7" becomes {... "inputs": {"Edit_b": "7"}}.
QByteArray EstimateJson(const QByteArray& inputs)
{
    return R"({"format": "tessarin-estimate", "version": 1, "inputs": {)" + inputs + "}}";
}

// Standard output for the start-up inputs begins with two sections, each closed by an empty line.
// Rows compare the start of the output against this text. The "count above the field's maximum"
// row keeps only the part up to and including the first "\n\n".
const QByteArray kStartUpEnvelope =
    "Периметр ограждающих конструкций: 30 м\nПлощадь стен: 90 м2\n\nОбщая площадь стен: 90 м2\n\n";

} // namespace

// Parses argument lists in process and runs the program as a child through RunTessarin, which
// gives back its exit code and both output streams. Every file a test writes goes to dir_, which
// lives for the whole test case.
class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Returns the full path of name inside dir_, replacing any earlier file of that name. report()
    // writes "report.tessarin" for every row, so each row overwrites the one before. A failed open
    // or a short write stops the run with qFatal, so later comparisons never run against a file
    // that is missing or cut short.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // A folder that could not be made would make every Write fatal; this check fails once and
    // names the cause.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void versionAndHelp()
    {
        // The output must be the version text plus exactly one newline. The third check keeps an
        // empty version text from passing the comparison unnoticed.
        const CliRun version = RunTessarin({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QByteArray::fromStdString(tessarin::VersionText()) + '\n');
        QVERIFY(!version.out.trimmed().isEmpty());

        const CliRun help = RunTessarin({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        // Each option missing from the help is reported by name through the message of QVERIFY2.
        for (const char* option : {"--report", "--pdf", "--version", "--help"})
            QVERIFY2(help.out.contains(option), option);
        QCOMPARE(help.err, QByteArray());
    }

    // Argument lists come without the program name. The mode travels as an int, and modes()
    // compares int(commandLine.mode) against it. The "--report with --pdf" row shows that options
    // may come in any order and that --report also takes the "=FILE" form; "-" is kept as the file
    // name for standard input.
    void modes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("estimateFile");
        QTest::addColumn<QString>("pdfFile");
        using Mode = tessarin::CommandLine::Mode;
        QTest::newRow("nothing: the window") << QStringList{} << int(Mode::Window) << QString() << QString();
        QTest::newRow("a file: the window with it open")
            << QStringList{"a.tessarin"} << int(Mode::Window) << "a.tessarin" << QString();
        QTest::newRow("--report") << QStringList{"--report", "a.tessarin"} << int(Mode::Report) << "a.tessarin"
                                  << QString();
        QTest::newRow("--report -") << QStringList{"--report", "-"} << int(Mode::Report) << "-" << QString();
        QTest::newRow("--report with --pdf")
            << QStringList{"--pdf", "o.pdf", "--report=a.tessarin"} << int(Mode::Report) << "a.tessarin"
            << "o.pdf";
        QTest::newRow("--version") << QStringList{"--version"} << int(Mode::Version) << QString() << QString();
        QTest::newRow("-h") << QStringList{"-h"} << int(Mode::Help) << QString() << QString();
    }

    // What the program is asked to do, decided before any application object.
    void modes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, mode);
        QFETCH(QString, estimateFile);
        QFETCH(QString, pdfFile);
        // The program name is put first, so the parser gets a list shaped like the one an
        // application receives.
        const tessarin::CommandLine commandLine =
            tessarin::ParseCommandLine(QStringList{QStringLiteral("tessarin")} + arguments);
        QCOMPARE(int(commandLine.mode), mode);
        QCOMPARE(commandLine.estimateFile, estimateFile);
        QCOMPARE(commandLine.pdfFile, pdfFile);
    }

    // Qt's own application options, with their values, are left to the
    // application object, in each of the forms Qt reads.
    void qtOptionsGoToTheApplication_data()
    {
        // Qt's options take their values either as the next argument or after "=". The parser must
        // step over both forms and still find the estimate file or --report among them.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("estimateFile");
        using Mode = tessarin::CommandLine::Mode;
        QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << int(Mode::Window) << QString();
        QTest::newRow("--style=fusion and a file")
            << QStringList{"--style=fusion", "a.tessarin"} << int(Mode::Window) << "a.tessarin";
        QTest::newRow("-platform offscreen -reverse, then a file")
            << QStringList{"-platform", "offscreen", "-reverse", "a.tessarin"} << int(Mode::Window) << "a.tessarin";
        // "b.tessarin" is the value of -qwindowtitle, so it must not be taken as the estimate;
        // only "a.tessarin" is.
        QTest::newRow("a Qt option's value that looks like a file")
            << QStringList{"-qwindowtitle", "b.tessarin", "a.tessarin"} << int(Mode::Window) << "a.tessarin";
        QTest::newRow("-qmljsdebugger=port:1234 with --report")
            << QStringList{"-qmljsdebugger=port:1234", "--report", "a.tessarin"} << int(Mode::Report) << "a.tessarin";
    }

    void qtOptionsGoToTheApplication()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, mode);
        QFETCH(QString, estimateFile);
        const tessarin::CommandLine commandLine =
            tessarin::ParseCommandLine(QStringList{QStringLiteral("tessarin")} + arguments);
        // If a Qt option is refused, the parser's message explains why the mode differs.
        QVERIFY2(int(commandLine.mode) == mode, qPrintable(commandLine.message));
        QCOMPARE(commandLine.estimateFile, estimateFile);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // An empty message in a row only requires some text on standard error. A filled one fixes
        // the exact Russian text, including the help hint.
        QTest::addColumn<QString>("message"); // the whole message, when the row fixes it
        QTest::newRow("--pdf without --report") << QStringList{"--pdf", "out.pdf"} << QString();
        QTest::newRow("--report without a file")
            << QStringList{"--report"}
            << QStringLiteral("Параметру --report нужно значение ФАЙЛ (справка: tessarin --help)");
        QTest::newRow("a second file") << QStringList{"--report", "a.tessarin", "b.tessarin"} << QString();
        QTest::newRow("an unknown option with --report")
            << QStringList{"--report", "a.tessarin", "--bogus"}
            << QStringLiteral("Неизвестный параметр: --bogus (справка: tessarin --help)");
        QTest::newRow("an unknown option alone: no window")
            << QStringList{"--bogus"} << QStringLiteral("Неизвестный параметр: --bogus (справка: tessarin --help)");
        QTest::newRow("an unknown one-dash option with a file")
            << QStringList{"-x", "a.tessarin"} << QStringLiteral("Неизвестный параметр: -x (справка: tessarin --help)");
        // A Qt option last on the line has no value to take, so it is a usage error rather than
        // something passed on to the application object.
        QTest::newRow("a Qt option without its value")
            << QStringList{"a.tessarin", "-platform"}
            << QStringLiteral("Параметру -platform нужно значение (справка: tessarin --help)");
        QTest::newRow("a value for --version")
            << QStringList{"--version=2"}
            << QStringLiteral("Параметру --version не нужно значение (справка: tessarin --help)");
    }

    // A usage error says what is wrong, writes no report, opens no window
    // (there is no display) and exits with 1.
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // There is no display, so an error that opened a window instead would not end with status
        // 1; Describe(run) shows what happened instead.
        const CliRun run = RunTessarin(arguments);
        QVERIFY2(run.exitCode == 1, qPrintable(Describe(run)));
        QCOMPARE(run.out, QByteArray());
        // The error text is either any non-empty text, or exactly the row's message followed by
        // one newline.
        if (message.isEmpty())
            QVERIFY(!run.err.isEmpty());
        else
            QCOMPARE(QString::fromUtf8(run.err), message + u'\n');
    }

    // An empty expectedStart matches any output, since every byte array starts with an empty one.
    // An empty expectedLine skips the line check. err is compared whole.
    void report_data()
    {
        QTest::addColumn<QByteArray>("inputs");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("expectedStart"); // what standard output starts with
        QTest::addColumn<QByteArray>("expectedLine");  // a whole line it holds, if any
        QTest::addColumn<QByteArray>("err");

        QTest::newRow("start-up inputs") << QByteArray() << 0 << kStartUpEnvelope
                                         << QByteArray("Общий вес раствора: 1451.362 кг") << QByteArray();
        // Both the comma decimal and the trailing letters are accepted. The expected 37 and 111,
        // against 30 and 90 at start-up, agree with 2 × (10.5 + 8) and 37 × 3, taking the start-up
        // width 8 and height 3 that pdfSheet_data lists.
        QTest::newRow("comma and trailing letters")
            << QByteArray(R"("Edit_b": "10,5абв")") << 0 << QByteArray("Периметр ограждающих конструкций: 37 м\n")
            << QByteArray("Площадь стен: 111 м2") << QByteArray();
        // A count from a file is taken as written, even above the spin field's maximum. Only the
        // first section of the start-up output is expected unchanged, because the openings alter
        // the wall sections after it.
        QTest::newRow("count above the field's maximum")
            << QByteArray(R"("CSpinEdit_WindowCount": "10000", "Edit_WindowWidth": "0,001", "Edit_WindowHeight": "1")")
            << 0 << kStartUpEnvelope.left(kStartUpEnvelope.indexOf("\n\n") + 2) << QByteArray("Окна: 10000 шт")
            << QByteArray();
        // The expected "Окна: 16 шт" means the count text "x10" is read as hexadecimal.
        QTest::newRow("hexadecimal count")
            << QByteArray(R"("CSpinEdit_WindowCount": "x10", "Edit_WindowWidth": "1", "Edit_WindowHeight": "1")") << 0
            << QByteArray() << QByteArray("Окна: 16 шт") << QByteArray();
        // Three doors of 1 × 1 m with a negative count raise the total wall area from the start-up
        // 90 to 93, that is, 90 − (−3 × 1 × 1).
        QTest::newRow("negative count")
            << QByteArray(R"("CSpinEdit_DoorCount": "-3", "Edit_DoorWidth": "1", "Edit_DoorHeight": "1")") << 0
            << QByteArray() << QByteArray("Общая площадь стен: 93 м2") << QByteArray();
        // "3 шт" does not read as a number, so the whole output matches the start-up envelope from
        // its start.
        QTest::newRow("count that is not a number")
            << QByteArray(R"("CSpinEdit_DoorCount": "3 шт", "Edit_DoorWidth": "1", "Edit_DoorHeight": "1")") << 0
            << kStartUpEnvelope << QByteArray() << QByteArray();
        // A zero brick height faults after the first sections. report() then requires the output
        // to be exactly the envelope, the fault's message on standard error, and status 3.
        QTest::newRow("fault in the block section") << QByteArray(R"("Edit_BrickHeight": "0")") << 3 << kStartUpEnvelope
                                                    << QByteArray() << QByteArray("Floating point division by zero.\n");
        // This overflow happens before any line is written, so report() requires standard output
        // to be empty.
        QTest::newRow("fault before the report is emptied") << QByteArray(R"("Edit_b": "2e4932")") << 3 << QByteArray()
                                                            << QByteArray() << QByteArray("Floating point overflow.\n");
    }

    // The report on standard output, one line a line; a fault's message on
    // standard error after the lines before it, with status 3.
    void report()
    {
        QFETCH(QByteArray, inputs);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, expectedStart);
        QFETCH(QByteArray, expectedLine);
        QFETCH(QByteArray, err);

        // The same bytes are later fed through standard input; the two runs must agree in every
        // byte and in their status.
        const QString file = Write(QStringLiteral("report.tessarin"), EstimateJson(inputs));
        const CliRun run = RunTessarin({QStringLiteral("--report"), file});
        // A run that did not finish is reported as such before its exit code means anything.
        QVERIFY2(run.finished, "did not finish");
        QVERIFY2(run.exitCode == exitCode, qPrintable(Describe(run)));
        QCOMPARE(run.err, err);
        QVERIFY2(run.out.startsWith(expectedStart), run.out.constData());
        if (!expectedLine.isEmpty())
            QVERIFY2(run.out.split('\n').contains(expectedLine), run.out.constData());
        // With status 0 the report must run to its last section. With a fault, the output must be
        // exactly expectedStart: the lines before the fault, or nothing at all when the row
        // expects no start.
        if (exitCode == 0) {
            // The whole report, to its last line and the empty line after it.
            QVERIFY(run.out.contains("\nНагрузка на фундамент от стен: "));
            QVERIFY(run.out.endsWith(" кг/см2\n\n"));
        } else if (expectedStart.isEmpty()) {
            QCOMPARE(run.out, QByteArray());
        } else {
            QCOMPARE(run.out, expectedStart);
        }

        // The same file on standard input.
        const CliRun fromInput = RunTessarin({QStringLiteral("--report"), QStringLiteral("-")}, EstimateJson(inputs));
        QCOMPARE(fromInput.exitCode, run.exitCode);
        QCOMPARE(fromInput.out, run.out);
        QCOMPARE(fromInput.err, run.err);
    }

    // Standard input is read to its end, and refused past 1 MiB.
    void largeStandardInputIsRefused()
    {
        // The JSON itself is valid. Padding it with 1 MiB of newlines puts the input just past 1
        // MiB, so its size is the only reason to refuse it. The message names standard input in
        // place of a file name.
        const CliRun run = RunTessarin({QStringLiteral("--report"), QStringLiteral("-")},
                                       EstimateJson("") + QByteArray(1024 * 1024, '\n'));
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("Файл \"стандартный ввод\": файл больше 1 МиБ.\n"));
    }

    // A PDF sheet is written for a whole report and after a fault (whose
    // status stays 3); a PDF that cannot be written is an error naming it
    // and why, in Russian, and leaves the previous file as it was.
    void pdfOutput()
    {
        // With --pdf the report goes to the file only, so standard output stays empty. The first
        // five bytes must be the PDF header.
        const QString good = Write(QStringLiteral("pdf.tessarin"), EstimateJson(""));
        const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
        const CliRun written = RunTessarin({QStringLiteral("--report"), good, QStringLiteral("--pdf"), pdf});
        QVERIFY2(written.exitCode == 0, qPrintable(Describe(written)));
        QCOMPARE(written.out, QByteArray());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");

        // A zero brick height faults. The status stays 3, yet the sheet is still written.
        const QString faulty = Write(QStringLiteral("faulty.tessarin"), EstimateJson(R"("Edit_BrickHeight": "0")"));
        const QString faultPdf = dir_.filePath(QStringLiteral("faulty.pdf"));
        const CliRun fault = RunTessarin({QStringLiteral("--report"), faulty, QStringLiteral("--pdf"), faultPdf});
        QCOMPARE(fault.exitCode, 3);
        QCOMPARE(fault.err, QByteArray("Floating point division by zero.\n"));
        QVERIFY(QFile::exists(faultPdf));

        // The folder does not exist. The message repeats the path as given and names the folder in
        // native separators, so on Windows the two can differ.
        const QString nowhere = dir_.filePath(QStringLiteral("no folder/report.pdf"));
        const CliRun failed = RunTessarin({QStringLiteral("--report"), good, QStringLiteral("--pdf"), nowhere});
        QCOMPARE(failed.exitCode, 2);
        QCOMPARE(QString::fromUtf8(failed.err),
                 QStringLiteral("Отчет не сохранен в файл \"%1\" (папка \"%2\" не найдена)\n")
                     .arg(nowhere, QDir::toNativeSeparators(dir_.filePath(QStringLiteral("no folder")))));

        // A folder where the PDF would go: the folder stays.
        const QString folder = dir_.filePath(QStringLiteral("folder.pdf"));
        // A folder stands at the path the PDF should take. The run must fail with status 2, and
        // the folder must still be there afterwards.
        QVERIFY(QDir().mkpath(folder));
        const CliRun intoFolder = RunTessarin({QStringLiteral("--report"), good, QStringLiteral("--pdf"), folder});
        QCOMPARE(intoFolder.exitCode, 2);
        QCOMPARE(QString::fromUtf8(intoFolder.err),
                 QStringLiteral("Отчет не сохранен в файл \"%1\" (это папка, а не файл)\n").arg(folder));
        QVERIFY(QFileInfo(folder).isDir());
    }
};

// Only a core application object exists here; every run of the program happens in a child process.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
