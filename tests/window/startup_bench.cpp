// Benchmark, run by hand under Wine: the time from starting zorvik.exe to its window being
// visible, and to its first wait for input (painted and ready), against two yardsticks started
// the same way: the floor, a program that makes the very same template with a dialog procedure
// that does nothing, and a one-control dialog program. The three take turns, in an order that
// rotates every round, so that a load on the machine weighs on all alike. Besides the ratio of
// the medians, the spread of each round's own ratio shows how far the gap stands above noise.
//   wine-run.sh tests/window/startup_bench.exe [rounds]
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <algorithm>
#include <string>
#include <vector>
#include "tests/support/program_window.h"

namespace {

enum { Zorvik, Floor, Bare, ProgramCount };
enum { StartLimit = 30000, PollMs = 1 };

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * (double)(to.QuadPart - from.QuadPart) / (double)frequency.QuadPart;
}

struct Program {
    const char *name;
    std::string path;
    std::vector<double> visible, ready;
};

// One start: false if the program did not show its window in time.
bool StartOnce(Program *program)
{
    PROCESS_INFORMATION process = {};
    LARGE_INTEGER start, visible, ready;
    QueryPerformanceCounter(&start);
    if (!StartProgram(program->path, NULL, NULL, &process))
        return false;
    HWND found = WaitForProgramWindow(process.dwProcessId, "#32770", StartLimit, PollMs);
    QueryPerformanceCounter(&visible);
    WaitForInputIdle(process.hProcess, StartLimit);
    QueryPerformanceCounter(&ready);
    if (found)
        PostMessageA(found, WM_SYSCOMMAND, SC_CLOSE, 0);
    WaitForSingleObject(process.hProcess, StartLimit);  // time to close on its own, then ended
    EndProgram(&process);
    if (!found)
        return false;
    program->visible.push_back(Milliseconds(start, visible));
    program->ready.push_back(Milliseconds(start, ready));
    return true;
}

double Quantile(std::vector<double> values, size_t numerator, size_t denominator)
{
    std::sort(values.begin(), values.end());
    return values[values.size() * numerator / denominator];
}

double Median(const std::vector<double> &values)
{
    return Quantile(values, 1, 2);
}

// Each round's own ratio of one program to another.
std::vector<double> RoundRatios(const std::vector<double> &of, const std::vector<double> &to)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < of.size(); i++)
        ratios.push_back(of[i] / to[i]);
    return ratios;
}

void ReportRatio(const char *what, const std::vector<double> &of, const std::vector<double> &to)
{
    std::vector<double> rounds = RoundRatios(of, to);
    printf("  %-8s ratio of medians %.3f   rounds: median %.3f  quartiles %.3f %.3f\n", what,
           Median(of) / Median(to), Median(rounds), Quantile(rounds, 1, 4),
           Quantile(rounds, 3, 4));
}

}  // namespace

int main(int argc, char **argv)
{
    int rounds = argc > 1 ? atoi(argv[1]) : 30;
    if (rounds < 1)
        rounds = 1;
    Program programs[ProgramCount] = {
        {"zorvik.exe", WindowsPath(ZORVIK_EXE), {}, {}},
        {"floor", WindowsPath(TEMPLATE_FLOOR_EXE), {}, {}},
        {"bare dialog", WindowsPath(BARE_DIALOG_EXE), {}, {}},
    };
    // Warm-up: the first start of each loads more from disk.
    for (Program &program : programs)
        StartOnce(&program);
    for (Program &program : programs) {
        program.visible.clear();
        program.ready.clear();
    }
    for (int round = 0; round < rounds; round++) {
        for (int turn = 0; turn < ProgramCount; turn++) {
            Program &program = programs[(round + turn) % ProgramCount];
            if (!StartOnce(&program)) {
                fprintf(stderr, "startup_bench: %s did not start\n", program.name);
                return 1;
            }
        }
    }
    printf("%d rounds of three starts, order rotating, warm-up starts not counted\n", rounds);
    for (Program &program : programs)
        printf("%-12s visible median %6.1f ms  quartiles %6.1f %6.1f   ready median %6.1f ms  "
               "quartiles %6.1f %6.1f\n",
               program.name, Median(program.visible), Quantile(program.visible, 1, 4),
               Quantile(program.visible, 3, 4), Median(program.ready),
               Quantile(program.ready, 1, 4), Quantile(program.ready, 3, 4));
    printf("zorvik.exe / floor (the same template, empty dialog procedure):\n");
    ReportRatio("visible", programs[Zorvik].visible, programs[Floor].visible);
    ReportRatio("ready", programs[Zorvik].ready, programs[Floor].ready);
    printf("zorvik.exe / bare dialog (one control):\n");
    ReportRatio("visible", programs[Zorvik].visible, programs[Bare].visible);
    ReportRatio("ready", programs[Zorvik].ready, programs[Bare].ready);
    return 0;
}
