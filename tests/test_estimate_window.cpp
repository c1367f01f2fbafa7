// Estimate files through the window: the inputs table against the window,
// saving and opening whole window states (and the command line's report of
// the same file), bad files, failed saves, the shortcuts and the report
// pane's menu with the report's export.

#include <QtTest>

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include "application_setup.h"
#include "cli_run.h"
#include "error_report.h"
#include "estimate_file.h"
#include "print_check.h"
#include "site_address.h"
#include "version_text.h"
#include "window_fixture.h"

namespace {

using tessarin::InputKind;
using tessarin::kWindowInputs;

// The three opening groups. InputState records their heights, so a count that changes the window's
// layout shows in a diff.
const QStringList kGroupBoxes{QStringLiteral("GroupBox_Front"), QStringLiteral("GroupBox_Window"),
                              QStringLiteral("GroupBox_Door")};

// What a user sees of the inputs: every value with its enabled state, and
// the heights of the opening groups. One line each, so that a difference
// names the input.
QStringList InputState(TFormCalc& form)
{
    // Values come from the form's own Inputs(), in table order, so each line matches one entry of
    // kWindowInputs.
    const tessarin::WindowInputs inputs = form.Inputs();
    QStringList lines;
    for (const tessarin::InputSpec& input : kWindowInputs) {
        const QString name = QString::fromLatin1(input.name);
        QString value;
        // Each value is a string, a bool or a number. Strings are quoted, so empty texts and
        // leading or trailing spaces stay visible in a failed comparison.
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>)
                    value = u'"' + QString::fromStdString(v) + u'"';
                else if constexpr (std::is_same_v<V, bool>)
                    value = v ? QStringLiteral("checked") : QStringLiteral("unchecked");
                else
                    value = QString::number(v);
            },
            inputs.value(input.id));
        // The widget is found by the table name; tableMatchesTheWindow checks that each name has a
        // control.
        const bool enabled = form.findChild<QWidget*>(name)->isEnabled();
        lines << QStringLiteral("%1=%2 %3")
                     .arg(name, value, enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    // The group heights follow the input lines, after the last value.
    for (const QString& box : kGroupBoxes)
        lines << QStringLiteral("%1 height %2").arg(box).arg(form.findChild<QGroupBox*>(box)->height());
    return lines;
}

// The report pane's text as the command line writes it.
QByteArray PaneAsCommandLineText(const QString& pane) { return pane.isEmpty() ? QByteArray() : pane.toUtf8() + '\n'; }

// Texts a user might leave in an edit: numbers both ways, spaces, Cyrillic,
// signs, infinities, out-of-range and hexadecimal forms, quotes.
const QStringList kTextPieces{
    QStringLiteral("7"),    QStringLiteral("8,5"),    QStringLiteral("1.25"),   QStringLiteral("12,50"),
    QStringLiteral("0"),    QStringLiteral("-3"),     QStringLiteral("1e3"),    QStringLiteral(" 3"),
    QStringLiteral("3 "),   QStringLiteral("1 000"),  QStringLiteral("1,2,3"),  QStringLiteral("2м"),
    QStringLiteral("абв"),  QStringLiteral(",5"),     QStringLiteral("+INF"),   QStringLiteral("-INF"),
    QStringLiteral("+NAN"), QStringLiteral("1e400"),  QStringLiteral("1e-400"), QStringLiteral("0x1A"),
    QStringLiteral("9e15"), QStringLiteral("0.0001"), QStringLiteral("\"«»\\"), QStringLiteral(""),
    QStringLiteral("250"),  QStringLiteral("500"),    QStringLiteral("11.5"),   QStringLiteral("2e4932"),
};
// Count texts: ordinary, negative, prefixed forms, a value above the field's maximum, a leading
// space and "-0".
const QStringList kCountTexts{
    QStringLiteral("0"),   QStringLiteral("1"),    QStringLiteral("3"),     QStringLiteral("-3"),  QStringLiteral("$A"),
    QStringLiteral("x10"), QStringLiteral("0x1F"), QStringLiteral("10000"), QStringLiteral(" 12"), QStringLiteral("-0"),
};

// Puts the window into a random state the way a user gets there: list picks
// (with their preset copies), then counts, then the check boxes that are
// enabled, then the edits' texts. Counts are set as typed and confirmed
// with Enter, so they stay unclamped.
void SetRandomState(WindowFixture& w, quint32 seed)
{
    // The generator is seeded from the row, so each roundTrip row rebuilds the same state on every
    // run.
    QRandomGenerator random(seed);
    const auto pick = [&random](const QStringList& list) { return list.at(random.bounded(list.size())); };
    // Lists come first because picking an item copies its preset into other inputs. The counts,
    // check boxes and edits set afterwards then overwrite those copies, as a user's later typing
    // would.
    for (const tessarin::InputSpec& entry : kWindowInputs) {
        if (entry.kind == InputKind::List)
            w.Pick(QLatin1String(entry.name), random.bounded(static_cast<int>(entry.items.size())));
    }
    // About two counts in three are set; the rest keep their values.
    for (const tessarin::InputSpec& entry : kWindowInputs) {
        if (entry.kind == InputKind::Count && random.bounded(3) != 0)
            w.Control<TCSpinEdit>(QLatin1String(entry.name))->SetText(pick(kCountTexts));
    }
    for (const tessarin::InputSpec& entry : kWindowInputs) {
        // Only enabled boxes are clicked, since a user cannot click a disabled one. A box is
        // enabled or not according to the counts set just before.
        auto* box = entry.kind == InputKind::Check ? w.Control<QCheckBox>(QLatin1String(entry.name)) : nullptr;
        if (box != nullptr && box->isEnabled() && random.bounded(2) == 0)
            box->click();
    }
    for (const tessarin::InputSpec& entry : kWindowInputs) {
        if (entry.kind != InputKind::Edit || random.bounded(2) == 0)
            continue;
        // Mostly plain numbers, so that many reports run to their end.
        QString text = random.bounded(10) != 0 ? QString::number(random.bounded(1, 900)) : pick(kTextPieces);
        // One edit in eight gets a second piece appended, for example "250" followed by "абв".
        if (random.bounded(8) == 0)
            text += pick(kTextPieces);
        w.SetText(QLatin1String(entry.name), text);
    }
}

// A file name answer for the window's file commands, and what was asked.
struct Asker {
    // Returned for every request. An empty answer acts as a cancelled dialog:
    // saveAsksOnceThenSavesToTheSameFile expects no file to be set after it.
    QString answer;
    // Every request the window made, in the order it made them; tests read the purpose, the filter
    // and the suggested name from it.
    QList<tessarin::FileNameRequest> requests;

    // The function captures this, not a copy. init() resets asker_ by assignment, which keeps its
    // address, so the function the window holds still sees the new answer and records into the
    // cleared list.
    tessarin::AskFileName Function()
    {
        return [this](QWidget*, const tessarin::FileNameRequest& request) {
            requests << request;
            return answer;
        };
    }
};

// A file that cannot be read gives a marker text, so a missing file never compares equal to empty
// content.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only when the file opened and every byte was written.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An estimate sheet read back by where its words stand: the header above
// the body, the inputs on the left, the report on the right, the drawing
// below both (from its heading on).
struct SheetRead {
    // Page sizes, as PdfWords returns them.
    QList<print_check::PageBox> pages;
    // Every word of the document, in the order PdfWords returns them.
    QList<print_check::Word> words;
    // The words of page 1, split by ReadSheet according to where they stand.
    QList<print_check::Word> header, inputs, report;
    // Empty when the sheet has no drawing heading, as after a fault.
    std::optional<print_check::Word> drawingHeading;

    // The first word in words whose text matches exactly; a word split differently by the reader
    // is not found.
    std::optional<print_check::Word> First(const QString& text) const
    {
        for (const print_check::Word& word : words) {
            if (word.text == text)
                return word;
        }
        return std::nullopt;
    }
};

