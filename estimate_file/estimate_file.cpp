/*
 * Reads, checks and writes estimate files. ReadEstimateFile opens a path or standard input, and
 * ReadEstimate collects the bytes up to the size limit. ParseEstimate then checks the format, the
 * version, the top-level keys, each input's type and range, and finally the rule that links each
 * check box to its count. The first problem stops it with an Exception thrown through Fail.
 * SerializeEstimate writes every input under the same three keys. SaveFileAtomically writes
 * through QSaveFile, and FileProblem supplies the wording of system errors.
 */
#include "estimate_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>

#include <cmath>
#include <limits>
#include <type_traits>

#include "exception.h"
#include "file_problem.h"

namespace tessarin {

namespace {

// Every refusal goes through here, so each message has the form File "name": problem. It never
// returns, so callers need no code after it.
[[noreturn]] void Fail(const QString& fileName, const QString& problem)
{
    throw Exception(QStringLiteral("Файл \"%1\": %2").arg(fileName, problem).toStdString());
}

// This gives the kind of value the wrong-type message asks for. Edit and Count inputs both hold
// their text as strings.
QString KindName(InputKind kind)
{
    switch (kind) {
    case InputKind::Edit:
    case InputKind::Count:
        return QStringLiteral("строка");
    case InputKind::Check:
        return QStringLiteral("true или false");
    case InputKind::List:
        return QStringLiteral("целое число");
    }
    // Reached only for a kind outside the listed ones.
    return {};
}

// A name from the file as a message shows it: control characters as \uXXXX
// (a NUL would end the message), and a long name cut short.
QString Shown(const QString& name)
{
    // A 200-character key is shown as its first 80 characters followed by "…".
    constexpr qsizetype kLongest = 80;
    QString shown;
    for (const QChar c : name.left(kLongest)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (name.size() > kLongest)
        shown += QStringLiteral("…");
    return shown;
}

// A JSON number that is a whole number in int's range.
bool WholeNumber(const QJsonValue& value, int& result)
{
    // A string such as "3" is refused: only JSON numbers count.
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // 2.5 fails the floor test, and 3e9 fails the range test.
    if (number != std::floor(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return false;
    // The range was checked above, so the cast keeps the value.
    result = static_cast<int>(number);
    return true;
}

WindowInputs::Value ReadInput(const InputSpec& input, const QJsonValue& value, const QString& fileName)
{
    const QString name = QString::fromLatin1(input.name);
    // Fail throws, so the code after a wrongType() call runs only for a value of the right kind.
    const auto wrongType = [&] {
        Fail(fileName, QStringLiteral("значение \"%1\" должно быть: %2").arg(name, KindName(input.kind)));
    };
    switch (input.kind) {
    case InputKind::Edit:
    case InputKind::Count: {
        if (!value.isString())
            wrongType();
        const QString text = value.toString();
        // The length is counted in QString's UTF-16 units, before conversion to UTF-8.
        if (text.size() > kMaxInputTextLength)
            Fail(fileName, QStringLiteral("текст \"%1\" длиннее %2 знаков").arg(name).arg(kMaxInputTextLength));
        return text.toStdString();
    }
    case InputKind::Check:
        if (!value.isBool())
            wrongType();
        return value.toBool();
    case InputKind::List: {
        int index = 0;
        if (!WholeNumber(value, index))
            wrongType();
        const auto count = static_cast<int>(input.items.size());
        // With 3 items, only 0 to 2 pass, and the message gives 2 as the last item.
        if (index < 0 || index >= count)
            Fail(fileName, QStringLiteral("в списке \"%1\" нет пункта %2 (пункты от 0 до %3)")
                               .arg(name)
                               .arg(index)
                               .arg(count - 1));
        return index;
    }
    }
    // Reached only for a kind outside the listed ones.
    return {};
}

// A total-area check box is disabled while its group's count is 0, and so
// is the count field while the box is checked: the window can never get
// into that state, and a window put into it could not leave it.
void CheckOpeningGroups(const WindowInputs& inputs, const QString& fileName)
{
    // A group that lacks either a check box or a count is skipped.
    for (const InputGroup& group : kInputGroups) {
        const std::optional<Input> check = Member(group.id, Role::TotalCheck);
        const std::optional<Input> count = Member(group.id, Role::Count);
        if (check && count && inputs.checked(*check) && inputs.count(*count) == 0)
            Fail(fileName, QStringLiteral("\"%1\" отмечен, а количество \"%2\" равно 0")
                               .arg(QLatin1String(RowOf(*check).name), QLatin1String(RowOf(*count).name)));
    }
}

} // namespace

// "-" names standard input, both here and in ReadEstimateFile.
QString FileNameForMessages(const QString& path) { return path == u"-" ? QStringLiteral("стандартный ввод") : path; }

WindowInputs ParseEstimate(const QByteArray& bytes, const QString& fileName)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // The message gives Qt's description of the error and the byte offset where parsing stopped.
    if (error.error != QJsonParseError::NoError)
        Fail(fileName, QStringLiteral("это не JSON (%1, позиция %2)").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        Fail(fileName, QStringLiteral("это не расчет Tessarin"));
    const QJsonObject root = document.object();

    // A missing "format" reads as undefined and fails this comparison like a wrong value does.
    if (root.value(QLatin1String("format")) != QJsonValue(QLatin1String(kEstimateFormat)))
        Fail(fileName,
             QStringLiteral("это не расчет Tessarin (\"format\" не \"%1\")").arg(QLatin1String(kEstimateFormat)));
    int version = 0;
    // A missing, fractional or non-number version fails here, and so do 0 and negative values.
    // Versions from 1 to kEstimateVersion are accepted.
    if (!WholeNumber(root.value(QLatin1String("version")), version) || version < 1)
        Fail(fileName, QStringLiteral("\"version\" должно быть целым числом от 1"));
    if (version > kEstimateVersion)
        Fail(fileName, QStringLiteral("расчет сохранен более новой версией программы (версия файла %1, "
                                      "эта программа читает версию %2)")
                           .arg(version)
                           .arg(kEstimateVersion));
    // Versions are checked before the top-level keys, so a file from a newer program gets the
    // version message, not an unknown-field one.
    for (const QString& key : root.keys()) {
        if (key != u"format" && key != u"version" && key != u"inputs")
            Fail(fileName, QStringLiteral("неизвестное поле \"%1\"").arg(Shown(key)));
    }

    const QJsonValue inputsValue = root.value(QLatin1String("inputs"));
    if (!inputsValue.isObject())
        Fail(fileName, QStringLiteral("\"inputs\" должно быть объектом"));
    const QJsonObject fields = inputsValue.toObject();

    WindowInputs inputs;
    // Only the inputs present in the file are set. A throw partway through discards the partly
    // filled inputs, so a caller never receives a half-read file.
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        const std::optional<Input> input = FindInput(field.key().toStdString());
        if (!input)
            Fail(fileName, QStringLiteral("неизвестное поле ввода \"%1\"").arg(Shown(field.key())));
        inputs.set(*input, ReadInput(RowOf(*input), field.value(), fileName));
    }
    // This runs after every field is read, because a check box and its count may appear in the
    // file in either order.
    CheckOpeningGroups(inputs, fileName);
    return inputs;
}

QByteArray SerializeEstimate(const WindowInputs& inputs)
{
    QJsonObject fields;
    // Every input is written, whether or not it was changed.
    for (const InputSpec& input : kWindowInputs) {
        const QString name = QString::fromLatin1(input.name);
        std::visit(
            [&](const auto& value) {
                // Strings are converted to QString. The other alternatives go in as they are, as
                // JSON booleans or numbers.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    fields.insert(name, QString::fromStdString(value));
                else
                    fields.insert(name, value);
            },
            inputs.value(input.id));
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(kEstimateFormat));
    root.insert(QStringLiteral("version"), kEstimateVersion);
    root.insert(QStringLiteral("inputs"), fields);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

WindowInputs ReadEstimate(QIODevice& device, const QString& fileName)
{
    QByteArray bytes;
    char buffer[64 * 1024];
    for (;;) {
        // Reading goes on until read returns 0 (the end). A negative count is an error.
        const qint64 count = device.read(buffer, sizeof buffer);
        if (count < 0) {
            const int systemError = LastSystemError();
            Fail(
                fileName,
                QStringLiteral("не удалось прочитать (%1)").arg(FileProblem(QString(), FileAccess::Read, systemError)));
        }
        if (count == 0)
            break;
        bytes.append(buffer, count);
        // The check follows each append, so at most kMaxEstimateFileSize plus one 64 KiB buffer is
        // held before refusal.
        if (bytes.size() > kMaxEstimateFileSize)
            Fail(fileName, QStringLiteral("файл больше 1 МиБ"));
    }
    return ParseEstimate(bytes, fileName);
}

WindowInputs ReadEstimateFile(const QString& path)
{
    const QString fileName = FileNameForMessages(path);
    QFile file;
    // Standard input by its descriptor (0), read unbuffered: Qt's reading
    // of a C stream re-seeks it at its end, which on Windows clears the end
    // of a pipe and reads as an error.
    const bool opened =
        path == u"-" ? file.open(0, QIODevice::ReadOnly) : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    // The system code is read right after the failed open, before any later call can replace it.
    if (!opened) {
        const int systemError = LastSystemError();
        Fail(fileName, QStringLiteral("не удалось открыть (%1)")
                           .arg(FileProblem(path == u"-" ? QString() : path, FileAccess::Read, systemError)));
    }
    // Only a regular file has a size to check in advance. Pipes and standard input rely on the
    // running check in ReadEstimate.
    if (!file.isSequential() && file.size() > kMaxEstimateFileSize)
        Fail(fileName, QStringLiteral("файл больше 1 МиБ"));
    return ReadEstimate(file, fileName);
}

void SaveFileAtomically(const QString& path, const QByteArray& bytes, const QString& what)
{
    // This is taken before QSaveFile touches the path, to tell whether a previous file was kept.
    const bool existed = QFileInfo(path).isFile();
    QSaveFile file(path);
    // Unbuffered, so that a write cut short (a full disk) shows in what
    // write returns: a buffered QSaveFile commits a file cut short by its
    // final flush as if it were whole. The system's code is taken at once
    // after the call that failed.
    int systemError = 0;
    bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!saved)
        systemError = LastSystemError();
    if (saved) {
        // A short write counts as a failure. Cancelling the write stops the partial temporary file
        // from replacing the target.
        saved = file.write(bytes) == bytes.size();
        if (!saved) {
            systemError = LastSystemError();
            file.cancelWriting();
        }
    }
    if (saved) {
        // Commit puts the finished temporary file in place of the target. If it fails, the
        // previous file is left as it was.
        saved = file.commit();
        if (!saved)
            systemError = LastSystemError();
    }
    if (saved)
        return;
    QString message = QStringLiteral("%1 не сохранен в файл \"%2\" (%3)")
                          .arg(what, path, FileProblem(path, FileAccess::Write, systemError));
    // The note about the previous file is added only when one existed before the save.
    if (existed)
        message += QStringLiteral(": прежний файл остался без изменений");
    throw Exception(message.toStdString());
}

void SaveEstimateFile(const QString& path, const WindowInputs& inputs)
{
    SaveFileAtomically(path, SerializeEstimate(inputs), QStringLiteral("Расчет"));
}

} // namespace tessarin
