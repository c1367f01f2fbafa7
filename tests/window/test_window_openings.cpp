// The gable, window and door groups: counts, enabling, collapsing, presets, the report.

#include "window_test.h"

namespace window_tests {

// Drives the gable, window and door groups through their controls and checks what follows: box
// heights when collapsed and expanded, which inner controls are enabled, the sizes a list pick
// writes into the edits, the list contents, and the opening lines of the report after Calculate.
// Steps go through Act, Pick, SetText and TypeCount of the fixture's w_; with the defaults used
// here the wall area comes to 90. Several tests look at a count field between typing and leaving
// it, where an out-of-range count stays as typed until focus moves or Calculate reads it.
class TestWindowOpenings : public WindowTest {
    Q_OBJECT

private slots:
    // --- Gables, windows and doors ---------------------------------------------

    void openingStates_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("state");
        // The same six rows are built for each group, so every group must answer them alike.
        for (const char* group : {"gables", "windows", "doors"}) {
            // Group gives each group's control names and expanded height; the same mapping builds
            // the steps here and checks them in openingStates.
            const GroupNames names = Group(QLatin1String(group));
            const QString count = QLatin1String(names.count);
            const QString check = QLatin1String(names.check);
            QTest::addRow("%s at start", group) << group << QStringList{} << "collapsed";
            // Each step goes to Act: count + "=3" types into the count field, and the bare check
            // name clicks the total-area check box.
            QTest::addRow("%s counted", group) << group << QStringList{count + "=3"} << "expanded";
            // A negative count still expands the group; only 0 collapses it.
            QTest::addRow("%s counted negative", group) << group << QStringList{count + "=-2"} << "expanded";
            QTest::addRow("%s total area", group) << group << QStringList{count + "=3", check} << "total";
            // Clicking the check box a second time leaves total-area mode and gives back the plain
            // expanded state.
            QTest::addRow("%s total area unticked", group)
                << group << QStringList{count + "=3", check, check} << "expanded";
            QTest::addRow("%s count back to 0", group)
                << group << QStringList{count + "=3", count + "=0"} << "collapsed";
        }
    }

