#pragma once
// Opens a web address in the desktop's browser: runs `xdg-open ADDRESS` directly (no shell, the
// address one argument of its own), found on PATH, and does not wait for it. The address must
// pass IsOpenableWebAddress; anything else is refused with a log line and nothing runs.
#include <string_view>

// The program to run; a test points it at one of its own.
inline constexpr const char* BROWSER_OPENER_PROGRAM = "xdg-open";

// True when the opener program was started.
bool OpenInBrowser(std::string_view url, const char* program = BROWSER_OPENER_PROGRAM);