// Only page 1 is split. A word above the inputs heading belongs to the header. Between that
// heading and the drawing heading, a word lies in the inputs if it starts left of the report
// heading, and in the report otherwise. Words from the drawing heading down are left out of all
// three lists.
std::optional<SheetRead> ReadSheet(const QString& pdf, QString* failure)
{
    const auto read = print_check::PdfWords(pdf, failure);
    if (!read)
        return std::nullopt;
    // The three lists start empty and drawingHeading unset; the loop below fills them.
    SheetRead sheet{read->first, read->second, {}, {}, {}, {}};
    const auto inputsHeading = sheet.First(QStringLiteral("Исходные"));
    const auto reportHeading = sheet.First(QStringLiteral("Отчет"));
    // Without both column headings the split has no reference, so the reason goes into failure and
    // nothing is returned.
    if (!inputsHeading || !reportHeading || sheet.pages.isEmpty()) {
        *failure = QStringLiteral("no inputs or report heading on the sheet");
        return std::nullopt;
    }
    sheet.drawingHeading = sheet.First(QStringLiteral("Чертеж"));
    // One point of leeway places the headings themselves in the body and their columns rather than
    // in the header.
    const double bodyTop = inputsHeading->yMin - 1;
    // With no drawing heading, the page height serves as the lower bound, so everything below the
    // header counts as body.
    const double drawingTop = sheet.drawingHeading ? sheet.drawingHeading->yMin - 1 : sheet.pages[0].height;
    const double split = reportHeading->xMin - 1;
    for (const print_check::Word& word : sheet.words) {
        if (word.page != 1)
            continue;
        if (word.yMin < bodyTop)
            sheet.header << word;
        else if (word.yMin < drawingTop)
            (word.xMin < split ? sheet.inputs : sheet.report) << word;
    }
    return sheet;
}

// Same shape as the command line test's helper: the members are spliced raw into the estimate's
// "inputs" object.
QByteArray EstimateJson(const QByteArray& inputs)
{
    return R"({"format": "tessarin-estimate", "version": 1, "inputs": {)" + inputs + "}}";
}

#ifndef _WIN32
// Makes the disk refuse writes beyond a few bytes, for this process only, as
// a full disk does: root passes every permission check, not this one.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit is lowered, so a write past the limit fails with an
    // error instead of ending the test process. Only the soft limit changes, and the hard limit is
    // kept. Active() is false when setrlimit refuses the new value.
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Restores the limit, then the signal handler, in the reverse order of setting them.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // Copies are deleted so that the limit and the handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};
#endif

} // namespace

// Each test gets a fresh window in w_ through init and cleanup. File questions go to asker_
// instead of a dialog, and the files live in dir_, which lasts for the whole test case, so files
// of the same name are overwritten from row to row.
class TestEstimateWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> w_;
    QTemporaryDir dir_;
    Asker asker_;

    // A path inside dir_; the file need not exist yet.
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Routes the window's file dialogs to asker_; a second window, such as the one roundTrip
    // opens, must be routed separately.
    void UseAsker(WindowFixture& w) { w.Form().SetFileNameAsker(asker_.Function()); }

    // Triggers the action found by its object name, as a menu entry or shortcut would.
    void Trigger(WindowFixture& w, const char* action) { w.Control<QAction>(QLatin1String(action))->trigger(); }

    // Clicks the Calculate button, which fills the report pane and may put up a fault's box.
    void Calculate(WindowFixture& w) { w.Control<QPushButton>(QStringLiteral("ButtonCalc"))->click(); }

    // The one box the last action put up.
    QString TakeOneBoxText(WindowFixture& w, bool* ok)
    {
        // Takes every box captured since the last take. ok is set only when there was exactly one,
        // and with no box the text is empty.
        const QList<CapturedBox> boxes = w.TakeBoxes();
        *ok = boxes.size() == 1;
        return boxes.value(0).text;
    }

