#pragma once
// The program's arguments and its standard streams, the way each system
// gives them.

#include <QByteArray>
#include <QStringList>

namespace tessarin {

// The arguments as typed: on Windows from the UTF-16 command line (argv
// holds them in the ANSI code page, which loses a path's other letters).
QStringList ProgramArguments(int argc, char* argv[]);

// Readies the standard streams for a mode without a window. On Windows they
// take bytes as given (no CR LF), and a program built for the GUI subsystem
// that was started from a console without redirection writes to that
// console.
void UseStandardStreams();

enum class StandardStream { Output, Error };

// Writes UTF-8 text: to a Windows console as UTF-16 (WriteConsoleW), so
// that it reads right whatever the console's code page; to a file or pipe
// as the bytes themselves.
void WriteStandard(StandardStream stream, const QByteArray& utf8);

} // namespace tessarin
