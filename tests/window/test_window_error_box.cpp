// Faults: the error box and the report it leaves.

#include "window_test.h"

namespace window_tests {

// Tests what a calculation fault leaves behind: exactly one critical error box with the fault's
// message and the executable's title, and either the old report or the lines written before the
// fault. Each row first calculates a known report, then sets the faulty inputs while recording the
// old values. After checking the box and the pane, it puts the old values back and checks that a
// clean calculation runs with no box.
class TestWindowErrorBox : public WindowTest {
    Q_OBJECT

private slots:
    // --- Error box -----------------------------------------------------------

    void faultShowsTheErrorBox_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("keepsPreviousReport");
        QTest::addColumn<QStringList>("linesLeft");
        // These are the envelope lines written before the block section faults.
        const QStringList netAreaLines{QStringLiteral("Общая площадь стен: 90 м2"), QString()};
        QTest::newRow("block height 0 divides by zero")
            << QStringList{"Edit_BrickHeight=0"} << "Floating point division by zero." << false
            << kDefaultEnvelopeLines + netAreaLines;
        // Text that cannot be read counts as 0, so it hits the same division as a height of 0.
        QTest::newRow("block length unreadable, so 0")
            << QStringList{"Edit_BrickLong=abc"} << "Floating point division by zero." << false
            << kDefaultEnvelopeLines + netAreaLines;
        // A length and width of 0 give a perimeter of 0, and the load line then divides 0 by 0.
        QTest::newRow("no perimeter: 0 / 0 at the load")
            << QStringList{"Edit_b=0", "Edit_a=0"} << "Invalid floating point operation." << false
            << QStringList{"Периметр ограждающих конструкций: 0 м", "Площадь стен: 0 м2", "",
                           "Общая площадь стен: 0 м2", ""};
        // Only a single blank line is left in the pane before this fault.
        QTest::newRow("perimeter beyond the rounding range")
            << QStringList{"Edit_a=1e17"} << "Invalid floating point operation." << false << QStringList{""};
        // This overflow happens before the pane is emptied, so the previous report stays as it
        // was.
        QTest::newRow("overflow before the pane is emptied")
            << QStringList{"Edit_b=2e4932"} << "Floating point overflow." << true << QStringList{};
    }

    void faultShowsTheErrorBox()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, message);
        QFETCH(bool, keepsPreviousReport);
        QFETCH(QStringList, linesLeft);

        // A report of other inputs stands in the pane before the fault.
        w_->SetText("Edit_BrickPrice", "2");
        w_->Calculate();
        const QString previous = w_->Report();
        QVERIFY(previous.contains(QStringLiteral("Общая цена блоков: 1358 р")));
        // The price is reset so that the recovery check below sees 0 р.
        w_->SetText("Edit_BrickPrice", "0");

        // Each entry holds "name=old text", so the inputs can be put back after the fault.
        QStringList restore;
        for (const QString& edit : edits) {
            const QString name = edit.section(u'=', 0, 0);
            restore << name + u'=' + w_->Text(name);
            w_->SetText(name, edit.section(u'=', 1));
        }
        w_->Calculate();

        bool one = false;
        const CapturedBox box = TakeOneBox(&one);
        QVERIFY2(one, "exactly one error box");
        QCOMPARE(box.objectName, QStringLiteral("StandardErrorReport"));
        QCOMPARE(box.text, message);
        // The application title: this executable's name.
        QCOMPARE(box.caption, QStringLiteral("test_window"));
        // The caption must equal both the literal and the title that ApplicationTitle derives from
        // the executable path.
        QCOMPARE(box.caption, tessarin::ApplicationTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(box.icon, QMessageBox::Critical);
        if (keepsPreviousReport)
            QCOMPARE(w_->Report(), previous);
        else
            QCOMPARE(w_->ReportLines(), linesLeft);

        // The window carries on: the next calculation empties the pane and runs
        // through.
        for (const QString& edit : restore)
            w_->SetText(edit.section(u'=', 0, 0), edit.section(u'=', 1));
        w_->Calculate();
        QVERIFY(w_->TakeBoxes().isEmpty());
        const QStringList lines = w_->ReportLines();
        QCOMPARE(lines.size(), 27);
        QCOMPARE(lines.mid(0, 3), kDefaultEnvelopeLines);
        QCOMPARE(lines.at(14), QStringLiteral("Общая цена блоков: 0 р"));
    }
};

QObject* MakeErrorBoxTests() { return new TestWindowErrorBox; }

} // namespace window_tests

#include "test_window_error_box.moc"
