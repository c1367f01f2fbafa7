// A long random session at the window: a seeded stream of user actions
// (typing and pasting nasty texts, list picks, check boxes, count arrows,
// Tab, Escape, Enter, Space, Calculate). After every action the window is
// still there with all its inputs, the count fields hold integers, and each
// group's height and enabled inputs match its state. After every
// calculation the pane holds what the pure calculation gives for the inputs
// the window shows, or the error box showed one of the three fault messages
// and the lines before the fault stand. Print reaches the error box of a
// system without printers; nothing else puts up a box.
//
// The ordinary run takes a few seconds with a fixed seed. Longer runs:
//   TESSARIN_RANDOM_ACTIONS=200000 TESSARIN_RANDOM_SEED=7 test_window_random
// A failure prints the seed and the shortest action list found that still
// fails.

#include <QtTest>

#include <QClipboard>
#include <QGroupBox>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "application_setup.h"
#include "calculation.h"
#include "count_text.h"
#include "exception.h"
#include "random_source.h"
#include "window_fixture.h"

namespace {

// Default length of a run. The coverage check at the end of randomSession applies only when at
// least this many actions ran, because a short session may never reach a fault or the print
// button.
constexpr int kDefaultActions = 1500;
// Default seed, passed through EnvNumber as an int. A seed from TESSARIN_RANDOM_SEED is therefore
// read as an int before it is widened to 64 bits.
constexpr std::uint64_t kDefaultSeed = 20261215;

// Line edits that Type and Paste aim at. EditTexts snapshots them, and CheckShell requires each to
// exist and not be hidden.
const QStringList kEdits{"Edit_b",           "Edit_a",
                         "Edit_h",           "Edit_S",
                         "Edit_BrickLong",   "Edit_BrickWidth",
                         "Edit_BrickHeight", "Edit_BrickWeight",
                         "Edit_BrickPrice",  "Edit_FrontWidth",
                         "Edit_FrontLong",   "Edit_FrontS",
                         "Edit_WindowWidth", "Edit_WindowHeight",
                         "Edit_WindowS",     "Edit_DoorWidth",
                         "Edit_DoorHeight",  "Edit_DoorS"};
// Lists for Pick and PickByKey. Perform clamps a picked index to the list's last item.
const QStringList kCombos{"ComboBox_Brick",       "ComboBox_WallThickness", "ComboBox_SolutionThickness",
                          "ComboBox_Masonrymesh", "ComboBox_Window",        "ComboBox_Door"};
// Check boxes that Check clicks. CheckGroups ties each one to the inputs it enables or disables.
const QStringList kChecks{"CheckBox_S", "CheckBox_FrontS", "CheckBox_WindowS", "CheckBox_DoorS"};
// Count fields. Their text is read through TCSpinEdit::text() rather than window_.Text(), and
// CheckGroups requires it to stay a readable integer.
const QStringList kCounts{"CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"};

// Texts a user might type or paste, most of them trouble.
const QStringList kNastyTexts{"",
                              " ",
                              "0",
                              "-0",
                              "1,5",
                              "1.5",
                              ",5",
                              "-,5",
                              "1,2,3",
                              "1 000",
                              "1e400",
                              "-1e400",
                              "1e-400",
                              "2e4932",
                              "-2e4932",
                              "+INF",
                              "-INF",
                              "+NAN",
                              "INF",
                              "1e17",
                              "-1e17",
                              "1e308",
                              "5e-324",
                              "abc",
                              "0x1A",
                              "$FF",
                              "x10",
                              "2147483647",
                              "2147483648",
                              "-2147483648",
                              "99999999999999999999",
                              "12 ",
                              " 12",
                              "+3",
                              "-3",
                              "10000",
                              "\u00A05",
                              "\u0665",
                              "\uFF15",
                              "\u2013"
                              "5",
                              "\U0001F600",
                              "1e",
                              "e5",
                              ".",
                              "-",
                              "+",
                              "1.0000000000000002",
                              "0,000000000000000000001",
                              "123456789012345678901234567890",
                              "1\n2",
                              "\t7",
                              "-10",
                              "0.0001",
                              "9.2e18"};

// The shared random source, picking ints for the window's indexes and
// counts.
class Random : public tessarin::test_support::SplitMix64 {
public:
    using SplitMix64::SplitMix64;
    // Narrows the base class's 64-bit Below to int for indexes and bounds. Every caller passes a
    // positive bound no larger than an int.
    int Below(int n) { return static_cast<int>(SplitMix64::Below(static_cast<std::uint64_t>(n))); }
};

// Either one of the nasty texts or a number built from parts. For example, Below(20) giving 7, a
// comma and Below(1000) giving 42 yield "7,42", and the minus branch makes it "-7,42".
QString AnyText(Random& random)
{
    if (random.Chance(45))
        return kNastyTexts[random.Below(static_cast<int>(kNastyTexts.size()))];
    // A plausible size: a few digits, maybe a fraction with either point.
    QString text = QString::number(random.Below(random.Chance(80) ? 20 : 100000));
    // The fraction goes through QString::number, so leading zeros drop: Below(1000) giving 5
    // appends ",5", never ",005".
    if (random.Chance(50))
        text += (random.Chance(50) ? u',' : u'.') + QString::number(random.Below(1000));
    // The sign is added last, so it lands before the whole number including its fraction.
    if (random.Chance(10))
        text.prepend(u'-');
    return text;
}

// One kind for each thing the session can do at the window. Describe and Perform each have a case
// for every kind.
enum class Kind {
    Type,
    Paste,
    Pick,
    PickByKey,
    Check,
    CountText,
    Arrow,
    Tab,
    BackTab,
    Escape,
    Enter,
    Space,
    Calculate
};

// One step of a session as plain data, so a list can be replayed, cut down by Shrink and printed
// by Describe.
struct Action {
    Kind kind;
    // Object name of the target control; left empty for the focus keys and Calculate.
    QString control;
    QString text;  // typed or pasted
    // For Type, nonzero means Ctrl+A first and zero means End first. Pick holds the index, and
    // PickByKey and Arrow hold Qt::Key_Up or Qt::Key_Down.
    int value = 0; // list index; key; whether typing replaces the text
};

// Readable form of an action, used in a failure message and in the printed shortest list.
QString Describe(const Action& a)
{
    switch (a.kind) {
    case Kind::Type:
        // "over" marks a Type that selects all first, "after" one that appends at the end.
        return QStringLiteral("type %1 \"%2\" into %3").arg(a.value != 0 ? "over" : "after", a.text, a.control);
    case Kind::Paste:
        return QStringLiteral("paste \"%1\" over %2").arg(a.text, a.control);
    case Kind::Pick:
        // Two chained arg calls, because the index is an int and the name a string.
        return QStringLiteral("pick item %1 of %2").arg(a.value).arg(a.control);
    case Kind::PickByKey:
        return QStringLiteral("%1 in %2").arg(a.value == Qt::Key_Up ? "Up" : "Down", a.control);
    case Kind::Check:
        return QStringLiteral("click %1").arg(a.control);
    case Kind::CountText:
        return QStringLiteral("type \"%1\" over %2").arg(a.text, a.control);
    case Kind::Arrow:
        return QStringLiteral("%1 in %2").arg(a.value == Qt::Key_Up ? "Up" : "Down", a.control);
    case Kind::Tab:
        return QStringLiteral("Tab");
    case Kind::BackTab:
        return QStringLiteral("Shift+Tab");
    case Kind::Escape:
        return QStringLiteral("Escape");
    case Kind::Enter:
        return QStringLiteral("Enter");
    case Kind::Space:
        return QStringLiteral("Space");
    case Kind::Calculate:
        return QStringLiteral("click ButtonCalc");
    }
    // Only reached if a Kind outside the enumerators gets here.
    return {};
}

// Builds the whole list from the seed alone, before any window exists. Actions draw from one
// stream in order, so the first N actions for any count equal the list for count N. That is why
// cutting the list at failedAt reproduces the same prefix.
std::vector<Action> MakeActions(std::uint64_t seed, int count)
{
    Random random(seed);
    std::vector<Action> actions;
    actions.reserve(static_cast<std::size_t>(count));
    const auto pick = [&](const QStringList& names) { return names[random.Below(static_cast<int>(names.size()))]; };
    while (static_cast<int>(actions.size()) < count) {
        // Buckets out of 100 rolls: 22 Type, 5 Paste, 7 Pick, 4 PickByKey, 9 Check, 10 CountText,
        // 6 Arrow, 7 Tab, 3 BackTab, 4 Escape, 8 Enter, 3 Space, 12 Calculate.
        const int roll = random.Below(100);
        // Placeholder that every branch below overwrites or completes.
        Action a{Kind::Tab, {}, {}, 0};
        if (roll < 22) {
            // A braced initializer list evaluates its items left to right. So pick, AnyText and
            // Chance draw from the stream in a fixed order and a seed gives the same list
            // everywhere.
            a = {Kind::Type, pick(kEdits), AnyText(random), random.Chance(70) ? 1 : 0};
        } else if (roll < 27) {
            // Pastes also reach the count fields. The value 1 is never read, since Perform always
            // selects all before pasting.
            a = {Kind::Paste, pick(random.Chance(80) ? kEdits : kCounts), AnyText(random), 1};
        } else if (roll < 34) {
            // Below(8) can exceed the list's length; Perform clamps it, so 7 on a four-item list
            // picks item 3.
            a = {Kind::Pick, pick(kCombos), {}, random.Below(8)};
        } else if (roll < 38) {
            a = {Kind::PickByKey, pick(kCombos), {}, random.Chance(50) ? Qt::Key_Up : Qt::Key_Down};
        } else if (roll < 47) {
            a = {Kind::Check, pick(kChecks), {}, 0};
        } else if (roll < 57) {
            // Mostly small counts from 0 to 4, which keep the groups expanding and collapsing.
            // Otherwise any text, to test that a count field refuses what is not an integer.
            a = {Kind::CountText, pick(kCounts), random.Chance(70) ? QString::number(random.Below(5)) : AnyText(random),
                 0};
        } else if (roll < 63) {
            // Up is the likelier arrow, so counts tend to climb off zero and the groups' expanded
            // states get exercised.
            a = {Kind::Arrow, pick(kCounts), {}, random.Chance(60) ? Qt::Key_Up : Qt::Key_Down};
        } else if (roll < 70) {
            a.kind = Kind::Tab;
        } else if (roll < 73) {
            a.kind = Kind::BackTab;
        } else if (roll < 77) {
            a.kind = Kind::Escape;
        } else if (roll < 85) {
            a.kind = Kind::Enter;
        } else if (roll < 88) {
            a.kind = Kind::Space;
        } else {
            // Clicks the button through the fixture, whatever has the focus.
            a.kind = Kind::Calculate;
        }
        actions.push_back(a);
    }
    return actions;
}

// What an action is expected to do besides changing inputs.
enum class Effect { None, Calculate, Print };

// One opening group as the user sees it.
struct GroupNames {
    // Group box whose height CheckGroups compares: expandedHeight for a nonzero count, 42 for
    // zero.
    const char* box;
    // Count field whose value opens or closes the group.
    const char* count;
    QStringList inner; // inputs the count enables and the check box disables
    // Check box that switches the group to its total edit. It may be checked only while the count
    // is nonzero.
    const char* check;
    // Total edit, enabled exactly when the check box is checked.
    const char* total;
    // Height the box must have with a nonzero count; for example, a window count of "2" means 152.
    int expandedHeight;
};
// The three opening groups. CheckGroups checks each one after every action, and Step counts their
// expanded heights.
const GroupNames kGroups[] = {
    {"GroupBox_Front",
     "CSpinEdit_FrontCount",
     {"Edit_FrontWidth", "Edit_FrontLong"},
     "CheckBox_FrontS",
     "Edit_FrontS",
     125},
    {"GroupBox_Window",
     "CSpinEdit_WindowCount",
     {"ComboBox_Window", "Edit_WindowHeight", "Edit_WindowWidth"},
     "CheckBox_WindowS",
     "Edit_WindowS",
     152},
    {"GroupBox_Door",
     "CSpinEdit_DoorCount",
     {"ComboBox_Door", "Edit_DoorHeight", "Edit_DoorWidth"},
     "CheckBox_DoorS",
     "Edit_DoorS",
     152},
};

// The only fault texts a calculation may show, each compared with the calculation's message plus a
// full stop.
const QString kFaultMessages[] = {QStringLiteral("Floating point division by zero."),
                                  QStringLiteral("Invalid floating point operation."),
                                  QStringLiteral("Floating point overflow.")};
// The one box Print may bring up, given the print setup made in initTestCase.
const QString kNoPrinter = QStringLiteral("There is no default printer currently selected.");

// One session on a fresh window: runs the actions and checks the window
// after each. Returns the first failure, or nothing.
class Session {
public:
    // Every session opens its own window. Run refuses to start if Show reported failure.
    Session() { ok_ = window_.Show(); }

