#include "standard_streams.h"

#include <QString>

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h must come first.
#include <shellapi.h>
#endif

namespace tessarin {

namespace {

std::FILE* File(StandardStream stream) { return stream == StandardStream::Output ? stdout : stderr; }

} // namespace

#ifdef _WIN32

QStringList ProgramArguments(int, char*[])
{
    QStringList arguments;
    int count = 0;
    wchar_t** list = CommandLineToArgvW(GetCommandLineW(), &count);
    if (list == nullptr)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(list[i]);
    LocalFree(list);
    return arguments;
}

namespace {

bool Usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

// A handle of the console that a GUI-subsystem program attached to.
void UseConsoleFor(DWORD which, int descriptor, const char* mode)
{
    if (Usable(GetStdHandle(which)))
        return;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (!Usable(console))
        return;
    SetStdHandle(which, console);
    // The C streams of a GUI program start without a file behind them.
    std::FILE* file = descriptor == 1 ? stdout : stderr;
    if (_fileno(file) < 0)
        static_cast<void>(std::freopen("CONOUT$", mode, file));
}

} // namespace

void UseStandardStreams()
{
    // Started from a console with nothing redirected, a GUI-subsystem
    // program has no standard output: it writes to that console instead.
    // (The console program beside it, tessarin.com, has one already.)
    if ((!Usable(GetStdHandle(STD_OUTPUT_HANDLE)) || !Usable(GetStdHandle(STD_ERROR_HANDLE))) &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        UseConsoleFor(STD_OUTPUT_HANDLE, 1, "w");
        UseConsoleFor(STD_ERROR_HANDLE, 2, "w");
    }
    for (std::FILE* file : {stdin, stdout, stderr}) {
        if (_fileno(file) >= 0)
            _setmode(_fileno(file), _O_BINARY);
    }
}

void WriteStandard(StandardStream stream, const QByteArray& utf8)
{
    std::FILE* file = File(stream);
    std::fflush(file);
    HANDLE handle = GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD consoleMode = 0;
    if (Usable(handle) && GetConsoleMode(handle, &consoleMode)) {
        const std::wstring text = QString::fromUtf8(utf8).toStdWString();
        DWORD written = 0;
        WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), file);
    std::fflush(file);
}

#else

QStringList ProgramArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void UseStandardStreams() {}

void WriteStandard(StandardStream stream, const QByteArray& utf8)
{
    std::FILE* file = File(stream);
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), file);
    std::fflush(file);
}

#endif

} // namespace tessarin
