/*
 * Turns a failed file operation into a short message. FileProblem first asks the file system
 * whether the path is a folder, the file is missing, or the folder for a write is missing. Only
 * then does it map the system code through Classify, falling back to the raw code. LastSystemError
 * reads errno or GetLastError, so it has to be called right after the call that failed.
 */
#include "file_problem.h"

#include <QDir>
#include <QFileInfo>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace tessarin {

namespace {

// The kinds of problem that the error codes of both platforms map to.
enum class SystemProblem { NotFound, Denied, Busy, DiskFull, TooLarge, ReadOnlyDisk, Other };

// The one place that knows the platform's error codes.
SystemProblem Classify(int code)
{
#ifdef _WIN32
    switch (static_cast<DWORD>(code)) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return SystemProblem::NotFound;
    case ERROR_ACCESS_DENIED:
        return SystemProblem::Denied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return SystemProblem::Busy;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return SystemProblem::DiskFull;
    case ERROR_FILE_TOO_LARGE:
        return SystemProblem::TooLarge;
    case ERROR_WRITE_PROTECT:
        return SystemProblem::ReadOnlyDisk;
    default:
        return SystemProblem::Other;
    }
#else
    switch (code) {
    case ENOENT:
    // ENOTDIR, where a part of the path is a file rather than a folder, is reported as not found.
    case ENOTDIR:
        return SystemProblem::NotFound;
    case EACCES:
    case EPERM:
        return SystemProblem::Denied;
    case EBUSY:
    case ETXTBSY:
        return SystemProblem::Busy;
    case ENOSPC:
    // An exhausted disk quota is reported as a full disk.
    case EDQUOT:
        return SystemProblem::DiskFull;
    case EFBIG:
        return SystemProblem::TooLarge;
    case EROFS:
        return SystemProblem::ReadOnlyDisk;
    default:
        return SystemProblem::Other;
    }
#endif
}

} // namespace

// This must be called right after the failing call, before another call can overwrite the code.
int LastSystemError()
{
#ifdef _WIN32
    return static_cast<int>(GetLastError());
#else
    return errno;
#endif
}

QString FileProblem(const QString& path, FileAccess access, int systemError)
{
    const QFileInfo info(path);
    const bool reading = access == FileAccess::Read;
    // What the file system shows says more than a code that a later call
    // may have replaced.
    if (!path.isEmpty()) {
        if (info.isDir())
            return QStringLiteral("это папка, а не файл");
        if (reading && !info.exists())
            return QStringLiteral("файл не найден");
        // When writing, a missing target file is normal, so only its folder is checked.
        if (!reading && !info.dir().exists())
            return QStringLiteral("папка \"%1\" не найдена").arg(QDir::toNativeSeparators(info.dir().path()));
    }

    switch (Classify(systemError)) {
    case SystemProblem::NotFound:
        return reading ? QStringLiteral("файл не найден") : QStringLiteral("папка не найдена");
    case SystemProblem::Denied:
        return reading ? QStringLiteral("нет прав на чтение файла")
                       : QStringLiteral("нет прав на запись в эту папку или этот файл");
    case SystemProblem::Busy:
        return QStringLiteral("файл занят другой программой");
    case SystemProblem::DiskFull:
        return QStringLiteral("на диске не хватает места");
    case SystemProblem::TooLarge:
        return QStringLiteral("файл больше, чем позволяет диск");
    case SystemProblem::ReadOnlyDisk:
        return QStringLiteral("диск защищен от записи");
    case SystemProblem::Other:
        break;
    }
    // For a code that Classify does not know, for example 1234 while reading, the message is
    // "ошибка чтения, код системы 1234".
    return reading ? QStringLiteral("ошибка чтения, код системы %1").arg(systemError)
                   : QStringLiteral("ошибка записи, код системы %1").arg(systemError);
}

} // namespace tessarin
