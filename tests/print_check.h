#pragma once
// Tools of the print tests: running the command-line tools of the print
// server and of poppler, and skipping (or, under CI, failing) a test whose
// tools or server are not there.

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <optional>

namespace print_check {

inline bool UnderCi() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

// Standard output of a tool that exited with 0, or nothing.
inline std::optional<QByteArray> Run(const QString& program, const QStringList& arguments, QString* failure = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        if (failure)
            *failure = program + QStringLiteral(" did not start");
        return std::nullopt;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (failure)
            *failure = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// The first of the tools that is not on the PATH, or an empty text.
inline QString MissingTool(const QStringList& tools)
{
    for (const QString& tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty() &&
            QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}).isEmpty())
            return tool;
    }
    return {};
}

// The text with every run of white space (line ends, page breaks) removed,
// so that texts compare whatever their line breaking.
inline QString WithoutSpace(const QString& text)
{
    QString result = text;
    result.remove(QRegularExpression(QStringLiteral("\\s+")));
    return result;
}

// Text of a PDF file as pdftotext reads it, pages separated by form feeds.
inline std::optional<QString> PdfText(const QString& path, QString* failure = nullptr)
{
    const auto text = Run(QStringLiteral("pdftotext"),
                          {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}, failure);
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(*text);
}

// A value of pdfinfo ("Pages", "Page size"), or an empty text.
inline QString PdfInfo(const QString& path, const QString& key)
{
    const auto info = Run(QStringLiteral("pdfinfo"), {path});
    if (!info)
        return {};
    for (const QString& line : QString::fromUtf8(*info).split(u'\n')) {
        if (line.startsWith(key + u':'))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

inline int PdfPages(const QString& path) { return PdfInfo(path, QStringLiteral("Pages")).toInt(); }

// Numbered lines of Russian text, one paragraph each, enough for several pages.
inline QString LongText(int lines)
{
    QStringList paragraphs;
    for (int i = 1; i <= lines; ++i)
        paragraphs << QStringLiteral("Строка %1: кладка стен из арболитовых блоков").arg(i);
    return paragraphs.join(u'\n');
}

} // namespace print_check

// Leaves the test: skipped on a developer's machine, failed under CI.
#define PRINT_CHECK_UNAVAILABLE(why)                                                                                   \
    do {                                                                                                               \
        const QByteArray whyText = QString(why).toLocal8Bit();                                                         \
        if (print_check::UnderCi())                                                                                    \
            QFAIL(whyText.constData());                                                                                \
        QSKIP(whyText.constData());                                                                                    \
    } while (false)
