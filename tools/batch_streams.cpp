/*
 * Fills in missing standard descriptors at the start and, at the end, writes the collected texts
 * through one checked helper. Standard output goes first, so its failure can still be added to the
 * text for standard error.
 */
#include "tools/batch_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

void guard_standard_streams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open returns the lowest free number, and lower ones were handled first, so this is
        // normally `fd` itself and needs no dup2.
        const int opened = ::open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

namespace {

// Writes, flushes and closes `stream`; 0, or the errno of the failure.
int finish_stream(std::FILE *stream, const std::string &text) {
    int err = 0;
    errno = 0;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size())
        err = errno ? errno : EIO;
    errno = 0;
    // Buffered bytes may fail only at the flush or the close; the first error found is the one
    // kept.
    if (std::fflush(stream) != 0 && err == 0) err = errno ? errno : EIO;
    if (std::ferror(stream) && err == 0) err = EIO;
    errno = 0;
    if (std::fclose(stream) != 0 && err == 0) err = errno ? errno : EIO;
    return err;
}

}  // namespace

int finish_batch_output(const std::string &out, const std::string &err, int status) {
    const int out_error = finish_stream(stdout, out);
    std::string all_err = err;
    if (out_error != 0) {
        all_err += "plexa-batch: cannot write the results to standard output: ";
        all_err += std::strerror(out_error);
        all_err += "\n";
    }
    const int err_error = finish_stream(stderr, all_err);
    if (status == 0 && (out_error != 0 || err_error != 0)) status = 1;
    return status;
}
