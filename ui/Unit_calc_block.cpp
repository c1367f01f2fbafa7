#include "Unit_calc_block.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include <utility>

#include "design_font.h"
#include "error_report.h"
#include "site_link.h"
#include "version_text.h"

namespace {

// The design's generated code builds each scroll area's contents without a
// parent, so they and their controls start with the application's font and
// take the window's only when they are put in place: every control would
// be measured twice and every drop-down list build its popup at once. While
// the controls are made, the window's font is the application's.
class ApplicationFontWhileMaking {
public:
    explicit ApplicationFontWhileMaking(const QFont& font) : saved_(QApplication::font())
    {
        QApplication::setFont(font);
    }
    ~ApplicationFontWhileMaking() { QApplication::setFont(saved_); }
    ApplicationFontWhileMaking(const ApplicationFontWhileMaking&) = delete;
    ApplicationFontWhileMaking& operator=(const ApplicationFontWhileMaking&) = delete;

private:
    QFont saved_;
};

} // namespace

TFormCalc::TFormCalc(QWidget* parent) : QWidget(parent)
{
    setFont(tessarin::DesignFont(11));
    {
        const ApplicationFontWhileMaking designFont(font());
        setupUi(this);
    }
    FindInputControls();
    // A total-area edit stands beside its check box, not beside a label:
    // screen readers name it by the check box's text.
    for (const tessarin::InputGroup& group : tessarin::kInputGroups) {
        if (const auto total = tessarin::Member(group.id, tessarin::Role::Total))
            Control(*total)->setAccessibleName(
                static_cast<QCheckBox*>(Control(*tessarin::Member(group.id, tessarin::Role::TotalCheck)))->text());
    }
    move(549, 309);
    RichEdit->setFont(tessarin::DesignFont(16));
    ButtonCalc->setFont(font());
    // A focused Print button takes Enter itself, as a focused button does.
    ButtonPrint->setAutoDefault(true);
    tessarin::ShowSiteLabel(*LabelSite);
    FillBlockList();
    ConnectHandlers();
    CreateFileActions();
    AcceptEstimateDrops();
    tessarin::RunGuarded(this, [this] { FormCreate(this); });
}

// Closing the window moves the focus out of a count field, which may rewrite
// its text and raise its change event; no handler may run on a window that
// is being destroyed.
TFormCalc::~TFormCalc()
{
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

template <class Sender, class Signal>
void TFormCalc::Bind(Sender* sender, Signal signal, void (TFormCalc::*handler)(QObject*))
{
    connect(sender, signal, this,
            [this, sender, handler] { tessarin::RunGuarded(this, [&] { (this->*handler)(sender); }); });
}

void TFormCalc::ConnectHandlers()
{
    Bind(ButtonCalc, &QPushButton::clicked, &TFormCalc::ButtonCalcClick);
    Bind(ButtonPrint, &QPushButton::clicked, &TFormCalc::ButtonPrintClick);
    Bind(LabelSite, &TLinkLabel::Click, &TFormCalc::LabelSiteClick);
    Bind(CheckBox_S, &QCheckBox::toggled, &TFormCalc::CheckBox_SClick);
    Bind(CheckBox_FrontS, &QCheckBox::toggled, &TFormCalc::CheckBox_FrontSClick);
    Bind(CheckBox_WindowS, &QCheckBox::toggled, &TFormCalc::CheckBox_WindowSClick);
    Bind(CheckBox_DoorS, &QCheckBox::toggled, &TFormCalc::CheckBox_DoorSClick);
    Bind(CSpinEdit_FrontCount, &TCSpinEdit::Change, &TFormCalc::CSpinEdit_FrontCountChange);
    Bind(CSpinEdit_WindowCount, &TCSpinEdit::Change, &TFormCalc::CSpinEdit_WindowCountChange);
    Bind(CSpinEdit_DoorCount, &TCSpinEdit::Change, &TFormCalc::CSpinEdit_DoorCountChange);
    // A pick by the user, never a selection made by the program.
    Bind(ComboBox_Window, &QComboBox::activated, &TFormCalc::ComboBox_WindowChange);
    Bind(ComboBox_Door, &QComboBox::activated, &TFormCalc::ComboBox_DoorChange);
    Bind(ComboBox_Brick, &QComboBox::activated, &TFormCalc::ComboBox_BrickChange);
    Bind(ComboBox_WallThickness, &QComboBox::activated, &TFormCalc::ComboBox_WallThicknessChange);
}

// The file commands have no buttons: they are the window's actions, found
// by their shortcuts and in the report pane's context menu.
void TFormCalc::CreateFileActions()
{
    struct ActionSpec {
        const char* name;
        const char* text;
        QKeySequence shortcut;
        void (TFormCalc::*handler)(QObject*);
    };
    const ActionSpec actions[] = {
        {"ActionSave", "Сохранить расчет", QKeySequence(Qt::CTRL | Qt::Key_S), &TFormCalc::ActionSaveExecute},
        {"ActionSaveAs", "Сохранить расчет как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         &TFormCalc::ActionSaveAsExecute},
        {"ActionOpen", "Открыть расчет…", QKeySequence(Qt::CTRL | Qt::Key_O), &TFormCalc::ActionOpenExecute},
        {"ActionSaveReportPdf", "Сохранить отчет в PDF…", QKeySequence(), &TFormCalc::ActionSaveReportPdfExecute},
        {"ActionSaveReportText", "Сохранить отчет как текст…", QKeySequence(), &TFormCalc::ActionSaveReportTextExecute},
    };
    for (const ActionSpec& entry : actions) {
        auto* action = new QAction(QString::fromUtf8(entry.text), this);
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcut(entry.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        Bind(action, &QAction::triggered, entry.handler);
    }
    // No calculation yet: an empty pane, no PDF sheet.
    ShowReport(std::nullopt);

    RichEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        tessarin::RunGuarded(this, [&] { CreateReportMenu()->exec(RichEdit->viewport()->mapToGlobal(position)); });
    });
}

void TFormCalc::FormCreate(QObject*)
{
    // The hint timing is the application's (application_setup.h).
    SetRunTimeHints();

    RunInputHandlers(true);

    setWindowTitle(windowTitle() + QStringLiteral(". Версия ") + QString::fromLocal8Bit(tessarin::VersionText()));
}

void TFormCalc::SetRunTimeHints()
{
    for (const tessarin::InputSpec& input : tessarin::kWindowInputs) {
        if (*input.hint != '\0')
            Control(input.id)->setToolTip(QString::fromUtf8(input.hint));
    }
}

// Enter in an input of the left pane presses the default button. The report
// pane is no input: a read-only text takes Enter and does nothing with it.
void TFormCalc::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QWidget* focus = QApplication::focusWidget();
        const bool inReport = focus != nullptr && (focus == ScrollBox2 || ScrollBox2->isAncestorOf(focus));
        if (!inReport && ButtonCalc->isEnabled())
            ButtonCalc->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
