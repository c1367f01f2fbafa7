// Keeps the Wine desktop of the Windows tests open from one test program to
// the next. Wine closes a desktop a second after its last program, and a
// program that comes after that waits seconds for a new one: with the
// desktop kept, a test program starts in a fraction of a second. It ends
// with the Wine server (the wine_stop test), or by itself after half an
// hour should the stop never come.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // A window, never shown, makes this process one of the desktop's users.
    const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (window == nullptr)
        return 1;
    Sleep(30 * 60 * 1000);
    DestroyWindow(window);
    return 0;
}
