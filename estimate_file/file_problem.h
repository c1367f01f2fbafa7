#pragma once
// Why a file could not be read or written, in the program's own Russian
// words: Qt's and the system's error texts follow the system's language,
// which need not be Russian.

#include <QString>

namespace tessarin {

enum class FileAccess { Read, Write };

// The error code the system gave for the last failed call of this thread
// (errno; GetLastError on Windows). Read it at once after the call.
int LastSystemError();

// The problem with path that made reading or writing it fail, from what the
// file system shows now and the system's code of the failure. An empty path
// (a pipe, standard input) is judged by the code alone.
QString FileProblem(const QString& path, FileAccess access, int systemError);

} // namespace tessarin
