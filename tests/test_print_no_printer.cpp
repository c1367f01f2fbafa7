// Printing where the system has no printer: the print server named by the
// environment is not there, so there is no default printer. The error box
// says so and the window keeps its report and inputs.
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "exception.h"
#include "report_printer.h"
#include "window_fixture.h"

class TestPrintNoPrinter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noDefaultPrinterIsAnError();
    void printButtonShowsTheErrorAndKeepsEverything();
    void keysOnTheFocusedPrintButtonPrint_data();
    void keysOnTheFocusedPrintButtonPrint();

private:
    QTemporaryDir home_;
};

void TestPrintNoPrinter::initTestCase()
{
    // Set before the first use of the print system, which reads them once.
    QVERIFY(home_.isValid());
    qputenv("CUPS_SERVER", home_.filePath(QStringLiteral("no-such-server.sock")).toLocal8Bit());
    qputenv("HOME", home_.path().toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
}

void TestPrintNoPrinter::noDefaultPrinterIsAnError()
{
    QTextDocument document(QStringLiteral("Площадь стен"));
    try {
        tessarin::PrintOnDefaultPrinter(document, QStringLiteral("Расчет"));
        QFAIL("printing without a printer raised no error");
    } catch (const tessarin::Exception& error) {
        QCOMPARE(error.message(), std::string("There is no default printer currently selected"));
    }
}

void TestPrintNoPrinter::printButtonShowsTheErrorAndKeepsEverything()
{
    WindowFixture window;
    window.Calculate();
    const WindowSnapshot before = window.Snapshot();
    QVERIFY(!before.report.isEmpty());

    window.Click(QStringLiteral("ButtonPrint"));
    const QList<CapturedBox> boxes = window.TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text, QStringLiteral("There is no default printer currently selected."));

    QCOMPARE(window.Snapshot(), before);
    QVERIFY(window.Control(QStringLiteral("ButtonPrint"))->isEnabled());

    // The window stays usable: the next calculation runs as before.
    window.Calculate();
    QCOMPARE(window.Report(), before.report);
    QVERIFY(window.TakeBoxes().isEmpty());
}

void TestPrintNoPrinter::keysOnTheFocusedPrintButtonPrint_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// A focused Print button takes Enter and Space itself: the key prints (here
// it reaches the print system's error) and does not calculate.
void TestPrintNoPrinter::keysOnTheFocusedPrintButtonPrint()
{
    QFETCH(int, key);
    WindowFixture window;
    QVERIFY(window.Show());
    window.Calculate();
    window.SetText(QStringLiteral("Edit_a"), QStringLiteral("9")); // a calculation would change the report
    const WindowSnapshot before = window.Snapshot();

    QWidget* print = window.Control(QStringLiteral("ButtonPrint"));
    print->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(print->hasFocus());
    QTest::keyClick(print, static_cast<Qt::Key>(key));

    const QList<CapturedBox> boxes = window.TakeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text, QStringLiteral("There is no default printer currently selected."));
    QCOMPARE(window.Snapshot(), before);
}

QTEST_MAIN(TestPrintNoPrinter)
#include "test_print_no_printer.moc"
