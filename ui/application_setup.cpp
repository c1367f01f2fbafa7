#include "application_setup.h"

#include <QApplication>

#include "accessible_controls.h"
#include "design_font.h"
#include "hint_timing.h"
#include "qt_texts.h"

namespace tessarin {

void SetUpApplication(QApplication& application)
{
    InstallRussianQtTexts(application);
    EnsureDesignFont();
    InstallAccessibleControls();
    HintTiming::Apply(application, 250, 5000);
}

} // namespace tessarin