    // What the session went through, so that a run shows it reached the
    // calculation, its faults and printing.
    struct Tally {
        // Actions expected to calculate, whether by button, Enter or Space.
        int calculations = 0;
        // Calculations after which any box was captured.
        int faults = 0;
        int prints = 0;
        // Adds 0 to 3 for each action, one for each group not at the collapsed height of 42.
        int expandedGroups = 0; // summed over the actions
    };
    const Tally& Counts() const { return tally_; }

    // Runs the actions in order and stops at the first failing step, naming its index and
    // description. Shrink calls it without failedAt, needing only pass or fail.
    std::optional<QString> Run(const std::vector<Action>& actions, std::size_t* failedAt = nullptr)
    {
        if (!ok_)
            return QStringLiteral("the window did not show");
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (auto failure = Step(actions[i])) {
                if (failedAt != nullptr)
                    *failedAt = i;
                return QStringLiteral("after action %1 (%2): %3").arg(i).arg(Describe(actions[i]), *failure);
            }
        }
        return std::nullopt;
    }

private:
    // Looks a control up by object name through the fixture, as a plain QWidget unless a type is
    // given.
    template <class T = QWidget> T* Control(const QString& name) { return window_.Control<T>(name); }

    // "name=text" for every edit and count field, so Step can tell whether an action changed any
    // input.
    QStringList EditTexts()
    {
        QStringList texts;
        for (const QString& name : kEdits + kCounts)
            texts << name + u'=' + (kCounts.contains(name) ? Control<TCSpinEdit>(name)->text() : window_.Text(name));
        return texts;
    }

