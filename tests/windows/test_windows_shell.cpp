// Print and the site link the Windows way, under Wine on Qt's windows
// platform: Print goes through Qt's Windows print support and the Windows
// spooler (Wine's, which hands the job to CUPS), the site link through the
// Windows shell (ShellExecute, Wine's winebrowser). tests/windows/shell-check
// runs this program with the print tests' private print server as the
// system's printer and a stand-in browser as the shell's, and then reads on
// the Linux side what reached them; this program checks what the Windows
// side shows.
#include <QtTest>

#include <QPrinterInfo>

#include <memory>

#include "application_setup.h"
#include "window_fixture.h"

class TestWindowsShell : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> w_;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        tessarin::SetUpApplication(*qApp);
    }

    void init() { InitWindow(w_); }
    void cleanup() { CleanupWindow(w_); }

    // The private server's queue is the system's default printer; Print
    // sends the shown report to it without a word. The report's text goes
    // to TESSARIN_EXPECTED_REPORT for the check of the job's document.
    void printSendsTheReportToTheDefaultPrinter()
    {
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QStringLiteral("PDF"));
        w_->Calculate();
        QFile expected(qEnvironmentVariable("TESSARIN_EXPECTED_REPORT"));
        QVERIFY2(expected.open(QIODevice::WriteOnly), qPrintable(expected.fileName()));
        expected.write(w_->Report().toUtf8());
        expected.close();
        w_->Click(QStringLiteral("ButtonPrint"));
    }

    // The site link reaches the browser that the shell starts for https.
    // Qt hands the shell the address as the design joins it, without a
    // slash before the query; Wine's shell puts the root path "/" there
    // before it starts the browser, as it makes every address canonical.
    void siteLinkReachesTheBrowser()
    {
        const QString log = qEnvironmentVariable("TESSARIN_URL_LOG");
        QFile::remove(log);
        const auto received = [&log] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        w_->Click(QStringLiteral("LabelSite"));
        QTRY_VERIFY_WITH_TIMEOUT(received().endsWith('\n'), 20000);
        QCOMPARE(received(), QByteArray("https://tessarin.example/?utm_source=calc&utm_medium=win"
                                        "&utm_campaign=tessarin&utm_term=1.0.0.1\n"));
    }
};

QTEST_MAIN(TestWindowsShell)
#include "test_windows_shell.moc"
