// Printing the report: the page layout, checked on PDF files that the print
// path writes, and whole jobs sent by the window's Print button to the
// system's print server (CUPS with a PDF queue as the default printer, set up
// by scripts/print-server), checked in the server's list of completed jobs
// and in the document that the server received.
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <optional>

#include "DesignFont.h"
#include "print_check.h"
#include "report_printer.h"
#include "window_fixture.h"

using namespace print_check;

namespace {

const QString kTitle = QStringLiteral("Расчет");
const QString kSpool = QStringLiteral("/var/spool/cups");

// A word of a PDF page with its box in points, as pdftotext -bbox gives it.
struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

struct PageBox {
    double width, height;
};

std::optional<std::pair<QList<PageBox>, QList<Word>>> PdfWords(const QString& path, QString* failure)
{
    const auto html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                        QStringLiteral("UTF-8"), path, QStringLiteral("-")}, failure);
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

// Numbered lines of Russian text, one paragraph each, enough for several pages.
QString LongText(int lines)
{
    QStringList paragraphs;
    for (int i = 1; i <= lines; ++i)
        paragraphs << QStringLiteral("Строка %1: кладка стен из арболитовых блоков").arg(i);
    return paragraphs.join(u'\n');
}

// One job of the print server.
struct Job {
    int id = 0;
    QString state;
    int impressions = 0;  // pages printed, as the server counted them
    QString name;
};

// Enables the queue again when a test that made it refuse jobs ends.
struct AcceptAgain {
    QString printer;
    ~AcceptAgain() { Run(QStringLiteral("cupsaccept"), {printer}); }
};

} // namespace

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // The layout, on PDF files.
    void pageHoldsTextAt12PointsOnWholePrintableArea();
    void longTextContinuesOnFurtherPages();
    void longParagraphWrapsAtPrintableWidth();
    void emptyDocumentIsOneBlankPage();

    // Whole jobs through the print server.
    void reportPrintsAsJobNamedRaschet();
    void longReportPrintsOnSeveralPages();
    void emptyPanePrintsOneBlankPage();
    void refusedJobShowsErrorAndKeepsReport();

private:
    QString ServerProblem();
    std::optional<QList<Job>> Jobs(const QString& which, QString* failure);
    int LastJobId();
    Job WaitForCompletedJob(int after);
    static QList<CapturedBox> PrintThroughWindow(WindowFixture& window);
    Job PrintJobThroughWindow(WindowFixture& window, QString* failure);
    QString JobDocument(int jobId) const;

    QTemporaryDir dir_;
    QString jobsTest_;
    std::optional<QString> serverProblem_;
};

void TestPrint::initTestCase()
{
    EnsureDesignFont();
    QVERIFY(dir_.isValid());
    // Get-Jobs with the owner's name: the server shows a job's name to its
    // owner only. A completed job's name comes from its saved attributes,
    // which the server loads again only for attributes beyond the few it
    // keeps in memory (id, state): asking for the impressions as well makes
    // it load them, where a list of id, state and name alone could show the
    // job without its name.
    jobsTest_ = dir_.filePath(QStringLiteral("jobs.test"));
    QFile test(jobsTest_);
    QVERIFY(test.open(QIODevice::WriteOnly));
    test.write("{\n"
               "    NAME \"Jobs\"\n"
               "    OPERATION Get-Jobs\n"
               "    GROUP operation-attributes-tag\n"
               "    ATTR charset attributes-charset utf-8\n"
               "    ATTR naturalLanguage attributes-natural-language en\n"
               "    ATTR uri printer-uri $uri\n"
               "    ATTR name requesting-user-name $user\n"
               "    ATTR keyword which-jobs $which\n"
               "    ATTR keyword requested-attributes job-id,job-state,job-impressions-completed,job-name\n"
               "    STATUS successful-ok\n"
               "    DISPLAY job-id\n"
               "    DISPLAY job-state\n"
               "    DISPLAY job-impressions-completed\n"
               "    DISPLAY job-name\n"
               "}\n");
}

// --- The layout, on PDF files ---------------------------------------------

