// zorvik-cal: calendar grids and conversions in the terminal.
#include <stdio.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "zorvik-cal/program/run.h"

int main(int argc, char **argv)
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    return RunZorvikCal(argc, argv, stdin, stdout);
}
