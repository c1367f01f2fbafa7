// The calculator window driven through its controls: shell and layout,
// keyboard, hints, the error box, and each input group's wiring into the
// report.

#include <QtTest>

#include <QClipboard>
#include <QGroupBox>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <clocale>
#include <memory>
#include <string>

#include "application_setup.h"
#include "error_report.h"
#include "hint_timing.h"
#include "run_time_hints.h"
#include "window_fixture.h"

namespace {

// Drives the calculator window through a WindowFixture that init builds fresh for each test and
// cleanup destroys, checking layout, keyboard handling, hints, the error box and the report lines
// each input group produces. Data rows describe user steps as short strings that Act and
// openingLines turn into fixture calls: "Name=text" types a count, "Name" clicks, "Name#i" picks a
// list item and "Name:text" sets an edit. Expected report lines are compared with ReportLines,
// whose first three lines are the envelope, then any opening lines, the net wall area, a blank
// line and a 22-line block section. Any message box the watchdog caught and no test took fails the
// test in cleanup.
const QString kEmDashUnits = QStringLiteral("Единицы измерения — метры.");

// The first lines of the report with every input at its start-up value.
const QStringList kDefaultEnvelopeLines{
    QStringLiteral("Периметр ограждающих конструкций: 30 м"),
    QStringLiteral("Площадь стен: 90 м2"),
    QString(),
};

// Each opening group: its box, count field, inner inputs in the order the
// enabling rules name them, check box, total-area edit and expanded height.
struct GroupNames {
    const char* box;
    const char* count;
    // Inputs that are enabled only in the expanded state, neither collapsed nor in total-area
    // mode; openingStates checks each of them in this order.
    QStringList inner;
    const char* check;
    const char* total;
    // Height the box takes once its count is non-zero: 125 for gables and 152 for windows and
    // doors, while a collapsed box is 42 in every group.
    int expandedHeight;
};

// Maps "gables" or "windows" to their names; any other string, "doors" included, falls through to
// the door group.
GroupNames Group(const QString& which)
{
    if (which == u"gables")
        return {"GroupBox_Front",  "CSpinEdit_FrontCount", {"Edit_FrontWidth", "Edit_FrontLong"},
                "CheckBox_FrontS", "Edit_FrontS",          125};
    if (which == u"windows")
        return {
            "GroupBox_Window",  "CSpinEdit_WindowCount", {"ComboBox_Window", "Edit_WindowHeight", "Edit_WindowWidth"},
            "CheckBox_WindowS", "Edit_WindowS",          152};
    return {"GroupBox_Door",  "CSpinEdit_DoorCount", {"ComboBox_Door", "Edit_DoorHeight", "Edit_DoorWidth"},
            "CheckBox_DoorS", "Edit_DoorS",          152};
}

// Restores the default locale of Qt and of the C library, whatever a test
// set them to.
class LocaleGuard {
public:
    // Keeps the current default QLocale and copies the C library's locale name into a std::string,
    // because the pointer setlocale returns may be overwritten by a later setlocale call.
    LocaleGuard() : qtLocale_(QLocale()), cLocale_(std::setlocale(LC_ALL, nullptr)) {}
    // Runs when the guard leaves scope, including after a failing QCOMPARE returns early from the
    // test, so later tests start under the locales that were in force before.
    ~LocaleGuard()
    {
        QLocale::setDefault(qtLocale_);
        std::setlocale(LC_ALL, cLocale_.c_str());
    }
    // Not copyable, so no second object can restore the same saved pair a second time later.
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale qtLocale_;
    std::string cLocale_;
};

} // namespace

// Each test slot works on its own window held in w_, built in init and released in cleanup; every
// slot ending in _data feeds rows to the slot of the same name without the suffix.
class TestWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> w_;

    // Runs one action of a data row: "Name=text" types a count, "Name"
    // alone clicks a check box.
    void Act(const QString& action)
    {
        // Splits at the first '=', so "CSpinEdit_DoorCount=-1" types "-1" into the door count; an
        // action with no '=' is taken as a control to click.
        const qsizetype equals = action.indexOf(u'=');
        if (equals < 0)
            w_->Click(action);
        else
            w_->TypeCount(action.left(equals), action.mid(equals + 1));
    }

    // The one box that the last action put up, taken from the watchdog.
    CapturedBox TakeOneBox(bool* ok)
    {
        // value(0) gives a default CapturedBox when the list is empty, so callers must check *ok
        // before trusting any field of the result.
        const QList<CapturedBox> boxes = w_->TakeBoxes();
        *ok = boxes.size() == 1;
        return boxes.value(0);
    }

