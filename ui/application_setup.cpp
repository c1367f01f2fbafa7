/*
 * Sets up the application once, then places and shows the window before any estimate named on the
 * command line is opened.
 */
#include "application_setup.h"

#include <QApplication>

#include "Unit_calc_block.h"
#include "accessible_controls.h"
#include "design_font.h"
#include "error_report.h"
#include "hint_timing.h"
#include "qt_texts.h"
#include "window_placement.h"

namespace tessarin {

void SetUpApplication(QApplication& application)
{
    InstallRussianQtTexts(application);
    EnsureDesignFont();
    InstallAccessibleControls();
    HintTiming::Apply(application, 250, 5000);
}

void ShowWindow(TFormCalc& form, const QString& estimateFile)
{
    PlaceOnScreen(form);
    form.show();
    // Guarded, so a file that fails to open shows its error box and the window stays shown.
    if (!estimateFile.isEmpty())
        RunGuarded(&form, [&] { form.OpenEstimate(estimateFile); });
}

} // namespace tessarin