    // Types a text key by key. QTest types ASCII only; other characters go
    // as key events that carry their text, as an input method sends them.
    static void TypeText(QWidget* widget, const QString& text)
    {
        // Printable ASCII goes through keyClick. Anything else goes as a raw press and release
        // carrying its text.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
                QTest::keyClick(widget, static_cast<char>(c.unicode()));
                continue;
            }
            // A surrogate pair travels as one event of two UTF-16 units. For "\U0001F600" the
            // length is 2, and i then skips the low surrogate.
            const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
            i += length - 1;
        }
    }

    // The focused widget, or the fallback when nothing has focus.
    static QWidget* Focused(QWidget* fallback)
    {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus : fallback;
    }

    // Sends a key where the user's keyboard sends it: to the focused control.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to whatever holds the focus, so Tab, Escape and Enter act where a user's keys
        // would.
        QTest::keyClick(Focused(&window_.Form()), key, modifiers);
    }

    // What Enter or Space does where the focus is.
    Effect KeyEffect(Qt::Key key)
    {
        // Decided from the focus before the key is sent, as the key itself may move the focus or
        // start a calculation.
        QWidget* focus = QApplication::focusWidget();
        const QString name = focus != nullptr ? focus->objectName() : QString();
        // Both Enter and Space on the print button print.
        if (name == u"ButtonPrint")
            return Effect::Print;
        // Space counts as a calculation only on ButtonCalc. On a check box it merely toggles, with
        // no effect expected.
        if (key == Qt::Key_Space)
            return name == u"ButtonCalc" ? Effect::Calculate : Effect::None;
        // Enter presses the default button from any input of the left pane;
        // the report pane is no input.
        const QWidget* reportSide = Control(QStringLiteral("ScrollBox2"));
        if (focus != nullptr && (focus == reportSide || reportSide->isAncestorOf(focus)))
            return Effect::None;
        // Any other focus, or none at all (the key then goes to the form), makes Enter calculate.
        return Effect::Calculate;
    }

    // Performs the action; returns what it should have done.
    Effect Perform(const Action& a)
    {
        // No control for the focus keys and Calculate.
        QWidget* control = a.control.isEmpty() ? nullptr : Control(a.control);
        // Keys that move the focus or press a button are separate actions.
        const QString typed = QString(a.text).remove(u'\n').remove(u'\t').remove(u'\r');
        // Nothing happens, and Step still checks the window is unchanged.
        if (control != nullptr && !control->isEnabled())
            return Effect::None; // a user cannot reach a disabled control
        switch (a.kind) {
        case Kind::Type:
            // The click gives the edit focus, then Ctrl+A selects all for typing over, or End
            // places the cursor for typing after.
            QTest::mouseClick(control, Qt::LeftButton);
            if (a.value != 0)
                QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
            else
                QTest::keyClick(control, Qt::Key_End);
            // Typing over with an empty text only selects, so the text stays as it was.
            if (!typed.isEmpty())
                TypeText(control, typed);
            return Effect::None;
        case Kind::Paste:
            QApplication::clipboard()->setText(a.text);
            // Keys go to whatever took the focus, which for a compound control may be a child of
            // it.
            control->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(Focused(control), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Focused(control), Qt::Key_V, Qt::ControlModifier);
            return Effect::None;
        case Kind::Pick:
            // Clamped to the last item, so an index past a short list still picks something.
            window_.Pick(a.control, std::min(a.value, Control<QComboBox>(a.control)->count() - 1));
            return Effect::None;
        case Kind::PickByKey:
        case Kind::Arrow:
            // Up or Down then steps the list's item or the field's count.
            control->setFocus(Qt::TabFocusReason);
            Key(static_cast<Qt::Key>(a.value));
            return Effect::None;
        case Kind::Check:
            QTest::mouseClick(control, Qt::LeftButton);
            return Effect::None;
        case Kind::CountText:
            control->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
            // An empty text clears the selected count with Backspace, leaving an empty field the
            // control must deal with.
            if (typed.isEmpty())
                QTest::keyClick(Focused(control), Qt::Key_Backspace);
            else
                TypeText(Focused(control), typed);
            return Effect::None;
        case Kind::Tab:
            Key(Qt::Key_Tab);
            return Effect::None;
        case Kind::BackTab:
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            return Effect::None;
        case Kind::Escape:
            Key(Qt::Key_Escape);
            return Effect::None;
        case Kind::Enter: {
            // The effect is read before the key goes, for the reason KeyEffect gives.
            const Effect effect = KeyEffect(Qt::Key_Return);
            Key(Qt::Key_Return);
            return effect;
        }
        case Kind::Space: {
            // Space opens a list's popup, which the session leaves alone.
            if (qobject_cast<QComboBox*>(QApplication::focusWidget()) != nullptr)
                return Effect::None;
            const Effect effect = KeyEffect(Qt::Key_Space);
            Key(Qt::Key_Space);
            return effect;
        }
        case Kind::Calculate:
            window_.Calculate();
            return Effect::Calculate;
        }
        // Only reached if a Kind outside the enumerators gets here.
        return Effect::None;
    }

    // The inputs that the window shows, gathered here from the controls by
    // their names. This mapping is the test's own, written apart from the
    // program's table of inputs on purpose: it cross-checks that table and
    // the reading of it that Calculate uses.
    tessarin::CalcInputs ShownInputs()
    {
        // Step runs CheckGroups first, so by the time CheckReport calls this every count text
        // reads. The -1 from value_or never reaches Calculate.
        tessarin::CalcInputs in;
        const auto text = [&](const char* edit) { return window_.Text(QLatin1String(edit)).toStdString(); };
        const auto count = [&](const char* field) {
            return tessarin::ReadCountText(Control<TCSpinEdit>(QLatin1String(field))->text().toStdString())
                .value_or(-1);
        };
        const auto checked = [&](const char* box) { return Control<QCheckBox>(QLatin1String(box))->isChecked(); };
        in.length = text("Edit_b");
        in.width = text("Edit_a");
        in.height = text("Edit_h");
        in.totalArea = text("Edit_S");
        // With CheckBox_S checked, Edit_S is the enabled envelope input, and length, width and
        // height are disabled.
        in.envelopeTotalMode = checked("CheckBox_S");
        in.gables = {count("CSpinEdit_FrontCount"), text("Edit_FrontWidth"), text("Edit_FrontLong"),
                     text("Edit_FrontS"), checked("CheckBox_FrontS")};
        in.windows = {count("CSpinEdit_WindowCount"), text("Edit_WindowWidth"), text("Edit_WindowHeight"),
                      text("Edit_WindowS"), checked("CheckBox_WindowS")};
        in.doors = {count("CSpinEdit_DoorCount"), text("Edit_DoorWidth"), text("Edit_DoorHeight"), text("Edit_DoorS"),
                    checked("CheckBox_DoorS")};
        // Thicknesses go by the list's shown text, while the mesh goes by its index.
        in.wallThickness = Control<QComboBox>("ComboBox_WallThickness")->currentText().toStdString();
        in.jointThickness = Control<QComboBox>("ComboBox_SolutionThickness")->currentText().toStdString();
        in.blockLength = text("Edit_BrickLong");
        in.blockWidth = text("Edit_BrickWidth");
        in.blockHeight = text("Edit_BrickHeight");
        in.blockWeight = text("Edit_BrickWeight");
        in.blockPrice = text("Edit_BrickPrice");
        in.meshIndex = Control<QComboBox>("ComboBox_Masonrymesh")->currentIndex();
        return in;
    }

    // Fails if the window was hidden or minimized, or if any input, either button or RichEdit is
    // missing or hidden.
    std::optional<QString> CheckShell()
    {
        TFormCalc& form = window_.Form();
        if (!form.isVisible() || form.isMinimized())
            return QStringLiteral("the window is no longer shown");
        for (const QString& name :
             kEdits + kCombos + kChecks + kCounts + QStringList{"ButtonCalc", "ButtonPrint", "RichEdit"}) {
            const QWidget* control = form.findChild<QWidget*>(name);
            if (control == nullptr || control->isHidden())
                return name + QStringLiteral(" is gone");
        }
        return std::nullopt;
    }

    std::optional<QString> CheckGroups()
    {
        // Edit_S must be enabled exactly when CheckBox_S is checked, and Edit_a, Edit_b and Edit_h
        // exactly when it is not.
        const bool total = Control<QCheckBox>("CheckBox_S")->isChecked();
        if (Control("Edit_S")->isEnabled() != total || Control("Edit_a")->isEnabled() == total ||
            Control("Edit_b")->isEnabled() == total || Control("Edit_h")->isEnabled() == total)
            return QStringLiteral("the envelope's enabled edits do not match CheckBox_S");
        for (const GroupNames& g : kGroups) {
            const QString text = Control<TCSpinEdit>(QLatin1String(g.count))->text();
            const std::optional<std::int32_t> count = tessarin::ReadCountText(text.toStdString());
            // A count field must never keep a text that ReadCountText refuses.
            if (!count)
                return QStringLiteral("%1 keeps the invalid text \"%2\"").arg(g.count, text);
            const bool checked = Control<QCheckBox>(QLatin1String(g.check))->isChecked();
            const int height = Control(QLatin1String(g.box))->height();
            // Collapsed height is 42 and expanded is the group's own. Count "0" in the door group
            // means 42, and "1" means 152.
            const int expected = *count != 0 ? g.expandedHeight : 42;
            if (height != expected)
                return QStringLiteral("%1 is %2 high with the count \"%3\", expected %4")
                    .arg(g.box)
                    .arg(height)
                    .arg(text)
                    .arg(expected);
            // A total mode with nothing counted is a broken state.
            if (checked && *count == 0)
                return QStringLiteral("%1 checked while the count is 0").arg(g.check);
            // With count 3 and the box checked: total enabled, count disabled, check enabled,
            // inner inputs disabled. With count 0 the check box and inner inputs are disabled.
            bool enabledRight = Control(QLatin1String(g.total))->isEnabled() == checked &&
                                Control(QLatin1String(g.count))->isEnabled() == !checked &&
                                Control(QLatin1String(g.check))->isEnabled() == (*count != 0);
            for (const QString& inner : g.inner)
                enabledRight = enabledRight && Control(inner)->isEnabled() == (*count != 0 && !checked);
            if (!enabledRight)
                return QStringLiteral("%1: enabled inputs do not match count \"%2\" and check box %3")
                    .arg(g.box, text, checked ? "checked" : "unchecked");
        }
        return std::nullopt;
    }

    // Three outcomes. Print shows only the no-printer box. No effect means no box and an unchanged
    // pane. A calculation must match the pure calculation on the shown inputs.
    std::optional<QString> CheckReport(Effect effect, const QString& before, const QList<CapturedBox>& boxes)
    {
        // Builds the box list's text only when a failure message needs it.
        const auto boxTexts = [&] { return DescribeBoxes(boxes); };
        if (effect == Effect::Print) {
            // Exactly one box, with the no-printer text, and the pane as before.
            if (boxes.size() != 1 || boxes.front().text != kNoPrinter)
                return QStringLiteral("Print showed: %1").arg(boxTexts());
            if (window_.Report() != before)
                return QStringLiteral("Print changed the report");
            return std::nullopt;
        }
        if (effect == Effect::None) {
            if (!boxes.isEmpty())
                return QStringLiteral("a box showed up: %1").arg(boxTexts());
            if (window_.Report() != before)
                return QStringLiteral("the report changed without a calculation");
            return std::nullopt;
        }
        // Recomputes from what the controls show, independently of the window's own reading of
        // them.
        const tessarin::CalcReport expected = tessarin::Calculate(ShownInputs());
        QStringList lines;
        for (const std::string& line : expected.lines)
            lines << QString::fromStdString(line);
        // If the calculation clears the pane, the pane must equal its lines joined. Otherwise the
        // pane must still hold what it held before.
        const QString expectedReport = expected.cleared ? lines.join(u'\n') : before;
        if (window_.Report() != expectedReport)
            return QStringLiteral("the report is\n%1\nexpected\n%2").arg(window_.Report(), expectedReport);
        if (!expected.fault) {
            if (!boxes.isEmpty())
                return QStringLiteral("a box showed up after a calculation without a fault: %1").arg(boxTexts());
            return std::nullopt;
        }
        // The message gains a full stop, so a fault message "Floating point overflow" becomes the
        // third entry of kFaultMessages.
        const QString message = QString::fromStdString(expected.fault->message) + u'.';
        if (std::find(std::begin(kFaultMessages), std::end(kFaultMessages), message) == std::end(kFaultMessages))
            return QStringLiteral("the calculation faulted with \"%1\"").arg(message);
        // Exactly one box, with that text and a critical icon.
        if (boxes.size() != 1 || boxes.front().text != message || boxes.front().icon != QMessageBox::Critical)
            return QStringLiteral("expected one error box \"%1\", saw: %2").arg(message, boxTexts());
        return std::nullopt;
    }

    std::optional<QString> Step(const Action& a)
    {
        // The window is the user's active window again after an error box.
        if (!window_.Form().isActiveWindow()) {
            window_.Form().activateWindow();
            if (!QTest::qWaitForWindowActive(&window_.Form()))
                return QStringLiteral("the window cannot be made active again");
        }
        // Snapshots of the pane and the inputs, taken before the action for comparison after it.
        const QString before = window_.Report();
        const QStringList textsBefore = EditTexts();
        const Effect effect = Perform(a);
        // Takes the boxes the action brought up, emptying the fixture's capture for the next step.
        const QList<CapturedBox> boxes = window_.TakeBoxes();
        tally_.calculations += effect == Effect::Calculate ? 1 : 0;
        // A calculation that put up any box counts as a fault here; CheckReport then checks that
        // box.
        tally_.faults += effect == Effect::Calculate && !boxes.isEmpty() ? 1 : 0;
        tally_.prints += effect == Effect::Print ? 1 : 0;
        for (const GroupNames& g : kGroups)
            tally_.expandedGroups += Control(QLatin1String(g.box))->height() != 42 ? 1 : 0;
        // Shell before groups, so later lookups find their controls. Groups before the report, so
        // counts read before ShownInputs uses them.
        if (auto failure = CheckShell())
            return failure;
        if (auto failure = CheckGroups())
            return failure;
        // Keys that move nothing and buttons leave every text alone.
        if ((a.kind == Kind::Escape || a.kind == Kind::Enter || effect != Effect::None) && EditTexts() != textsBefore &&
            a.kind != Kind::Calculate)
            return QStringLiteral("the texts changed from\n%1\nto\n%2")
                .arg(textsBefore.join(u' '), EditTexts().join(u' '));
        // The report check comes last and decides the step.
        return CheckReport(effect, before, boxes);
    }

    // Fixture owning this session's window and the boxes it captures.
    WindowFixture window_;
    bool ok_ = false;
    Tally tally_;
};

