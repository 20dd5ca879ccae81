// Whole files: written to a temporary file in the same folder, then renamed over the name.
#include "zorvik-cal/sheet/file.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int32_t Fail(const std::string &what, int error, std::string *message)
{
    *message = "cannot write " + what + ": " + strerror(error);
    return 0;
}

static int32_t WriteAll(int fd, const std::string &bytes)
{
    // write may take fewer bytes than it was asked for, so the loop goes on from where it stopped;
    // EINTR is retried, and a write of zero bytes is reported as EIO so that errno names a reason.
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return 0;
        }
        done += (size_t)n;
    }
    return 1;
}

int32_t WriteWholeFile(const std::string &path, const std::string &bytes, std::string *message)
{
    // mkstemp replaces the six X's in place and creates the file in the same folder, so the rename
    // replaces the name within one file system.
    std::string temporary = path + ".XXXXXX";
    int fd = mkstemp(&temporary[0]);
    if (fd < 0)
        return Fail(path, errno, message);
    // mkstemp makes the file private; give it the mode that creating it directly would have.
    mode_t mask = umask(0);
    // The umask can only be read by setting it, so it is put back at once; with a mask of 022 the
    // file gets 0644.
    umask(mask);
    // Each step runs only if the one before it succeeded, and fsync puts the bytes on disk before
    // the rename exposes them.
    int32_t written = fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    // errno is saved before close can change it.
    int error = errno;
    // A failed close counts only when everything before it succeeded, so the first failure's
    // reason is the one reported.
    if (close(fd) != 0 && written) {
        written = 0;
        error = errno;
    }
    if (written && rename(temporary.c_str(), path.c_str()) != 0) {
        written = 0;
        error = errno;
    }
    if (!written) {
        // On any failure the temporary file is removed and the file at path is left untouched.
        unlink(temporary.c_str());
        return Fail(path, error, message);
    }
    return 1;
}

int32_t WriteToStandardOutput(const std::string &bytes, std::string *message)
{
    // The flush makes errors in stdout's buffer show up here rather than at exit.
    if (fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || fflush(stdout) != 0)
        return Fail("standard output", errno, message);
    return 1;
}
