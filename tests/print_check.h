#pragma once
// Tools of the print tests: running the command-line tools of the print
// server and of poppler, and skipping (or, under CI, failing) a test whose
// tools or server are not there.

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>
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

// A word of a PDF page with its box in points, as pdftotext -bbox gives it.
struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

struct PageBox {
    double width, height;
};

inline std::optional<std::pair<QList<PageBox>, QList<Word>>> PdfWords(const QString& path, QString* failure)
{
    const auto html = Run(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}, failure);
    if (!html)
        return std::nullopt;
    const QString text = QString::fromUtf8(*html);
    static const QRegularExpression pageOrWord(QStringLiteral(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PageBox> pages;
    QList<Word> words;
    for (auto match = pageOrWord.globalMatch(text); match.hasNext();) {
        const auto m = match.next();
        if (!m.captured(1).isEmpty())
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
        else
            words.push_back({static_cast<int>(pages.size()), m.captured(3).toDouble(), m.captured(4).toDouble(),
                             m.captured(5).toDouble(), m.captured(6).toDouble(), m.captured(7)});
    }
    return std::pair{pages, words};
}

// A page of a PDF file rendered by pdftoppm at the resolution given, or a
// null image.
inline QImage RenderedPage(const QString& path, int page, int dpi)
{
    const auto png = Run(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                          QString::number(page), QStringLiteral("-l"), QString::number(page), path});
    return png ? QImage::fromData(*png, "PNG") : QImage();
}

// Words read as lines by where they stand: words whose tops lie within two
// points of each other form a line, left to right; lines top to bottom.
inline QStringList LinesOf(QList<Word> words)
{
    std::stable_sort(words.begin(), words.end(),
                     [](const Word& a, const Word& b) { return a.page != b.page ? a.page < b.page : a.yMin < b.yMin; });
    QStringList lines;
    for (qsizetype i = 0; i < words.size();) {
        qsizetype end = i + 1;
        while (end < words.size() && words[end].page == words[i].page && words[end].yMin - words[i].yMin < 2)
            ++end;
        QList<Word> line = words.mid(i, end - i);
        std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
        QStringList texts;
        for (const Word& word : line)
            texts << word.text;
        lines << texts.join(u' ');
        i = end;
    }
    return lines;
}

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
