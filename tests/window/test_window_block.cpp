// The block group and the report's number format: presets, thickness, joint, mesh.

#include "window_test.h"

namespace window_tests {

// Tests the block group of the main window and the number format of its report, driving the window
// through w_ by control name. Start-up and preset values are read back from the edits and combo
// boxes. Calculate fills the report pane, and ReportLines splits it into lines that are checked by
// index or by presence. A data-driven slot changes one input per row and looks for the one line
// that input should alter. The locale test rebuilds the window under Russian Qt and C locales and
// checks that the report still writes decimal points.
class TestWindowBlock : public WindowTest {
    Q_OBJECT

private slots:
    // --- Block -----------------------------------------------------------------

    void blockStartUp()
    {
        QCOMPARE(w_->Control<QComboBox>("ComboBox_Brick")->currentText(),
                 QStringLiteral("500*150*250 (перегородочный)"));
        // The order here must match the expected list below, because the texts are compared as one
        // list.
        const QStringList edits{"Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight", "Edit_BrickWeight",
                                "Edit_BrickPrice"};
        QStringList texts;
        for (const QString& edit : edits)
            texts << w_->Text(edit);
        QCOMPARE(texts, (QStringList{"500", "150", "250", "11.5", "0"}));
        QCOMPARE(w_->Control<QComboBox>("ComboBox_WallThickness")->currentText(), QStringLiteral("0,5"));
        QCOMPARE(w_->Control<QComboBox>("ComboBox_SolutionThickness")->currentText(), QStringLiteral("10"));
        QCOMPARE(w_->Control<QComboBox>("ComboBox_Masonrymesh")->currentText(), QStringLiteral("Через 5 рядов"));
    }

    void ownSizesAfterAPresetKeepTheEdits()
    {
        // Row 3 writes its sizes into the edits, and going back to row 0 must leave them in place.
        // So the values checked are row 3's width 300 and weight 22.5, not the start-up 150 and
        // 11.5.
        w_->Pick("ComboBox_Brick", 3);
        w_->Pick("ComboBox_Brick", 0);
        QStringList texts;
        for (const char* edit :
             {"Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight", "Edit_BrickWeight", "Edit_BrickPrice"})
            texts << w_->Text(edit);
        QCOMPARE(texts, (QStringList{"500", "300", "250", "22.5", "0"}));
        QCOMPARE(w_->Control<QComboBox>("ComboBox_Brick")->currentIndex(), 0);
    }

    void defaultReportHasTheBlockSection()
    {
        w_->Calculate();
        const QStringList report = w_->ReportLines();
        // There are 27 lines: three envelope lines, the net area at index 3, a blank at index 4,
        // and 22 block lines from index 5 on.
        QCOMPARE(report.size(), 27);
        QCOMPARE(report.at(3), QStringLiteral("Общая площадь стен: 90 м2"));
        QCOMPARE(report.at(4), QString());
        const QStringList block = report.mid(5);
        QCOMPARE(block.size(), 22);
        QCOMPARE(block.at(0), QStringLiteral("Размер блока: 0.5х0.15х0.25 м"));
        QCOMPARE(block.at(1), QStringLiteral("Толщина стен: 0.5 бл."));
        QCOMPARE(block.at(4), QStringLiteral("Общее количество блоков: 679 шт"));
        QCOMPARE(block.at(12), QStringLiteral("Общий вес раствора: 1451.362 кг"));
        QCOMPARE(block.at(20), QStringLiteral("Нагрузка на фундамент от стен: 0.206 кг/см2"));
        // These are the blank separator lines inside the block section. The failure message gives
        // the 1-based position, so index 3 prints 4.
        for (int empty : {3, 10, 13, 15, 21})
            QVERIFY2(block.at(empty).isEmpty(), qPrintable(QString::number(empty + 1)));
    }