    void openingStates()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, steps);
        QFETCH(QString, state);
        for (const QString& step : steps)
            Act(step);

        const GroupNames names = Group(group);
        const bool collapsed = state == u"collapsed";
        const bool total = state == u"total";
        // Collapsed boxes are 42 pixels high; expanded ones take the group's own height, which
        // other tests here put at 125 for gables and 152 for windows and doors.
        QCOMPARE(w_->Control(names.box)->height(), collapsed ? 42 : names.expandedHeight);
        // In total mode the count field is disabled and the total edit enabled. The inner size
        // controls are enabled only in the plain expanded state, and the check box in every state
        // except collapsed.
        QCOMPARE(w_->Control(names.count)->isEnabled(), !total);
        for (const QString& inner : names.inner)
            QVERIFY2(w_->Control(inner)->isEnabled() == (state == u"expanded"), qPrintable(inner));
        QCOMPARE(w_->Control(names.check)->isEnabled(), !collapsed);
        QCOMPARE(w_->Control(names.total)->isEnabled(), total);
    }

    void openingLines_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("netLine");
        // Setup: "Count=n" types a count, "Combo#i" picks item i, "Check"
        // clicks a check box, "Edit:text" sets an edit.
        QTest::newRow("no openings") << QStringList{} << QStringList{} << "Общая площадь стен: 90 м2";
        // Item 2 is 0.85 by 1.15, 0.9775 m2, shown as 0.98; four make 3.91, so the wall area drops
        // from 90 to 86.09. Each group's block ends with an empty line.
        const QStringList fourWindows{"Окна: 4 шт", "Площадь окна: 0.98 м2", "Общая площадь окон: 3.91 м2", ""};
        QTest::newRow("4 windows of item 2") << QStringList{"CSpinEdit_WindowCount=4", "ComboBox_Window#2"}
                                             << fourWindows << "Общая площадь стен: 86.09 м2";
        const QStringList twoDoors{"Двери: 2 шт", "Площадь двери: 1.2 м2", "Общая площадь дверей: 2.4 м2", ""};
        // Door item 1 is 0.6 by 2, so two doors take 2.4 off: 90 − 2.4 = 87.6.
        QTest::newRow("2 doors of item 1")
            << QStringList{"CSpinEdit_DoorCount=2", "ComboBox_Door#1"} << twoDoors << "Общая площадь стен: 87.6 м2";
        const QStringList twoGables{"Фронтоны: 2 шт", "Площадь фронтона: 6 м2", "Общая площадь фронтонов: 12 м2", ""};
        const QStringList gableSetup{"CSpinEdit_FrontCount=2", "Edit_FrontWidth:6", "Edit_FrontLong:2"};
        // A gable of 6 by 2 counts as 6 m2, half the product, and gables add to the wall: 90 + 12
        // = 102.
        QTest::newRow("2 gables 6 by 2") << gableSetup << twoGables << "Общая площадь стен: 102 м2";
        // The blocks appear in gable, window, door order, and the net is 90 + 12 − 3.91 − 2.4 =
        // 95.69.
        QTest::newRow("all three groups, in order")
            << gableSetup + QStringList{"CSpinEdit_WindowCount=4", "ComboBox_Window#2", "CSpinEdit_DoorCount=2",
                                        "ComboBox_Door#1"}
            << twoGables + fourWindows + twoDoors << "Общая площадь стен: 95.69 м2";
        // With total area ticked only the total line is written; the comma in 7,5 is read as a
        // decimal point, and 90 − 7.5 = 82.5.
        QTest::newRow("window total 7,5 instead of count and size")
            << QStringList{"CSpinEdit_WindowCount=3", "ComboBox_Window#1", "CheckBox_WindowS", "Edit_WindowS:7,5"}
            << QStringList{"Общая площадь окон: 7.5 м2", ""} << "Общая площадь стен: 82.5 м2";
        // A typed total wall area of 120 is used as it stands: the gables are still listed but not
        // added, so only the windows come off, 120 − 7.5 = 112.5.
        QTest::newRow("total wall area leaves gables out")
            << QStringList{"CheckBox_S", "Edit_S:120"} + gableSetup +
                   QStringList{"CSpinEdit_WindowCount=1", "CheckBox_WindowS", "Edit_WindowS:7.5"}
            << twoGables + QStringList{"Общая площадь окон: 7.5 м2", ""} << "Общая площадь стен: 112.5 м2";
        // The net area is not held at zero: 90 − 100 = −10.
        QTest::newRow("openings larger than the wall")
            << QStringList{"CSpinEdit_WindowCount=1", "CheckBox_WindowS", "Edit_WindowS:100"}
            << QStringList{"Общая площадь окон: 100 м2", ""} << "Общая площадь стен: -10 м2";
        QTest::newRow("gable total area")
            << QStringList{"CSpinEdit_FrontCount=1", "CheckBox_FrontS", "Edit_FrontS:5,5"}
            << QStringList{"Общая площадь фронтонов: 5.5 м2", ""} << "Общая площадь стен: 95.5 м2";
        QTest::newRow("door total area") << QStringList{"CSpinEdit_DoorCount=2", "CheckBox_DoorS", "Edit_DoorS:3"}
                                         << QStringList{"Общая площадь дверей: 3 м2", ""}
                                         << "Общая площадь стен: 87 м2";
        // The sizes picked while the count was 2 stay in the edits, but with the count back at 0
        // the group writes no lines and the area stays 90.
        QTest::newRow("sizes kept while collapsed do not count")
            << QStringList{"CSpinEdit_WindowCount=2", "ComboBox_Window#6", "CSpinEdit_WindowCount=0"} << QStringList{}
            << "Общая площадь стен: 90 м2";
    }

    void openingLines()
    {
        QFETCH(QStringList, setup);
        QFETCH(QStringList, lines);
        QFETCH(QString, netLine);
        for (const QString& step : setup) {
            // A step with # picks the list item numbered after it, and one with : sets the edit to
            // the text after the colon; anything else goes to Act.
            if (step.contains(u'#'))
                w_->Pick(step.section(u'#', 0, 0), step.section(u'#', 1).toInt());
            else if (step.contains(u':'))
                w_->SetText(step.section(u':', 0, 0), step.section(u':', 1));
            else
                Act(step);
        }
        w_->Calculate();
        const QStringList report = w_->ReportLines();
        // The report starts with three envelope lines, then the opening lines, the net wall line
        // and an empty line, then 22 more lines; the size check pins that whole layout.
        QCOMPARE(report.mid(3, lines.size()), lines);
        QCOMPARE(report.value(3 + lines.size()), netLine);
        QCOMPARE(report.value(4 + lines.size()), QString());
        QCOMPARE(report.size(), 3 + lines.size() + 2 + 22);
    }

    // Reading does not clamp; leaving the field does.
    void countOutsideItsRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("withEnter");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("netLine");
        // Preset 2 is 0.9775 m2 a window. Enter calculates with the count as typed: 10000 × 0.9775
        // = 9775 and 90 − 9775 = −9685, and the field keeps 10000.
        QTest::newRow("10000 confirmed with Enter")
            << "10000" << 2 << true << "10000"
            << QStringList{"Окна: 10000 шт", "Площадь окна: 0.98 м2", "Общая площадь окон: 9775 м2", ""}
            << "Общая площадь стен: -9685 м2";
        // The button path clamps the field to 9999 before the sum: 9999 × 0.9775 = 9774.0225,
        // shown as 9774.02.
        QTest::newRow("10000, button clicked")
            << "10000" << 2 << false << "9999"
            << QStringList{"Окна: 9999 шт", "Площадь окна: 0.98 м2", "Общая площадь окон: 9774.02 м2", ""}
            << "Общая площадь стен: -9684.02 м2";
        // Preset 1 is 1.15 × 1.90 = 2.185. A count of −2 writes no window lines but still enters
        // the sum: 90 − (−4.37) = 94.37.
        QTest::newRow("-2 confirmed with Enter writes nothing but counts")
            << "-2" << 1 << true << "-2" << QStringList{} << "Общая площадь стен: 94.37 м2";
        // Clamped to 0, the count collapses the group and the area stays 90.
        QTest::newRow("-2, button clicked")
            << "-2" << 1 << false << "0" << QStringList{} << "Общая площадь стен: 90 м2";
    }

    void countOutsideItsRange()
    {
        QFETCH(QString, typed);
        QFETCH(int, preset);
        QFETCH(bool, withEnter);
        QFETCH(QString, textAfter);
        QFETCH(QStringList, lines);
        QFETCH(QString, netLine);
        w_->TypeCount("CSpinEdit_WindowCount", "1");
        w_->Pick("ComboBox_Window", preset);
        w_->TypeCount("CSpinEdit_WindowCount", typed);
        // Typing alone never clamps, so the text is checked before Enter or Calculate.
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), typed);
        if (withEnter)
            QTest::keyClick(w_->Control("CSpinEdit_WindowCount"), Qt::Key_Return);
        else
            w_->Calculate();
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), textAfter);
        const QStringList report = w_->ReportLines();
        QCOMPARE(report.mid(3, lines.size()), lines);
        QCOMPARE(report.value(3 + lines.size()), netLine);
        // The height follows the count left in the field: 0 collapses the group to 42, anything
        // else keeps 152.
        QCOMPARE(w_->Control("GroupBox_Window")->height(), textAfter == u"0" ? 42 : 152);
    }

    // An error box takes the window's activation, not the field's place:
    // the count typed out of range stays as typed, and the field still has
    // the focus once the box is closed.
    void errorBoxLeavesTheTypedCountAlone()
    {
        w_->SetText("Edit_BrickHeight", "0"); // the calculation will divide by zero
        w_->TypeCount("CSpinEdit_WindowCount", "10000");
        QWidget* field = w_->Control("CSpinEdit_WindowCount");
        QTest::keyClick(field, Qt::Key_Return);
        bool one = false;
        QCOMPARE(TakeOneBox(&one).text, QStringLiteral("Floating point division by zero."));
        QVERIFY(one);
        // The report line with 10000 shows that the calculation read the unclamped count before
        // the error box came up.
        QCOMPARE(w_->ReportLines().value(3), QStringLiteral("Окна: 10000 шт"));
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), QStringLiteral("10000"));
        w_->Form().activateWindow(); // as the window manager does once the box is gone
        // Activation and focus arrive through the event loop, so the focus is polled.
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), QStringLiteral("10000"));

        // Moving on to another control still clamps it.
        w_->Click("Edit_a");
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), QStringLiteral("9999"));
    }

    void invalidCountTextTurnsIntoZero_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("a letter") << "a";
        QTest::newRow("a digit, then a comma") << "1,";
        QTest::newRow("a digit, then a point") << "1.";
        QTest::newRow("a lone sign") << "-";
        QTest::newRow("a digit, then a space") << "7 ";
        QTest::newRow("emptied") << "";
    }

    void invalidCountTextTurnsIntoZero()
    {
        QFETCH(QString, keys);
        // Count 3 expands the gable group to 125 first, so the later 42 proves that the invalid
        // text collapsed it.
        w_->TypeCount("CSpinEdit_FrontCount", "3");
        QCOMPARE(w_->Control("GroupBox_Front")->height(), 125);
        auto* field = w_->Control<TCSpinEdit>("CSpinEdit_FrontCount");
        // With everything selected the typed keys replace the whole text; the empty row uses
        // Delete instead, which empties the field.
        field->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, keys);
        // Each of these texts, the lone sign and the empty field included, is replaced by 0 at
        // once, and the collapse disables the inner width edit.
        QCOMPARE(field->text(), QStringLiteral("0"));
        QCOMPARE(w_->Control("GroupBox_Front")->height(), 42);
        QVERIFY(!w_->Control("Edit_FrontWidth")->isEnabled());
    }

    // A text that is not an integer can only stand in the field while its
    // change event is held back. Reading it then changes nothing; Calculate
    // reads 0 and puts "0" in its place, raising the change event once.
    void readingACountChangesNothing()
    {
        w_->TypeCount("CSpinEdit_DoorCount", "2");
        auto* field = w_->Control<TCSpinEdit>("CSpinEdit_DoorCount");
        {
            // Blocking the inner line edit's signals lets a non-integer text in without the change
            // handling that would turn it into 0; the blocker releases at the closing brace.
            const QSignalBlocker hold(field->findChild<QLineEdit*>());
            field->SetText(QStringLiteral("x"));
        }
        // The spy is made after the blocked edit, so it counts only changes from here on.
        QSignalSpy changes(field, &TCSpinEdit::Change);

        // Value reads the text as 0 but leaves the text, the signal count and the expanded height
        // of 152 as they were.
        QCOMPARE(field->Value(), 0);
        QCOMPARE(field->Text(), QStringLiteral("x"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(w_->Control("GroupBox_Door")->height(), 152);

        w_->Calculate();
        QCOMPARE(field->Text(), QStringLiteral("0"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(w_->Control("GroupBox_Door")->height(), 42);
        // The calculation still runs to the end after replacing the text.
        QVERIFY(w_->Report().contains(QStringLiteral("Общее количество блоков: ")));
    }

    void pastedDecimalCountTurnsIntoZero()
    {
        auto* field = w_->Control<TCSpinEdit>("CSpinEdit_DoorCount");
        field->setFocus();
        field->selectAll();
        // A decimal count pasted with Ctrl+V is as invalid as a typed one and also ends as 0.
        QApplication::clipboard()->setText(QStringLiteral("1,5"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("0"));
    }

    void arrowKeysStepAndClamp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("up from 0") << "0" << int(Qt::Key_Up) << "1";
        QTest::newRow("down from 5") << "5" << int(Qt::Key_Down) << "4";
        QTest::newRow("down from 0 stays") << "0" << int(Qt::Key_Down) << "0";
        QTest::newRow("up from 9999 stays") << "9999" << int(Qt::Key_Up) << "9999";
        // Arrow keys pull an out-of-range count into 0 to 9999 instead of stepping from it: Up
        // from 10000 gives 9999, and Up from −5 gives 0.
        QTest::newRow("up from 10000 clamps") << "10000" << int(Qt::Key_Up) << "9999";
        QTest::newRow("up from -5 clamps") << "-5" << int(Qt::Key_Up) << "0";
    }

    void arrowKeysStepAndClamp()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, after);
        w_->TypeCount("CSpinEdit_WindowCount", typed);
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), typed);
        // Qt::Key(key) turns the int kept in the data column back into a key.
        QTest::keyClick(w_->Control("CSpinEdit_WindowCount"), Qt::Key(key));
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), after);
        QCOMPARE(w_->Control("GroupBox_Window")->height(), after == u"0" ? 42 : 152);
    }

    void collapsingKeepsTexts()
    {
        w_->TypeCount("CSpinEdit_DoorCount", "2");
        w_->Pick("ComboBox_Door", 3);
        w_->SetText("Edit_DoorWidth", "0,9");
        // Count 0 collapses the group, but the picked item 3 and the typed 0,9 must survive for
        // when it opens again.
        w_->TypeCount("CSpinEdit_DoorCount", "0");
        QCOMPARE(w_->Control("GroupBox_Door")->height(), 42);
        w_->TypeCount("CSpinEdit_DoorCount", "1");
        QCOMPARE(w_->Control("GroupBox_Door")->height(), 152);
        QCOMPARE(w_->Text("Edit_DoorHeight"), QStringLiteral("2"));
        QCOMPARE(w_->Text("Edit_DoorWidth"), QStringLiteral("0,9"));
        QCOMPARE(w_->Control<QComboBox>("ComboBox_Door")->currentIndex(), 3);
        QVERIFY(w_->Control("Edit_DoorWidth")->isEnabled());
    }

    void presetPicks_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        // Width and height of window items 1 to 6 in pairs, so item i reads entries 2(i−1) and
        // 2(i−1)+1; item 4 gives 1.30 and 2.20.
        const QStringList windows{"1.15", "1.90", "0.85", "1.15", "1.15", "1.90",
                                  "1.30", "2.20", "1.50", "1.90", "2.40", "2.10"};
        // Item 0 writes no sizes, so the 9 and 8 typed before the pick remain.
        QTest::newRow("window: own sizes") << "CSpinEdit_WindowCount"
                                           << "ComboBox_Window" << 0 << "9"
                                           << "8";
        for (int i = 1; i <= 6; ++i)
            QTest::addRow("window item %d", i)
                << "CSpinEdit_WindowCount"
                << "ComboBox_Window" << i << windows.at(2 * (i - 1)) << windows.at(2 * (i - 1) + 1);
        QTest::newRow("door: own sizes") << "CSpinEdit_DoorCount"
                                         << "ComboBox_Door" << 0 << "9"
                                         << "8";
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("door item %d", i) << "CSpinEdit_DoorCount"
                                             << "ComboBox_Door" << i << QStringLiteral("0.%1").arg(5 + i) << "2";
    }

    void presetPicks()
    {
        QFETCH(QString, count);
        QFETCH(QString, combo);
        QFETCH(int, index);
        QFETCH(QString, width);
        QFETCH(QString, height);
        const bool window = combo == u"ComboBox_Window";
        const QString widthEdit = window ? "Edit_WindowWidth" : "Edit_DoorWidth";
        const QString heightEdit = window ? "Edit_WindowHeight" : "Edit_DoorHeight";
        w_->TypeCount(count, "1");
        // Start from another item, so that every pick is a change.
        w_->Control<QComboBox>(combo)->setCurrentIndex(index == 1 ? 2 : 1);
        // The edits are set after switching items, so a pick that writes nothing shows 9 and 8.
        w_->SetText(widthEdit, "9");
        w_->SetText(heightEdit, "8");
        w_->Pick(combo, index);
        QCOMPARE(w_->Text(widthEdit), width);
        QCOMPARE(w_->Text(heightEdit), height);
    }

    void presetPickWithTheKeyboard()
    {
        w_->TypeCount("CSpinEdit_WindowCount", "1");
        QWidget* list = w_->Control("ComboBox_Window");
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        // Each Down arrow moves one item and writes its sizes at once, as a mouse pick does: item
        // 1, then item 2.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(w_->Text("Edit_WindowWidth"), QStringLiteral("1.15"));
        QCOMPARE(w_->Text("Edit_WindowHeight"), QStringLiteral("1.90"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(w_->Text("Edit_WindowWidth"), QStringLiteral("0.85"));
        QCOMPARE(w_->Text("Edit_WindowHeight"), QStringLiteral("1.15"));
    }

    void listItems_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");
        // Only the window list writes its sizes with commas; the door list uses points and a plain
        // x.
        QTest::newRow("windows") << "ComboBox_Window"
                                 << QStringList{"Свои размеры",
                                                "1,15 х 1,90 м Одностворчатые",
                                                "0,85 х 1,15 м Одностворчатые",
                                                "1,15 х 1,90 м Двустворчатые",
                                                "1,30 х 2,20 м Двустворчатые",
                                                "1,50 х 1,90 м Двустворчатые",
                                                "2,40 х 2,10 м Трехстворчатые"}
                                 << 0;
        QTest::newRow("doors") << "ComboBox_Door" << QStringList{"Свои размеры", "0.6 x 2", "0.7 x 2", "0.8 x 2"} << 0;
        QTest::newRow("blocks") << "ComboBox_Brick"
                                << QStringList{"Свои размеры", "500*150*250 (перегородочный)",
                                               "500*200*250 (перегородочный)", "500*300*250 (стеновой)",
                                               "500*400*250 (стеновой)"}
                                << 1;
        QTest::newRow("wall thickness") << "ComboBox_WallThickness" << QStringList{"0,5", "1", "1,5", "2", "2,5"} << 0;
        QTest::newRow("joint") << "ComboBox_SolutionThickness" << QStringList{"2", "5", "7", "10", "15", "20"} << 3;
        QTest::newRow("mesh") << "ComboBox_Masonrymesh" << QStringList{"Каждый ряд",   "Через 1 ряд",  "Через 2 ряда",
                                                                       "Через 3 ряда", "Через 4 ряда", "Через 5 рядов"}
                              << 5;
    }

    void listItems()
    {
        QFETCH(QString, combo);
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        auto* list = w_->Control<QComboBox>(combo);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(list->currentIndex(), selected);
        // No list is editable, so only the listed items can be chosen.
        QVERIFY(!list->isEditable());
    }
};

QObject* MakeOpeningsTests() { return new TestWindowOpenings; }

} // namespace window_tests

#include "test_window_openings.moc"
