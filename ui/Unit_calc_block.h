#pragma once
// The calculator's one window. It keeps no state of its own: every handler
// reads what it needs from the controls when it runs.

#include <QWidget>

#include "calculation.h"
#include "ui_Unit_calc_block.h"

class TFormCalc : public QWidget, private Ui::TFormCalc {
    Q_OBJECT

public:
    explicit TFormCalc(QWidget* parent = nullptr);
    ~TFormCalc() override;

    // Handlers, named after the control and the event; the sender is ignored.
    void FormCreate(QObject* Sender);
    void ButtonCalcClick(QObject* Sender);
    void ButtonPrintClick(QObject* Sender);
    void LabelSiteClick(QObject* Sender);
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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The controls of one opening group, gathered when a handler runs.
    struct OpeningGroup {
        QGroupBox* box;
        int expandedHeight;
        TCSpinEdit* count;
        std::vector<QWidget*> sizeInputs;  // preset list and size edits, in handler order
        QCheckBox* totalCheck;
        QLineEdit* total;
    };
    OpeningGroup FrontGroup() const;
    OpeningGroup WindowGroup() const;
    OpeningGroup DoorGroup() const;
    void CountChange(const OpeningGroup& group);
    static void TotalAreaClick(const OpeningGroup& group);

    void FillBlockList();
    void SetRunTimeHints();
    void ConnectHandlers();
    template <class Sender, class Signal>
    void Bind(Sender* sender, Signal signal, void (TFormCalc::*handler)(QObject*));
    void RealignLeftPane();

    tessarin::CalcInputs GatherInputs();
    void ShowReport(const std::vector<std::string>& lines);
};
