#include "graphics/spool_file.h"

#include <cerrno>

int close_spool_file(FILE *file) {
    const bool write_failed = std::ferror(file) != 0;
    errno = 0;
    const bool close_failed = std::fclose(file) != 0;
    if (!write_failed && !close_failed) return 0;
    return errno ? errno : EIO;
}