// The fallback applies when the variable is unset or does not read as an int.
int EnvNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The shortest list found (ddmin) whose session still fails; gives up
// shrinking after a bounded number of sessions.
std::vector<Action> Shrink(std::vector<Action> failing)
{
    // Each try runs a whole fresh session. The count caps shrinking at 400 sessions, so a long
    // failing list still ends in bounded time.
    int sessions = 0;
    const auto fails = [&](const std::vector<Action>& list) {
        ++sessions;
        Session session;
        return session.Run(list).has_value();
    };
    // Granularity of the cut: the list is split into this many nearly equal chunks, each tried for
    // removal.
    std::size_t chunks = 2;
    while (failing.size() >= 2 && sessions < 400) {
        // Ceiling division; 10 actions in 3 chunks gives a size of 4, removing [0,4), [4,8) and
        // then [8,10).
        const std::size_t size = (failing.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < failing.size() && sessions < 400; start += size) {
            std::vector<Action> without(failing.begin(), failing.begin() + static_cast<std::ptrdiff_t>(start));
            without.insert(without.end(),
                           failing.begin() + static_cast<std::ptrdiff_t>(std::min(start + size, failing.size())),
                           failing.end());
            // An empty list is never tried; at least one action always remains.
            if (!without.empty() && fails(without)) {
                failing = std::move(without);
                // After a successful cut, the search restarts on the shorter list one step
                // coarser, but never below 2 chunks.
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // Chunks of one action each were already tried without success, so no single action
            // can go.
            if (chunks >= failing.size())
                break;
            // Finer chunks next, doubling but capped at the list's length; 5 actions at 4 chunks
            // go to 5.
            chunks = std::min(chunks * 2, failing.size());
        }
    }
    return failing;
}

// The offscreen platform warns about every window feature it lacks (size
// hints, keyboard grabs, raising); thousands of actions would drown the
// test's own output in them.
QtMessageHandler gTestHandler = nullptr;
// Drops only warnings starting with that text and passes everything else to the handler that was
// installed before.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    gTestHandler(type, context, message);
}

} // namespace

