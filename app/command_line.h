#pragma once
// The command line: what the program is asked to do, decided before any
// application object exists, since the report needs no display.

#include <QString>
#include <QStringList>

namespace tessarin {

struct CommandLine {
    enum class Mode {
        Window, // the window, with an estimate file open if one is named
        Report, // an estimate's report on standard output, or as a PDF file
        Help,
        Version,
        Error, // a usage error: message holds it
    };
    Mode mode = Mode::Window;
    QString estimateFile; // Window: the file to open; Report: the file or "-"
    QString pdfFile;      // Report: where the PDF goes, if asked
    QString message;
};

// Exit statuses of the command-line modes.
inline constexpr int kExitUsage = 1;
inline constexpr int kExitBadFile = 2;
inline constexpr int kExitFault = 3;

// arguments[0] is the program. Qt's own application options (such as
// -platform or -style, with their values) are left to the application
// object; any other option, or an option without its value, is a usage
// error, found before any application object exists.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text of --help. Needs the application object.
QString CommandLineHelp();

} // namespace tessarin
