// The envelope group: sizes, the total area and the report.

#include "window_test.h"

namespace window_tests {

class TestWindowEnvelope : public WindowTest {
    Q_OBJECT

private slots:
    // --- Envelope ------------------------------------------------------------

    void envelopeLines_data()
    {
        // Length goes to Edit_b, width to Edit_a and height to Edit_h. totalMode ticks CheckBox_S,
        // and total goes to Edit_S.
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("totalMode");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("netLine");
        QTest::newRow("start-up values") << "7"
                                         << "8"
                                         << "3" << false << "0" << kDefaultEnvelopeLines << "Общая площадь стен: 90 м2";
        // A length of 7.5 gives a perimeter of 2×(7.5+8) = 31 m and a wall area of 31×3 = 93 m2,
        // whichever decimal sign is typed.
        const QStringList halfMetre{"Периметр ограждающих конструкций: 31 м", "Площадь стен: 93 м2", ""};
        QTest::newRow("length with a comma") << "7,5"
                                             << "8"
                                             << "3" << false << "0" << halfMetre << "Общая площадь стен: 93 м2";
        QTest::newRow("length with a point") << "7.5"
                                             << "8"
                                             << "3" << false << "0" << halfMetre << "Общая площадь стен: 93 м2";
        // The perimeter 30.666 shows as 30.67, but the area uses the unrounded value: 30.666×3
        // rounds to 92, where 30.67×3 would give 92.01.
        QTest::newRow("rounded only for display")
            << "7"
            << "8.333"
            << "3" << false << "0"
            << QStringList{"Периметр ограждающих конструкций: 30.67 м", "Площадь стен: 92 м2", ""}
            << "Общая площадь стен: 92 м2";
        // With the total ticked, the perimeter and wall area lines read 0, and the net line takes
        // the typed 120.
        QTest::newRow("total area typed")
            << "7"
            << "8"
            << "3" << true << "120" << QStringList{"Периметр ограждающих конструкций: 0 м", "Площадь стен: 0 м2", ""}
            << "Общая площадь стен: 120 м2";
        QTest::newRow("total area typed, other sizes ignored")
            << "70"
            << "80"
            << "30" << true << "120" << QStringList{"Периметр ограждающих конструкций: 0 м", "Площадь стен: 0 м2", ""}
            << "Общая площадь стен: 120 м2";
        QTest::newRow("total area ignored while unticked")
            << "7"
            << "8"
            << "3" << false << "500" << kDefaultEnvelopeLines << "Общая площадь стен: 90 м2";
        // Negative input is not rejected: 2×(-10+8) = -4 m and -4×3 = -12 m2.
        QTest::newRow("negative length") << "-10"
                                         << "8"
                                         << "3" << false << "0"
                                         << QStringList{"Периметр ограждающих конструкций: -4 м",
                                                        "Площадь стен: -12 м2", ""}
                                         << "Общая площадь стен: -12 м2";
    }

    void envelopeLines()
    {
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(bool, totalMode);
        QFETCH(QString, total);
        QFETCH(QStringList, lines);
        QFETCH(QString, netLine);
        w_->SetText("Edit_b", length);
        w_->SetText("Edit_a", width);
        w_->SetText("Edit_h", height);
        if (totalMode)
            w_->Click("CheckBox_S");
        // Edit_S is set in every row, so the unticked rows show that a typed total is ignored.
        w_->SetText("Edit_S", total);
        w_->Calculate();
        const QStringList report = w_->ReportLines();
        QCOMPARE(report.mid(0, 3), lines);
        // value() returns an empty string past the end, so a short report fails the compare
        // instead of asserting.
        QCOMPARE(report.value(3), netLine);
        QCOMPARE(report.value(4), QString());
    }

    void envelopeTotalToggleTwiceRestores()
    {
        const QStringList sizes{"Edit_b", "Edit_a", "Edit_h"};
        w_->SetText("Edit_S", "55");
        auto enabled = [this](const QString& name) { return w_->Control(name)->isEnabled(); };
        auto texts = [this] {
            QStringList all;
            for (const char* name : {"Edit_b", "Edit_a", "Edit_h", "Edit_S"})
                all << w_->Text(name);
            return all;
        };
        // This snapshot is taken before any toggle, including Edit_S's typed 55.
        const QStringList before = texts();

        w_->Click("CheckBox_S");
        QVERIFY(enabled("Edit_S"));
        for (const QString& name : sizes)
            QVERIFY2(!enabled(name), qPrintable(name));
        // The checkbox itself stays enabled, so it can be unticked again.
        QVERIFY(enabled("CheckBox_S"));

        w_->Click("CheckBox_S");
        QVERIFY(!enabled("Edit_S"));
        for (const QString& name : sizes)
            QVERIFY2(enabled(name), qPrintable(name));
        // Two toggles must leave every text as it was.
        QCOMPARE(texts(), before);
    }
};

// Returns a new test object on the heap, which the caller must delete.
QObject* MakeEnvelopeTests() { return new TestWindowEnvelope; }

} // namespace window_tests

#include "test_window_envelope.moc"
