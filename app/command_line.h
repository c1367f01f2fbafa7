#pragma once
// The command line: what the program is asked to do, decided before any
// application object exists, since the report needs no display.

#include <QString>
#include <QStringList>

namespace tessarin {

struct CommandLine {
    enum class Mode {
        Window,   // the window, with an estimate file open if one is named
        Report,   // an estimate's report on standard output, or as a PDF file
        Help,
        Version,
        Error,    // a usage error: message holds it
    };
    Mode mode = Mode::Window;
    QString estimateFile;  // Window: the file to open; Report: the file or "-"
    QString pdfFile;       // Report: where the PDF goes, if asked
    QString message;
    // Whether a command-line option (--report, --pdf, --help, --version) was
    // given: a usage error without one may be an option of Qt's own that the
    // window's application object takes.
    bool commandLineOption = false;
};

// Exit statuses of the command-line modes.
inline constexpr int kExitUsage = 1;
inline constexpr int kExitBadFile = 2;
inline constexpr int kExitFault = 3;

// arguments[0] is the program. Options that only Qt knows (such as
// -platform or -style) are left to the window's application object: the
// window mode is checked again once that has taken its own.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text of --help. Needs the application object.
QString CommandLineHelp();

} // namespace tessarin
