#pragma once
// The calculator's one window. It keeps no state of its own: every handler
// reads what it needs from the controls when it runs.
//
// Where its parts live (each file calls only into the ones above it):
//   control_values.cpp       the controls of the inputs, read and written as
//                            values through the table of inputs
//   input_handlers.cpp       the input groups: enabling, collapsing, presets
//   calc_handler.cpp         Calculate: the inputs read, the report shown
//   print_link_handlers.cpp  Print and the site link
//   file_handlers.cpp        estimate files (opened, saved, dropped) and
//                            the report's export
//   Unit_calc_block.cpp      construction: the controls made, the handlers
//                            bound, the creation handler; Enter
// What the application as a whole needs (the font, hint timing) is set where
// the application is made (application_setup.h).

#include <QMenu>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "file_dialogs.h"
#include "last_calculation.h"
#include "ui_Unit_calc_block.h"
#include "window_inputs.h"

class TFormCalc : public QWidget, private Ui::TFormCalc {
    Q_OBJECT

public:
    explicit TFormCalc(QWidget* parent = nullptr);
    ~TFormCalc() override;

    // Handlers, named after the control and the event; the sender is ignored.
    // Unit_calc_block.cpp
    void FormCreate(QObject* Sender);
    // input_handlers.cpp
    void CheckBox_SClick(QObject* Sender);
    void CheckBox_FrontSClick(QObject* Sender);
    void CheckBox_WindowSClick(QObject* Sender);
    void CheckBox_DoorSClick(QObject* Sender);
    void CSpinEdit_FrontCountChange(QObject* Sender);
    void CSpinEdit_WindowCountChange(QObject* Sender);
    void CSpinEdit_DoorCountChange(QObject* Sender);
    void ComboBox_WindowChange(QObject* Sender);
    void ComboBox_DoorChange(QObject* Sender);
    void ComboBox_BrickChange(QObject* Sender);
    void ComboBox_WallThicknessChange(QObject* Sender);
    // calc_handler.cpp
    void ButtonCalcClick(QObject* Sender);
    // print_link_handlers.cpp
    void ButtonPrintClick(QObject* Sender);
    void LabelSiteClick(QObject* Sender);
    // file_handlers.cpp: the window's actions (with their shortcuts) and the
    // report pane's context menu.
    void ActionSaveExecute(QObject* Sender);
    void ActionSaveAsExecute(QObject* Sender);
    void ActionOpenExecute(QObject* Sender);
    void ActionSaveReportPdfExecute(QObject* Sender);
    void ActionSaveReportTextExecute(QObject* Sender);

    // control_values.cpp: the inputs as they stand.
    tessarin::WindowInputs Inputs() const;
    // input_handlers.cpp: a whole set of inputs put in place, the groups
    // brought into the states those values give.
    void ApplyInputs(const tessarin::WindowInputs& inputs);

    // file_handlers.cpp
    // Opens an estimate file: the whole file or, on an error, nothing.
    void OpenEstimate(const QString& path);
    // The report pane's context menu: the pane's own commands, then ours.
    std::unique_ptr<QMenu> CreateReportMenu();
    // Where the file commands get their file names from.
    void SetFileNameAsker(tessarin::AskFileName ask) { askFileName_ = std::move(ask); }
    // The estimate file that Save writes to; empty until one is saved or opened.
    const QString& EstimateFile() const { return estimateFile_; }
    // What the report pane shows and the inputs it was computed from; none
    // before the first Calculate and after opening a file.
    const std::optional<tessarin::LastCalculation>& LastCalculation() const { return lastCalculation_; }

protected:
    // Unit_calc_block.cpp
    void keyPressEvent(QKeyEvent* event) override;
    // file_handlers.cpp: an estimate file dropped anywhere on the window,
    // its edits included, opens as Ctrl+O opens it; nothing else dropped
    // changes anything.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Unit_calc_block.cpp
    void SetRunTimeHints();
    void ConnectHandlers();
    void CreateFileActions();
    template <class Sender, class Signal>
    void Bind(Sender* sender, Signal signal, void (TFormCalc::*handler)(QObject*));

    // control_values.cpp
    void FindInputControls();
    QWidget* Control(tessarin::Input input) const;
    void WriteControls(const tessarin::WindowInputs& inputs);
    void WriteText(tessarin::Input input, const char* text);

    // input_handlers.cpp
    void ShowEnabledStates(tessarin::Group group);
    void CountChange(tessarin::Group group);
    void WritePreset(tessarin::Input list);
    void FillBlockList();
    void RealignLeftPane();
    void RunInputHandlers(bool copyBlockPreset);

    // calc_handler.cpp
    void NormaliseCounts();
    // The one place where the pane's text and the record of it are set.
    void ShowReport(std::optional<tessarin::LastCalculation> calculation);

    // file_handlers.cpp
    void SaveEstimateAs();
    void AcceptEstimateDrops();
    // Accepts a drag that carries an estimate file and opens it on the drop;
    // ignores any other.
    void HandleFileDrag(QDropEvent& event);
    QString AskFor(tessarin::FileNameRequest::Purpose purpose, const QString& caption, const QString& filter,
                   const QString& suffix, const QString& suggested);
    QString ReportFileSuggestion(const QString& suffix) const;

    // What the window keeps besides its controls: each input's control, the
    // file of the estimate being worked on, the calculation the pane shows,
    // and how it asks for file names.
    std::array<QWidget*, tessarin::kInputCount> controls_{};
    QString estimateFile_;
    std::optional<tessarin::LastCalculation> lastCalculation_;
    tessarin::AskFileName askFileName_ = tessarin::AskWithFileDialog;
};
