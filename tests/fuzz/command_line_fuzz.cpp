// The whole command line: the lines of the bytes up to the first empty one are the arguments,
// the rest is standard input, and zorvik-cal runs on them in-process.  It must end with one of
// its exit statuses, never crash, and never touch a file but the system's leap-second list (so
// no --sheet, --leap-seconds or --iers).
// Ranges write at most RangeElements elements in all (the test hook of ranges.h): a range of ten
// thousand years at one-second steps is as quick to run as any other input.
#include <string.h>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "zorvik-cal/program/options.h"
#include "zorvik-cal/program/ranges.h"
#include "zorvik-cal/program/run.h"

enum { MaxArguments = 32, RangeElements = 100 };

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = (const char *)data;
    std::vector<std::string> arguments = {"zorvik-cal"};
    size_t at = 0;
    while (at < size) {
        const char *eol = (const char *)memchr(text + at, '\n', size - at);
        size_t end = eol ? (size_t)(eol - text) : size;
        if (end == at) {
            at++;
            break;
        }
        arguments.emplace_back(text + at, end - at);
        at = end + 1;
    }
    if (arguments.size() > MaxArguments)
        return 0;
    for (const std::string &argument : arguments) {
        // A list named on the command line could be any file, a pipe that never ends among them;
        // the lists' own target reads their texts.
        if (argument.compare(0, 14, "--leap-seconds") == 0 || argument.compare(0, 6, "--iers") == 0)
            return 0;
        // A sheet is a file written where the arguments say; the sheet's own tests draw them.
        if (argument.compare(0, 7, "--sheet") == 0)
            return 0;
    }
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(NULL);
    std::string standardInput(at < size ? text + at : "", at < size ? size - at : 0);
    // fmemopen wants at least a byte; an empty standard input is then one empty line.
    if (standardInput.empty())
        standardInput = "\n";
    FILE *input = fmemopen(&standardInput[0], standardInput.size(), "rb");
    FUZZ_CHECK(input != NULL, text, size);
    LimitRangeElements(RangeElements);
    int status = RunZorvikCal((int)arguments.size(), argv.data(), input, NullStream());
    fclose(input);
    FUZZ_CHECK(status == 0 || status == ExitBadInput || status == ExitUsage, text, size);
    return 0;
}
