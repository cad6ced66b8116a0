#include "graphics/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

namespace {

long write_limit = -1;

// A stream over a descriptor that accepts `left` bytes and then fails as a
// full disk does; used only through the test hook.
struct LimitedSink {
    int fd;
    long left;
};

ssize_t limited_write(void *cookie, const char *buf, size_t size) {
    auto *sink = static_cast<LimitedSink *>(cookie);
    if (sink->left <= 0) {
        errno = ENOSPC;
        return -1;
    }
    size_t n = size < static_cast<size_t>(sink->left) ? size : static_cast<size_t>(sink->left);
    ssize_t written = ::write(sink->fd, buf, n);
    if (written > 0) sink->left -= written;
    return written;
}

int limited_close(void *cookie) {
    auto *sink = static_cast<LimitedSink *>(cookie);
    int result = ::close(sink->fd);
    delete sink;
    return result;
}

std::FILE *stream_over(int fd) {
    if (write_limit < 0) return ::fdopen(fd, "w");
    auto *sink = new (std::nothrow) LimitedSink{fd, write_limit};
    if (sink == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    cookie_io_functions_t io = {nullptr, limited_write, nullptr, limited_close};
    std::FILE *f = ::fopencookie(sink, "w", io);
    if (f == nullptr) delete sink;
    return f;
}

std::string reason_of(int err) {
    return std::strerror(err != 0 ? err : EIO);
}

// Whether `path` names something other than a regular file (a device, a
// pipe): such a target is written in place.
bool is_special(const std::string &path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool exists(const std::string &path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Keeps the current target as NAME~ (replacing an older backup) while the
// target itself stays in place until the rename.
bool keep_backup(const std::string &path, int &err) {
    const std::string backup = path + "~";
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
        err = errno;
        return false;
    }
    if (::link(path.c_str(), backup.c_str()) == 0) return true;
    // File systems without hard links: move the old file aside instead.
    if (::rename(path.c_str(), backup.c_str()) == 0) return true;
    err = errno;
    return false;
}

}  // namespace

void atomic_file_set_write_limit_for_tests(long bytes) {
    write_limit = bytes;
}

AtomicFile::~AtomicFile() {
    discard();
}

bool AtomicFile::open(const std::string &path, FileOutcome &outcome) {
    discard();
    outcome = FileOutcome{};
    if (path.empty()) {
        outcome = {false, reason_of(ENOENT), false};
        return false;
    }
    int fd = -1;
    std::string temp;
    if (is_special(path)) {
        fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    } else {
        std::vector<char> name(path.begin(), path.end());
        const char suffix[] = ".tmpXXXXXX";
        name.insert(name.end(), suffix, suffix + sizeof suffix);
        fd = ::mkstemp(name.data());
        if (fd >= 0) {
            temp = name.data();
            // mkstemp makes the file private; a picture is as readable as any
            // file the user makes.
            mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(fd, 0666 & ~mask);
        }
    }
    if (fd < 0) {
        outcome = {false, reason_of(errno), false};
        return false;
    }
    std::FILE *f = stream_over(fd);
    if (f == nullptr) {
        int err = errno;
        ::close(fd);
        if (!temp.empty()) ::unlink(temp.c_str());
        outcome = {false, reason_of(err), false};
        return false;
    }
    stream_ = f;
    path_ = path;
    temp_ = temp;
    return true;
}

FileOutcome AtomicFile::commit(bool backup) {
    FileOutcome outcome;
    if (stream_ == nullptr) return {false, reason_of(EBADF), false};
    int err = 0;
    bool failed = std::ferror(stream_) != 0;
    if (failed) err = errno;
    errno = 0;
    if (std::fflush(stream_) != 0 && !failed) {
        failed = true;
        err = errno;
    }
    // A stream of the test hook has no descriptor of its own to sync.
    const int fd = ::fileno(stream_);
    if (!failed && !temp_.empty() && fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL) {
        failed = true;
        err = errno;
    }
    errno = 0;
    if (std::fclose(stream_) != 0 && !failed) {
        failed = true;
        err = errno;
    }
    stream_ = nullptr;
    if (!failed && !temp_.empty()) {
        if (backup && exists(path_)) {
            if (keep_backup(path_, err))
                outcome.backup_made = true;
            else
                failed = true;
        }
        if (!failed && ::rename(temp_.c_str(), path_.c_str()) != 0) {
            failed = true;
            err = errno;
        }
    }
    if (failed) {
        if (!temp_.empty()) ::unlink(temp_.c_str());
        outcome.ok = false;
        outcome.reason = reason_of(err);
    }
    temp_.clear();
    return outcome;
}

void AtomicFile::discard() {
    if (stream_ != nullptr) std::fclose(stream_);
    stream_ = nullptr;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}
