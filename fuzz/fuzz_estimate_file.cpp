// The estimate file reader on arbitrary bytes, the input most likely to come
// from someone else. A file it accepts writes back to bytes that read as the
// same inputs; a file it refuses raises the reader's own error, never
// anything else, with one of the reader's messages naming the file. The
// reader returns nothing before the whole file is checked, so a refused
// file cannot reach a caller's inputs: what it must give is the message.
//
// Qt's JSON parser is not instrumented; the guidance comes from the reader's
// own branches, and the dictionary (estimate_file.dict) brings the keys.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "estimate_file.h"
#include "exception.h"
#include "fuzz_support.h"

namespace tessarin::fuzz {
namespace {

const QString kFileName = QStringLiteral("fuzz.tessarin");

// Every message the reader gives on bytes, after the file's name. Written
// here on their own: a test that read the reader's templates would pass
// whatever they said.
bool IsReadersMessage(const QString& message)
{
    static const std::array<QRegularExpression, 12> kProblems = [] {
        const auto anchored = [](const char* pattern) {
            return QRegularExpression(QStringLiteral("^Файл \"fuzz\\.tessarin\": ") + QString::fromUtf8(pattern) +
                                          QStringLiteral("$"),
                                      QRegularExpression::DotMatchesEverythingOption);
        };
        return std::array<QRegularExpression, 12>{
            anchored(R"(это не JSON \(.+, позиция \d+\))"),
            anchored(R"(это не расчет Tessarin)"),
            anchored(R"(это не расчет Tessarin \("format" не "tessarin-estimate"\))"),
            anchored(R"("version" должно быть целым числом от 1)"),
            anchored(R"(расчет сохранен более новой версией программы \(версия файла \d+, )"
                     R"(эта программа читает версию 1\))"),
            anchored(R"(неизвестное поле ".*")"),
            anchored(R"("inputs" должно быть объектом)"),
            anchored(R"(неизвестное поле ввода ".*")"),
            anchored(R"(значение "\w+" должно быть: (строка|true или false|целое число))"),
            anchored(R"(текст "\w+" длиннее 32767 знаков)"),
            anchored(R"(в списке "\w+" нет пункта -?\d+ \(пункты от 0 до \d+\))"),
            anchored(R"("CheckBox_\w+" отмечен, а количество "CSpinEdit_\w+Count" равно 0)"),
        };
    }();
    for (const QRegularExpression& problem : kProblems) {
        if (problem.match(message).hasMatch())
            return true;
    }
    return false;
}

} // namespace
} // namespace tessarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarin::fuzz;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string_view shown(reinterpret_cast<const char*>(data), size < 200 ? size : 200);

    tessarin::WindowInputs inputs;
    try {
        inputs = tessarin::ParseEstimate(bytes, kFileName);
    } catch (const tessarin::Exception& error) {
        const QString message = QString::fromStdString(error.what());
        TESSARIN_FUZZ_REQUIRE(IsReadersMessage(message),
                              "file " + Escaped(shown) +
                                  " refused with a message not the reader's: " + Escaped(error.what()));
        return 0;
    } catch (const std::exception& error) {
        Fail("file " + Escaped(shown) + " refused with an error not the reader's: " + Escaped(error.what()));
    }

    const QByteArray written = tessarin::SerializeEstimate(inputs);
    tessarin::WindowInputs reread;
    try {
        reread = tessarin::ParseEstimate(written, kFileName);
    } catch (const std::exception& error) {
        Fail("file " + Escaped(shown) + " accepted, its inputs written back are refused: " + Escaped(error.what()));
    }
    TESSARIN_FUZZ_REQUIRE(reread == inputs, "file " + Escaped(shown) + " accepted, written back as " +
                                                Escaped(written.toStdString()) + ", which reads as other inputs");
    TESSARIN_FUZZ_REQUIRE(tessarin::SerializeEstimate(reread) == written,
                          "file " + Escaped(shown) + " accepted, its inputs write differently the second time");
    return 0;
}
