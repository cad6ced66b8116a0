// Results that cannot be written are a failure: plexa-batch run with its
// standard output on a full device or closed.
#include "tools/batch_streams.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string slurp(const std::string &path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs plexa-batch with `args` and `redirect` (shell syntax for standard
// output); standard error is collected.
struct ToolResult {
    int status;
    std::string err;
};
ToolResult run_redirected(const std::string &args, const std::string &redirect) {
    const std::string err =
        ::testing::TempDir() + "batch_streams_" + std::to_string(getpid()) + "_err.txt";
    const std::string cmd =
        std::string("'") + PLEXA_BATCH_PATH + "' " + args + " " + redirect + " 2>'" + err + "'";
    const int raw = std::system(cmd.c_str());
    ToolResult r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(err)};
    std::remove(err.c_str());
    return r;
}

TEST(BatchStreams, AnUnwritableStandardOutputExitsOneAndSaysWhy) {
    struct stat st;
    const bool have_full = ::stat("/dev/full", &st) == 0;
    const struct {
        const char *args, *redirect, *reason;
    } cases[] = {
        {"1/7 --lifts 50 --json", ">/dev/full", "No space left on device"},
        {"1/7 --lifts 5", ">/dev/full", "No space left on device"},
        {"--help", ">/dev/full", "No space left on device"},
        {"1/7 --lifts 5", ">&-", "Bad file descriptor"},
        {"1/7 --lifts 5 --json", ">&-", "Bad file descriptor"},
    };
    for (const auto &c : cases) {
        if (!have_full && std::string(c.redirect) == ">/dev/full") continue;
        const ToolResult r = run_redirected(c.args, c.redirect);
        EXPECT_EQ(r.status, 1) << c.args << " " << c.redirect;
        EXPECT_EQ(r.err, std::string("plexa-batch: cannot write the results to standard output: ") +
                             c.reason + "\n")
            << c.args << " " << c.redirect;
    }
    // Written where it can be: status 0, nothing on stderr.
    const ToolResult fine = run_redirected("1/7 --lifts 5", ">/dev/null");
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(fine.err, "");
}

// With standard output closed, the first file the run opens would take
// descriptor 1 and receive the results; the guard keeps the picture whole.
TEST(BatchStreams, AClosedStandardOutputNeverWritesIntoAPicture) {
    const std::string ps =
        ::testing::TempDir() + "batch_streams_" + std::to_string(getpid()) + ".ps";
    const ToolResult r = run_redirected("1/7 --lifts 3 --julia '" + ps + "' --depth 100", ">&-");
    EXPECT_EQ(r.status, 1);
    const std::string text = slurp(ps);
    EXPECT_EQ(text.rfind("%!\n/ln {", 0), 0u);
    EXPECT_EQ(text.find("Final coefficients"), std::string::npos);
    std::remove(ps.c_str());
}

}  // namespace
