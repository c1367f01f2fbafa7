// The window's shell: caption, size and layout, keyboard, hints.

#include "window_test.h"

namespace window_tests {

// Checks the frame around the inputs: the caption, the 828 by 567 client size, a left pane held at
// 389 pixels whatever the window size, and how the left pane's height and scroll bar follow the
// three collapsible groups. The keyboard tests cover Enter calculating from any input but not from
// the report pane, Escape leaving everything as it was, a report pane that takes no typing, and
// the Tab order as groups open or switch to total area. The last tests read each control's tooltip
// and how soon and how long a tooltip shows.
class TestWindowShell : public WindowTest {
    Q_OBJECT

private slots:
    // --- Shell -------------------------------------------------------------

    void captionShowsTheVersion() { QCOMPARE(w_->Form().windowTitle(), QStringLiteral("Tessarin. Версия 1.0.0.1")); }

    void clientAreaHasTheDesignSize() { QCOMPARE(w_->Form().size(), QSize(828, 567)); }

    void leftPaneKeepsItsWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider") << QSize(1200, 567);
        QTest::newRow("narrower") << QSize(600, 567);
        QTest::newRow("narrower and taller") << QSize(500, 800);
        QTest::newRow("lower") << QSize(828, 300);
    }

    void leftPaneKeepsItsWidth()
    {
        QFETCH(QSize, size);
        // Resizing goes through the window system, so the sizes are polled before the geometry is
        // checked.
        w_->Form().resize(size);
        auto* left = w_->Control("ScrollBox1");
        auto* right = w_->Control("ScrollBox2");
        QTRY_COMPARE(w_->Form().size(), size);
        // The left pane keeps x 0 and width 389 at every size tried, even 500 wide; the right pane
        // takes the rest, for example 1200 − 389 = 811.
        QTRY_COMPARE(left->geometry(), QRect(0, 0, 389, size.height()));
        QCOMPARE(right->geometry(), QRect(389, 0, size.width() - 389, size.height()));
    }

    void collapsedStackFitsWithoutScrollBar()
    {
        for (const char* box : {"GroupBox_Front", "GroupBox_Window", "GroupBox_Door"})
            QCOMPARE(w_->Control(box)->height(), 42);
        auto* pane = w_->Control<QScrollArea>("ScrollBox1");
        auto* buttons = w_->Control("Panel1");
        // Collapsed, the content is 5 + 125 + 265 + 3 × 42 + 37 + 5 = 563, which fits the
        // 567-pixel viewport, so the bar stays hidden with a maximum of 0.
        QCOMPARE(buttons->geometry().bottom() + 1 + 5, 563);
        QCOMPARE(pane->widget()->sizeHint().height(), 563);
        QVERIFY(!pane->verticalScrollBar()->isVisible());
        QCOMPARE(pane->verticalScrollBar()->maximum(), 0);
        QCOMPARE(w_->Control("GroupBox1")->width(), 379);
    }

    void expandedGroupsMakeThePaneScroll_data()
    {
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<int>("frontHeight");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("doorHeight");
        QTest::newRow("gables") << QStringList{"CSpinEdit_FrontCount=2"} << 125 << 42 << 42;
        QTest::newRow("windows") << QStringList{"CSpinEdit_WindowCount=1"} << 42 << 152 << 42;
        // A negative count opens the door group as a positive one does.
        QTest::newRow("doors, negative count") << QStringList{"CSpinEdit_DoorCount=-1"} << 42 << 42 << 152;
        QTest::newRow("all three") << QStringList{"CSpinEdit_FrontCount=1", "CSpinEdit_WindowCount=3",
                                                  "CSpinEdit_DoorCount=2"}
                                   << 125 << 152 << 152;
        // Setting one count back to 0 collapses only that group.
        QTest::newRow("all three, windows collapsed again")
            << QStringList{"CSpinEdit_FrontCount=1", "CSpinEdit_WindowCount=3", "CSpinEdit_DoorCount=2",
                           "CSpinEdit_WindowCount=0"}
            << 125 << 42 << 152;
    }