namespace {

// A report pane as the window has it: plain text in Tahoma 16 px.
struct Pane {
    QTextEdit edit;
    explicit Pane(const QString& text)
    {
        edit.setFont(DesignFont(16));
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

void TestPrint::pageHoldsTextAt12PointsOnWholePrintableArea()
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

void TestPrint::longTextContinuesOnFurtherPages()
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

void TestPrint::longParagraphWrapsAtPrintableWidth()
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

void TestPrint::emptyDocumentIsOneBlankPage()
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

// --- Whole jobs through the print server ------------------------------------

QString TestPrint::ServerProblem()
{
    if (serverProblem_)
        return *serverProblem_;
    const QString hint = QStringLiteral(" (scripts/print-server sets the server up, as root)");
    QString problem;
    if (const QString tool = MissingTool({QStringLiteral("cupsd"), QStringLiteral("lpstat"), QStringLiteral("ipptool"),
                                          QStringLiteral("cupsaccept"), QStringLiteral("cupsreject"),
                                          QStringLiteral("pdftotext"), QStringLiteral("pdfinfo")});
        !tool.isEmpty()) {
        problem = QStringLiteral("no print server: %1 is missing (scripts/install-deps test)").arg(tool);
    } else if (const auto status = Run(QStringLiteral("lpstat"), {QStringLiteral("-r")});
               !status || !status->startsWith("scheduler is running")) {
        problem = QStringLiteral("no print server: the CUPS scheduler is not running") + hint;
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        problem = QStringLiteral("no print server: no default printer") + hint;
    } else if (!QFileInfo(kSpool).isReadable() || !QFileInfo(kSpool).isExecutable()) {
        problem = QStringLiteral("no print server: the spool folder %1 cannot be read (needs root)").arg(kSpool);
    } else if (QString failure; !Jobs(QStringLiteral("all"), &failure)) {
        problem = QStringLiteral("no print server: the job list cannot be read: ") + failure;
    }
    serverProblem_ = problem;
    return problem;
}

std::optional<QList<Job>> TestPrint::Jobs(const QString& which, QString* failure)
{
    const QString uri = QStringLiteral("ipp://localhost/printers/") + QPrinterInfo::defaultPrinterName();
    const auto csv = Run(QStringLiteral("ipptool"),
                         {QStringLiteral("-c"), QStringLiteral("-d"), QStringLiteral("which=") + which, uri, jobsTest_},
                         failure);
    if (!csv)
        return std::nullopt;
    QList<Job> jobs;
    const QStringList lines = QString::fromUtf8(*csv).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {  // the first line names the columns
        // id,state,impressions,name; the name may be quoted.
        const QStringList fields = lines[i].split(u',');
        if (fields.size() < 4)
            continue;
        QString name = fields.mid(3).join(u',');
        if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
            name = name.mid(1, name.size() - 2);
        jobs.push_back({fields[0].toInt(), fields[1], fields[2].toInt(), name});
    }
    return jobs;
}

int TestPrint::LastJobId()
{
    int last = 0;
    if (const auto jobs = Jobs(QStringLiteral("all"), nullptr)) {
        for (const Job& job : *jobs)
            last = std::max(last, job.id);
    }
    return last;
}

// The first job after the given id, once it is in the completed-jobs list;
// an empty job when none completes within a minute.
Job TestPrint::WaitForCompletedJob(int after)
{
    for (int tries = 0; tries < 600; ++tries) {
        if (const auto jobs = Jobs(QStringLiteral("completed"), nullptr)) {
            for (const Job& job : *jobs) {
                if (job.id > after)
                    return job;
            }
        }
        QThread::msleep(100);
    }
    return {};
}

// Presses Print; the boxes that showed up, since the window was made.
QList<CapturedBox> TestPrint::PrintThroughWindow(WindowFixture& window)
{
    window.Click(QStringLiteral("ButtonPrint"));
    return window.TakeBoxes();
}

QString TestPrint::JobDocument(int jobId) const
{
    return kSpool + QStringLiteral("/d%1-001").arg(jobId, 5, 10, QLatin1Char('0'));
}

// Presses Print and waits for the job it sends, kept with its document. An
// empty job, and the reason in failure, when a box showed up instead or no
// such job completed.
Job TestPrint::PrintJobThroughWindow(WindowFixture& window, QString* failure)
{
    const int before = LastJobId();
    if (const QList<CapturedBox> boxes = PrintThroughWindow(window); !boxes.isEmpty()) {
        *failure = DescribeBoxes(boxes);
        return {};
    }
    const Job job = WaitForCompletedJob(before);
    if (job.id <= 0) {
        *failure = QStringLiteral("no job completed within a minute");
        return {};
    }
    if (const QString document = JobDocument(job.id); !QFile::exists(document)) {
        *failure = document + QStringLiteral(" is missing: PreserveJobFiles off?");
        return {};
    }
    return job;
}

void TestPrint::reportPrintsAsJobNamedRaschet()
{
    if (const QString problem = ServerProblem(); !problem.isEmpty())
        PRINT_CHECK_UNAVAILABLE(problem);
    WindowFixture window;
    window.Calculate();
    QVERIFY(!window.Report().isEmpty());
    QString failure;
    const Job job = PrintJobThroughWindow(window, &failure);
    QVERIFY2(job.id > 0, qPrintable(failure));
    QCOMPARE(job.name, kTitle);
    QCOMPARE(job.state, QStringLiteral("completed"));

    const QString document = JobDocument(job.id);
    const auto text = PdfText(document, &failure);
    QVERIFY2(text, qPrintable(failure));
    // Line for line the report, and nothing else.
    QStringList printed = text->split(u'\n');
    QStringList shown = window.ReportLines();
    for (QStringList* lines : {&printed, &shown}) {
        for (QString& line : *lines)
            line = line.simplified();
        lines->removeAll(QString());
    }
    QCOMPARE(printed, shown);
    QCOMPARE(PdfPages(document), 1);
    QCOMPARE(job.impressions, 1);

    // On the printer's own paper.
    const QSizeF paper = QPrinterInfo::defaultPrinter().defaultPageSize().size(QPageSize::Point);
    const QString size = PdfInfo(document, QStringLiteral("Page size"));
    static const QRegularExpression points(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"));
    const auto match = points.match(size);
    QVERIFY2(match.hasMatch(), qPrintable(size));
    QVERIFY2(std::abs(match.captured(1).toDouble() - paper.width()) < 1.5 &&
                 std::abs(match.captured(2).toDouble() - paper.height()) < 1.5,
             qPrintable(size));
}

void TestPrint::longReportPrintsOnSeveralPages()
{
    if (const QString problem = ServerProblem(); !problem.isEmpty())
        PRINT_CHECK_UNAVAILABLE(problem);
    WindowFixture window;
    window.Calculate();
    auto* report = window.Control<QTextEdit>(QStringLiteral("RichEdit"));
    report->setPlainText(report->toPlainText() + u'\n' + LongText(120));
    QString failure;
    const Job job = PrintJobThroughWindow(window, &failure);
    QVERIFY2(job.id > 0, qPrintable(failure));
    QCOMPARE(job.name, kTitle);

    const QString document = JobDocument(job.id);
    const int pages = PdfPages(document);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QCOMPARE(job.impressions, pages);
    const auto text = PdfText(document, &failure);
    QVERIFY2(text, qPrintable(failure));
    QCOMPARE(WithoutSpace(*text), WithoutSpace(window.Report()));
    QCOMPARE(text->split(u'\f', Qt::SkipEmptyParts).size(), pages);
}

void TestPrint::emptyPanePrintsOneBlankPage()
{
    if (const QString problem = ServerProblem(); !problem.isEmpty())
        PRINT_CHECK_UNAVAILABLE(problem);
    WindowFixture window;
    QString failure;
    const Job job = PrintJobThroughWindow(window, &failure);
    QVERIFY2(job.id > 0, qPrintable(failure));
    QCOMPARE(job.name, kTitle);

    const QString document = JobDocument(job.id);
    QCOMPARE(PdfPages(document), 1);
    QCOMPARE(job.impressions, 1);
    const auto text = PdfText(document);
    QVERIFY(text);
    QCOMPARE(WithoutSpace(*text), QString());
}

void TestPrint::refusedJobShowsErrorAndKeepsReport()
{
    if (const QString problem = ServerProblem(); !problem.isEmpty())
        PRINT_CHECK_UNAVAILABLE(problem);
    WindowFixture window;
    window.Calculate();
    const WindowSnapshot before = window.Snapshot();

    const QString printer = QPrinterInfo::defaultPrinterName();
    AcceptAgain acceptAgain{printer};
    QString failure;
    QVERIFY2(Run(QStringLiteral("cupsreject"), {printer}, &failure), qPrintable(failure));
    const QList<CapturedBox> boxes = PrintThroughWindow(window);

    qInfo("error box: %s", qPrintable(DescribeBoxes(boxes)));
    QVERIFY2(!boxes.isEmpty(), "a refused job showed no error");
    QVERIFY2(boxes.front().text.contains(QStringLiteral("accepting"), Qt::CaseInsensitive),
             qPrintable(DescribeBoxes(boxes)));
    QCOMPARE(window.Snapshot(), before);
}

QTEST_MAIN(TestPrint)
#include "test_print.moc"
