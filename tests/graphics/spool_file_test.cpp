/*
 * Checks that closing a spool stream returns 0 when its bytes were stored and a nonzero reason
 * when they were not, whether the failure first shows at the closing flush or was already recorded
 * on the stream.
 */
#include "graphics/spool_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(SpoolFile, StoredFileClosesWithoutReason) {
    const std::string path = std::string(PLEXAS_BINARY_DIR) + "/spool_file_test.ps";
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("%!\nshowpage", f);
    EXPECT_EQ(close_spool_file(f), 0);
    std::remove(path.c_str());
}

TEST(SpoolFile, FullDiskIsTheReasonAtTheLastFlush) {
    struct stat st;
    if (stat("/dev/full", &st) != 0) GTEST_SKIP() << "no /dev/full";
    FILE *f = std::fopen("/dev/full", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("a line that stays in the buffer until the close", f);
    // The short text fits in stdio's buffer, so fputs reports nothing and ENOSPC first appears
    // when the close flushes.
    EXPECT_EQ(close_spool_file(f), ENOSPC);
}

TEST(SpoolFile, ErrorSeenBeforeTheCloseGivesAReasonToo) {
    FILE *f = std::fopen("/dev/null", "r");
    ASSERT_NE(f, nullptr);
    std::fputc('x', f);  // a write to a file opened for reading sets its error
    ASSERT_NE(std::ferror(f), 0);
    EXPECT_NE(close_spool_file(f), 0);
}

}  // namespace
