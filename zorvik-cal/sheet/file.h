// Writing a finished file whole: to standard output, or beside its name and renamed into place,
// so that a failure never leaves a half-written file behind.
#ifndef ZORVIK_CAL_SHEET_FILE_H
#define ZORVIK_CAL_SHEET_FILE_H

#include <stdint.h>
#include <string>

// 1, or 0 and a message that names the file and the reason.
int32_t WriteWholeFile(const std::string &path, const std::string &bytes, std::string *message);
int32_t WriteToStandardOutput(const std::string &bytes, std::string *message);

#endif
