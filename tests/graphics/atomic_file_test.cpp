/*
 * Writes files through AtomicFile in a temporary directory and checks what is left on disk. The
 * pattern is open, write to stream(), then commit; until commit the target keeps its old contents,
 * and an object destroyed before that leaves it alone. Failures are forced with a write limit,
 * impossible paths and device files, and each must come back as a FileOutcome with a reason.
 * Listing the directory shows whether a temporary or a backup stayed behind.
 */
#include "graphics/atomic_file.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/plexas_atomic_XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override {
        // The limit outlives the test that set it, so it is lifted here, whatever the test's
        // result.
        atomic_file_set_write_limit_for_tests(-1);
        // rmdir removes only an empty directory, so the files go first.
        for (const std::string &f : entries()) ::unlink((dir_ + "/" + f).c_str());
        ::rmdir(dir_.c_str());
    }
    std::string path(const char *name) const { return dir_ + "/" + name; }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        if (DIR *d = ::opendir(dir_.c_str())) {
            while (dirent *e = ::readdir(d))
                if (e->d_name[0] != '.') names.push_back(e->d_name);
            ::closedir(d);
        }
        return names;
    }
    static std::string read(const std::string &p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write_plain(const std::string &p, const std::string &text) {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the function returns.
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string dir_;
};

TEST_F(AtomicFileTest, CommitReplacesTheTargetWholeAndLeavesNoTemporary) {
    write_plain(path("a.ps"), "old");
    AtomicFile f;
    FileOutcome opened;
    ASSERT_TRUE(f.open(path("a.ps"), opened));
    std::fputs("new text", f.stream());
    EXPECT_EQ(read(path("a.ps")), "old") << "the target changes only at commit";
    FileOutcome done = f.commit();
    EXPECT_TRUE(done.ok) << done.reason;
    EXPECT_FALSE(done.backup_made);
    EXPECT_EQ(read(path("a.ps")), "new text");
    EXPECT_EQ(entries(), std::vector<std::string>{"a.ps"});
}

TEST_F(AtomicFileTest, BackupKeepsTheOldFileAsTilde) {
    write_plain(path("a.ps"), "first");
    // An earlier backup is already there: it must give way, so a.ps~ ends up holding "first" and
    // "older" is gone.
    write_plain(path("a.ps~"), "older");
    AtomicFile f;
    FileOutcome opened;
    ASSERT_TRUE(f.open(path("a.ps"), opened));
    std::fputs("second", f.stream());
    FileOutcome done = f.commit(true);
    ASSERT_TRUE(done.ok) << done.reason;
    EXPECT_TRUE(done.backup_made);
    EXPECT_EQ(read(path("a.ps")), "second");
    EXPECT_EQ(read(path("a.ps~")), "first");
    // No old file: nothing to keep.
    ASSERT_TRUE(f.open(path("b.ps"), opened));
    // The same object is used again after a commit. With no b.ps on disk, asking for a backup is
    // no error and none is reported.
    EXPECT_FALSE(f.commit(true).backup_made);
}

TEST_F(AtomicFileTest, AFullDiskLeavesTheOldFileAndSaysWhy) {
    write_plain(path("keep.ps"), "the old picture");
    atomic_file_set_write_limit_for_tests(100);
    AtomicFile f;
    FileOutcome opened;
    ASSERT_TRUE(f.open(path("keep.ps"), opened));
    // 10000 lines of 11 bytes make 110000 bytes, far past the limit of 100. The results of fputs
    // are ignored on purpose: commit has to report an error that happened earlier.
    for (int i = 0; i < 10000; ++i) std::fputs("0 0 1 1 ln\n", f.stream());
    FileOutcome done = f.commit(true);
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(done.reason, "No space left on device");
    EXPECT_EQ(read(path("keep.ps")), "the old picture");
    // A backup was asked for, yet none may appear, since the target was not replaced.
    EXPECT_EQ(entries(), std::vector<std::string>{"keep.ps"});
}

TEST_F(AtomicFileTest, FailuresToOpenGiveTheSystemsReason) {
    AtomicFile f;
    FileOutcome opened;
    EXPECT_FALSE(f.open(path("no/such/folder.ps"), opened));
    EXPECT_EQ(opened.reason, "No such file or directory");
    EXPECT_FALSE(f.open("", opened));
    EXPECT_FALSE(opened.ok);
    EXPECT_FALSE(f.commit().ok) << "nothing open";
}

TEST_F(AtomicFileTest, DiscardLeavesTheTargetUntouched) {
    write_plain(path("a.ps"), "old");
    {
        AtomicFile f;
        FileOutcome opened;
        ASSERT_TRUE(f.open(path("a.ps"), opened));
        std::fputs("half", f.stream());
    }  // destroyed uncommitted
    EXPECT_EQ(read(path("a.ps")), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"a.ps"});
}

TEST_F(AtomicFileTest, DevicesAreWrittenInPlaceNeverReplaced) {
    AtomicFile f;
    FileOutcome opened;
    ASSERT_TRUE(f.open("/dev/null", opened)) << opened.reason;
    std::fputs("text", f.stream());
    EXPECT_TRUE(f.commit(true).ok);
    struct stat st;
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    // Renaming a temporary over the device would have left a regular file here, so the type is
    // checked and not just the result.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // Not every system has /dev/full, where each write fails for lack of space. Four bytes
    // normally wait in the stream's buffer, so the error appears when commit flushes them.
    if (::access("/dev/full", W_OK) == 0) {
        ASSERT_TRUE(f.open("/dev/full", opened));
        std::fputs("text", f.stream());
        FileOutcome done = f.commit();
        EXPECT_FALSE(done.ok);
        EXPECT_EQ(done.reason, "No space left on device");
        ASSERT_EQ(::stat("/dev/full", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
}

}  // namespace