class TestWindowRandom : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

private slots:
    // Sets the application up as the program does before any session opens its window. The
    // environment changes below come before the first print.
    void initTestCase()
    {
        tessarin::SetUpApplication(*qApp);
        gTestHandler = qInstallMessageHandler(DropPlatformNoise);
        // Print reaches a print system without printers: the print server
        // named here is not there, so nothing is ever printed.
        QVERIFY(home_.isValid());
        // CUPS_SERVER points at a socket path inside the empty temporary directory, where no
        // server listens.
        qputenv("CUPS_SERVER", home_.filePath(QStringLiteral("no-such-server.sock")).toLocal8Bit());
        // HOME moves into the temporary directory too, so no per-user settings from the real home
        // are read.
        qputenv("HOME", home_.path().toLocal8Bit());
        // PRINTER and LPDEST name a default printer; both are removed.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }

    void randomSession()
    {
        // Seed and length come from the environment when set, for longer or different runs.
        const auto seed = static_cast<std::uint64_t>(EnvNumber("TESSARIN_RANDOM_SEED", static_cast<int>(kDefaultSeed)));
        const int count = EnvNumber("TESSARIN_RANDOM_ACTIONS", kDefaultActions);
        qInfo("seed %llu, %d actions", static_cast<unsigned long long>(seed), count);
        // The list is fixed before the window opens, so the same seed replays it exactly.
        const std::vector<Action> actions = MakeActions(seed, count);

        std::size_t failedAt = 0;
        std::optional<QString> failure;
        {
            // The block ends this session and its fixture before Shrink starts sessions of its
            // own.
            Session session;
            failure = session.Run(actions, &failedAt);
            const Session::Tally& tally = session.Counts();
            qInfo("%d calculations, %d of them faulted, %d prints, groups expanded in %d of %d action states",
                  tally.calculations, tally.faults, tally.prints, tally.expandedGroups, 3 * count);
            // Only a passing full-length run checks coverage, proving the random mix still reaches
            // calculations, faults, printing and expanded groups.
            if (!failure && count >= kDefaultActions)
                QVERIFY2(tally.calculations > 50 && tally.faults > 5 && tally.prints > 0 &&
                             tally.expandedGroups > count / 4,
                         "the session no longer reaches calculations, faults, printing and expanded groups");
        }
        if (!failure)
            return;
        // Only the actions up to and including the failing one go to Shrink, as later ones cannot
        // matter.
        const std::vector<Action> shortest =
            Shrink(std::vector<Action>(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(failedAt) + 1));
        QStringList steps;
        for (const Action& a : shortest)
            steps << QStringLiteral("  ") + Describe(a);
        Session replay;
        // The shortened list is run once more for its own failure message, which may differ from
        // the first.
        const QString replayed = replay.Run(shortest).value_or(QStringLiteral("(the shortened list passes alone)"));
        // The message gives the seed for a rerun, the shortened list step by step, and how it
        // fails.
        QFAIL(qPrintable(QStringLiteral("seed %1: %2\nshortest failing list (%3 actions):\n%4\nwhich fails %5")
                             .arg(seed)
                             .arg(*failure)
                             .arg(shortest.size())
                             .arg(steps.join(u'\n'), replayed)));
    }
};

QTEST_MAIN(TestWindowRandom)
#include "test_window_random.moc"
