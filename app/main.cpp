// Start-up: the command line decides between the window and the report
// without a window; the window mode is the application, its one window and
// the event loop.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include "Unit_calc_block.h"
#include "application_setup.h"
#include "command_line.h"
#include "error_report.h"
#include "qt_texts.h"
#include "report_command.h"
#include "standard_streams.h"
#include "version_text.h"

using tessarin::CommandLine;

namespace {

void Print(tessarin::StandardStream stream, const QString& text) { tessarin::WriteStandard(stream, text.toUtf8()); }

// Standard error of the report belongs to the report's own messages: Qt's
// notes about its environment (a missing runtime folder, say) are dropped,
// and only its errors are passed on.
void ReportModeMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Print(tessarin::StandardStream::Error, message + u'\n');
}

int UsageError(const QString& message)
{
    Print(tessarin::StandardStream::Error, message + u'\n');
    return tessarin::kExitUsage;
}

int RunWindow(int argc, char* argv[], const CommandLine& commandLine)
{
    QApplication application(argc, argv);
    // Ties the window to its desktop entry (its name and icon in a dock).
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARIN_APP_ID));
    try {
        tessarin::SetUpApplication(application);
        TFormCalc FormCalc;
        tessarin::ShowWindow(FormCalc, commandLine.estimateFile);
        QApplication::exec();
    } catch (const tessarin::Exception& error) {
        tessarin::StandardErrorReport(nullptr, QString::fromStdString(error.message()));
    } catch (...) {
        // Any other error is reported as an error without a message.
        tessarin::StandardErrorReport(nullptr, QString());
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine commandLine = tessarin::ParseCommandLine(tessarin::ProgramArguments(argc, argv));
    // Every mode but the window speaks through the standard streams.
    if (commandLine.mode != CommandLine::Mode::Window)
        tessarin::UseStandardStreams();
    switch (commandLine.mode) {
    case CommandLine::Mode::Window:
        return RunWindow(argc, argv, commandLine);
    case CommandLine::Mode::Error:
        return UsageError(commandLine.message);
    case CommandLine::Mode::Help: {
        QCoreApplication application(argc, argv);
        tessarin::InstallRussianQtTexts(application);
        Print(tessarin::StandardStream::Output, tessarin::CommandLineHelp());
        return 0;
    }
    case CommandLine::Mode::Version:
        Print(tessarin::StandardStream::Output, QString::fromLocal8Bit(tessarin::VersionText()) + u'\n');
        return 0;
    case CommandLine::Mode::Report:
        qInstallMessageHandler(ReportModeMessages);
        if (commandLine.pdfFile.isEmpty()) {
            // No display is needed: no platform plugin is loaded.
            QCoreApplication application(argc, argv);
            tessarin::InstallRussianQtTexts(application);
            return tessarin::RunReport(commandLine.estimateFile, commandLine.pdfFile);
        }
        {
            // Laying out the PDF needs fonts, not a display. Windows' own
            // platform, which the program ships, has the system's fonts and
            // opens no window; elsewhere the offscreen one needs no display.
#ifndef _WIN32
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
            QGuiApplication application(argc, argv);
            tessarin::InstallRussianQtTexts(application);
            return tessarin::RunReport(commandLine.estimateFile, commandLine.pdfFile);
        }
    }
    return 0;
}
