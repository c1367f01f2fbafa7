// Estimate files and the report's export: the window asks for file names
// and applies what the estimate file module returns.
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>

#include <stdexcept>

#include "Unit_calc_block.h"
#include "error_report.h"
#include "estimate_drop.h"
#include "estimate_file.h"
#include "estimate_sheet.h"
#include "report_text.h"

namespace {

const QString kEstimateFilter = QStringLiteral("Расчет Tessarin (*.tessarin)");
const QString kEstimateSuffix = QStringLiteral("tessarin");

QAction* FindAction(const QWidget& form, const char* name)
{
    auto* action = form.findChild<QAction*>(QLatin1String(name));
    if (action == nullptr)
        throw std::logic_error(std::string("the window has no action ") + name);
    return action;
}

} // namespace

void TFormCalc::OpenEstimate(const QString& path)
{
    const tessarin::WindowInputs inputs = tessarin::ReadEstimateFile(path);
    ApplyInputs(inputs);
    // No report of other inputs stays beside these.
    ShowReport(std::nullopt);
    estimateFile_ = path;
}

QString TFormCalc::AskFor(tessarin::FileNameRequest::Purpose purpose, const QString& caption, const QString& filter,
                          const QString& suffix, const QString& suggested)
{
    return askFileName_(this, {purpose, caption, filter, suffix, suggested});
}

namespace {

// Where the dialogs start before a file was opened or saved: the user's
// Documents folder, as Windows programs start there, where it exists; else
// the home folder.
QDir StartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return QDir(documents);
    return QDir::home();
}

} // namespace

// Beside the estimate file and named after it, or in the start folder.
QString TFormCalc::ReportFileSuggestion(const QString& suffix) const
{
    if (estimateFile_.isEmpty())
        return StartFolder().filePath(QStringLiteral("Расчет.") + suffix);
    const QFileInfo estimate(estimateFile_);
    return estimate.dir().filePath(estimate.completeBaseName() + u'.' + suffix);
}

void TFormCalc::ActionOpenExecute(QObject*)
{
    const QString suggested = estimateFile_.isEmpty() ? StartFolder().path() : QFileInfo(estimateFile_).path();
    const QString path = AskFor(tessarin::FileNameRequest::Purpose::Open, QStringLiteral("Открыть расчет"),
                                kEstimateFilter, QString(), suggested);
    if (!path.isEmpty())
        OpenEstimate(path);
}

void TFormCalc::ActionSaveExecute(QObject*)
{
    if (estimateFile_.isEmpty())
        SaveEstimateAs();
    else
        tessarin::SaveEstimateFile(estimateFile_, Inputs());
}

void TFormCalc::ActionSaveAsExecute(QObject*) { SaveEstimateAs(); }

void TFormCalc::SaveEstimateAs()
{
    const QString suggested =
        estimateFile_.isEmpty() ? StartFolder().filePath(QStringLiteral("Расчет.tessarin")) : estimateFile_;
    const QString path = AskFor(tessarin::FileNameRequest::Purpose::Save, QStringLiteral("Сохранить расчет"),
                                kEstimateFilter, kEstimateSuffix, suggested);
    if (path.isEmpty())
        return;
    tessarin::SaveEstimateFile(path, Inputs());
    estimateFile_ = path;
}

void TFormCalc::ActionSaveReportPdfExecute(QObject*)
{
    const QString path =
        AskFor(tessarin::FileNameRequest::Purpose::Save, QStringLiteral("Сохранить отчет в PDF"),
               QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"), ReportFileSuggestion(QStringLiteral("pdf")));
    if (path.isEmpty() || !lastCalculation_)
        return;
    tessarin::SaveEstimateSheet(*lastCalculation_, path);
}

void TFormCalc::ActionSaveReportTextExecute(QObject*)
{
    const QString path =
        AskFor(tessarin::FileNameRequest::Purpose::Save, QStringLiteral("Сохранить отчет как текст"),
               QStringLiteral("Текст (*.txt)"), QStringLiteral("txt"), ReportFileSuggestion(QStringLiteral("txt")));
    if (path.isEmpty())
        return;
    // The lines the pane shows; with no calculation, no line at all.
    const QStringList lines = lastCalculation_ ? tessarin::ReportLines(lastCalculation_->lines) : QStringList();
    tessarin::SaveFileAtomically(path, tessarin::ReportText(lines), QStringLiteral("Отчет"));
}

// The edits take dropped text themselves, a file's address included: they
// are watched so that a dragged file is the window's alone. A text dragged
// from one edit to another stays theirs.
void TFormCalc::AcceptEstimateDrops()
{
    setAcceptDrops(true);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    RichEdit->viewport()->installEventFilter(this);
}

bool TFormCalc::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        if (!drop.mimeData()->hasUrls())
            break;
        HandleFileDrag(drop);
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormCalc::dragEnterEvent(QDragEnterEvent* event) { HandleFileDrag(*event); }
void TFormCalc::dragMoveEvent(QDragMoveEvent* event) { HandleFileDrag(*event); }
void TFormCalc::dropEvent(QDropEvent* event) { HandleFileDrag(*event); }

void TFormCalc::HandleFileDrag(QDropEvent& event)
{
    const QString path = tessarin::DroppedEstimate(*event.mimeData());
    if (path.isEmpty()) {
        event.ignore();
        return;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    if (event.type() == QEvent::Drop)
        tessarin::RunGuarded(this, [&] { OpenEstimate(path); });
}

std::unique_ptr<QMenu> TFormCalc::CreateReportMenu()
{
    std::unique_ptr<QMenu> menu(RichEdit->createStandardContextMenu());
    menu->addSeparator();
    for (const char* name : {"ActionSave", "ActionSaveAs", "ActionOpen"})
        menu->addAction(FindAction(*this, name));
    menu->addSeparator();
    for (const char* name : {"ActionSaveReportPdf", "ActionSaveReportText"})
        menu->addAction(FindAction(*this, name));
    return menu;
}