    void expandedGroupsMakeThePaneScroll()
    {
        QFETCH(QStringList, counts);
        QFETCH(int, frontHeight);
        QFETCH(int, windowHeight);
        QFETCH(int, doorHeight);
        for (const QString& count : counts)
            Act(count);

        QCOMPARE(w_->Control("GroupBox_Front")->height(), frontHeight);
        QCOMPARE(w_->Control("GroupBox_Window")->height(), windowHeight);
        QCOMPARE(w_->Control("GroupBox_Door")->height(), doorHeight);

        // For the gables row: 125 + 265 + 125 + 42 + 42 = 599, so the bar's maximum is 5 + 599 +
        // 37 + 5 − 567 = 79 and the buttons sit at y 604.
        const int groups = 125 + 265 + frontHeight + windowHeight + doorHeight;
        auto* pane = w_->Control<QScrollArea>("ScrollBox1");
        QScrollBar* bar = pane->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        QTRY_COMPARE(bar->maximum(), 5 + groups + 37 + 5 - pane->viewport()->height());
        QCOMPARE(pane->viewport()->height(), 567);
        // The buttons follow the last group; the groups give up the bar's width.
        QCOMPARE(w_->Control("Panel1")->y(), 5 + groups);
        // Once the bar shows, the groups narrow by its width instead of running under it.
        QCOMPARE(w_->Control("GroupBox1")->width(), 379 - bar->width());
    }

