// The log lines about files the user asked for.
#include "commands/file_report.h"

#include <gtest/gtest.h>

#include "engine/goingson.h"
#include "graphics/file_path.h"

namespace {

// The outcomes are made up by hand, so the reports are tested without a real failure to write.
// Each report returns whether the file operation succeeded, so a caller can pass the result on.
TEST(FileReport, SaysWhereAFileWentOrWhyItDidNot) {
    goingson_reset();
    // A default FileOutcome stands for success.
    EXPECT_TRUE(report_file_outcome("Save Picture", "/tmp/a.png", FileOutcome{}));
    EXPECT_FALSE(report_file_outcome("Save Session", "/nonexistent-dir/s.plexas",
                                     FileOutcome{false, "No such file or directory", false}));
    EXPECT_EQ(goingson_memory(),
              "\nSave Picture: written to " + full_path("/tmp/a.png") +
                  "\nSave Session: could not write \"/nonexistent-dir/s.plexas\": "
                  "No such file or directory");
    goingson_reset();
    EXPECT_FALSE(report_session_open("/tmp/x.svg", false, "it holds no parameters"));
    EXPECT_TRUE(report_session_open("/tmp/x.svg", true, ""));
    // The log names the file by its full path, so the expected text is built with the same
    // function instead of a fixed string.
    const std::string full = full_path("/tmp/x.svg");
    EXPECT_EQ(goingson_memory(), "\nOpen Session: \"" + full +
                                     "\" not opened: it holds no parameters; nothing changed."
                                     "\nOpen Session: " +
                                     full);
    goingson_reset();
}

}  // namespace