private slots:
    // Runs once, before the first init, on the single QApplication that all tests share.
    void initTestCase() { tessarin::SetUpApplication(*qApp); }

    void init()
    {
        // A fresh window per test and per data row, so counts, ticks, list picks and report text
        // never carry over.
        w_ = std::make_unique<WindowFixture>();
        // Show reports whether the window came up; a failed QVERIFY here ends the slot before its
        // body runs.
        QVERIFY(w_->Show());
    }

    void cleanup()
    {
        // Boxes are taken while the fixture still exists, since w_ is null after reset; the window
        // is destroyed before the verification, so a failing check still leaves no window behind.
        const QList<CapturedBox> boxes = w_->TakeBoxes();
        w_.reset();
        // Only the first caught box is named in the message, but any number of caught boxes fails
        // the test.
        QVERIFY2(boxes.isEmpty(), qPrintable(QStringLiteral("An unexpected box showed up: %1 \"%2\"")
                                                 .arg(boxes.value(0).caption, boxes.value(0).text)));
    }

    // --- Shell -------------------------------------------------------------

    void captionShowsTheVersion() { QCOMPARE(w_->Form().windowTitle(), QStringLiteral("Tessarin. Версия 1.0.0.1")); }

    // The form's size before any resize; the scroll checks below rely on its 567-pixel height as
    // the viewport height.
    void clientAreaHasTheDesignSize() { QCOMPARE(w_->Form().size(), QSize(828, 567)); }

    // Rows change the width and the height separately and together, including a height of 300,
    // below the 563 pixels the collapsed stack needs.
    void leftPaneKeepsItsWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider") << QSize(1200, 567);
        QTest::newRow("narrower") << QSize(600, 567);
        QTest::newRow("narrower and taller") << QSize(500, 800);
        QTest::newRow("lower") << QSize(828, 300);
    }

    // The left pane stays 389 wide at x 0 and the right pane takes the rest: at 1200 wide the
    // right pane is 1200 − 389 = 811. Both follow the form's height.
    void leftPaneKeepsItsWidth()
    {
        QFETCH(QSize, size);
        w_->Form().resize(size);
        auto* left = w_->Control("ScrollBox1");
        auto* right = w_->Control("ScrollBox2");
        // QTRY polls until the form and its layout have caught up with the resize.
        QTRY_COMPARE(w_->Form().size(), size);
        QTRY_COMPARE(left->geometry(), QRect(0, 0, 389, size.height()));
        QCOMPARE(right->geometry(), QRect(389, 0, size.width() - 389, size.height()));
    }

    void collapsedStackFitsWithoutScrollBar()
    {
        // Every opening group starts collapsed at 42 pixels, since all three counts start at 0.
        for (const char* box : {"GroupBox_Front", "GroupBox_Window", "GroupBox_Door"})
            QCOMPARE(w_->Control(box)->height(), 42);
        auto* pane = w_->Control<QScrollArea>("ScrollBox1");
        auto* buttons = w_->Control("Panel1");
        // With all three groups collapsed the groups sum to 125 + 265 + 3 × 42 = 516, so Panel1
        // starts at 5 + 516 = 521, its 37 rows end at 557, and 557 + 1 + 5 = 563.
        QCOMPARE(buttons->geometry().bottom() + 1 + 5, 563);
        QCOMPARE(pane->widget()->sizeHint().height(), 563);
        // 563 fits within the 567-pixel viewport, so the bar stays hidden and its range is zero.
        QVERIFY(!pane->verticalScrollBar()->isVisible());
        QCOMPARE(pane->verticalScrollBar()->maximum(), 0);
        // Without a bar GroupBox1 is 379 wide; expandedGroupsMakeThePaneScroll checks it shrinks
        // by the bar's width once the bar shows.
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
        // A negative count expands the door group just as a positive one does; only 0 collapses
        // it.
        QTest::newRow("doors, negative count") << QStringList{"CSpinEdit_DoorCount=-1"} << 42 << 42 << 152;
        QTest::newRow("all three") << QStringList{"CSpinEdit_FrontCount=1", "CSpinEdit_WindowCount=3",
                                                  "CSpinEdit_DoorCount=2"}
                                   << 125 << 152 << 152;
        // Windows go back to 0 after all three expanded, so only that group returns to 42.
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
        // Counts are typed in row order, so a later count for the same group overrides an earlier
        // one.
        for (const QString& count : counts)
            Act(count);

        QCOMPARE(w_->Control("GroupBox_Front")->height(), frontHeight);
        QCOMPARE(w_->Control("GroupBox_Window")->height(), windowHeight);
        QCOMPARE(w_->Control("GroupBox_Door")->height(), doorHeight);

        // The fixed 125 and 265 plus the three group heights; for the "all three" row that is 125
        // + 265 + 125 + 152 + 152 = 819.
        const int groups = 125 + 265 + frontHeight + windowHeight + doorHeight;
        auto* pane = w_->Control<QScrollArea>("ScrollBox1");
        QScrollBar* bar = pane->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        // Content is a 5-pixel top margin, the groups, the 37-pixel button panel and a 5-pixel
        // bottom margin: 819 gives 866, and 866 − 567 is a maximum of 299.
        QTRY_COMPARE(bar->maximum(), 5 + groups + 37 + 5 - pane->viewport()->height());
        // The viewport keeps the full height, so only the vertical bar appears.
        QCOMPARE(pane->viewport()->height(), 567);
        // The buttons follow the last group; the groups give up the bar's width.
        QCOMPARE(w_->Control("Panel1")->y(), 5 + groups);
        QCOMPARE(w_->Control("GroupBox1")->width(), 379 - bar->width());
    }

    void enterPressesCalculate_data()
    {
        // One control of each input kind, so the Enter handling is checked for edits, lists, check
        // boxes, count fields and the block group's edits.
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
        // The report starts empty, so any text after the key press came from this Enter.
        QVERIFY(w_->Report().isEmpty());
        QWidget* input = w_->Control(control);
        input->setFocus();
        QTRY_VERIFY(input->hasFocus());
        QTest::keyClick(input, Qt::Key_Return);
        // Only the envelope lines are compared; with start-up inputs they are 2 × (7 + 8) = 30 m
        // and 30 × 3 = 90 m2.
        QCOMPARE(w_->ReportLines().mid(0, 3), kDefaultEnvelopeLines);
        // Calculating from the keyboard must leave the focus in the control that took the Enter.
        QVERIFY(input->hasFocus());
    }

    // The report pane is no input: Enter there leaves the report as it is,
    // while the same Enter in an edit calculates the changed inputs.
    void enterInTheReportPaneDoesNotCalculate()
    {
        // A first report exists, then the width changes to 9 without calculating, so any
        // recalculation triggered in the pane would change its text.
        w_->Calculate();
        const QString report = w_->Report();
        w_->SetText("Edit_a", "9");
        QWidget* pane = w_->Control("RichEdit");
        pane->setFocus();
        QTRY_VERIFY(pane->hasFocus());
        QTest::keyClick(pane, Qt::Key_Return);
        // Both the main Return key and the keypad Enter are tried.
        QTest::keyClick(pane, Qt::Key_Enter);
        QCOMPARE(w_->Report(), report);
        QVERIFY(pane->hasFocus());

        QWidget* edit = w_->Control("Edit_a");
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Return);
        // 2 × (7 + 9) = 32 shows that Enter in the edit read the changed width.
        QCOMPARE(w_->ReportLines().value(0), QStringLiteral("Периметр ограждающих конструкций: 32 м"));
    }

    void escapeChangesNothing_data()
    {
        QTest::addColumn<QString>("control");
        // One row per kind of focus target, including both buttons and the report pane.
        for (const char* control :
             {"Edit_a", "CSpinEdit_DoorCount", "ComboBox_Brick", "CheckBox_S", "ButtonCalc", "ButtonPrint", "RichEdit"})
            QTest::newRow(control) << control;
    }

    // Escape anywhere: no text, state, selection, report or focus changes,
    // not even the unclamped count typed into a field that keeps the focus.
    void escapeChangesNothing()
    {
        QFETCH(QString, control);
        // An expanded window group and an existing report give Escape something to disturb; 10000
        // lies above the 9999 the door field clamps to once the focus leaves it.
        w_->TypeCount("CSpinEdit_WindowCount", "2");
        w_->Calculate();
        w_->TypeCount("CSpinEdit_DoorCount", "10000");
        // Lists each check box's tick, each list's index, and each widget's enabled flag and
        // height, so a collapse, expand or enabling change would show in the comparison.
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
        // Taken after the focus move, since moving the focus away from the door field clamps 10000
        // to 9999 for every row but the door field's own.
        const WindowSnapshot before = w_->Snapshot();
        const QStringList stateBefore = state();
        if (control == u"CSpinEdit_DoorCount")
            QVERIFY(before.inputs.contains(QStringLiteral("qt_spinbox_lineedit=10000")));

        QTest::keyClick(input, Qt::Key_Escape);
        QCOMPARE(w_->Snapshot(), before);
        QCOMPARE(state(), stateBefore);
        QVERIFY(input->hasFocus());
        QVERIFY(w_->Form().isVisible());
    }

    void reportPaneTakesNoTyping()
    {
        w_->Calculate();
        const QString report = w_->Report();
        QWidget* pane = w_->Control("RichEdit");
        pane->setFocus();
        QTRY_VERIFY(pane->hasFocus());
        // Printable keys, Backspace and Delete are all tried; none may change the report text.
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
        // The default chain runs from the sizes to the total-area check box and skips Edit_S,
        // which stays disabled while unticked.
        QTest::newRow("envelope, sizes typed")
            << QStringList{} << "Edit_b" << QStringList{"Edit_a", "Edit_h", "CheckBox_S", "ComboBox_Brick"};
        // Ticking the check box swaps the chain: the sizes drop out and Edit_S follows the check
        // box.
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
        // Collapsed groups keep only their count fields in the chain, so Tab goes count to count
        // and on to the buttons.
        QTest::newRow("openings collapsed")
            << QStringList{} << "CSpinEdit_FrontCount"
            << QStringList{"CSpinEdit_WindowCount", "CSpinEdit_DoorCount", "ButtonCalc", "ButtonPrint"};
        QTest::newRow("gables expanded") << QStringList{"CSpinEdit_FrontCount=1"} << "CSpinEdit_FrontCount"
                                         << QStringList{"Edit_FrontWidth", "Edit_FrontLong", "CheckBox_FrontS",
                                                        "CSpinEdit_WindowCount"};
        QTest::newRow("gables, total area") << QStringList{"CSpinEdit_FrontCount=1", "CheckBox_FrontS"}
                                            << "CheckBox_FrontS" << QStringList{"Edit_FrontS", "CSpinEdit_WindowCount"};
        // Windows and doors take height before width in the chain, the opposite of their order on
        // screen names alone.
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
        // One Tab per expected name, each sent to whichever widget holds the focus at that moment.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QWidget* current = QApplication::focusWidget();
            QVERIFY(current != nullptr);
            QTest::keyClick(current, Qt::Key_Tab);
            const QWidget* focused = QApplication::focusWidget();
            // A lost focus is recorded as an empty name, so the final comparison shows the whole
            // path visited instead of stopping at the first wrong step.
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
        // Controls that must carry no hint at all; QTest::addRow formats the row name with the %s.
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

    // The window skips a hint whose control it cannot find, so a misspelt
    // name in the hint table would pass unnoticed without this.
    void everyRunTimeHintNamesAControl()
    {
        // kRunTimeHints lists control names as Latin-1 C strings; each must match the objectName
        // of some widget in the form.
        for (const tessarin::RunTimeHint& hint : tessarin::kRunTimeHints) {
            const QString name = QString::fromLatin1(hint.control);
            QVERIFY2(w_->Form().findChild<QWidget*>(name) != nullptr, qPrintable(name));
        }
    }

    void hintTiming()
    {
        // A wake-up delay of 250 ms and a hide pause of 5000 ms are the hint timing the window
        // must run under; HintTiming is looked up as a child of qApp.
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
        auto* timing = qApp->findChild<tessarin::HintTiming*>();
        QVERIFY(timing != nullptr);
        QCOMPARE(timing->HidePause(), 5000);

        // A hint asked for shows the whole text, line feeds included.
        QWidget* edit = w_->Control("Edit_h");
        const QPoint at = edit->rect().center();
        // A QEvent::ToolTip help event sent straight to the edit replaces hovering, so the test
        // neither moves the mouse nor depends on its position.
        QHelpEvent ask(QEvent::ToolTip, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &ask);
        QTRY_VERIFY(QToolTip::isVisible());
        // The shown text must equal the whole tool tip, line feeds and all, not a cut first line.
        QCOMPARE(QToolTip::text(), edit->toolTip());
        // Hidden here so a still-visible tip cannot affect a later test.
        QToolTip::hideText();
    }

    // --- Error box -----------------------------------------------------------

    void faultShowsTheErrorBox_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("keepsPreviousReport");
        QTest::addColumn<QStringList>("linesLeft");
        // Lines written before the fault in the first two rows: the envelope, then the net area
        // and its blank line.
        const QStringList netAreaLines{QStringLiteral("Общая площадь стен: 90 м2"), QString()};
        // A block height of 0 divides by zero; the next row shows an unreadable "abc" read as 0
        // ends the same way.
        QTest::newRow("block height 0 divides by zero")
            << QStringList{"Edit_BrickHeight=0"} << "Floating point division by zero." << false
            << kDefaultEnvelopeLines + netAreaLines;
        QTest::newRow("block length unreadable, so 0")
            << QStringList{"Edit_BrickLong=abc"} << "Floating point division by zero." << false
            << kDefaultEnvelopeLines + netAreaLines;
        // Both sizes at 0 give a perimeter of 0, and the load then divides 0 by 0; the five lines
        // written before it remain.
        QTest::newRow("no perimeter: 0 / 0 at the load")
            << QStringList{"Edit_b=0", "Edit_a=0"} << "Invalid floating point operation." << false
            << QStringList{"Периметр ограждающих конструкций: 0 м", "Площадь стен: 0 м2", "",
                           "Общая площадь стен: 0 м2", ""};
        // 1e17 drives the perimeter beyond what rounding handles; the pane is left holding a
        // single empty line.
        QTest::newRow("perimeter beyond the rounding range")
            << QStringList{"Edit_a=1e17"} << "Invalid floating point operation." << false << QStringList{""};
        // 2e4932 overflows before the pane is emptied, so the report of the other inputs stays in
        // place, which keepsPreviousReport checks.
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
        // At a price of 2 the 679 start-up blocks cost 679 × 2 = 1358.
        w_->Calculate();
        const QString previous = w_->Report();
        QVERIFY(previous.contains(QStringLiteral("Общая цена блоков: 1358 р")));
        // The price goes back to 0 before the fault, so the final report can be told apart from
        // previous by its price line.
        w_->SetText("Edit_BrickPrice", "0");

        QStringList restore;
        // Each edited control's text is saved as "Name=text" before being overwritten, so the
        // inputs can be put back after the fault.
        for (const QString& edit : edits) {
            const QString name = edit.section(u'=', 0, 0);
            restore << name + u'=' + w_->Text(name);
            // Everything after the first '=' becomes the text, so "Edit_b=2e4932" sets "2e4932".
            w_->SetText(name, edit.section(u'=', 1));
        }
        w_->Calculate();

        bool one = false;
        const CapturedBox box = TakeOneBox(&one);
        QVERIFY2(one, "exactly one error box");
        // The object name tells the standard error report box from any other box the watchdog may
        // catch.
        QCOMPARE(box.objectName, QStringLiteral("StandardErrorReport"));
        QCOMPARE(box.text, message);
        // The application title: this executable's name.
        QCOMPARE(box.caption, QStringLiteral("test_window"));
        // ApplicationTitle builds the caption from the executable path; for this test binary that
        // is "test_window".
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
        // 3 envelope lines, the net line and a blank one, and 22 block lines give 27; the line at
        // index 14 is the price, now 0.
        QCOMPARE(lines.size(), 27);
        QCOMPARE(lines.mid(0, 3), kDefaultEnvelopeLines);
        QCOMPARE(lines.at(14), QStringLiteral("Общая цена блоков: 0 р"));
    }

    // --- Envelope ------------------------------------------------------------

    void envelopeLines_data()
    {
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
        const QStringList halfMetre{"Периметр ограждающих конструкций: 31 м", "Площадь стен: 93 м2", ""};
        // 2 × (7.5 + 8) = 31 and 31 × 3 = 93; the next row shows a point parses the same as a
        // comma.
        QTest::newRow("length with a comma") << "7,5"
                                             << "8"
                                             << "3" << false << "0" << halfMetre << "Общая площадь стен: 93 м2";
        QTest::newRow("length with a point") << "7.5"
                                             << "8"
                                             << "3" << false << "0" << halfMetre << "Общая площадь стен: 93 м2";
        // 2 × (7 + 8.333) = 30.666, shown as 30.67, and 30.666 × 3 = 91.998, shown as 92, so
        // rounding applies to the display, not to the value carried on.
        QTest::newRow("rounded only for display")
            << "7"
            << "8.333"
            << "3" << false << "0"
            << QStringList{"Периметр ограждающих конструкций: 30.67 м", "Площадь стен: 92 м2", ""}
            << "Общая площадь стен: 92 м2";
        // In total-area mode perimeter and area print as 0 and the net area is the typed 120; the
        // next row shows larger sizes change nothing.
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
        // Unticked, the 500 in Edit_S is ignored and the sizes give 90.
        QTest::newRow("total area ignored while unticked")
            << "7"
            << "8"
            << "3" << false << "500" << kDefaultEnvelopeLines << "Общая площадь стен: 90 м2";
        // Negative input is not rejected: 2 × (−10 + 8) = −4 and −4 × 3 = −12.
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
        // Clicking ticks the check box, which starts unticked; Edit_S is set in every row so the
        // unticked rows show it is ignored.
        if (totalMode)
            w_->Click("CheckBox_S");
        w_->SetText("Edit_S", total);
        w_->Calculate();
        const QStringList report = w_->ReportLines();
        QCOMPARE(report.mid(0, 3), lines);
        // The net wall area follows the three envelope lines at index 3, and a blank line comes
        // after it.
        QCOMPARE(report.value(3), netLine);
        QCOMPARE(report.value(4), QString());
    }

    void envelopeTotalToggleTwiceRestores()
    {
        const QStringList sizes{"Edit_b", "Edit_a", "Edit_h"};
        w_->SetText("Edit_S", "55");
        // Checks the enabled flag alone; texts are compared separately before and after the two
        // toggles.
        auto enabled = [this](const QString& name) { return w_->Control(name)->isEnabled(); };
        auto texts = [this] {
            QStringList all;
            for (const char* name : {"Edit_b", "Edit_a", "Edit_h", "Edit_S"})
                all << w_->Text(name);
            return all;
        };
        const QStringList before = texts();

        w_->Click("CheckBox_S");
        QVERIFY(enabled("Edit_S"));
        for (const QString& name : sizes)
            QVERIFY2(!enabled(name), qPrintable(name));
        // The check box itself stays enabled, so it can be unticked again.
        QVERIFY(enabled("CheckBox_S"));

        w_->Click("CheckBox_S");
        QVERIFY(!enabled("Edit_S"));
        for (const QString& name : sizes)
            QVERIFY2(enabled(name), qPrintable(name));
        // Ticking disables the sizes without clearing them, so two toggles leave every text as it
        // was, including the 55.
        QCOMPARE(texts(), before);
    }

    // --- Gables, windows and doors ---------------------------------------------

    void openingStates_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("state");
        // Each of the three groups gets the same six rows, built from its own names, 18 rows in
        // all.
        for (const char* group : {"gables", "windows", "doors"}) {
            const GroupNames names = Group(QLatin1String(group));
            const QString count = QLatin1String(names.count);
            const QString check = QLatin1String(names.check);
            QTest::addRow("%s at start", group) << group << QStringList{} << "collapsed";
            QTest::addRow("%s counted", group) << group << QStringList{count + "=3"} << "expanded";
            QTest::addRow("%s counted negative", group) << group << QStringList{count + "=-2"} << "expanded";
            QTest::addRow("%s total area", group) << group << QStringList{count + "=3", check} << "total";
            // Two clicks tick and untick the check box, returning to the expanded state.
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
        // A row's state is one of "collapsed", "expanded" or "total".
        const bool collapsed = state == u"collapsed";
        const bool total = state == u"total";
        // The rules: the count field is off only in total mode, the inner inputs are on only when
        // expanded, the check box is on unless collapsed, and the total edit is on only in total
        // mode.
        QCOMPARE(w_->Control(names.box)->height(), collapsed ? 42 : names.expandedHeight);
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
        // Item 2 is 0.85 × 1.15 = 0.9775, shown as 0.98; four windows make 3.91, and 90 − 3.91 =
        // 86.09.
        const QStringList fourWindows{"Окна: 4 шт", "Площадь окна: 0.98 м2", "Общая площадь окон: 3.91 м2", ""};
        QTest::newRow("4 windows of item 2") << QStringList{"CSpinEdit_WindowCount=4", "ComboBox_Window#2"}
                                             << fourWindows << "Общая площадь стен: 86.09 м2";
        // Item 1 is 0.6 × 2 = 1.2, two doors 2.4, and 90 − 2.4 = 87.6.
        const QStringList twoDoors{"Двери: 2 шт", "Площадь двери: 1.2 м2", "Общая площадь дверей: 2.4 м2", ""};
        QTest::newRow("2 doors of item 1")
            << QStringList{"CSpinEdit_DoorCount=2", "ComboBox_Door#1"} << twoDoors << "Общая площадь стен: 87.6 м2";
        // A 6 by 2 gable gives 6 m2, two give 12, and gables add to the wall: 90 + 12 = 102.
        const QStringList twoGables{"Фронтоны: 2 шт", "Площадь фронтона: 6 м2", "Общая площадь фронтонов: 12 м2", ""};
        const QStringList gableSetup{"CSpinEdit_FrontCount=2", "Edit_FrontWidth:6", "Edit_FrontLong:2"};
        QTest::newRow("2 gables 6 by 2") << gableSetup << twoGables << "Общая площадь стен: 102 м2";
        // Lines come in gable, window, door order, and 90 + 12 − 3.91 − 2.4 = 95.69.
        QTest::newRow("all three groups, in order")
            << gableSetup + QStringList{"CSpinEdit_WindowCount=4", "ComboBox_Window#2", "CSpinEdit_DoorCount=2",
                                        "ComboBox_Door#1"}
            << twoGables + fourWindows + twoDoors << "Общая площадь стен: 95.69 м2";
        // With the window total ticked only the total line is written, count and preset are
        // ignored, and 90 − 7.5 = 82.5.
        QTest::newRow("window total 7,5 instead of count and size")
            << QStringList{"CSpinEdit_WindowCount=3", "ComboBox_Window#1", "CheckBox_WindowS", "Edit_WindowS:7,5"}
            << QStringList{"Общая площадь окон: 7.5 м2", ""} << "Общая площадь стен: 82.5 м2";
        // The gable lines are still written, but the net area is only 120 − 7.5 = 112.5, without
        // the 12 of gables.
        QTest::newRow("total wall area leaves gables out")
            << QStringList{"CheckBox_S", "Edit_S:120"} + gableSetup +
                   QStringList{"CSpinEdit_WindowCount=1", "CheckBox_WindowS", "Edit_WindowS:7.5"}
            << twoGables + QStringList{"Общая площадь окон: 7.5 м2", ""} << "Общая площадь стен: 112.5 м2";
        // The net area may go negative: 90 − 100 = −10.
        QTest::newRow("openings larger than the wall")
            << QStringList{"CSpinEdit_WindowCount=1", "CheckBox_WindowS", "Edit_WindowS:100"}
            << QStringList{"Общая площадь окон: 100 м2", ""} << "Общая площадь стен: -10 м2";
        QTest::newRow("gable total area")
            << QStringList{"CSpinEdit_FrontCount=1", "CheckBox_FrontS", "Edit_FrontS:5,5"}
            << QStringList{"Общая площадь фронтонов: 5.5 м2", ""} << "Общая площадь стен: 95.5 м2";
        QTest::newRow("door total area") << QStringList{"CSpinEdit_DoorCount=2", "CheckBox_DoorS", "Edit_DoorS:3"}
                                         << QStringList{"Общая площадь дверей: 3 м2", ""}
                                         << "Общая площадь стен: 87 м2";
        // Collapsing the group keeps its picked item, yet a count of 0 adds no window lines and no
        // area.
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
            // '#' is tested before ':', and steps with neither go to Act, which handles
            // "Name=text" and plain clicks.
            if (step.contains(u'#'))
                w_->Pick(step.section(u'#', 0, 0), step.section(u'#', 1).toInt());
            else if (step.contains(u':'))
                w_->SetText(step.section(u':', 0, 0), step.section(u':', 1));
            else
                Act(step);
        }
        w_->Calculate();
        const QStringList report = w_->ReportLines();
        // Opening lines start at index 3, right after the envelope lines.
        QCOMPARE(report.mid(3, lines.size()), lines);
        QCOMPARE(report.value(3 + lines.size()), netLine);
        QCOMPARE(report.value(4 + lines.size()), QString());
        // The envelope, the opening lines, the net line and its blank, and 22 block lines: with
        // all three groups that is 3 + 12 + 2 + 22 = 39.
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
        // Enter keeps the 10000 as typed: 10000 × 0.9775 = 9775 m2, and 90 − 9775 = −9685.
        QTest::newRow("10000 confirmed with Enter")
            << "10000" << 2 << true << "10000"
            << QStringList{"Окна: 10000 шт", "Площадь окна: 0.98 м2", "Общая площадь окон: 9775 м2", ""}
            << "Общая площадь стен: -9685 м2";
        // Clicking the button moves the focus first, which clamps to 9999: 9999 × 0.9775 =
        // 9774.0225, shown as 9774.02, and 90 − 9774.02 = −9684.02.
        QTest::newRow("10000, button clicked")
            << "10000" << 2 << false << "9999"
            << QStringList{"Окна: 9999 шт", "Площадь окна: 0.98 м2", "Общая площадь окон: 9774.02 м2", ""}
            << "Общая площадь стен: -9684.02 м2";
        // Item 1 is 1.15 × 1.90 = 2.185; −2 windows give −4.37, so no window lines are written,
        // yet 90 + 4.37 = 94.37.
        QTest::newRow("-2 confirmed with Enter writes nothing but counts")
            << "-2" << 1 << true << "-2" << QStringList{} << "Общая площадь стен: 94.37 м2";
        // The click clamps −2 to 0, which collapses the group and leaves the plain 90.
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
        // A count of 1 first expands the group, so the list is enabled for the pick.
        w_->TypeCount("CSpinEdit_WindowCount", "1");
        w_->Pick("ComboBox_Window", preset);
        w_->TypeCount("CSpinEdit_WindowCount", typed);
        // The typed text stands unclamped while the field keeps the focus.
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), typed);
        if (withEnter)
            QTest::keyClick(w_->Control("CSpinEdit_WindowCount"), Qt::Key_Return);
        else
            w_->Calculate();
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), textAfter);
        const QStringList report = w_->ReportLines();
        QCOMPARE(report.mid(3, lines.size()), lines);
        QCOMPARE(report.value(3 + lines.size()), netLine);
        // The group follows the text left in the field: only "0" collapses it.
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
        // Enter calculates with 10000 windows; the fault comes after the window lines are written.
        QTest::keyClick(field, Qt::Key_Return);
        bool one = false;
        QCOMPARE(TakeOneBox(&one).text, QStringLiteral("Floating point division by zero."));
        QVERIFY(one);
        QCOMPARE(w_->ReportLines().value(3), QStringLiteral("Окна: 10000 шт"));
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), QStringLiteral("10000"));
        w_->Form().activateWindow(); // as the window manager does once the box is gone
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), QStringLiteral("10000"));

        // Moving on to another control still clamps it.
        w_->Click("Edit_a");
        // Clicking another control takes the focus from the field, which clamps 10000 to 9999.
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
        // Starting at 3 expands the group, so the collapse below is visible.
        w_->TypeCount("CSpinEdit_FrontCount", "3");
        QCOMPARE(w_->Control("GroupBox_Front")->height(), 125);
        auto* field = w_->Control<TCSpinEdit>("CSpinEdit_FrontCount");
        // Keys typed over the selection replace the whole text, so the field sees only what the
        // row types.
        field->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, keys);
        // Any text that is not an integer, the empty one included, becomes "0", collapsing the
        // group and disabling its inputs.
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
            // Blocking the inner line edit's signals lets "x" stand in the field without a change
            // event; the blocker is released when this scope ends.
            const QSignalBlocker hold(field->findChild<QLineEdit*>());
            field->SetText(QStringLiteral("x"));
        }
        // The spy starts after the blocker is gone, so it counts only the changes Calculate
        // causes.
        QSignalSpy changes(field, &TCSpinEdit::Change);

        QCOMPARE(field->Value(), 0);
        QCOMPARE(field->Text(), QStringLiteral("x"));
        QCOMPARE(changes.count(), 0);
        // Still expanded, because no change event ran when the text became "x".
        QCOMPARE(w_->Control("GroupBox_Door")->height(), 152);

        w_->Calculate();
        QCOMPARE(field->Text(), QStringLiteral("0"));
        // Writing "0" raises exactly one Change, and the group collapses in response.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(w_->Control("GroupBox_Door")->height(), 42);
        // The block total line shows the calculation ran through after reading the count as 0.
        QVERIFY(w_->Report().contains(QStringLiteral("Общее количество блоков: ")));
    }

    void pastedDecimalCountTurnsIntoZero()
    {
        auto* field = w_->Control<TCSpinEdit>("CSpinEdit_DoorCount");
        field->setFocus();
        field->selectAll();
        // The paste replaces the selection with "1,5", which is no integer and so becomes "0".
        QApplication::clipboard()->setText(QStringLiteral("1,5"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("0"));
    }

    void arrowKeysStepAndClamp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        // Arrows step by one within 0 to 9999; a step past either end stays at the end.
        QTest::newRow("up from 0") << "0" << int(Qt::Key_Up) << "1";
        QTest::newRow("down from 5") << "5" << int(Qt::Key_Down) << "4";
        QTest::newRow("down from 0 stays") << "0" << int(Qt::Key_Down) << "0";
        QTest::newRow("up from 9999 stays") << "9999" << int(Qt::Key_Up) << "9999";
        QTest::newRow("up from 10000 clamps") << "10000" << int(Qt::Key_Up) << "9999";
        // A value out of range is clamped after the step, not stepped from the clamped end: −5
        // ends at 0, not 1, and 10000 ends at 9999.
        QTest::newRow("up from -5 clamps") << "-5" << int(Qt::Key_Up) << "0";
    }

    void arrowKeysStepAndClamp()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, after);
        w_->TypeCount("CSpinEdit_WindowCount", typed);
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), typed);
        QTest::keyClick(w_->Control("CSpinEdit_WindowCount"), Qt::Key(key));
        QCOMPARE(w_->CountText("CSpinEdit_WindowCount"), after);
        // The group follows the new text: only "0" collapses it.
        QCOMPARE(w_->Control("GroupBox_Window")->height(), after == u"0" ? 42 : 152);
    }

    void collapsingKeepsTexts()
    {
        w_->TypeCount("CSpinEdit_DoorCount", "2");
        // Item 3 fills 0.8 by 2; the width is then overwritten with "0,9" by hand.
        w_->Pick("ComboBox_Door", 3);
        w_->SetText("Edit_DoorWidth", "0,9");
        w_->TypeCount("CSpinEdit_DoorCount", "0");
        QCOMPARE(w_->Control("GroupBox_Door")->height(), 42);
        w_->TypeCount("CSpinEdit_DoorCount", "1");
        QCOMPARE(w_->Control("GroupBox_Door")->height(), 152);
        // The height kept from the preset and the width as typed both survive the collapse and the
        // re-expand.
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
        // Width and height pairs for window items 1 to 6, kept as text exactly as the edits should
        // show them.
        const QStringList windows{"1.15", "1.90", "0.85", "1.15", "1.15", "1.90",
                                  "1.30", "2.20", "1.50", "1.90", "2.40", "2.10"};
        QTest::newRow("window: own sizes") << "CSpinEdit_WindowCount"
                                           << "ComboBox_Window" << 0 << "9"
                                           << "8";
        // Item i reads entries 2(i − 1) and 2(i − 1) + 1: item 2 gives 0.85 and 1.15.
        for (int i = 1; i <= 6; ++i)
            QTest::addRow("window item %d", i)
                << "CSpinEdit_WindowCount"
                << "ComboBox_Window" << i << windows.at(2 * (i - 1)) << windows.at(2 * (i - 1) + 1);
        QTest::newRow("door: own sizes") << "CSpinEdit_DoorCount"
                                         << "ComboBox_Door" << 0 << "9"
                                         << "8";
        // Door item i fills a width of 0.(5 + i), so item 1 gives 0.6 and item 3 gives 0.8, always
        // with height 2.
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
        // The texts are typed after the start pick, so its sizes cannot reach the comparison; for
        // index 0 the 9 and 8 must stay.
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
        // Down moves from item 0 to item 1, and a keyboard change fills the edits just as Pick
        // does.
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
        // Each row also gives the item that must be current at start-up.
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
        // Not editable, so only the listed items can be chosen.
        QVERIFY(!list->isEditable());
    }

    // --- Block -----------------------------------------------------------------

    void blockStartUp()
    {
        QCOMPARE(w_->Control<QComboBox>("ComboBox_Brick")->currentText(),
                 QStringLiteral("500*150*250 (перегородочный)"));
        const QStringList edits{"Edit_BrickLong", "Edit_BrickWidth", "Edit_BrickHeight", "Edit_BrickWeight",
                                "Edit_BrickPrice"};
        QStringList texts;
        for (const QString& edit : edits)
            texts << w_->Text(edit);
        // The start-up preset's sizes, weight 11.5 and price 0.
        QCOMPARE(texts, (QStringList{"500", "150", "250", "11.5", "0"}));
        QCOMPARE(w_->Control<QComboBox>("ComboBox_WallThickness")->currentText(), QStringLiteral("0,5"));
        QCOMPARE(w_->Control<QComboBox>("ComboBox_SolutionThickness")->currentText(), QStringLiteral("10"));
        QCOMPARE(w_->Control<QComboBox>("ComboBox_Masonrymesh")->currentText(), QStringLiteral("Через 5 рядов"));
    }

    void ownSizesAfterAPresetKeepTheEdits()
    {
        // Item 3 fills 500, 300, 250 and 22.5; choosing own sizes afterwards keeps those texts.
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
        // 3 envelope lines plus the net line and a blank one leave 22 block lines after index 5.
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
        // Separator lines in the block section; the failure message counts them from 1.
        for (int empty : {3, 10, 13, 15, 21})
            QVERIFY2(block.at(empty).isEmpty(), qPrintable(QString::number(empty + 1)));
    }

    // Each input of the block group reaches the line that depends on it.
    void blockInputsReachTheReport_data()
    {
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
        // 679 blocks at 10 each weigh 6790.
        QTest::newRow("weight") << "Edit_BrickWeight"
                                << "10"
                                << "Общий вес блоков: 6790 кг";
        // 679 blocks at 150 each cost 101850.
        QTest::newRow("price") << "Edit_BrickPrice"
                               << "150"
                               << "Общая цена блоков: 101850 р";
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
        QTest::newRow("corner height") << "Edit_h"
                                       << "4"
                                       << "Оптимальная высота стен: 4000 мм";
    }

    void blockInputsReachTheReport()
    {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, line);
        // List rows carry the item after '#' and an empty value.
        if (control.contains(u'#'))
            w_->Pick(control.section(u'#', 0, 0), control.section(u'#', 1).toInt());
        else
            w_->SetText(control, value);
        w_->Calculate();
        const QStringList report = w_->ReportLines();
        // On failure the whole report is printed, to show where the expected line went.
        QVERIFY2(report.contains(line), qPrintable(report.join(u'\n')));
    }

    // --- Number format ---------------------------------------------------------

    void reportUsesPointsUnderARussianLocale()
    {
        // Restores both locales when the slot ends, even after a failed check.
        LocaleGuard guard;
        // Under this Qt default the decimal point is a comma, which the report must not use.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
#ifdef _WIN32
        // The Windows C runtime's name of the Russian locale.
        const char* const russian = "Russian_Russia.1251";
#else
        const char* const russian = "ru_RU.UTF-8";
#endif
        // setlocale returns null when the named locale is not installed.
        const bool cLocaleSet = std::setlocale(LC_ALL, russian) != nullptr;
        if (!cLocaleSet) {
            // The test build makes this locale itself; without it only Qt's
            // half of the check runs, which CI does not accept.
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL(qPrintable(QStringLiteral("the %1 locale could not be set for the tests").arg(russian)));
            qInfo("%s is not available: only Qt's default locale is Russian", russian);
        }
        // Confirms Qt's half of the setup before any window is built.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));

        // A window made under that locale.
        w_.reset();
        w_ = std::make_unique<WindowFixture>();
        QVERIFY(w_->Show());
        // Inputs mix a point and a comma; both must be read.
        w_->SetText("Edit_a", "8.333");
        w_->TypeCount("CSpinEdit_WindowCount", "1");
        w_->Click("CheckBox_WindowS");
        w_->SetText("Edit_WindowS", "7,5");
        w_->Pick("ComboBox_WallThickness", 2);
        w_->Calculate();
        const QStringList report = w_->ReportLines();
        // 8.333 gives 2 × (7 + 8.333) = 30.666, shown with a point as 30.67.
        QCOMPARE(report.value(0), QStringLiteral("Периметр ограждающих конструкций: 30.67 м"));
        QVERIFY(report.contains(QStringLiteral("Общая площадь окон: 7.5 м2")));
        QVERIFY(report.contains(QStringLiteral("Толщина стен: 1.5 бл.")));
        // Not a single comma may appear anywhere in the report text.
        QVERIFY2(!w_->Report().contains(u','), qPrintable(w_->Report()));
    }
};

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because TestWindow, a
// Q_OBJECT class, is declared in this .cpp file.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