private slots:
    // Applies the program's application setup once, before any window is made.
    void initTestCase()
    {
        tessarin::SetUpApplication(*qApp);
        QVERIFY(dir_.isValid());
    }

    // A fresh window for each test, with its questions routed to asker_. Resetting asker_ clears
    // the answer and the requests left by the previous test.
    void init()
    {
        InitWindow(w_, false);
        UseAsker(*w_);
        asker_ = {};
    }
    // Tears down the test's window so the next test starts from a new one.
    void cleanup() { CleanupWindow(w_); }

    // --- The inputs table ----------------------------------------------------

    // Every edit, count field, check box and list of the window is in the
    // table with its kind, and nothing else is; the start-up values and the
    // lists' items are the window's.
    void tableMatchesTheWindow()
    {
        // Collects every input control of the window by kind and compares that set with the
        // table's names and kinds.
        TFormCalc& form = w_->Form();
        QMap<QString, InputKind> inWindow;
        // A spin box holds a line edit of its own, which is part of the count field rather than a
        // separate input.
        for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
            // The edit inside a count field belongs to the field.
            if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr)
                inWindow.insert(edit->objectName(), InputKind::Edit);
        }
        for (TCSpinEdit* count : form.findChildren<TCSpinEdit*>())
            inWindow.insert(count->objectName(), InputKind::Count);
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            inWindow.insert(box->objectName(), InputKind::Check);
        for (QComboBox* list : form.findChildren<QComboBox*>())
            inWindow.insert(list->objectName(), InputKind::List);

        QMap<QString, InputKind> inTable;
        for (const tessarin::InputSpec& entry : kWindowInputs)
            inTable.insert(QString::fromLatin1(entry.name), entry.kind);
        // QMap keeps one entry per key, so a name listed twice in the table makes the two sizes
        // differ.
        QCOMPARE(inTable.size(), static_cast<qsizetype>(kWindowInputs.size())); // no name twice
        // Both maps list their keys in sorted order, so this one comparison catches controls the
        // table lacks as well as names with no control.
        QCOMPARE(inTable.keys(), inWindow.keys());
        for (auto it = inTable.cbegin(); it != inTable.cend(); ++it)
            QVERIFY2(inWindow.value(it.key()) == it.value(), qPrintable(it.key()));

        // A window given default-constructed inputs must look exactly like a window at start-up,
        // enabled states and group heights included.
        QCOMPARE(InputState(form), [] {
            WindowFixture fresh;
            fresh.Form().ApplyInputs(tessarin::WindowInputs());
            return InputState(fresh.Form());
        }());
        // Reading back the start-up window gives the default inputs, so "no inputs in the file"
        // and "start-up" mean the same thing.
        QVERIFY(form.Inputs() == tessarin::WindowInputs());

        for (const tessarin::InputSpec& entry : kWindowInputs) {
            const QString name = QString::fromLatin1(entry.name);
            if (entry.kind == InputKind::List) {
                auto* list = w_->Control<QComboBox>(name);
                QStringList items;
                for (const char* item : entry.items)
                    items << QString::fromUtf8(item);
                QStringList shown;
                for (int i = 0; i < list->count(); ++i)
                    shown << list->itemText(i);
                QCOMPARE(shown, items);
                // A list that cannot be edited holds only its items, so the index the file stores
                // is its whole value.
                QVERIFY2(!list->isEditable(), qPrintable(name));
            } else if (entry.kind != InputKind::Check) {
                // A longer text from a file would be cut by the edit.
                auto* edit = entry.kind == InputKind::Edit ? w_->Control<QLineEdit>(name)
                                                           : w_->Control<TCSpinEdit>(name)->findChild<QLineEdit*>();
                // An edit's maximum length matches the longest text a file may hold, so an opened
                // text is never cut.
                QCOMPARE(edit->maxLength(), tessarin::kMaxInputTextLength);
            }
        }
    }

    // The table's groups, labels and units are the window's: the group box
    // titles, each input's label (the label whose buddy it is; a total area's
    // is its check box), and the unit beside it on its right.
    void tableLabelsAreTheWindows()
    {
        // Walks each group's slice of the table and compares its title, labels and units with what
        // the window shows.
        const TFormCalc& form = w_->Form();
        for (const tessarin::InputGroup& group : tessarin::kInputGroups) {
            auto* box = w_->Control<QGroupBox>(QString::fromLatin1(group.box));
            QCOMPARE(box->title(), QString::fromUtf8(group.title));
            // Each group covers the table entries from first to first + count − 1.
            for (std::size_t i = group.first; i < group.first + group.count; ++i) {
                const tessarin::InputSpec& input = kWindowInputs[i];
                const QString name = QString::fromLatin1(input.name);
                auto* control = w_->Control(name);
                // Each input of a group must sit inside that group's box.
                QVERIFY2(box->isAncestorOf(control), qPrintable(name));
                // Check boxes show their text themselves, so the table gives them no label.
                if (input.kind == InputKind::Check) {
                    QCOMPARE(QString::fromUtf8(input.label), QString());
                    continue;
                }
                QString label;
                // An input right after a check box within the same group uses the check box's text
                // as its label; this is the total-area case.
                if (i > group.first && kWindowInputs[i - 1].kind == InputKind::Check) {
                    label = w_->Control<QCheckBox>(QString::fromLatin1(kWindowInputs[i - 1].name))->text();
                } else {
                    // Otherwise the label is the one whose buddy is the control; if several labels
                    // point to it, the last one found wins.
                    for (const QLabel* candidate : form.findChildren<QLabel*>()) {
                        if (candidate->buddy() == control)
                            label = candidate->text();
                    }
                }
                QCOMPARE(QString::fromUtf8(input.label), label);
                // The nearest label to the right on the control's row.
                const QRect place = control->geometry();
                const QLabel* unit = nullptr;
                // Among the box's labels, those starting at or right of the control's right edge,
                // with their vertical centre inside the control's rows, are candidates. The
                // leftmost of them is the unit.
                for (const QLabel* candidate : box->findChildren<QLabel*>()) {
                    const QRect other = candidate->geometry();
                    if (other.left() >= place.right() && other.center().y() >= place.top() &&
                        other.center().y() <= place.bottom() &&
                        (unit == nullptr || other.left() < unit->geometry().left()))
                        unit = candidate;
                }
                // An input with no such label has an empty unit in the table.
                QCOMPARE(QString::fromUtf8(input.unit), unit != nullptr ? unit->text() : QString());
            }
        }
    }

    // --- Round trip ------------------------------------------------------------

    void roundTrip_data()
    {
        // Forty fixed seeds, each a reproducible random window state.
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    // A window state saved and opened in a fresh window gives the same
    // inputs, the same enabled states and the same report; the command line
    // writes that report byte for byte, with the error box's message.
    void roundTrip()
    {
        // Calculating before saving records the original window's report and fault box as the
        // expected results.
        QFETCH(quint32, seed);
        SetRandomState(*w_, seed);
        const QStringList state = InputState(w_->Form());
        Calculate(*w_);
        const QString report = w_->Report();
        // Taking the boxes now keeps this fault out of the count made after the opened window's
        // calculation.
        const QList<CapturedBox> faults = w_->TakeBoxes();

        const QString file = Path(QStringLiteral("round %1.tessarin").arg(seed));
        asker_.answer = file;
        // Save has no file yet, so it asks, gets the answer set just before, and remembers the
        // file for the window.
        Trigger(*w_, "ActionSave");
        QCOMPARE(w_->Form().EstimateFile(), file);

        // A second, fresh window opens the same file through its own Open action and the same
        // answer.
        WindowFixture opened;
        UseAsker(opened);
        Trigger(opened, "ActionOpen");
        QVERIFY2(opened.TakeBoxes().isEmpty(), "opening showed a box");
        QCOMPARE(InputState(opened.Form()), state);
        QCOMPARE(opened.Form().EstimateFile(), file);
        Calculate(opened);
        QCOMPARE(opened.Report(), report);
        // Either window's watchdog may catch the box.
        const QList<CapturedBox> openedFaults = opened.TakeBoxes() + w_->TakeBoxes();
        QCOMPARE(openedFaults.size(), faults.size());
        QCOMPARE(openedFaults.value(0).text, faults.value(0).text);

        const CliRun run = RunTessarin({QStringLiteral("--report"), file});
        QVERIFY2(run.finished, "the command line did not finish");
        // The command line writes the pane's text plus a final newline. After a fault it exits
        // with 3 and writes the box's message to standard error.
        QCOMPARE(run.out, PaneAsCommandLineText(report));
        if (faults.isEmpty()) {
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err, QByteArray());
        } else {
            QCOMPARE(run.exitCode, 3);
            QCOMPARE(QString::fromUtf8(run.err), faults.first().text + u'\n');
        }
    }

    // A saved file holds every input, each in the JSON type of its kind.
    void savedFileHoldsEveryInput()
    {
        // Saves the start-up window and checks the file's shape and some of its start-up values.
        const QString file = Path(QStringLiteral("shape.tessarin"));
        asker_.answer = file;
        Trigger(*w_, "ActionSave");
        const QJsonObject root = QJsonDocument::fromJson(ReadAll(file)).object();
        QCOMPARE(root.value(u"format").toString(), QStringLiteral("tessarin-estimate"));
        // toInteger(-1) gives −1 when the version is missing or not a whole number, so neither
        // case passes.
        QCOMPARE(root.value(u"version").toInteger(-1), 1);
        const QJsonObject inputs = root.value(u"inputs").toObject();
        QCOMPARE(inputs.size(), static_cast<qsizetype>(kWindowInputs.size()));
        // Start-up values: texts stay texts, even for counts; a check box is a bool; a list is its
        // item's index.
        QCOMPARE(inputs.value(u"Edit_b"), QJsonValue(QStringLiteral("7")));
        QCOMPARE(inputs.value(u"CSpinEdit_WindowCount"), QJsonValue(QStringLiteral("0")));
        QCOMPARE(inputs.value(u"CheckBox_WindowS"), QJsonValue(false));
        QCOMPARE(inputs.value(u"ComboBox_SolutionThickness"), QJsonValue(3));
        for (const tessarin::InputSpec& entry : kWindowInputs) {
            const QJsonValue value = inputs.value(QLatin1String(entry.name));
            // Checks and lists are JSON bools and numbers; edits and counts are strings.
            const bool rightType = entry.kind == InputKind::Check  ? value.isBool()
                                   : entry.kind == InputKind::List ? value.isDouble()
                                                                   : value.isString();
            QVERIFY2(rightType, entry.name);
        }
    }

    // Texts no user types stand in the window exactly as the file holds
    // them, so that the window and the command line read the same.
    void oddTextsStandAsWritten()
    {
        // The escapes give line breaks, a tab, a carriage return, a NUL, a no-break space, an
        // escaped digit and a surrogate pair. The window must hold exactly what the file reader
        // returns, with nothing trimmed or replaced.
        const QString file = Path(QStringLiteral("odd.tessarin"));
        QVERIFY(WriteAll(file, EstimateJson(R"("Edit_b": "1\n2", "Edit_a": "\t8\r", "Edit_h": "3\u0000",)"
                                            R"("Edit_BrickPrice": "\u00a05", "CSpinEdit_WindowCount": "\u0033",)"
                                            R"("Edit_WindowS": "\ud83d\ude00")")));
        const tessarin::WindowInputs inFile = tessarin::ReadEstimateFile(file);
        w_->Form().OpenEstimate(file);
        QVERIFY(w_->Form().Inputs() == inFile);
    }

    // An invalid count text reads as 0, in the window (which then shows
    // "0") and on the command line alike.
    void invalidCountTextReadsAsZero()
    {
        // "1,5" is no valid count, so the window shows "0". The command line's output must still
        // match the pane after a calculation, so both read the text the same way.
        const QString file = Path(QStringLiteral("count.tessarin"));
        QVERIFY(WriteAll(file, EstimateJson(R"("CSpinEdit_WindowCount": "1,5", "Edit_WindowWidth": "1")")));
        w_->Form().OpenEstimate(file);
        QCOMPARE(w_->CountText(QStringLiteral("CSpinEdit_WindowCount")), QStringLiteral("0"));
        QCOMPARE(w_->Control<QGroupBox>(QStringLiteral("GroupBox_Window"))->height(), 42);
        Calculate(*w_);
        const CliRun run = RunTessarin({QStringLiteral("--report"), file});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, PaneAsCommandLineText(w_->Report()));
    }

    // Opening keeps the edits' texts although the lists name presets, and
    // leaves no report of other inputs beside them.
    void openingKeepsTextsAndEmptiesTheReport()
    {
        // The file picks presets for both lists yet gives its own width texts. Opening must keep
        // those texts instead of overwriting them with the presets' copies.
        const QString file = Path(QStringLiteral("presets.tessarin"));
        QVERIFY(WriteAll(file, EstimateJson(R"("ComboBox_Brick": 3, "Edit_BrickWidth": "123", )"
                                            R"("ComboBox_Window": 2, "CSpinEdit_WindowCount": "2", )"
                                            R"("Edit_WindowWidth": "9")")));
        // A calculation first, so there is a report pane that opening must empty.
        Calculate(*w_);
        QVERIFY(!w_->Report().isEmpty());
        w_->Form().OpenEstimate(file);
        QCOMPARE(w_->Report(), QString());
        QCOMPARE(w_->Text(QStringLiteral("Edit_BrickWidth")), QStringLiteral("123"));
        // The file leaves out Edit_BrickLong and Edit_WindowHeight; after opening they hold the
        // texts checked here.
        QCOMPARE(w_->Text(QStringLiteral("Edit_BrickLong")), QStringLiteral("500"));
        QCOMPARE(w_->Control<QComboBox>(QStringLiteral("ComboBox_Brick"))->currentIndex(), 3);
        QCOMPARE(w_->Text(QStringLiteral("Edit_WindowWidth")), QStringLiteral("9"));
        QCOMPARE(w_->Text(QStringLiteral("Edit_WindowHeight")), QStringLiteral("0"));
    }

    // --- Opening by dropping, and at start-up -----------------------------------

    // A file dropped anywhere on the window: on the window itself (its
    // labels and buttons take no drops), an edit, a count field and the
    // report pane. The drag carries the address as text too, as file
    // managers' drags do, which an edit would type in.
    void dropFile_data()
    {
        // Names are files in the test folder, or remote addresses when they contain "://".
        QTest::addColumn<QStringList>("files"); // in the test folder; an address with "://" is remote
        QTest::addColumn<bool>("opens");
        QTest::newRow("one estimate") << QStringList{QStringLiteral("drop.tessarin")} << true;
        QTest::newRow("capital letters") << QStringList{QStringLiteral("CAPS.TESSARIN")} << true;
        QTest::newRow("two estimates") << QStringList{QStringLiteral("drop.tessarin"), QStringLiteral("CAPS.TESSARIN")}
                                       << false;
        QTest::newRow("a folder") << QStringList{QStringLiteral("folder.tessarin")} << false;
        QTest::newRow("another kind of file") << QStringList{QStringLiteral("drop.txt")} << false;
        QTest::newRow("a remote address")
            << QStringList{QStringLiteral("https://tessarin.example/drop.tessarin")} << false;
    }
    void dropFile()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, opens);
        // Both estimate names, plus a .txt file with estimate content, are written. The .txt file
        // must be refused by its name alone, whatever it holds.
        for (const QString& name :
             {QStringLiteral("drop.tessarin"), QStringLiteral("CAPS.TESSARIN"), QStringLiteral("drop.txt")})
            QVERIFY(WriteAll(Path(name), EstimateJson(R"("Edit_b": "12", "CSpinEdit_WindowCount": "3")")));
        QVERIFY(QDir().mkpath(Path(QStringLiteral("folder.tessarin"))));
        QList<QUrl> urls;
        QStringList texts;
        for (const QString& file : files) {
            // Local names become file URLs, and remote addresses stay as they are. The text form
            // of each URL goes into the drag as well.
            urls << (file.contains(QStringLiteral("://")) ? QUrl(file) : QUrl::fromLocalFile(Path(file)));
            texts << urls.constLast().toString();
        }

        using Target = QWidget* (*)(WindowFixture&);
        // Four places a drop may land. Each lambda finds its widget in the fresh window made for
        // that target.
        const std::pair<const char*, Target> targets[] = {
            {"the window", [](WindowFixture& w) -> QWidget* { return &w.Form(); }},
            {"an edit", [](WindowFixture& w) -> QWidget* { return w.Control(QStringLiteral("Edit_b")); }},
            {"a count field",
             [](WindowFixture& w) -> QWidget* {
                 // The line edit inside the count field is the widget that actually receives
                 // events there.
                 return w.Control<TCSpinEdit>(QStringLiteral("CSpinEdit_DoorCount"))->findChild<QLineEdit*>();
             }},
            {"the report pane",
             [](WindowFixture& w) -> QWidget* { return w.Control<QTextEdit>(QStringLiteral("RichEdit"))->viewport(); }},
        };
        // A fresh window for each target, so one target's opened file cannot hide another target's
        // failure.
        for (const auto& [where, target] : targets) {
            WindowFixture fresh;
            QWidget* onto = target(fresh);
            const QStringList before = InputState(fresh.Form());

            QMimeData data;
            data.setUrls(urls);
            data.setText(texts.join(u'\n'));
            const QPoint at = onto->rect().center();
            // Acceptance of the drag-enter event says in advance whether the drop will open the
            // file.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(onto, &enter);
            QVERIFY2(enter.isAccepted() == opens, where);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // The drop is sent even when refused. Nothing may change then, not even an edit typing
            // in the dragged text.
            QApplication::sendEvent(onto, &drop);

            QVERIFY2(fresh.TakeBoxes().isEmpty(), where);
            if (opens) {
                QCOMPARE(fresh.Text(QStringLiteral("Edit_b")), QStringLiteral("12"));
                QCOMPARE(fresh.CountText(QStringLiteral("CSpinEdit_WindowCount")), QStringLiteral("3"));
                // The window takes the dropped file as its estimate file, named by the URL's local
                // path.
                QCOMPARE(fresh.Form().EstimateFile(), urls.constFirst().toLocalFile());
            } else {
                QVERIFY2(InputState(fresh.Form()) == before, where);
                QCOMPARE(fresh.Form().EstimateFile(), QString());
            }
        }
    }

    // A dropped file that cannot be opened says so as Ctrl+O does, and
    // changes nothing.
    void droppedBadFileIsRefused()
    {
        // "{" has an acceptable name but is not JSON. Entering accepts it, and only opening finds
        // the fault.
        const QString bad = Path(QStringLiteral("bad.tessarin"));
        QVERIFY(WriteAll(bad, "{"));
        const QStringList before = InputState(w_->Form());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(bad)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w_->Form(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w_->Form(), &drop);
        bool oneBox = false;
        const QString message = TakeOneBoxText(*w_, &oneBox);
        QVERIFY2(oneBox, "one error box");
        // The message names the file and the problem, as for a file chosen with Ctrl+O.
        QVERIFY2(message.startsWith(QStringLiteral("Файл \"%1\": это не JSON").arg(bad)), qPrintable(message));
        QCOMPARE(InputState(w_->Form()), before);
    }

    // "tessarin FILE": the window shows with the file open; a file that
    // cannot be opened shows its box over a window at its start-up values.
    void fileAtStartUp()
    {
        // The same call the program makes for "tessarin FILE", with a readable file first.
        const QString file = Path(QStringLiteral("start.tessarin"));
        QVERIFY(WriteAll(file, EstimateJson(R"("Edit_b": "15", "ComboBox_Brick": 3)")));
        {
            WindowFixture shown;
            tessarin::ShowWindow(shown.Form(), file);
            QVERIFY(shown.Form().isVisible());
            QCOMPARE(shown.Text(QStringLiteral("Edit_b")), QStringLiteral("15"));
            QCOMPARE(shown.Control<QComboBox>(QStringLiteral("ComboBox_Brick"))->currentIndex(), 3);
            QCOMPARE(shown.Form().EstimateFile(), file);
            QVERIFY(shown.TakeBoxes().isEmpty());
        }

        const QStringList startUp = InputState(w_->Form());
        // A missing file still shows the window, with one box and the start-up values.
        tessarin::ShowWindow(w_->Form(), Path(QStringLiteral("missing.tessarin")));
        QVERIFY(w_->Form().isVisible());
        bool oneBox = false;
        const QString message = TakeOneBoxText(*w_, &oneBox);
        QVERIFY2(oneBox, "one error box");
        QVERIFY2(message.endsWith(QStringLiteral("не удалось открыть (файл не найден)")), qPrintable(message));
        QCOMPARE(InputState(w_->Form()), startUp);
    }

    // --- Bad files ---------------------------------------------------------------

    void badFile_data()
    {
        // Each row gives a file's name and bytes and a piece of the expected message; the message
        // must contain that piece.
        QTest::addColumn<QString>("name"); // the file's name in the folder; "" for a missing file
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");

        const QString file = QStringLiteral("bad.tessarin");
        QTest::newRow("not JSON") << file << QByteArray("Длина 7, ширина 8") << "это не JSON";
        QTest::newRow("empty") << file << QByteArray() << "это не JSON";
        // chopped(2) drops the two closing braces, so the JSON ends early.
        QTest::newRow("cut short") << file << EstimateJson(R"("Edit_b": "7")").chopped(2) << "это не JSON";
        // The byte 0xff is not valid UTF-8, so the text counts as not JSON.
        QTest::newRow("not UTF-8") << file << EstimateJson("\"Edit_b\": \"\xff\"") << "это не JSON";
        QTest::newRow("JSON array") << file << QByteArray("[1, 2]") << "это не расчет Tessarin";
        QTest::newRow("other format") << file << QByteArray(R"({"format": "other", "version": 1, "inputs": {}})")
                                      << "\"format\"";
        QTest::newRow("no format") << file << QByteArray(R"({"version": 1, "inputs": {}})") << "\"format\"";
        QTest::newRow("newer version") << file
                                       << QByteArray(R"({"format": "tessarin-estimate", "version": 2, "inputs": {}})")
                                       << "более новой версией программы (версия файла 2";
        QTest::newRow("version as text") << file
                                         << QByteArray(
                                                R"({"format": "tessarin-estimate", "version": "1", "inputs": {}})")
                                         << "\"version\"";
        QTest::newRow("no inputs") << file << QByteArray(R"({"format": "tessarin-estimate", "version": 1})")
                                   << "\"inputs\" должно быть объектом";
        QTest::newRow("unknown field") << file
                                       << QByteArray(
                                              R"({"format": "tessarin-estimate", "version": 1, "inputs": {}, "x": 1})")
                                       << "неизвестное поле \"x\"";
        QTest::newRow("unknown input") << file << EstimateJson(R"("Edit_b": "7", "Edit_Length": "7")")
                                       << "неизвестное поле ввода \"Edit_Length\"";
        // A NUL in a name would end the message there.
        QTest::newRow("unknown input with control characters")
            << file << EstimateJson(R"("Edit\u0000b\n": "7")") << "неизвестное поле ввода \"Edit\\u0000b\\u000a\"";
        // A 100-character name is cut to 80 characters and an ellipsis in the message.
        QTest::newRow("unknown field, long name")
            << file
            << QByteArray(R"({"format": "tessarin-estimate", "version": 1, "inputs": {}, ")" + QByteArray(100, 'x') +
                          R"(": 1})")
            << "неизвестное поле \"" + QString(80, u'x') + "…\"";
        QTest::newRow("edit as number") << file << EstimateJson(R"("Edit_b": 7)")
                                        << "значение \"Edit_b\" должно быть: строка";
        QTest::newRow("count as number") << file << EstimateJson(R"("CSpinEdit_DoorCount": 2)")
                                         << "значение \"CSpinEdit_DoorCount\" должно быть: строка";
        QTest::newRow("check box as text")
            << file << EstimateJson(R"("CheckBox_S": "true")") << "значение \"CheckBox_S\" должно быть: true или false";
        QTest::newRow("list as text") << file << EstimateJson(R"("ComboBox_Window": "2")")
                                      << "значение \"ComboBox_Window\" должно быть: целое число";
        QTest::newRow("list index not whole") << file << EstimateJson(R"("ComboBox_Window": 1.5)")
                                              << "значение \"ComboBox_Window\" должно быть: целое число";
        QTest::newRow("list index past the end") << file << EstimateJson(R"("ComboBox_Window": 7)")
                                                 << "в списке \"ComboBox_Window\" нет пункта 7 (пункты от 0 до 6)";
        QTest::newRow("list index negative") << file << EstimateJson(R"("ComboBox_Masonrymesh": -1)")
                                             << "в списке \"ComboBox_Masonrymesh\" нет пункта -1";
        // 32768 characters, one past the longest text allowed.
        QTest::newRow("text too long") << file << EstimateJson("\"Edit_b\": \"" + QByteArray(32768, '7') + "\"")
                                       << "текст \"Edit_b\" длиннее 32767 знаков";
        // A total-area box cannot be checked while its count is 0, so the file is refused.
        QTest::newRow("total area checked with no doors")
            << file << EstimateJson(R"("CheckBox_DoorS": true, "CSpinEdit_DoorCount": "0")")
            << "\"CheckBox_DoorS\" отмечен, а количество \"CSpinEdit_DoorCount\" равно 0";
        QTest::newRow("total area checked, count not a number")
            << file << EstimateJson(R"("CheckBox_FrontS": true, "CSpinEdit_FrontCount": "два")")
            << "\"CheckBox_FrontS\" отмечен";
        // Valid JSON padded with spaces past 1 MiB: only the size is wrong.
        QTest::newRow("over 1 MiB") << file << EstimateJson(R"("Edit_b": "7")") + QByteArray(1024 * 1024, ' ')
                                    << "файл больше 1 МиБ";
        // An empty name makes badFile use a path where no file is created.
        QTest::newRow("missing") << QString() << QByteArray() << "не удалось открыть";
        // badFile makes a folder by this name instead of writing a file.
        QTest::newRow("a folder") << QStringLiteral("folder.tessarin") << QByteArray() << "не удалось открыть";
    }

    // A bad file shows a message naming the file and the problem, changes
    // nothing in the window, and makes the command line exit with 2.
    void badFile()
    {
        // Opens a bad file over a window that already has an estimate and a report, then checks
        // that both are kept.
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);

        // A window with an estimate open and a report.
        const QString good = Path(QStringLiteral("good.tessarin"));
        // A good estimate, opened and calculated, gives state, a report and a file name that a
        // failed open must all keep.
        QVERIFY(
            WriteAll(good, EstimateJson(R"("Edit_b": "10", "CSpinEdit_WindowCount": "2", "CheckBox_WindowS": true, )"
                                        R"("Edit_WindowS": "4", "ComboBox_Door": 2)")));
        w_->Form().OpenEstimate(good);
        Calculate(*w_);
        const QStringList state = InputState(w_->Form());
        const QString report = w_->Report();
        QVERIFY(!report.isEmpty());

        // A missing path, a folder, or a file with the row's bytes.
        QString path;
        if (name.isEmpty()) {
            path = Path(QStringLiteral("missing.tessarin"));
        } else if (name == u"folder.tessarin") {
            path = Path(name);
            QVERIFY(QDir().mkpath(path));
        } else {
            path = Path(name);
            QVERIFY(WriteAll(path, bytes));
        }
        asker_.answer = path;
        Trigger(*w_, "ActionOpen");

        bool oneBox = false;
        const QString message = TakeOneBoxText(*w_, &oneBox);
        QVERIFY2(oneBox, "one error box");
        // Each message starts with the file's path, then the problem.
        QVERIFY2(message.startsWith(QStringLiteral("Файл \"%1\": ").arg(path)), qPrintable(message));
        QVERIFY2(message.contains(problem), qPrintable(message));
        QCOMPARE(InputState(w_->Form()), state);
        QCOMPARE(w_->Report(), report);
        QCOMPARE(w_->Form().EstimateFile(), good);

        const CliRun run = RunTessarin({QStringLiteral("--report"), path});
        QVERIFY2(run.finished, "the command line did not finish");
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        // The command line writes the very message the window showed, plus a newline, and exits
        // with 2.
        QCOMPARE(QString::fromUtf8(run.err), message + u'\n');
    }

    // --- Saving --------------------------------------------------------------

    // Save asks for a name once and then writes to that file; Save as asks
    // again; a cancelled question does nothing.
    void saveAsksOnceThenSavesToTheSameFile()
    {
        // The window is shown so that key clicks reach its shortcuts.
        QVERIFY(w_->Show());
        const QString first = Path(QStringLiteral("first.tessarin"));
        // An empty answer cancels: one question was asked, and no file is set.
        asker_.answer = QString();
        QTest::keyClick(&w_->Form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asker_.requests.size(), 1);
        QVERIFY(asker_.requests.first().purpose == tessarin::FileNameRequest::Purpose::Save);
        QCOMPARE(asker_.requests.first().filter, QStringLiteral("Расчет Tessarin (*.tessarin)"));
        QCOMPARE(w_->Form().EstimateFile(), QString());

        asker_.answer = first;
        // With an answer, Save writes the current inputs to the file and remembers it.
        QTest::keyClick(&w_->Form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asker_.requests.size(), 2);
        QVERIFY(tessarin::ReadEstimateFile(first) == w_->Form().Inputs());

        w_->SetText(QStringLiteral("Edit_b"), QStringLiteral("12,5"));
        // Once a file is set, Ctrl+S writes to it without asking; the count of requests stays at
        // two.
        QTest::keyClick(&w_->Form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asker_.requests.size(), 2);
        QCOMPARE(tessarin::ReadEstimateFile(first).text(tessarin::Input::Edit_b), "12,5");

        const QString second = Path(QStringLiteral("second.tessarin"));
        asker_.answer = second;
        // Save as asks again and switches the window to the new file.
        QTest::keyClick(&w_->Form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(asker_.requests.size(), 3);
        QCOMPARE(w_->Form().EstimateFile(), second);
        QVERIFY(QFile::exists(second));

        asker_.answer = first;
        // Ctrl+O asks with the Open purpose and takes the file as the estimate.
        QTest::keyClick(&w_->Form(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(asker_.requests.size(), 4);
        QVERIFY(asker_.requests.last().purpose == tessarin::FileNameRequest::Purpose::Open);
        QCOMPARE(w_->Form().EstimateFile(), first);
    }

    // Before a file was opened or saved, the dialogs start in Documents
    // where it exists, else in the home folder; then beside the file.
    void dialogsStartInDocuments()
    {
        QVERIFY(w_->Show());
        // Calculates first so that the report commands have a report.
        w_->Click(QStringLiteral("ButtonCalc"));
        // Asks three questions in turn (open, save as and save the report as text), each cancelled
        // by an empty answer, and returns the names suggested in that order.
        const auto suggestions = [&] {
            asker_.requests.clear();
            asker_.answer = QString();
            QTest::keyClick(&w_->Form(), Qt::Key_O, Qt::ControlModifier);
            QTest::keyClick(&w_->Form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            w_->Form().findChild<QAction*>(QStringLiteral("ActionSaveReportText"))->trigger();
            QStringList suggested;
            for (const tessarin::FileNameRequest& request : asker_.requests)
                suggested << request.suggested;
            return suggested;
        };
#ifdef _WIN32
        // Every Windows profile has its Documents folder.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY2(QFileInfo(documents).isDir(), qPrintable(documents));
#else
        // A home of the test's own, first without Documents, then with it.
        const QTemporaryDir home;
        // HOME is swapped for a fresh folder so that QStandardPaths looks for Documents inside it.
        const QByteArray realHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // The guard puts HOME back even when a check fails and the test returns early.
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", realHome); });
        const QString documents = home.filePath(QStringLiteral("Documents"));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
        // Without a Documents folder, open suggests the home folder, and the saves suggest file
        // names inside it.
        QCOMPARE(suggestions(), QStringList({home.path(), home.filePath(QStringLiteral("Расчет.tessarin")),
                                             home.filePath(QStringLiteral("Расчет.txt"))}));
        // Once Documents exists, the same suggestions move into it.
        QVERIFY(QDir().mkpath(documents));
#endif
        QCOMPARE(suggestions(), QStringList({documents, documents + QStringLiteral("/Расчет.tessarin"),
                                             documents + QStringLiteral("/Расчет.txt")}));

        const QString saved = Path(QStringLiteral("beside.tessarin"));
        asker_.answer = saved;
        // After a save, suggestions sit beside the file, and the text export takes the estimate's
        // base name, as in beside.txt.
        QTest::keyClick(&w_->Form(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w_->Form().EstimateFile(), saved);
        const QString folder = QFileInfo(saved).path();
        QCOMPARE(suggestions(), QStringList({folder, saved, folder + QStringLiteral("/beside.txt")}));
    }

    // A save that the disk refuses halfway leaves the previous file as it
    // was, leaves no temporary file, and says so.
    void interruptedSaveKeepsThePreviousFile()
    {
#ifdef _WIN32
        // Windows has no per-process file size limit to make a write fail partway.
        QSKIP("Windows has no file size limit of a process to make the disk refuse a write");
#else
        // A folder of its own, so the check for leftover files sees only this test's files.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("kept.tessarin"));
        asker_.answer = file;
        Trigger(*w_, "ActionSave");
        const QByteArray before = ReadAll(file);
        // A file well over 64 bytes, so the limit set below cuts the next save short partway.
        QVERIFY(before.size() > 200);

        w_->SetText(QStringLiteral("Edit_b"), QStringLiteral("99"));
        {
            // The limit holds only inside this block; the destructor lifts it before the checks.
            FileSizeLimit limit(64);
            QVERIFY(limit.Active());
            Trigger(*w_, "ActionSave");
        }
        const QList<CapturedBox> boxes = w_->TakeBoxes();
        QVERIFY2(boxes.size() == 1, qPrintable(DescribeBoxes(boxes)));
        const QString message = boxes.first().text;
        QVERIFY2(message.startsWith(QStringLiteral("Расчет не сохранен в файл \"%1\"").arg(file)), qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("прежний файл остался без изменений.")), qPrintable(message));
        QCOMPARE(ReadAll(file), before);
        // Hidden entries are listed too, so any leftover temporary file would show here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("kept.tessarin")});

        // The same save goes through once the disk takes it.
        Trigger(*w_, "ActionSave");
        QCOMPARE(tessarin::ReadEstimateFile(file).text(tessarin::Input::Edit_b), "99");
#endif
    }

    // A PDF export cut short by a full disk leaves the previous PDF whole
    // and leaves nothing else behind.
    void interruptedPdfExportKeepsThePreviousFile()
    {
#ifdef _WIN32
        QSKIP("Windows has no file size limit of a process to make the disk refuse a write");
#else
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("kept.pdf"));
        // The PDF action needs a calculation first; pdfSheetNeedsACalculation checks this.
        Calculate(*w_);
        asker_.answer = pdf;
        Trigger(*w_, "ActionSaveReportPdf");
        const QByteArray before = ReadAll(pdf);
        QVERIFY(before.startsWith("%PDF-"));

        w_->SetText(QStringLiteral("Edit_b"), QStringLiteral("99"));
        Calculate(*w_);
        {
            FileSizeLimit limit(64);
            QVERIFY(limit.Active());
            Trigger(*w_, "ActionSaveReportPdf");
        }
        bool oneBox = false;
        const QString message = TakeOneBoxText(*w_, &oneBox);
        QVERIFY2(oneBox, "one error box");
        QVERIFY2(message.startsWith(QStringLiteral("Отчет не сохранен в файл \"%1\"").arg(pdf)), qPrintable(message));
        // The earlier PDF must come back byte for byte, and it must be the only file in the
        // folder.
        QCOMPARE(ReadAll(pdf), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.pdf")});
#endif
    }

    // Saving where no file can be made keeps the estimate's file as it was.
    void saveIntoAMissingFolderFails()
    {
        // Saves a file first, so the window has an estimate file a failed Save as must keep.
        const QString first = Path(QStringLiteral("stays.tessarin"));
        asker_.answer = first;
        Trigger(*w_, "ActionSave");
        const QString nowhere = Path(QStringLiteral("no such folder/x.tessarin"));
        asker_.answer = nowhere;
        Trigger(*w_, "ActionSaveAs");
        bool oneBox = false;
        const QString message = TakeOneBoxText(*w_, &oneBox);
        QVERIFY2(oneBox, "one error box");
        QVERIFY2(message.startsWith(QStringLiteral("Расчет не сохранен в файл \"%1\"").arg(nowhere)),
                 qPrintable(message));
        // No file stood at the new path, so the message must not say that a previous file was
        // kept.
        QVERIFY(!message.contains(QStringLiteral("прежний файл")));
        QVERIFY(!QFileInfo::exists(nowhere));
        QCOMPARE(w_->Form().EstimateFile(), first);
    }

    // --- The report pane's menu and the report's export -----------------------

    void reportMenuOffersTheFileCommands()
    {
        // The menu is owned here and is destroyed when the test ends.
        const std::unique_ptr<QMenu> menu = w_->Form().CreateReportMenu();
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        const QStringList ours{QStringLiteral("Сохранить расчет"), QStringLiteral("Сохранить расчет как…"),
                               QStringLiteral("Открыть расчет…"), QStringLiteral("Сохранить отчет в PDF…"),
                               QStringLiteral("Сохранить отчет как текст…")};
        // The pane's own commands come first, and the five file commands must end the menu, in
        // this order.
        QVERIFY2(texts.size() > ours.size(), "the pane's own commands stay");
        QCOMPARE(texts.mid(texts.size() - ours.size()), ours);
        QCOMPARE(w_->Control<QAction>(QStringLiteral("ActionSave"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(w_->Control<QAction>(QStringLiteral("ActionSaveAs"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(w_->Control<QAction>(QStringLiteral("ActionOpen"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+O")));
    }

    // The text export is the command line's output; the PDF holds the same
    // text as the command line's PDF of the same estimate.
    void reportExport()
    {
        // Two gables of width 8 and a wall-thickness pick, so the report has lines beyond the
        // start-up ones.
        const QString estimate = Path(QStringLiteral("export.tessarin"));
        QVERIFY(WriteAll(estimate, EstimateJson(R"("CSpinEdit_FrontCount": "2", "Edit_FrontWidth": "8", )"
                                                R"("Edit_FrontLong": "2,5", "ComboBox_WallThickness": 2)")));
        w_->Form().OpenEstimate(estimate);
        Calculate(*w_);

        const QString text = Path(QStringLiteral("export.txt"));
        asker_.answer = text;
        Trigger(*w_, "ActionSaveReportText");
        // The suggested name is the estimate's base name with .txt, in the estimate's folder.
        QCOMPARE(asker_.requests.last().suggested, Path(QStringLiteral("export.txt")));
        const CliRun run = RunTessarin({QStringLiteral("--report"), estimate});
        QCOMPARE(run.exitCode, 0);
        // The text export must equal the command line's standard output byte for byte.
        QCOMPARE(ReadAll(text), run.out);
        QVERIFY(run.out.contains("Фронтоны: 2 шт\n"));

#ifdef _WIN32
        QSKIP("poppler's tools that read the PDFs back are Linux programs; the PDFs are checked on Linux");
#endif
        // A missing reader fails the test under CI and is skipped elsewhere.
        if (const QString tool = print_check::MissingTool({QStringLiteral("pdftotext"), QStringLiteral("pdfinfo")});
            !tool.isEmpty()) {
            if (print_check::UnderCi())
                QFAIL(qPrintable(tool + QStringLiteral(" is missing")));
            QSKIP(qPrintable(tool + QStringLiteral(" is missing")));
        }
        // The sheet shows the inputs of the shown report, not what the
        // controls hold later.
        w_->SetText(QStringLiteral("Edit_FrontWidth"), QStringLiteral("99"));
        const QString pdf = Path(QStringLiteral("window.pdf"));
        asker_.answer = pdf;
        Trigger(*w_, "ActionSaveReportPdf");
        const QString cliPdf = Path(QStringLiteral("cli.pdf"));
        const CliRun pdfRun = RunTessarin({QStringLiteral("--report"), estimate, QStringLiteral("--pdf"), cliPdf});
        QVERIFY2(pdfRun.exitCode == 0, qPrintable(Describe(pdfRun)));
        QCOMPARE(pdfRun.out, QByteArray());
        const auto windowText = print_check::PdfText(pdf);
        const auto cliText = print_check::PdfText(cliPdf);
        QVERIFY(windowText && cliText);
        // The window's PDF and the command line's PDF must read back to the same text.
        QCOMPARE(*cliText, *windowText);
        QString failure;
        const auto sheet = ReadSheet(pdf, &failure);
        QVERIFY2(sheet, qPrintable(failure));
        // The report's lines, empty ones aside, in the report's column.
        QStringList shown = QString::fromUtf8(run.out).split(u'\n');
        shown.removeAll(QString());
        // mid(1) drops the "Отчет" heading; the rest must be the report's non-empty lines.
        QCOMPARE(print_check::LinesOf(sheet->report).mid(1), shown);
        QVERIFY2(print_check::LinesOf(sheet->inputs).contains(QStringLiteral("Ширина фронтона: 8 м")),
                 qPrintable(*windowText));
        QCOMPARE(print_check::PdfInfo(pdf, QStringLiteral("Page size")),
                 print_check::PdfInfo(cliPdf, QStringLiteral("Page size")));
        // Both sheets use the same page size, and that size is A4.
        QVERIFY(print_check::PdfInfo(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    }

    // The PDF sheet waits for a calculation: none at start or after opening
    // a file (whose report is gone), one after Calculate.
    void pdfSheetNeedsACalculation()
    {
        // Disabled at start-up, since no calculation exists yet.
        const auto* pdf = w_->Control<QAction>(QStringLiteral("ActionSaveReportPdf"));
        QVERIFY(!pdf->isEnabled());
        Calculate(*w_);
        QVERIFY(pdf->isEnabled());
        QVERIFY(w_->Form().LastCalculation().has_value());
        const QString estimate = Path(QStringLiteral("sheet.tessarin"));
        QVERIFY(WriteAll(estimate, EstimateJson(R"("Edit_b": "10")")));
        w_->Form().OpenEstimate(estimate);
        // Opening a file discards the last calculation, and the action is disabled again.
        QVERIFY(!pdf->isEnabled());
        QVERIFY(!w_->Form().LastCalculation().has_value());
    }

    // The sheet read back: title, date and version, the inputs that took
    // part, the report's lines, and after a fault its message.
    void pdfSheet_data()
    {
        // The inputs written to the file, the lines expected in the sheet's inputs column, the
        // expected status, and the fault message the report column ends with.
        QTest::addColumn<QByteArray>("inputs");
        QTest::addColumn<QStringList>("shownInputs");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("fault");

        // The block section as the sheet shows it at start-up.
        const QStringList block{QStringLiteral("Блок"),
                                QStringLiteral("Размеры: 500*150*250 (перегородочный)"),
                                QStringLiteral("Длина: 500 мм"),
                                QStringLiteral("Ширина: 150 мм"),
                                QStringLiteral("Высота: 250 мм"),
                                QStringLiteral("Вес: 11.5 кг"),
                                QStringLiteral("Цена: 0 р"),
                                QStringLiteral("Толщина стен: 0,5 бл."),
                                QStringLiteral("Толщина раствора в кладке: 10 мм"),
                                QStringLiteral("Кладочная сетка: Через 5 рядов")};
        const QStringList sizes{QStringLiteral("Периметр ограждающих конструкций"),
                                QStringLiteral("Длина строения: 7 м"), QStringLiteral("Ширина строения: 8 м"),
                                QStringLiteral("Высота конструкции по углам: 3 м")};
        const QStringList noOpenings{QStringLiteral("Фронтоны"),       QStringLiteral("Количество фронтонов: 0 шт"),
                                     QStringLiteral("Оконные проемы"), QStringLiteral("Количество окон: 0 шт"),
                                     QStringLiteral("Дверные проемы"), QStringLiteral("Количество дверей: 0 шт")};
        QTest::newRow("start-up") << QByteArray() << sizes + block + noOpenings << 0 << QString();
        // Total areas replace the lengths and opening sizes. The gable count "два" is not a number
        // and shows as 0, and mesh item 0 replaces the last block line, so block.mid(0, 9) keeps
        // the nine lines before it.
        QTest::newRow("total areas, presets, a count that is not one")
            << QByteArray(R"("CheckBox_S": true, "Edit_S": "120,5", "CSpinEdit_FrontCount": "два", )"
                          R"("CSpinEdit_WindowCount": "3", "ComboBox_Window": 4, "Edit_WindowWidth": "1.3", )"
                          R"("Edit_WindowHeight": "2.2", "CSpinEdit_DoorCount": "2", "CheckBox_DoorS": true, )"
                          R"("Edit_DoorS": "3.5", "ComboBox_Masonrymesh": 0)")
            << QStringList{QStringLiteral("Периметр ограждающих конструкций"),
                           QStringLiteral("Ввести общую площадь: 120,5 м2")} +
                   block.mid(0, 9) +
                   QStringList{QStringLiteral("Кладочная сетка: Каждый ряд"),
                               QStringLiteral("Фронтоны"),
                               QStringLiteral("Количество фронтонов: 0 шт"),
                               QStringLiteral("Оконные проемы"),
                               QStringLiteral("Количество окон: 3 шт"),
                               QStringLiteral("Размеры: 1,30 х 2,20 м Двустворчатые"),
                               QStringLiteral("Ширина окна: 1.3 м"),
                               QStringLiteral("Высота окна: 2.2 м"),
                               QStringLiteral("Дверные проемы"),
                               QStringLiteral("Количество дверей: 2 шт"),
                               QStringLiteral("Ввести общую площадь: 3.5 м2")}
            << 0 << QString();
        // The fifth block line, at index 4, is the height, shown here as the 0 that causes the
        // fault.
        QStringList faultBlock = block;
        faultBlock[4] = QStringLiteral("Высота: 0 мм");
        QTest::newRow("a fault") << QByteArray(R"("Edit_BrickHeight": "0")") << sizes + faultBlock + noOpenings << 3
                                 << QStringLiteral("Floating point division by zero");
    }
    void pdfSheet()
    {
        // Builds a sheet with the command line and reads it back: one page, title, margins,
        // header, columns, and the drawing.
        QFETCH(QByteArray, inputs);
        QFETCH(QStringList, shownInputs);
        QFETCH(int, exitCode);
        QFETCH(QString, fault);
#ifdef _WIN32
        QSKIP("poppler's tools that read the PDFs back are Linux programs; the PDFs are checked on Linux");
#endif
        if (const QString tool = print_check::MissingTool({QStringLiteral("pdftotext")}); !tool.isEmpty()) {
            if (print_check::UnderCi())
                QFAIL(qPrintable(tool + QStringLiteral(" is missing")));
            QSKIP(qPrintable(tool + QStringLiteral(" is missing")));
        }
        const QString estimate = Path(QStringLiteral("sheet.tessarin"));
        QVERIFY(WriteAll(estimate, EstimateJson(inputs)));
        // A run without --pdf gives the report lines that the sheet's report column must hold.
        const CliRun report = RunTessarin({QStringLiteral("--report"), estimate});
        QCOMPARE(report.exitCode, exitCode);
        const QString pdf = Path(QStringLiteral("sheet.pdf"));
        // Noon on 1 February 2026, UTC: the same day in every time zone.
        qputenv("SOURCE_DATE_EPOCH", "1769947200");
        const CliRun run = RunTessarin({QStringLiteral("--report"), estimate, QStringLiteral("--pdf"), pdf});
        qunsetenv("SOURCE_DATE_EPOCH");
        QCOMPARE(run.exitCode, exitCode);
        QString failure;
        const auto sheet = ReadSheet(pdf, &failure);
        QVERIFY2(sheet, qPrintable(failure));
        const auto& pages = sheet->pages;
        const auto& words = sheet->words;
        // An ordinary house on one A4 page.
        QCOMPARE(pages.size(), 1);
        QCOMPARE(print_check::PdfInfo(pdf, QStringLiteral("Title")),
                 QStringLiteral("Расчет стен из арболитовых блоков"));
        const auto& drawingHeading = sheet->drawingHeading;
        // The drawing heading appears only when there was no fault.
        QCOMPARE(drawingHeading.has_value(), fault.isEmpty()); // no drawing after a fault
        // Every word within the page's margins of at least 10 mm.
        for (const print_check::Word& word : words)
            QVERIFY2(word.xMin >= 28 && word.xMax <= pages[0].width - 28 && word.yMin >= 28 &&
                         word.yMax <= pages[0].height - 28,
                     qPrintable(word.text));
        // Title, then the date with the version, then the site address, in this order.
        QCOMPARE(print_check::LinesOf(sheet->header),
                 (QStringList{QStringLiteral("Расчет стен из арболитовых блоков"),
                              QStringLiteral("Дата: 01.02.2026. Tessarin, версия %1")
                                  .arg(QString::fromStdString(tessarin::VersionText())),
                              QString::fromLatin1(tessarin::kSiteAddress)}));
        QCOMPARE(print_check::LinesOf(sheet->inputs), QStringList{QStringLiteral("Исходные данные")} + shownInputs);
        QStringList reportLines{QStringLiteral("Отчет")};
        // The report column holds the report's non-empty lines and, after a fault, its message.
        for (const QString& line : QString::fromUtf8(report.out).split(u'\n')) {
            if (!line.isEmpty())
                reportLines << line;
        }
        if (!fault.isEmpty())
            reportLines << fault;
        QCOMPARE(print_check::LinesOf(sheet->report), reportLines);
        const auto first = [&sheet](const QString& text) { return sheet->First(text); };

        // The title is clearly the largest text: at least twice the body's.
        const auto title = first(QStringLiteral("Расчет"));
        const auto body = first(QStringLiteral("Блок"));
        QVERIFY(title && body);
        QVERIFY2(
            title->yMax - title->yMin >= 2 * (body->yMax - body->yMin),
            qPrintable(
                QStringLiteral("title %1 pt, body %2 pt").arg(title->yMax - title->yMin).arg(body->yMax - body->yMin)));

        // Where the drawing stands, the rendered page is not blank.
        if (drawingHeading) {
            // At 72 dpi one pixel is one PDF point, so word coordinates index the image directly.
            const QImage page = print_check::RenderedPage(pdf, 1, 72);
            QVERIFY(!page.isNull());
            // A strip 30 points tall, 4 points below the drawing heading, starting at the first
            // word's left edge and half a page wide.
            const QRect field(static_cast<int>(words.first().xMin), static_cast<int>(drawingHeading->yMax + 4),
                              static_cast<int>(pages[0].width / 2), 30);
            int inked = 0;
            for (int y = field.top(); y <= field.bottom(); ++y) {
                for (int x = field.left(); x <= field.right(); ++x)
                    inked += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
            }
            // More than one pixel in fifty must be darker than grey level 200. On A4, 297 × 30
            // pixels need more than 178 of them.
            QVERIFY2(inked > field.width() * field.height() / 50, qPrintable(QString::number(inked)));
        }
    }

    // A sheet that does not fit on a page breaks between lines, with the
    // title and the page's number on every page, and nothing lost.
    void pdfSheetBreaksBetweenLines()
    {
#ifdef _WIN32
        QSKIP("poppler's tools that read the PDFs back are Linux programs; the PDFs are checked on Linux");
#endif
        if (const QString tool = print_check::MissingTool({QStringLiteral("pdftotext"), QStringLiteral("pdfinfo")});
            !tool.isEmpty())
            PRINT_CHECK_UNAVAILABLE(tool + QStringLiteral(" is missing"));
        // "1234567890 " repeated 60 times, trimmed, gives 659 characters. Five such texts push the
        // sheet onto two pages.
        const QString longText = QStringLiteral("1234567890 ").repeated(60).trimmed();
        const QString estimate = Path(QStringLiteral("long.tessarin"));
        QVERIFY(
            WriteAll(estimate, EstimateJson(QStringLiteral(R"("Edit_b": "12 %1", "Edit_a": "9 %1", "Edit_h": "3 %1",)"
                                                           R"("Edit_BrickPrice": "95 %1", "Edit_BrickWeight": "22 %1")")
                                                .arg(longText)
                                                .toUtf8())));
        const QString pdf = Path(QStringLiteral("long.pdf"));
        const CliRun run = RunTessarin({QStringLiteral("--report"), estimate, QStringLiteral("--pdf"), pdf});
        QCOMPARE(run.exitCode, 0);
        QString failure;
        const auto read = print_check::PdfWords(pdf, &failure);
        QVERIFY2(read, qPrintable(failure));
        const auto& [pages, words] = *read;
        QCOMPARE(pages.size(), 2);
        QStringList all;
        // Each page starts with the title and carries its own "Страница N из 2".
        for (int page = 1; page <= 2; ++page) {
            QList<print_check::Word> onPage;
            for (const print_check::Word& word : words) {
                if (word.page == page)
                    onPage << word;
            }
            const QStringList lines = print_check::LinesOf(onPage);
            QCOMPARE(lines.first(), QStringLiteral("Расчет стен из арболитовых блоков"));
            QVERIFY2(lines.contains(QStringLiteral("Страница %1 из 2").arg(page)), qPrintable(lines.join(u'\n')));
            for (const print_check::Word& word : onPage)
                QVERIFY2(word.yMax <= pages[0].height - 20, qPrintable(word.text));
            all += lines;
        }
        // Every line of the report is there, whole.
        for (const QString& line :
             QString::fromUtf8(RunTessarin({QStringLiteral("--report"), estimate}).out).split(u'\n')) {
            if (!line.isEmpty())
                QVERIFY2(all.contains(line), qPrintable(line));
        }
    }

    // An empty pane saves as an empty text file.
    void emptyReportSavesAsEmptyText()
    {
        // The file holds "old" first, so an export that left it untouched would fail the check.
        const QString text = Path(QStringLiteral("empty.txt"));
        QVERIFY(WriteAll(text, "old"));
        asker_.answer = text;
        Trigger(*w_, "ActionSaveReportText");
        QCOMPARE(ReadAll(text), QByteArray());
    }
};

// A full application object, since the tests build windows.
QTEST_MAIN(TestEstimateWindow)
#include "test_estimate_window.moc"
