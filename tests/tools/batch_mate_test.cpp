// plexa-batch --mate: the options, the JSON and the exit status for a
// converged, a refused, a Lattes and a stopped mating.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/batch_options.h"
#include "tools/batch_run.h"

namespace {

// What one run in the test program leaves behind: its exit status, its standard output parsed as
// JSON, and its error text.
struct MateRun {
    int status;
    nlohmann::json json;
    std::string err;
};

// args is taken by value, so putting the program name in front, where a real argv has it, does not
// touch the caller's list.
bool parse_args(std::vector<const char *> args, BatchOptions &o, std::string &error) {
    args.insert(args.begin(), "plexa-batch");
    return parse_batch_options(static_cast<int>(args.size()), args.data(), o, error);
}

MateRun run_json(std::vector<const char *> args) {
    args.push_back("--json");
    BatchOptions o;
    std::string error, out, err;
    EXPECT_TRUE(parse_args(args, o, error)) << error;
    int status = run_batch_to(o, out, err);
    // parse throws on text that is not JSON, so a run that prints none fails the test here, even
    // where a nonzero status is expected.
    return {status, nlohmann::json::parse(out), err};
}

// at() throws when the key is missing, so an absent number fails the test instead of reading as
// something else.
double re(const nlohmann::json &z) {
    return z.at("re").get<double>();
}
double im(const nlohmann::json &z) {
    return z.at("im").get<double>();
}

}  // namespace

TEST(BatchMate, ConvergedRabbitWithBasilicaGivesTheMapAndStatusZero) {
    MateRun r = run_json({"--mate", "1/7", "1/3"});
    EXPECT_EQ(r.status, 0);
    const nlohmann::json &j = r.json;
    EXPECT_EQ(j["status"], "converged");
    EXPECT_EQ(j["angles"], nlohmann::json({"1/7", "1/3"}));
    EXPECT_EQ(j["relations"], nlohmann::json({"R^3(0) = 0", "R^2(inf) = inf"}));
    EXPECT_TRUE(j["identifications"].empty());
    EXPECT_LT(j["error_bound"].get<double>(), 1e-10);
    EXPECT_GT(j["pullbacks"].get<int>(), 10);
    EXPECT_LT(j["residual"].get<double>(), 1e-12);
    // d is scaled to -1, and R = (a z^2 + b) / (c z^2 + d) has R(0) = v1 = b/d
    // and R(1) = 1.
    EXPECT_DOUBLE_EQ(re(j["d"]), -1.0);
    // With d = -1 the value b/d is just -b, which is compared here part by part.
    EXPECT_NEAR(re(j["v1"]), -re(j["b"]), 1e-12);
    EXPECT_NEAR(im(j["v1"]), -im(j["b"]), 1e-12);
    const std::complex<double> a(re(j["a"]), im(j["a"])), b(re(j["b"]), im(j["b"])),
        c(re(j["c"]), im(j["c"])), d(re(j["d"]), im(j["d"]));
    // R(1) is (a + b) / (c + d), as z^2 is 1 there; the line after uses R(inf) = a/c, the limit
    // for large z, which must be v2.
    EXPECT_LT(std::abs((a + b) / (c + d) - 1.0), 1e-12);
    EXPECT_LT(std::abs(a / c - std::complex<double>(re(j["v2"]), im(j["v2"]))), 1e-12);
    // The critical value of the rabbit side has period 3 under R.
    auto R = [&](std::complex<double> z) { return (a * z * z + b) / (c * z * z + d); };
    std::complex<double> v1(re(j["v1"]), im(j["v1"]));
    // v1 is R(0), so two more steps must close the cycle 0, v1, R(v1), 0. The tolerance is wider
    // than those above because the error grows through the two evaluations.
    EXPECT_LT(std::abs(R(R(v1))), 1e-9);
}

TEST(BatchMate, RefusedAndStoppedExitWithOne) {
    // 6/7 is 1 - 1/7, the conjugate angle, and conjugate limbs cannot be mated. The refusal comes
    // before any pullback, hence the count of 0 and no coefficients.
    MateRun conjugate = run_json({"--mate", "1/7", "6/7"});
    EXPECT_EQ(conjugate.status, 1);
    EXPECT_EQ(conjugate.json["status"], "not matable");
    EXPECT_EQ(conjugate.json["message"], "Not matable: c1 and c2 lie in the 1/3 and 2/3 limbs.");
    EXPECT_FALSE(conjugate.json.contains("a"));
    EXPECT_EQ(conjugate.json["pullbacks"], 0);

    // The same pair needs more than 10 pullbacks to converge, so a limit of 4 surely stops it
    // early. The map so far is given, but no relations, which only a finished mating can claim.
    MateRun stopped = run_json({"--mate", "1/7", "1/3", "--max-lifts", "4"});
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.json["status"], "stopped");
    EXPECT_EQ(stopped.json["pullbacks"], 4);
    EXPECT_TRUE(stopped.json.contains("v1")) << "the last pullback's map is shown";
    EXPECT_FALSE(stopped.json.contains("relations"));

    MateRun loose = run_json({"--mate", "1/7", "1/3", "--until", "1e-3"});
    EXPECT_EQ(loose.status, 0);
    MateRun tight = run_json({"--mate", "1/7", "1/3"});
    // Only the order of the two counts is checked, so the default tolerance may change as long as
    // it stays tighter than 1e-3.
    EXPECT_LT(loose.json["pullbacks"].get<int>(), tight.json["pullbacks"].get<int>());
}

