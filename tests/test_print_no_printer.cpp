// Printing where the system has no printer: the print server named by the
// environment is not there, so there is no default printer. The error box
// says so and the window keeps its report and inputs.
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include "Unit_calc_block.h"
#include "box_watcher.h"
#include "exception.h"
#include "report_printer.h"

class TestPrintNoPrinter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noDefaultPrinterIsAnError();
    void printButtonShowsTheErrorAndKeepsEverything();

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
    TFormCalc form;
    auto* calc = form.findChild<QPushButton*>(QStringLiteral("ButtonCalc"));
    auto* print = form.findChild<QPushButton*>(QStringLiteral("ButtonPrint"));
    auto* report = form.findChild<QTextEdit*>(QStringLiteral("RichEdit"));
    QVERIFY(calc != nullptr && print != nullptr && report != nullptr);
    calc->click();
    const QString reportBefore = report->toPlainText();
    QVERIFY(!reportBefore.isEmpty());
    QStringList inputsBefore;
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
        inputsBefore << edit->objectName() + u'=' + edit->text();

    {
        BoxWatcher boxes;
        print->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("There is no default printer currently selected.")});
    }

    QCOMPARE(report->toPlainText(), reportBefore);
    QStringList inputsAfter;
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>())
        inputsAfter << edit->objectName() + u'=' + edit->text();
    QCOMPARE(inputsAfter, inputsBefore);
    QVERIFY(print->isEnabled());

    // The window stays usable: the next calculation runs as before.
    calc->click();
    QCOMPARE(report->toPlainText(), reportBefore);
}

QTEST_MAIN(TestPrintNoPrinter)
#include "test_print_no_printer.moc"