    // Each input of the block group reaches the line that depends on it.
    void blockInputsReachTheReport_data()
    {
        // Each row gives a control name, the text to type into it and one report line that must
        // then appear.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("length") << "Edit_BrickLong"
                                << "400"
                                << "Размер блока: 0.4х0.15х0.25 м";
        QTest::newRow("width") << "Edit_BrickWidth"
                               << "200"
                               << "Размер блока: 0.5х0.2х0.25 м";
        QTest::newRow("height") << "Edit_BrickHeight"
                                << "200"
                                << "Размер блока: 0.5х0.15х0.2 м";
        // The default count is 679 blocks, so weight 10 gives 6790 kg and price 150 below gives
        // 101850 р.
        QTest::newRow("weight") << "Edit_BrickWeight"
                                << "10"
                                << "Общий вес блоков: 6790 кг";
        QTest::newRow("price") << "Edit_BrickPrice"
                               << "150"
                               << "Общая цена блоков: 101850 р";
        // A name with "#n" means pick row n of that combo box instead of typing. The value column
        // is then empty.
        QTest::newRow("preset row 3") << "ComboBox_Brick#3"
                                      << ""
                                      << "Количество блоков в 1 м3: 27 шт";
        QTest::newRow("wall thickness 1,5") << "ComboBox_WallThickness#2"
                                            << ""
                                            << "Общее количество блоков: 2038 шт";
        QTest::newRow("joint 20") << "ComboBox_SolutionThickness#5"
                                  << ""
                                  << "Толщина раствора в кладке: 0.02 м";
        QTest::newRow("mesh every course") << "ComboBox_Masonrymesh#0"
                                           << ""
                                           << "Количество кладочной сетки: 346.15 м";
        // The height is typed in metres, and this line shows it in millimetres: 4 becomes 4000.
        QTest::newRow("corner height") << "Edit_h"
                                       << "4"
                                       << "Оптимальная высота стен: 4000 мм";
    }

    void blockInputsReachTheReport()
    {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, line);
        // For example, "ComboBox_Brick#3" splits into the name "ComboBox_Brick" and the row 3.
        if (control.contains(u'#'))
            w_->Pick(control.section(u'#', 0, 0), control.section(u'#', 1).toInt());
        else
            w_->SetText(control, value);
        w_->Calculate();
        const QStringList report = w_->ReportLines();
        // On failure the whole report is printed, so the lines that did appear can be seen.
        QVERIFY2(report.contains(line), qPrintable(report.join(u'\n')));
    }

    // --- Number format ---------------------------------------------------------

    void reportUsesPointsUnderARussianLocale()
    {
        LocaleGuard guard;
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
#ifdef _WIN32
        // The Windows C runtime's name of the Russian locale.
        const char* const russian = "Russian_Russia.1251";
#else
        const char* const russian = "ru_RU.UTF-8";
#endif
        // setlocale returns null when the system lacks that locale. The C runtime's locale is
        // separate from QLocale's default, so both are changed.
        const bool cLocaleSet = std::setlocale(LC_ALL, russian) != nullptr;
        if (!cLocaleSet) {
            // The test build makes this locale itself; without it only Qt's
            // half of the check runs, which CI does not accept.
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL(qPrintable(QStringLiteral("the %1 locale could not be set for the tests").arg(russian)));
            // Outside CI the test goes on with only Qt's default locale set to Russian.
            qInfo("%s is not available: only Qt's default locale is Russian", russian);
        }
        // This confirms that the Qt side took effect, since Russian writes a comma.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));

        // A window made under that locale.
        w_.reset();
        // The old window is destroyed first, so the new one is built after the locale change.
        w_ = std::make_unique<WindowFixture>();
        QVERIFY(w_->Show());
        // 8.333 is typed with a point and 7,5 with a comma. With the default length 7, the
        // perimeter is 2×(7+8.333) = 30.666, which shows as 30.67.
        w_->SetText("Edit_a", "8.333");
        w_->TypeCount("CSpinEdit_WindowCount", "1");
        w_->Click("CheckBox_WindowS");
        w_->SetText("Edit_WindowS", "7,5");
        // Row 2 of the thickness box is 1,5, as the block-input rows also show.
        w_->Pick("ComboBox_WallThickness", 2);
        w_->Calculate();
        const QStringList report = w_->ReportLines();
        QCOMPARE(report.value(0), QStringLiteral("Периметр ограждающих конструкций: 30.67 м"));
        QVERIFY(report.contains(QStringLiteral("Общая площадь окон: 7.5 м2")));
        QVERIFY(report.contains(QStringLiteral("Толщина стен: 1.5 бл.")));
        // The check covers the whole text, not just the lines checked above, so that no comma
        // appears anywhere.
        QVERIFY2(!w_->Report().contains(u','), qPrintable(w_->Report()));
    }
};

// Returns a new test object on the heap, which the caller must delete.
QObject* MakeBlockTests() { return new TestWindowBlock; }

} // namespace window_tests

#include "test_window_block.moc"