TEST(BatchMate, LattesPairIsAMapFinishedByNewton) {
    MateRun r = run_json({"--mate", "1/6", "1/6"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.json["status"], "Lattes");
    EXPECT_NE(r.json["message"].get<std::string>().find("Newton"), std::string::npos);
    // v1 = 1/4 + i sqrt(7)/4 and v2 = 1/v1.
    EXPECT_NEAR(re(r.json["v1"]), 0.25, 1e-12);
    EXPECT_NEAR(im(r.json["v1"]), std::sqrt(7.0) / 4, 1e-12);
    // Since |v1|^2 = 1/16 + 7/16 = 1/2, the inverse 1/v1 is twice the conjugate of v1, that is 1/2
    // - i sqrt(7)/2.
    EXPECT_NEAR(re(r.json["v2"]), 0.5, 1e-12);
    EXPECT_NEAR(im(r.json["v2"]), -std::sqrt(7.0) / 2, 1e-12);
    EXPECT_EQ(r.json["identifications"].size(), 2u);
}

TEST(BatchMate, ZSquaredSideHasItsCriticalValueAtInfinity) {
    // z^2 mated with the basilica: v2 = R(inf) = inf, since f2 = z^2 fixes
    // its critical point.
    MateRun r = run_json({"--mate", "1/3", "0/1"});
    EXPECT_EQ(r.status, 0);
    // An infinite value is written as a string, not as an object with re and im, so the helpers
    // re() and im() would throw on it.
    EXPECT_EQ(r.json["v2"], "inf");
    EXPECT_EQ(r.json["relations"][1], "R(inf) = inf");
}

TEST(BatchMate, OptionsThatDoNotGoWithMateAreRefused) {
    struct Case {
        std::vector<const char *> args;
        const char *named;
    } cases[] = {
        {{"--mate", "1/7"}, "--mate"},
        {{"--mate", "1/7", "1/0"}, "zero denominator"},
        {{"--mate", "1/7", "1/3", "1/5"}, "1/5"},
        {{"--mate", "1/7", "1/3", "--lifts", "3"}, "--lifts"},
        {{"--mate", "1/7", "1/3", "--degree", "3"}, "--degree"},
        {{"--mate", "1/7", "1/3", "--until", "0"}, "--until"},
        {{"--mate", "1/7", "1/3", "--max-lifts", "0"}, "--max-lifts"},
        {{"1/7", "--until", "1e-3"}, "goes with --mate"},
        {{"1/7", "--max-lifts", "5"}, "goes with --mate"},
    };
    for (const Case &c : cases) {
        BatchOptions o;
        std::string error;
        // The trace names the case in any failure below, which would otherwise show only the
        // shared line of the loop.
        SCOPED_TRACE(c.named);
        EXPECT_FALSE(parse_args(c.args, o, error));
        // Checking the named part of the message makes sure that the case is refused for its own
        // reason and not for another fault in its arguments.
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(BatchMate, TheProgramExitsWithTheStatusAndSpoolsTheJuliaSet) {
    const std::string dir = ::testing::TempDir();
    // The process number keeps test programs running at the same time from writing the same file.
    const std::string ps = dir + "/mate_julia_" + std::to_string(getpid()) + ".ps";
    struct Case {
        std::string args;
        int status;
    } cases[] = {
        {"--mate 1/7 1/3 --julia '" + ps + "' --depth 300", 0},
        {"--mate 1/7 6/7", 1},
        {"--mate 1/6 1/6", 0},
        {"--mate 1/7 1/3 --max-lifts 2", 1},
        {"--mate 1/7 x/3", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args);
        // The shell needs the quotes if a path has spaces. Both output streams are dropped, as
        // only the exit status counts here.
        std::string cmd = std::string("'") + PLEXA_BATCH_PATH + "' " + c.args + " >/dev/null 2>&1";
        int raw = std::system(cmd.c_str());
        // system() returns a wait status, not the exit code, so it must be seen to have exited
        // before the code is taken out. A shell that cannot find the program gives 127, which
        // matches no case.
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), c.status);
    }
    // The first case wrote this file. If it is missing, the text stays empty and the checks below
    // fail.
    std::ifstream in(ps);
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = text.str();
    // With position 0, rfind can match only at the very start, so this asks whether the file
    // begins with the mark.
    EXPECT_EQ(file.rfind("%!", 0), 0u) << "a PostScript file";
    size_t records = 0;
    // Each search starts one character past the last match, so every " ln" is counted once and the
    // loop ends.
    for (size_t at = file.find(" ln"); at != std::string::npos; at = file.find(" ln", at + 1))
        ++records;
    EXPECT_GT(records, 1000u) << "points of the Julia set";
    EXPECT_NE(file.find("showpage"), std::string::npos);
    std::remove(ps.c_str());
}

TEST(BatchMate, NoMapNoPicture) {
    BatchOptions o;
    std::string error, out, err;
    // The directory does not exist, so trying to open the file would fail; the error text expected
    // below shows that the missing map is reported instead.
    ASSERT_TRUE(parse_args({"--mate", "1/7", "6/7", "--julia", "/nonexistent/j.ps"}, o, error));
    EXPECT_EQ(run_batch_to(o, out, err), 1);
    EXPECT_NE(err.find("no map to draw"), std::string::npos) << err;
    // Without --json the result is plain text, and it is still printed although the picture is
    // refused.
    EXPECT_NE(out.find("not matable"), std::string::npos) << out;
}
