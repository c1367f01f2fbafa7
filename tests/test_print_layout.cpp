// Printing the report: the page layout, checked on PDF files that the print
// path writes.
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <optional>

#include "design_font.h"
#include "print_check.h"
#include "report_printer.h"

using namespace print_check;

namespace {

// A report pane as the window has it: plain text in Tahoma 16 px.
struct Pane {
    QTextEdit edit;
    explicit Pane(const QString& text)
    {
        edit.setFont(tessarin::DesignFont(16));
        edit.setPlainText(text);
    }
};

struct PdfFile {
    QString path;
    QPrinter printer{QPrinter::HighResolution};
    explicit PdfFile(const QString& file) : path(file)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
};

} // namespace

class TestPrintLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageHoldsTextAt12PointsOnWholePrintableArea();
    void longTextContinuesOnFurtherPages();
    void longParagraphWrapsAtPrintableWidth();
    void emptyDocumentIsOneBlankPage();

private:
    QTemporaryDir dir_;
};

void TestPrintLayout::initTestCase()
{
    tessarin::EnsureDesignFont();
    QVERIFY(dir_.isValid());
}

void TestPrintLayout::pageHoldsTextAt12PointsOnWholePrintableArea()
{
    if (const QString tool = MissingTool({QStringLiteral("pdftotext"), QStringLiteral("pdfinfo")}); !tool.isEmpty())
        PRINT_CHECK_UNAVAILABLE(tool + QStringLiteral(" is missing (poppler-utils)"));
    Pane pane(LongText(20));
    PdfFile pdf(dir_.filePath(QStringLiteral("page.pdf")));
    QCOMPARE(tessarin::PrintDocumentOn(pdf.printer, *pane.edit.document()), 1);

    QString failure;
    const auto words = PdfWords(pdf.path, &failure);
    QVERIFY2(words, qPrintable(failure));
    const auto& [pages, boxes] = *words;
    QCOMPARE(pages.size(), 1);
    QVERIFY(!boxes.isEmpty());
    // The text starts at the page's corner: no margins besides the
    // printer's own (none for a PDF file).
    QVERIFY2(boxes.front().xMin < 3, qPrintable(QString::number(boxes.front().xMin)));
    QVERIFY2(boxes.front().yMin < 5, qPrintable(QString::number(boxes.front().yMin)));
    // 16 pixels of the pane print as a 12-point font: a word box of about
    // 12 points, 20 lines of 12 to 15 points each (16 printer dots would be
    // about 1 point).
    for (const Word& word : boxes) {
        const double height = word.yMax - word.yMin;
        QVERIFY2(height > 10 && height < 17, qPrintable(word.text + u' ' + QString::number(height)));
    }
    const double lastLine = boxes.back().yMax;
    QVERIFY2(lastLine > 20 * 11 && lastLine < 20 * 16, qPrintable(QString::number(lastLine)));

    const auto text = PdfText(pdf.path, &failure);
    QVERIFY2(text, qPrintable(failure));
    QCOMPARE(WithoutSpace(*text), WithoutSpace(pane.edit.toPlainText()));
}

void TestPrintLayout::longTextContinuesOnFurtherPages()
{
    if (const QString tool = MissingTool({QStringLiteral("pdftotext"), QStringLiteral("pdfinfo")}); !tool.isEmpty())
        PRINT_CHECK_UNAVAILABLE(tool + QStringLiteral(" is missing (poppler-utils)"));
    Pane pane(LongText(150));
    PdfFile pdf(dir_.filePath(QStringLiteral("long.pdf")));
    const int pages = tessarin::PrintDocumentOn(pdf.printer, *pane.edit.document());
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QCOMPARE(PdfPages(pdf.path), pages);

    QString failure;
    const auto text = PdfText(pdf.path, &failure);
    QVERIFY2(text, qPrintable(failure));
    // Every line once, in order, and nothing else: no header, footer or
    // page number.
    QCOMPARE(WithoutSpace(*text), WithoutSpace(pane.edit.toPlainText()));
    const QStringList pageTexts = text->split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(pageTexts.size(), pages);

    // Each page is full down to its bottom before the next one begins, and
    // each further page starts at the top of its printable area.
    const auto words = PdfWords(pdf.path, &failure);
    QVERIFY2(words, qPrintable(failure));
    const auto& [pageBoxes, boxes] = *words;
    for (int page = 1; page <= pages; ++page) {
        double top = 1e9;
        double bottom = 0;
        for (const Word& word : boxes) {
            if (word.page != page)
                continue;
            top = std::min(top, word.yMin);
            bottom = std::max(bottom, word.yMax);
        }
        QVERIFY2(top < 5, qPrintable(QStringLiteral("page %1 top %2").arg(page).arg(top)));
        QVERIFY(bottom <= pageBoxes[page - 1].height);
        if (page < pages)
            QVERIFY2(bottom > pageBoxes[page - 1].height - 20,
                     qPrintable(QStringLiteral("page %1 bottom %2").arg(page).arg(bottom)));
    }
}

void TestPrintLayout::longParagraphWrapsAtPrintableWidth()
{
    if (const QString tool = MissingTool({QStringLiteral("pdftotext")}); !tool.isEmpty())
        PRINT_CHECK_UNAVAILABLE(tool + QStringLiteral(" is missing (poppler-utils)"));
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("блок%1").arg(i);
    Pane pane(words.join(u' '));
    PdfFile pdf(dir_.filePath(QStringLiteral("wrap.pdf")));
    QCOMPARE(tessarin::PrintDocumentOn(pdf.printer, *pane.edit.document()), 1);

    QString failure;
    const auto boxes = PdfWords(pdf.path, &failure);
    QVERIFY2(boxes, qPrintable(failure));
    const auto& [pages, printed] = *boxes;
    QCOMPARE(printed.size(), words.size());
    double lastTop = -1;
    int lines = 0;
    double widest = 0;
    for (const Word& word : printed) {
        if (word.yMin > lastTop + 1) {
            ++lines;
            lastTop = word.yMin;
        }
        widest = std::max(widest, word.xMax);
    }
    QVERIFY2(lines >= 2, qPrintable(QString::number(lines)));
    QVERIFY(widest <= pages.front().width);
    // The lines are filled: the widest reaches the last quarter of the page.
    QVERIFY2(widest > pages.front().width * 0.75, qPrintable(QString::number(widest)));
}

void TestPrintLayout::emptyDocumentIsOneBlankPage()
{
    if (const QString tool = MissingTool({QStringLiteral("pdftotext"), QStringLiteral("pdfinfo")}); !tool.isEmpty())
        PRINT_CHECK_UNAVAILABLE(tool + QStringLiteral(" is missing (poppler-utils)"));
    Pane pane(QString{});
    PdfFile pdf(dir_.filePath(QStringLiteral("empty.pdf")));
    QCOMPARE(tessarin::PrintDocumentOn(pdf.printer, *pane.edit.document()), 1);
    QCOMPARE(PdfPages(pdf.path), 1);
    const auto text = PdfText(pdf.path);
    QVERIFY(text);
    QCOMPARE(WithoutSpace(*text), QString());
}

QTEST_MAIN(TestPrintLayout)
#include "test_print_layout.moc"
