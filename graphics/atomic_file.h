// A file written whole or not at all.
//
// The text goes to a temporary file beside the target (same folder, so the
// final rename stays on one file system); `commit` flushes it, syncs it to
// the disk and renames it over the target, so a reader sees the old file or
// the complete new one, never a part.  Any failure (full disk, no permission,
// a folder that does not exist) leaves the old file as it was and is told as
// the system's reason.  With a backup asked for, an existing target is kept
// as "NAME~" first.
//
// A target that exists and is not a regular file (a terminal, /dev/null, a
// pipe) is written directly: renaming over it would replace the device.
//
// No globals, except the test hook at the end.
#ifndef PLEXAS_GRAPHICS_ATOMIC_FILE_H
#define PLEXAS_GRAPHICS_ATOMIC_FILE_H

#include <cstdio>
#include <string>

// What became of a file: written, or the reason it was not.
struct FileOutcome {
    bool ok = true;
    std::string reason;        // empty when ok; else e.g. "No space left on device"
    bool backup_made = false;  // the old file was kept as NAME~
};

class AtomicFile {
  public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;
    ~AtomicFile();  // an uncommitted file is discarded

    // Starts writing `path`.  False, with the reason in `outcome`, when no
    // temporary file can be made there.  Any file already open is discarded.
    bool open(const std::string &path, FileOutcome &outcome);
    // The stream to write to while open, else null.
    std::FILE *stream() const { return stream_; }
    const std::string &path() const { return path_; }
    bool is_open() const { return stream_ != nullptr; }
    // Finishes the file: flush, sync, close, then (if nothing failed) keep
    // the old target as "NAME~" when `backup` is set and replace the target.
    // A failure removes the temporary file and leaves the target untouched.
    FileOutcome commit(bool backup = false);
    // Closes and removes the temporary file; the target is untouched.
    void discard();

  private:
    std::FILE *stream_ = nullptr;
    std::string path_;
    std::string temp_;  // empty when writing the target directly
};

// Test hook: while non-negative, every file opened afterwards accepts only
// this many bytes and then fails its writes with "No space left on device",
// as a full disk does.  Negative (the start value) turns it off.
void atomic_file_set_write_limit_for_tests(long bytes);

#endif