    void enterPressesCalculate_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("edit") << "Edit_a";
        QTest::newRow("combo box") << "ComboBox_Brick";
        QTest::newRow("check box") << "CheckBox_S";
        QTest::newRow("count field") << "CSpinEdit_DoorCount";
        QTest::newRow("block edit") << "Edit_BrickPrice";
    }

    void enterPressesCalculate()
    {
        QFETCH(QString, control);
        // The report starts empty, so any text after Enter comes from the calculation that Enter
        // ran.
        QVERIFY(w_->Report().isEmpty());
        QWidget* input = w_->Control(control);
        input->setFocus();
        QTRY_VERIFY(input->hasFocus());
        QTest::keyClick(input, Qt::Key_Return);
        QCOMPARE(w_->ReportLines().mid(0, 3), kDefaultEnvelopeLines);
        // Enter calculates without moving the focus off the control.
        QVERIFY(input->hasFocus());
    }

    // The report pane is no input: Enter there leaves the report as it is,
    // while the same Enter in an edit calculates the changed inputs.
    void enterInTheReportPaneDoesNotCalculate()
    {
        w_->Calculate();
        const QString report = w_->Report();
        // The edit changes after the first calculation, so a calculation started from the pane
        // would show up in the report.
        w_->SetText("Edit_a", "9");
        QWidget* pane = w_->Control("RichEdit");
        pane->setFocus();
        QTRY_VERIFY(pane->hasFocus());
        QTest::keyClick(pane, Qt::Key_Return);
        // Both Return and keypad Enter are tried.
        QTest::keyClick(pane, Qt::Key_Enter);
        QCOMPARE(w_->Report(), report);
        QVERIFY(pane->hasFocus());

        QWidget* edit = w_->Control("Edit_a");
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Return);
        // The new width of 9 shows up in the first line, a perimeter of 32.
        QCOMPARE(w_->ReportLines().value(0), QStringLiteral("Периметр ограждающих конструкций: 32 м"));
    }

    void escapeChangesNothing_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* control :
             {"Edit_a", "CSpinEdit_DoorCount", "ComboBox_Brick", "CheckBox_S", "ButtonCalc", "ButtonPrint", "RichEdit"})
            QTest::newRow(control) << control;
    }

    // Escape anywhere: no text, state, selection, report or focus changes,
    // not even the unclamped count typed into a field that keeps the focus.
    void escapeChangesNothing()
    {
        QFETCH(QString, control);
        // The setup leaves a report, a window count and an unclamped 10000 in the door field, so
        // Escape has every kind of state to disturb.
        w_->TypeCount("CSpinEdit_WindowCount", "2");
        w_->Calculate();
        w_->TypeCount("CSpinEdit_DoorCount", "10000");
        // The lambda records check states, list indexes and every widget's enabled flag and
        // height, beside what Snapshot compares.
        const auto state = [this] {
            QStringList parts;
            for (const QCheckBox* box : w_->Form().findChildren<QCheckBox*>())
                parts << box->objectName() + (box->isChecked() ? "=on" : "=off");
            for (const QComboBox* list : w_->Form().findChildren<QComboBox*>())
                parts << list->objectName() + u'=' + QString::number(list->currentIndex());
            for (const QWidget* widget : w_->Form().findChildren<QWidget*>())
                parts << widget->objectName() + (widget->isEnabled() ? ":enabled" : ":disabled") +
                             QString::number(widget->height());
            return parts;
        };
        QWidget* input = w_->Control(control);
        input->setFocus();
        QTRY_VERIFY(input->hasFocus());
        const WindowSnapshot before = w_->Snapshot();
        const QStringList stateBefore = state();
        if (control == u"CSpinEdit_DoorCount")
            QVERIFY(before.inputs.contains(QStringLiteral("qt_spinbox_lineedit=10000")));

        QTest::keyClick(input, Qt::Key_Escape);
        QCOMPARE(w_->Snapshot(), before);
        QCOMPARE(state(), stateBefore);
        QVERIFY(input->hasFocus());
        // Escape must not close the window either.
        QVERIFY(w_->Form().isVisible());
    }

    void reportPaneTakesNoTyping()
    {
        w_->Calculate();
        const QString report = w_->Report();
        QWidget* pane = w_->Control("RichEdit");
        pane->setFocus();
        QTRY_VERIFY(pane->hasFocus());
        // Letters, digits, Backspace and Delete all leave the report text unchanged.
        QTest::keyClicks(pane, QStringLiteral("x1"));
        QTest::keyClick(pane, Qt::Key_Backspace);
        QTest::keyClick(pane, Qt::Key_Delete);
        QCOMPARE(w_->Report(), report);
    }

    void tabOrder_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("envelope, sizes typed")
            << QStringList{} << "Edit_b" << QStringList{"Edit_a", "Edit_h", "CheckBox_S", "ComboBox_Brick"};
        // With the total area ticked, Edit_S replaces the three size edits in the chain.
        QTest::newRow("envelope, total area typed")
            << QStringList{"CheckBox_S"} << "CheckBox_S" << QStringList{"Edit_S", "ComboBox_Brick"};
        QTest::newRow("block") << QStringList{} << "ComboBox_Brick" << QStringList{"Edit_BrickLong",
                                                                                   "Edit_BrickWidth",
                                                                                   "Edit_BrickHeight",
                                                                                   "Edit_BrickWeight",
                                                                                   "Edit_BrickPrice",
                                                                                   "ComboBox_WallThickness",
                                                                                   "ComboBox_SolutionThickness",
                                                                                   "ComboBox_Masonrymesh",
                                                                                   "CSpinEdit_FrontCount"};
        // Collapsed groups put only their count fields in the chain.
        QTest::newRow("openings collapsed")
            << QStringList{} << "CSpinEdit_FrontCount"
            << QStringList{"CSpinEdit_WindowCount", "CSpinEdit_DoorCount", "ButtonCalc", "ButtonPrint"};
        QTest::newRow("gables expanded") << QStringList{"CSpinEdit_FrontCount=1"} << "CSpinEdit_FrontCount"
                                         << QStringList{"Edit_FrontWidth", "Edit_FrontLong", "CheckBox_FrontS",
                                                        "CSpinEdit_WindowCount"};
        QTest::newRow("gables, total area") << QStringList{"CSpinEdit_FrontCount=1", "CheckBox_FrontS"}
                                            << "CheckBox_FrontS" << QStringList{"Edit_FrontS", "CSpinEdit_WindowCount"};
        // In the opening groups height comes before width in the Tab order.
        QTest::newRow("windows expanded, height before width")
            << QStringList{"CSpinEdit_WindowCount=1"} << "CSpinEdit_WindowCount"
            << QStringList{"ComboBox_Window", "Edit_WindowHeight", "Edit_WindowWidth", "CheckBox_WindowS",
                           "CSpinEdit_DoorCount"};
        QTest::newRow("windows, total area")
            << QStringList{"CSpinEdit_WindowCount=1", "CheckBox_WindowS"} << "CheckBox_WindowS"
            << QStringList{"Edit_WindowS", "CSpinEdit_DoorCount"};
        QTest::newRow("doors expanded, height before width")
            << QStringList{"CSpinEdit_DoorCount=1"} << "CSpinEdit_DoorCount"
            << QStringList{"ComboBox_Door", "Edit_DoorHeight", "Edit_DoorWidth", "CheckBox_DoorS", "ButtonCalc"};
        QTest::newRow("doors, total area") << QStringList{"CSpinEdit_DoorCount=1", "CheckBox_DoorS"} << "CheckBox_DoorS"
                                           << QStringList{"Edit_DoorS", "ButtonCalc"};
    }

    void tabOrder()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, start);
        QFETCH(QStringList, expected);
        for (const QString& action : setup)
            Act(action);
        QWidget* from = w_->Control(start);
        from->setFocus();
        QTRY_VERIFY(from->hasFocus());
        QStringList visited;
        // Tab is pressed once per expected name, each time from whichever control holds the focus;
        // a missing focus widget is recorded as an empty name so the comparison shows where the
        // chain broke.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QWidget* current = QApplication::focusWidget();
            QVERIFY(current != nullptr);
            QTest::keyClick(current, Qt::Key_Tab);
            const QWidget* focused = QApplication::focusWidget();
            visited << (focused != nullptr ? focused->objectName() : QString());
        }
        QCOMPARE(visited, expected);
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("length") << "Edit_b"
                                << "Введите параметр длина строения (по наружной стороне стены).\n" + kEmDashUnits;
        QTest::newRow("width") << "Edit_a"
                               << "Введите параметр ширина строения (по наружной стороне стены).\n" + kEmDashUnits;
        QTest::newRow("corner height")
            << "Edit_h"
            << "Введите параметр высота конструкции по углам.\n"
               "В случае если высота стен разная, укажите среднюю высоту (сложите высоты стен и поделите на их "
               "количество).\n" +
                   kEmDashUnits;
        QTest::newRow("joint") << "ComboBox_SolutionThickness"
                               << "Выберите толщину раствора в кладке.\n"
                                  "Зависти от геометрии блока (на сколько он ровный) и вида кладки.";
        QTest::newRow("mesh") << "ComboBox_Masonrymesh"
                              << "Кладочная сетка необходима для усиления несущей способности стены.\n"
                                 "Не обязательный параметр.\n"
                                 "По умолчнанию расчитывается через каждые 5 рядов.";
        QTest::newRow("gable count") << "CSpinEdit_FrontCount"
                                     << "При желании учесть фронтоны введите их количестово, если фронтоны учитывать "
                                        "не надо, оставьте значение \"0\".";
        QTest::newRow("gable width") << "Edit_FrontWidth"
                                     << "Введите параметр ширина фронтона.\n" + kEmDashUnits;
        QTest::newRow("gable height") << "Edit_FrontLong"
                                      << "Введите параметр длина фронтона.\n" + kEmDashUnits;
        QTest::newRow("gable total") << "CheckBox_FrontS"
                                     << "Если у вас фронтоны в форме трапеции, то введите их общую площадь.";
        QTest::newRow("window count") << "CSpinEdit_WindowCount"
                                      << "При желании учесть окна введите их количестово, если окна учитывать не "
                                         "надо, оставьте значение \"0\".";
        QTest::newRow("window presets") << "ComboBox_Window"
                                        << "Выберете размеры окон.\n"
                                           "Если необходимых размеров нет, введите свои значения ниже.\n" +
                                               kEmDashUnits;
        QTest::newRow("window total") << "CheckBox_WindowS"
                                      << "Если у вас окна разных размеров, то введите их общую площадь.";
        QTest::newRow("door count") << "CSpinEdit_DoorCount"
                                    << "При желании учесть дверные проемы введите их количестово, если дверные проемы "
                                       "учитывать не надо, оставьте значение \"0\".";
        QTest::newRow("door presets") << "ComboBox_Door"
                                      << "Выберете размеры дверных проемов.\n"
                                         "Если необходимых размеров нет, введите свои значения ниже.\n" +
                                             kEmDashUnits;
        QTest::newRow("door total") << "CheckBox_DoorS"
                                    << "Если у вас двери разных размеров, то введите их общую площадь.";
        // These controls carry no tooltip at all.
        for (const char* silent : {"CheckBox_S", "Edit_S", "Edit_WindowWidth", "Edit_WindowS", "Edit_DoorHeight",
                                   "ComboBox_Brick", "Edit_BrickWeight", "ComboBox_WallThickness"})
            QTest::addRow("no hint: %s", silent) << silent << QString();
    }

    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QCOMPARE(w_->Control(control)->toolTip(), hint);
    }

    void hintTiming()
    {
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);

        // A hint asked for shows the whole text, line feeds included, and
        // stays five seconds.
        QWidget* edit = w_->Control("Edit_h");
        const QPoint at = edit->rect().center();
        // A ToolTip help event at the edit's centre asks for the hint directly, without moving the
        // mouse.
        QHelpEvent ask(QEvent::ToolTip, at, edit->mapToGlobal(at));
        QElapsedTimer shown;
        QApplication::sendEvent(edit, &ask);
        shown.start();
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), edit->toolTip());
        // Waits until 4.5 s after the request, when the hint must still show, then allows up to 2
        // s more for it to go, and requires it gone within 6 s: about five seconds of life.
        QTest::qWait(4500 - static_cast<int>(shown.elapsed()));
        QVERIFY(QToolTip::isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);
        QVERIFY2(shown.elapsed() < 6000, qPrintable(QString::number(shown.elapsed())));
    }
};

QObject* MakeShellTests() { return new TestWindowShell; }

} // namespace window_tests

#include "test_window_shell.moc"
