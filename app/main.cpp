// Start-up: the application, its one window and the event loop.
#include <QApplication>

#include "DesignFont.h"
#include "Unit_calc_block.h"
#include "error_report.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Ties the window to its desktop entry (its name and icon in a dock).
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARIN_APP_ID));
    try {
        EnsureDesignFont();
        TFormCalc FormCalc;
        FormCalc.show();
        QApplication::exec();
    } catch (const tessarin::Exception& error) {
        StandardErrorReport(nullptr, QString::fromStdString(error.message()));
    } catch (...) {
        // Any other error is reported as an error without a message.
        StandardErrorReport(nullptr, QString());
    }
    return 0;
}
