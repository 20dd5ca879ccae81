// Escape codes only for a terminal that shows them, unless asked for explicitly.
#include "zorvik-cal/writing/terminal.h"

#include <stdio.h>
#include <stdlib.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

// A Windows console shows escape codes only once asked to; an older one refuses.
static int32_t TerminalShowsEscapes(void)
{
    HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode;
    if (!_isatty(_fileno(stdout)) || !GetConsoleMode(console, &mode))
        return 0;
    return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}
#else
#include <unistd.h>

static int32_t TerminalShowsEscapes(void)
{
    return isatty(fileno(stdout));
}
#endif

int32_t UseColor(const std::string &when)
{
    if (when == "never")
        return 0;
    if (when == "always") {
        TerminalShowsEscapes();
        return 1;
    }
    const char *noColor = getenv("NO_COLOR");
    if (noColor && *noColor)
        return 0;
    return TerminalShowsEscapes();
}
