#include "graphics/file_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

TEST(FilePath, FullPathsAgreeForEverySpellingOfOneFile) {
    const std::string dir = ::testing::TempDir() + "file_path_" + std::to_string(getpid());
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    const std::string link = dir + "_link";
    ASSERT_EQ(::symlink(dir.c_str(), link.c_str()), 0);
    const std::string full = full_path(dir + "/a.ps");
    EXPECT_EQ(full[0], '/');
    EXPECT_EQ(full_path(link + "/a.ps"), full);
    EXPECT_EQ(full_path(dir + "/../" + dir.substr(dir.rfind('/') + 1) + "/./a.ps"), full);
    EXPECT_TRUE(same_file(dir + "/a.ps", link + "/a.ps"));  // neither exists yet
    EXPECT_FALSE(same_file(dir + "/a.ps", dir + "/b.ps"));
    // An existing file and a hard link to it are one file.
    std::FILE *f = std::fopen((dir + "/a.ps").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_EQ(::link((dir + "/a.ps").c_str(), (dir + "/hard.ps").c_str()), 0);
    EXPECT_TRUE(same_file(dir + "/a.ps", dir + "/hard.ps"));
    // A relative name is taken in the working folder.
    char old[4096];
    ASSERT_NE(::getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(::chdir(link.c_str()), 0);
    EXPECT_EQ(full_path("a.ps"), full);
    EXPECT_TRUE(same_file("a.ps", dir + "/a.ps"));
    ASSERT_EQ(::chdir(old), 0);
    // A folder that does not exist is kept as written; empty stays empty.
    EXPECT_EQ(full_path("/no-such-plexas-dir/x/a.ps"), "/no-such-plexas-dir/x/a.ps");
    EXPECT_EQ(full_path(""), "");
    EXPECT_EQ(full_path("/"), "/");
    std::remove((dir + "/a.ps").c_str());
    std::remove((dir + "/hard.ps").c_str());
    std::remove(link.c_str());
    ::rmdir(dir.c_str());
}

}  // namespace
