#pragma once

#include <qt_windows.h>

namespace corvane::test {

// Wine's ntdll exports functions of its own that Windows' has not.
inline bool runningUnderWine()
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

} // namespace corvane::test
