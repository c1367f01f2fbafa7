// Printing the report: whole jobs sent by the window's Print button to the
// private print server that ctest starts for these tests (CUPS with a PDF
// queue as its default destination, reached through CUPS_SERVER), checked in
// the server's list of completed jobs and in the document it received.
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <optional>

#include "design_font.h"
#include "print_check.h"
#include "window_fixture.h"

using namespace print_check;

namespace {

const QString kTitle = QStringLiteral("Расчет");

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

class TestPrintJobs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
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
    QString socket_;
    QString spool_;
    std::optional<QString> serverProblem_;
};

void TestPrintJobs::initTestCase()
{
    tessarin::EnsureDesignFont();
    QVERIFY(dir_.isValid());
    socket_ = qEnvironmentVariable("CUPS_SERVER");
    spool_ = qEnvironmentVariable("TESSARIN_PRINT_SPOOL");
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

// Why the jobs cannot be checked here, or an empty text. The tests print
// only on a private server of their own: a CUPS_SERVER that is a socket
// file, with its spool folder beside it.
QString TestPrintJobs::ServerProblem()
{
    if (serverProblem_)
        return *serverProblem_;
    const QString hint = QStringLiteral(" (ctest starts it with the print_server_start test; it needs root)");
    QString problem;
    if (const QString tool = MissingTool({QStringLiteral("ipptool"), QStringLiteral("cupsaccept"),
                                          QStringLiteral("cupsreject"), QStringLiteral("pdftotext"),
                                          QStringLiteral("pdfinfo")});
        !tool.isEmpty()) {
        problem = QStringLiteral("no print server: %1 is missing (scripts/install-deps test)").arg(tool);
    } else if (!socket_.startsWith(u'/') || spool_.isEmpty()) {
        problem = QStringLiteral("no private print server: CUPS_SERVER and TESSARIN_PRINT_SPOOL name none");
    } else if (!QFileInfo::exists(socket_)) {
        problem = QStringLiteral("no print server at %1").arg(socket_) + hint;
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        problem = QStringLiteral("no print server: no default printer at %1").arg(socket_) + hint;
    } else if (!QFileInfo(spool_).isReadable() || !QFileInfo(spool_).isExecutable()) {
        problem = QStringLiteral("no print server: the spool folder %1 cannot be read").arg(spool_);
    } else if (QString failure; !Jobs(QStringLiteral("all"), &failure)) {
        problem = QStringLiteral("no print server: the job list cannot be read: ") + failure;
    }
    serverProblem_ = problem;
    return problem;
}

std::optional<QList<Job>> TestPrintJobs::Jobs(const QString& which, QString* failure)
{
    // A socket path is the URI's host, its slashes encoded.
    const QString uri = QStringLiteral("ipp://") + QString::fromLatin1(QUrl::toPercentEncoding(socket_)) +
                        QStringLiteral("/printers/") + QPrinterInfo::defaultPrinterName();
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

int TestPrintJobs::LastJobId()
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
Job TestPrintJobs::WaitForCompletedJob(int after)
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
QList<CapturedBox> TestPrintJobs::PrintThroughWindow(WindowFixture& window)
{
    window.Click(QStringLiteral("ButtonPrint"));
    return window.TakeBoxes();
}

QString TestPrintJobs::JobDocument(int jobId) const
{
    return spool_ + QStringLiteral("/d%1-001").arg(jobId, 5, 10, QLatin1Char('0'));
}

// Presses Print and waits for the job it sends, kept with its document. An
// empty job, and the reason in failure, when a box showed up instead or no
// such job completed.
Job TestPrintJobs::PrintJobThroughWindow(WindowFixture& window, QString* failure)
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

void TestPrintJobs::reportPrintsAsJobNamedRaschet()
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

void TestPrintJobs::longReportPrintsOnSeveralPages()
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

void TestPrintJobs::emptyPanePrintsOneBlankPage()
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

void TestPrintJobs::refusedJobShowsErrorAndKeepsReport()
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


QTEST_MAIN(TestPrintJobs)
#include "test_print_jobs.moc"
