// Stands in for the game on Windows: writes the command line it was started
// with, exactly as Windows hands it over (the game reads it whole rather than
// as split arguments), as UTF-8 and ended by a line break, to
// "game_arguments.txt" in its working directory, and ends. A windowed program
// like the game, so starting it opens no console.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const wchar_t *commandLine = ::GetCommandLineW();
    const int wideLength = int(std::wstring(commandLine).size());
    std::string text(size_t(::WideCharToMultiByte(CP_UTF8, 0, commandLine, wideLength, nullptr, 0,
                                                  nullptr, nullptr)),
                     '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, commandLine, wideLength, text.data(), int(text.size()),
                          nullptr, nullptr);
    text += '\n';

    const HANDLE file = ::CreateFileW(L"game_arguments.txt", GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    const bool ok = ::WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr)
                    && written == text.size();
    return ::CloseHandle(file) && ok ? 0 : 1;
}
