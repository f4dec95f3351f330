#pragma once

// The two kinds of window the Windows shell makes, and what their sizes depend on; shared by
// the shell's own files.

#include <windows.h>

namespace ui::win32 {

inline constexpr wchar_t kMainClass[] = L"TassikMain";
inline constexpr wchar_t kSmallClass[] = L"TassikSmall";
inline constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// The picture is painted around the push buttons, never over them.
inline constexpr DWORD kSmallStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
inline constexpr DWORD kFullScreenStyle = WS_POPUP;

// The window's DPI where the system says it per window (Windows 10 1607 and later), else the
// system-wide one; and a window rectangle for a client rectangle at a DPI.
UINT DpiOf(HWND hwnd);
void AdjustForDpi(RECT& r, DWORD style, bool menu, DWORD exStyle, UINT dpi);

}  // namespace ui::win32
