// plexa-batch: argument checking through the real executable, and the runs
// through run_batch_to.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "graphics/atomic_file.h"
#include "tests/tools/batch_fixture.h"
#include "tools/batch_options.h"
#include "tools/batch_run.h"

namespace {

// The status is the exit code, or -1 when the shell did not exit normally. No expected status is
// -1, so such a run fails its test.
struct ToolRun {
    int status;
    std::string out, err;
};

// A file that cannot be opened gives an empty string and no error. Tests that expect nothing to be
// written rely on this.
std::string slurp(const std::string &path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs plexa-batch with a shell-quoted argument string.
ToolRun run_tool(const std::string &args) {
    // One pair of files per process: ctest runs the tests side by side.
    std::string stem = ::testing::TempDir() + "/batch_" + std::to_string(getpid());
    // Every run in this process uses the same two files, and the shell truncates them each time.
    // Their text is therefore read before run_tool returns, and two runs must not overlap within
    // one process.
    std::string out = stem + "_out.txt", err = stem + "_err.txt";
    // The paths are quoted here, but `args` goes to the shell as it stands, so callers quote their
    // own paths and write '' for an empty argument.
    std::string cmd =
        std::string("'") + PLEXA_BATCH_PATH + "' " + args + " >'" + out + "' 2>'" + err + "'";
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

}  // namespace

// The arguments go through the shell and the real program, so this covers the exit status and both
// output streams as well as the parser. `named` is the part of the message that points to the
// faulty argument.
TEST(BatchArguments, BadArgumentsGiveOneLineAndStatusTwo) {
    struct Case {
        const char *args;
        const char *named;  // what the message must name
    } cases[] = {
        {"1-7", "'1-7'"},
        {"1/0", "zero denominator"},
        {"a/7", "'a/7'"},
        {"-1/7", "'-1/7': is not a fraction of whole numbers 0..6666666"},
        {"--degree 1 1/7", "--degree '1'"},
        {"--degree 1001 1/7", "--degree '1001'"},
        {"--lifts -3 1/7", "--lifts '-3'"},
        {"--lifts", "--lifts"},
        {"--frobnicate 1/7", "'--frobnicate'"},
        {"--weed abc 1/7", "--weed 'abc'"},
        {"--fill nan 1/7", "--fill 'nan'"},
        {"1/7 2/7", "2/7"},
        {"", "angle"},
        {"--ray 1/0 1/7", "zero denominator"},
        {"1/7 --julia ''", "--julia ''"},
        // Settings of a picture or a ray that was not asked for.
        {"1/7 --ray-lifts 5", "--ray-lifts goes with --ray"},
        {"1/7 --depth 500", "--depth goes with --julia"},
        {"1/7 --space dynamical", "--space goes with --explorer"},
        {"1/7 --iterations 50", "--iterations goes with --explorer"},
        {"1/7 --center 0,0 --radius 1", "--center goes with --explorer"},
        {"1/7 --explorer ''", "--explorer ''"},
        // Views whose edges would overflow to infinity (a picture of NaNs).
        {"1/7 --explorer /nonexistent-dir/e.ps --center 0,0 --radius 1e308", "--radius '1e308'"},
        {"1/7 --explorer /nonexistent-dir/e.ps --center 1e308,0 --radius 1", "--center '1e308,0'"},
        {"--expansion 0 012", "'012'"},
        {"--expansion 0", "--expansion"},
        {"--cubic 1/6 1/2 1/6", "--cubic"},
        {"--cubic 1/6 1/3 1/6 1/2", "1/6 1/3"},
        {"--cubic --degree 2 1/6 1/2 1/6 1/2", "--degree"},
    };
    for (const Case &c : cases) {
        ToolRun r = run_tool(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        // Refused arguments leave standard output empty, so a script reading it never takes part
        // of a message for a result.
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << c.args << " -> " << r.err;
        // Exactly one newline: the message is a single finished line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(BatchArguments, HelpAndDefaults) {
    ToolRun r = run_tool("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--expansion LEADING REPEATING"), std::string::npos);
    EXPECT_NE(r.out.find("Exit status: 0 done; 1 an orbit too long"), std::string::npos);
    BatchOptions o = parse({"1/7"});
    EXPECT_EQ(o.degree, 2);
    EXPECT_EQ(o.lifts, 0);
    EXPECT_DOUBLE_EQ(o.weed, 0.001);
    EXPECT_DOUBLE_EQ(o.fill, 0.0);
    EXPECT_DOUBLE_EQ(o.fill_radius, 20.0);
    // An empty LEADING is a valid value, meaning that the digits repeat from the start. It must
    // arrive as an argument of its own, or 001 would be taken in its place.
    o = parse({"--expansion", "", "001", "--degree", "3"});
    EXPECT_EQ(o.mode, BatchMode::Expansion);
    EXPECT_EQ(o.leading, "");
    EXPECT_EQ(o.repeating, "001");
    EXPECT_EQ(o.degree, 3);
}

// The digits 001 repeated in base 2 are 1/(8 - 1) = 1/7, so both ways of giving the angle must
// print the same text, byte for byte.
TEST(BatchRun, RabbitFromAngleAndFromExpansionAgree) {
    std::string out, err;
    BatchOptions o = parse({"1/7", "--lifts", "50"});
    ASSERT_EQ(run_batch_to(o, out, err), 0) << err;
    // The critical angles are the two halves of 1/7: 1/14, and 1/14 + 1/2 = 4/7. Doubling runs
    // through 1/7, 2/7, 4/7 and back, so 4/7 is on the cycle while 1/14 only leads into it. That
    // makes the one preperiodic and three periodic legs checked next.
    EXPECT_NE(out.find("\nOrbit 0:\n(1/14,  Pivot=4/7), 1/7, 2/7"), std::string::npos) << out;
    EXPECT_NE(out.find("plexa with 1 preperiodic and 3 periodic legs"), std::string::npos);
    EXPECT_NE(
        out.find(
            "\n..................................................\nC = -0.122561 + i 0.744862"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("Final coefficients:\nC = -0.122560"), std::string::npos) << out;

    std::string out2;
    o = parse({"--expansion", "", "001", "--lifts", "50"});
    ASSERT_EQ(run_batch_to(o, out2, err), 0) << err;
    EXPECT_EQ(out, out2);
}

TEST(BatchRun, JsonShowsConvergenceAndTheRayLandsOnTheAlphaFixedPoint) {
    std::string out, err;
    // The angle 8/7 lies beyond a full turn and is reduced to 1/7, as the check of j["angles"]
    // shows.
    BatchOptions o = parse({"8/7", "--lifts", "50", "--ray", "1/7", "--ray-lifts", "40", "--json"});
    ASSERT_EQ(run_batch_to(o, out, err), 0) << err;
    nlohmann::json j = nlohmann::json::parse(out);
    EXPECT_EQ(j["angles"][0], "1/7");
    EXPECT_EQ(j["degree"], 2);
    EXPECT_EQ(j["lifts"], 50);
    double cx = j["C"]["re"], cy = j["C"]["im"];
    EXPECT_NEAR(cx, -0.12256116687665, 1e-6);
    EXPECT_NEAR(cy, 0.74486176661974, 1e-6);
    // An ASSERT, because the last change is read at index 49 below.
    ASSERT_EQ(j["changes"].size(), 50u);
    EXPECT_LT(j["changes"][49].get<double>(), 1e-6);
    EXPECT_GT(j["changes"][0].get<double>(), j["changes"][49].get<double>());
    // The rays 1/7, 2/7, 4/7 of the rabbit land on its alpha fixed point
    // (1 - sqrt(1 - 4c))/2, which repels only weakly, so the feet creep in.
    std::complex<double> alpha = (1.0 - std::sqrt(1.0 - 4.0 * std::complex<double>(cx, cy))) / 2.0;
    // The principal square root has a real part that is not negative, so the minus sign in alpha
    // picks the fixed point whose multiplier, 1 - sqrt(1 - 4c), is the smaller of the two in
    // absolute value.
    EXPECT_NEAR(j["ray"]["end"]["re"].get<double>(), alpha.real(), 0.01);
    EXPECT_NEAR(j["ray"]["end"]["im"].get<double>(), alpha.imag(), 0.01);
    std::string log = j["log"];
    EXPECT_NE(log.find("\nEnd of ray with angle 1/7 is ("), std::string::npos);
}

TEST(BatchRun, ExpansionOfOneIsBuiltAsNewTwoBuildsIt) {
    // 0.(1) in base 2 is 1/1, which New 2's Set Angles keeps as 1/1 (it does
    // not reduce modulo the denominator): critical angles 1/2 and 2/2.  The
    // fraction 1/1 itself is reduced to 0/1, as Set Repeating Expansion does.
    std::string out, err;
    BatchOptions o = parse({"--expansion", "", "1"});
    ASSERT_EQ(run_batch_to(o, out, err), 0) << err;
    // Since 1/1 is kept apart from 0/1, both critical angles count as preperiodic beside the pivot
    // 0/1, hence two preperiodic legs and one periodic leg.
    EXPECT_EQ(
        out.rfind(
            "\nOrbit 0:\n(1/2, 1/1),  Pivot=0/1\n\nplexa with 2 preperiodic and 1 periodic legs",
            0),
        0u)
        << out;
    // Here the angle is 0/1, whose halves are 0/1 and 1/2. Doubling maps 0/1 to itself, so it is
    // the pivot and no third angle is listed.
    o = parse({"1/1"});
    ASSERT_EQ(run_batch_to(o, out, err), 0) << err;
    EXPECT_EQ(out.rfind("\nOrbit 0:\n( Pivot=0/1, 1/2)", 0), 0u) << out;
}

TEST(BatchRun, ExpansionTakesEveryFractionNewTwoTakes) {
    // Period 62 in base 2: denominator 2^62 - 1, whose plexa denominator
    // 2^63 - 2 still fits, so New 2 builds it and so does plexa-batch; one
    // more digit is beyond exact arithmetic for both.
    std::string out, err;
    BatchOptions o = parse(
        {"--expansion", "", "00000000000000000000000000000000000000000000000000000000000001"});
    ASSERT_EQ(run_batch_to(o, out, err), 0) << err;
    EXPECT_NE(out.find("plexa with 1 preperiodic and 62 periodic legs"), std::string::npos) << out;
    o = parse(
        {"--expansion", "", "000000000000000000000000000000000000000000000000000000000000001"});
    // One digit more leaves 64 bits: the exact orbit of GMP takes it.
    ASSERT_EQ(run_batch_to(o, out, err), 0) << err;
    // The plexa denominator is now 2(2^63 - 1) = 2^64 - 2, larger than the greatest signed 64-bit
    // number, 2^63 - 1.
    EXPECT_NE(out.find("plexa with 1 preperiodic and 63 periodic legs"), std::string::npos) << out;
}

// The order of 2 modulo 599 is 299, so the orbit of 1/599 closes only after 299 doublings. The
// arguments themselves are valid, which is why the status is 1 and not 2, and the reason is part
// of the results on standard output.
TEST(BatchRun, OrbitTooLongExitsWithOne) {
    ToolRun r = run_tool("1/599");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("ORBIT TOO LONG"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Final"), std::string::npos);
}

TEST(BatchRun, RayWhoseOrbitIsTooLongExitsWithOne) {
    // The main plexa is fine and is reported in full; the extra plexa of
    // 1/599 has no legs, so no ray lift happens and the run says so.
    for (bool json : {false, true}) {
        std::string out, err;
        BatchOptions o = parse({"1/7", "--ray", "1/599", "--ray-lifts", "5"});
        o.json = json;
        // Text and JSON must agree on the status, although they report the failed ray in different
        // ways.
        EXPECT_EQ(run_batch_to(o, out, err), 1) << json;
        if (!json) {
            EXPECT_NE(out.find("(1/599) with deg 2\n ORBIT TOO LONG "), std::string::npos) << out;
            EXPECT_NE(out.find("Final coefficients:\nC = "), std::string::npos) << out;
            continue;
        }
        nlohmann::json j = nlohmann::json::parse(out);
        // The failed ray is marked by an error and zero lifts, and it has no end point that a
        // reader could take for a landing point. The coefficient of the main plexa is still
        // present.
        EXPECT_EQ(j["ray"]["lifts"], 0);
        EXPECT_EQ(j["ray"]["error"], "ORBIT TOO LONG");
        EXPECT_FALSE(j["ray"].contains("end"));
        EXPECT_TRUE(j.contains("C"));
    }
    // A ray whose orbit closes reports the lifts it made.
    std::string out, err;
    // Doubling takes 1/3 to 2/3 and back to 1/3, so this orbit closes after two steps.
    BatchOptions o = parse({"1/7", "--ray", "1/3", "--ray-lifts", "3", "--json"});
    ASSERT_EQ(run_batch_to(o, out, err), 0) << err;
    EXPECT_EQ(nlohmann::json::parse(out)["ray"]["lifts"], 3);
}

TEST(BatchRun, JsonOfAFileNameThatIsNotUtf8) {
    // A Latin-1 file name is a valid path; the JSON shows it with the
    // replacement character instead of the program stopping.
    std::string path =
        ::testing::TempDir() + "/batch_latin1_" + std::to_string(getpid()) + "_\xe9.ps";
    std::string out, err;
    // The file name given here only lets the options parse, as --depth is refused without --julia.
    // The real path is put into the parsed options on the next line.
    BatchOptions o = parse({"1/7", "--julia", "placeholder.ps", "--depth", "10", "--json"});
    o.julia_file = path;
    ASSERT_EQ(run_batch_to(o, out, err), 0) << err;
    nlohmann::json j = nlohmann::json::parse(out);
    // The byte e9 followed by a dot is not valid UTF-8. In the JSON it becomes U+FFFD, which is
    // the three bytes ef bf bd.
    EXPECT_NE(j["julia"]["file"].get<std::string>().find("_\xef\xbf\xbd.ps"), std::string::npos);
    // The picture is looked up under the original bytes: the replacement affects the report and
    // not the name of the file on disk.
    EXPECT_EQ(slurp(path).rfind("%!", 0), 0u);
    std::remove(path.c_str());
}

TEST(BatchRun, CubicListsBothOrbits) {
    std::string out, err;
    // The angles of each pair differ by 1/3, so tripling sends them to one angle. But 2/9 lies
    // between 1/9 and 4/9 while 5/9 lies outside, so the two chords cross.
    BatchOptions o = parse({"--cubic", "1/9", "4/9", "2/9", "5/9", "--lifts", "3"});
    // These chords cross: the run is reported in full, and fails.
    ASSERT_EQ(run_batch_to(o, out, err), 1) << err;
    EXPECT_NE(err.find("the chords of this critical portrait cross"), std::string::npos) << err;
    EXPECT_NE(out.find("\nangles are:\n(1/9, 4/9)\n(2/9, 5/9) "), std::string::npos) << out;
    EXPECT_NE(out.find("Second orbit hits first !"), std::string::npos);
    EXPECT_NE(out.find("Final coefficients:\nA = "), std::string::npos);
    EXPECT_NE(out.find("\nB = "), std::string::npos);
}

TEST(BatchPictures, JuliaAndExplorerFilesAreWrittenOrRefused) {
    std::string dir = ::testing::TempDir() + "/batch_pictures_" + std::to_string(getpid());
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    std::string julia = dir + "/julia.ps", explorer = dir + "/explorer.ps";
    // Both pictures come from one run, and --json makes their counts available for comparison with
    // the files.
    ToolRun r = run_tool("1/7 --lifts 10 --julia '" + julia + "' --depth 500 --explorer '" +
                         explorer + "' --space dynamical --iterations 50 --json");
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_GT(j["julia"]["points"].get<long>(), 100);
    EXPECT_TRUE(j["julia"]["complete"].get<bool>());
    EXPECT_EQ(j["explorer"]["space"], "dynamical");
    std::string ps = slurp(julia);
    EXPECT_EQ(ps.rfind("%!\n/ln {", 0), 0u);
    // The ending is nine characters, a newline and eight letters. A file cut off while being
    // written would lack it; one shorter than nine bytes makes substr throw.
    EXPECT_EQ(ps.substr(ps.size() - 9), "\nshowpage");
    // One record per pixel the drawing reached, after the legs' strokes:
    // revisits (most of the points) write nothing more.
    const long pixels = j["julia"]["pixels"].get<long>();
    // The number of points counts every visit and the number of pixels only the distinct ones, so
    // the second must be smaller.
    EXPECT_GT(pixels, 100);
    EXPECT_LT(pixels, j["julia"]["points"].get<long>());
    // Each pixel has a line of its own, and the header and the legs add more, so the file has more
    // newlines than pixels.
    EXPECT_GT(static_cast<long>(std::count(ps.begin(), ps.end(), '\n')), pixels);
    std::string ps1 = slurp(explorer);
    EXPECT_NE(ps1.find("%BoundingBox: 0 601 0 601 scale"), std::string::npos);
    EXPECT_NE(ps1.find(" ln\n"), std::string::npos);

    // An output file that cannot be created is a failure of the run, status 1. A setting without
    // its picture, as in the last case below, is a mistake in the arguments, status 2.
    r = run_tool("1/7 --julia /nonexistent-dir/j.ps");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("/nonexistent-dir/j.ps"), std::string::npos) << r.err;
    r = run_tool("1/7 --explorer /nonexistent-dir/e.ps");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("/nonexistent-dir/e.ps"), std::string::npos) << r.err;
    r = run_tool("1/7 --center 1,2");
    EXPECT_EQ(r.status, 2);
}

namespace {

// Makes a directory for this process and returns its path. With -p an existing directory is no
// error. The check is an EXPECT because ASSERT can be used only in functions that return void.
// Nothing here removes the directory.
std::string scratch_dir(const std::string &stem) {
    const std::string dir =
        ::testing::TempDir() + "/batch_" + stem + "_" + std::to_string(getpid());
    EXPECT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    return dir;
}

}  // namespace

// One strict reading of numbers, messages on one line, digits as bytes.
TEST(BatchArguments, NumbersAreStrictAndMessagesStayOnOneLine) {
    // These arguments go straight to the parser, with no shell between, so newlines, blanks and
    // bytes above 127 arrive exactly as written.
    struct Case {
        std::vector<std::string> args;
        const char *named;  // empty: accepted
    } cases[] = {
        {{"--weed", "4.9e-324", "1/7"}, ""},  // the least subnormal double
        {{"--weed", "0x1p-1074", "1/7"}, "--weed '0x1p-1074': expected a finite decimal number"},
        {{"--lifts", "0x10", "1/7"}, "--lifts '0x10'"},
        {{"--weed", " 1", "1/7"}, "--weed ' 1'"},
        {{"--fill", "1 ", "1/7"}, "--fill '1 '"},
        {{"--degree", "+3", "1/7"}, "--degree '+3'"},
        {{"--depth", "1e400", "1/7", "--julia", "j.ps"}, "--depth '1e400'"},
        {{"1/7\n"}, "'1/7\\n': is not a fraction"},
        {{"--frob\nnicate", "1/7"}, "'--frob\\nnicate': unknown option"},
        // Digits are bytes from '0' up: 0x94 is the digit 100, which degree
        // 200 has; 0xff is 207, beyond degree 200, and the message says 0..199.
        {{"--degree", "200", "--expansion", "", "\x94"}, ""},
        {{"--degree", "200", "--expansion", "", "\xff"}, "for v in 0..199 (d = 200)"},
        {{"--degree", "1000", "--expansion", "", "/"}, "for v in 0..207 (d = 1000)"},
    };
    for (const Case &c : cases) {
        std::vector<const char *> argv = {"plexa-batch"};
        // argv points into the strings of the case, which outlive the call.
        for (const std::string &a : c.args) argv.push_back(a.c_str());
        BatchOptions o;
        std::string error;
        const bool ok = parse_batch_options(static_cast<int>(argv.size()), argv.data(), o, error);
        if (*c.named == '\0') {
            EXPECT_TRUE(ok) << error;
            continue;
        }
        EXPECT_FALSE(ok) << c.args[0];
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        // A newline inside an argument is shown as a backslash and an n, so it cannot break the
        // message into two lines.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    // An exact comparison: the least subnormal must be neither rounded to zero nor refused as an
    // underflow.
    EXPECT_EQ(parse({"--weed", "4.9e-324", "1/7"}).weed, 4.9e-324);
    // A huge argument is shown by its two ends, not echoed whole.
    const std::string huge = "1" + std::string(131000, '2') + "/7";
    const char *huge_argv[] = {"plexa-batch", huge.c_str()};
    BatchOptions o;
    std::string error;
    EXPECT_FALSE(parse_batch_options(2, huge_argv, o, error));
    // The argument has 131003 characters, so a message below 400 can hold only small parts of it.
    // The next two checks ask for its beginning and its end.
    EXPECT_LT(error.size(), 400u) << error.size();
    EXPECT_NE(error.find("'1222"), std::string::npos) << error;
    EXPECT_NE(error.find("222/7'"), std::string::npos) << error;
    // The digit 100 in degree 200: the angle 0.(100) = 100/199.
    std::string out, err;
    // The digit must survive the whole way from the parser to the angle in the report.
    EXPECT_EQ(
        run_batch_to(parse({"--degree", "200", "--expansion", "", "\x94", "--json"}), out, err), 0)
        << err;
    EXPECT_EQ(nlohmann::json::parse(out)["angles"][0], "100/199");
}

TEST(BatchPictures, TwoOutputsToOneFileAreRefused) {
    const std::string dir = scratch_dir("same");
    // With -n a link left by an earlier run is replaced; without it, ln would follow that link and
    // put a new one inside the directory.
    ASSERT_EQ(std::system(("ln -sfn '" + dir + "' '" + dir + "_link'").c_str()), 0);
    // Three ways to name the same file: the same text twice, a detour through the parent directory
    // and back, and a symbolic link to the directory. Comparing the paths as text would catch only
    // the first.
    const std::string spellings[][2] = {
        {dir + "/same.ps", dir + "/same.ps"},
        {dir + "/same.ps", dir + "/../" + dir.substr(dir.rfind('/') + 1) + "/same.ps"},
        {dir + "/same.ps", dir + "_link/same.ps"},
    };
    for (const auto &s : spellings) {
        ToolRun r = run_tool("1/7 --julia '" + s[0] + "' --explorer '" + s[1] + "'");
        EXPECT_EQ(r.status, 2) << s[1];
        EXPECT_NE(r.err.find("two outputs cannot be one file"), std::string::npos) << r.err;
        // Refusal must come before any output is opened. The file does not exist yet, and slurp
        // gives an empty string for it.
        EXPECT_EQ(slurp(s[0]), "") << "nothing is written";
    }
    std::remove((dir + "_link").c_str());
}

// A picture that fails late still leaves the results, the other picture
// and the old file of the failed one.
TEST(BatchPictures, ALateFailurePrintsTheResultsAndKeepsTheOldFile) {
    const std::string dir = scratch_dir("late");
    const std::string ok = dir + "/ok.ps";
    // On Linux every write to /dev/full fails with "No space left on device", so the explorer
    // picture can be opened but not written, while the Julia picture succeeds.
    ToolRun r = run_tool("--json 1/7 --julia '" + ok + "' --explorer /dev/full");
    EXPECT_EQ(r.status, 1);
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_TRUE(j["julia"]["complete"].get<bool>());
    EXPECT_NE(j["explorer"]["error"].get<std::string>().find("No space left on device"),
              std::string::npos);
    EXPECT_TRUE(j.contains("C"));
    EXPECT_EQ(slurp(ok).substr(slurp(ok).size() - 9), "\nshowpage");
    EXPECT_NE(r.err.find("--explorer '/dev/full'"), std::string::npos) << r.err;

    // A full disk, through the test hook: the old file stays whole, the text
    // results are written, the reason is the system's.
    const std::string keep = dir + "/keep.ps";
    {
        // The inner block closes the stream, so the old picture is on disk before the first run
        // tries to replace it.
        std::ofstream old(keep);
        old << "%!\nold picture\nshowpage";
    }
    for (bool json : {false, true}) {
        std::vector<std::string> args = {"1/7", "--lifts", "2", "--julia", keep};
        if (json) args.push_back("--json");
        std::string out, err;
        // The limit must be lifted again straight after the run and before any check, or it would
        // also hit the files that later tests write in this process.
        atomic_file_set_write_limit_for_tests(4096);
        const int status = run_batch_to(parse(args), out, err);
        atomic_file_set_write_limit_for_tests(-1);
        EXPECT_EQ(status, 1);
        // The old picture must be there byte for byte. Both rounds use the same file, so the
        // second also shows that the first left it alone.
        EXPECT_EQ(slurp(keep), "%!\nold picture\nshowpage");
        EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
        if (json) {
            nlohmann::json jj = nlohmann::json::parse(out);
            EXPECT_NE(jj["julia"]["error"].get<std::string>().find("No space left on device"),
                      std::string::npos);
            // A failed picture carries an error in place of its usual fields, so a reader can tell
            // the two apart by the keys.
            EXPECT_FALSE(jj["julia"].contains("complete"));
        } else {
            EXPECT_NE(out.find("Final coefficients:"), std::string::npos) << out;
            // The text must not claim that a picture was written when its file was not replaced.
            EXPECT_EQ(out.find("written to"), std::string::npos) << out;
        }
    }
}

TEST(BatchRun, ProgressIsShownOnRequest) {
    ToolRun r = run_tool("1/7 --lifts 3 --progress");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("plexa-batch: lift 3 of 3\n"), std::string::npos) << r.err;
    // Without --progress a redirected standard error stays empty, so scripts may treat any text
    // there as a message.
    r = run_tool("1/7 --lifts 3");  // stderr is a file, not a terminal
    EXPECT_EQ(r.err, "");
}

// Out of memory under a limited address space: the results so far and
// status 1, never an abort.  AddressSanitizer reserves terabytes of address
// space for itself, so the limit cannot be set under it.
TEST(BatchRun, OutOfMemoryGivesTheResultsSoFar) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a limit on the address space cannot be set under AddressSanitizer";
#endif
    const std::string dir = scratch_dir("memory");
    // Under doubling 1/269 runs through 268 angles, a long orbit that is still accepted, unlike
    // the 299 angles of 1/599. In the cubic case the angles of each pair differ by 1/3 (258/771 -
    // 1/771 = 257/771), as a critical pair of degree 3 must. The tiny --fill makes the runs need
    // more memory than the limit allows.
    const std::vector<std::vector<std::string>> runs = {
        {"1/269", "--lifts", "2", "--fill", "1e-9", "--json"},
        {"--cubic", "1/771", "258/771", "1/807", "270/807", "--lifts", "2", "--fill", "1e-9",
         "--json"},
    };
    for (const auto &args : runs) {
        const std::string out = dir + "/out.json", err = dir + "/err.txt";
        // The limit is set in a child process, where it cannot touch the test program. It survives
        // execv, so plexa-batch starts under it. If execv fails, the child leaves at once with 127
        // and never returns into the test framework; the parent then sees a status other than 1.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // 600 shifted left by 20 bits is 629145600 bytes, or 600 MiB, as both the soft and the
            // hard limit, so the program cannot raise it again without privileges.
            struct rlimit limit = {600L << 20, 600L << 20};
            ::setrlimit(RLIMIT_AS, &limit);
            // Reopened before execv so that the new program inherits the files as its output. Mode
            // "w" empties them, so the second run does not see the text of the first.
            std::freopen(out.c_str(), "w", stdout);
            std::freopen(err.c_str(), "w", stderr);
            std::vector<char *> argv = {const_cast<char *>(PLEXA_BATCH_PATH)};
            for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
            // execv finds the end of the arguments by this null pointer.
            argv.push_back(nullptr);
            ::execv(PLEXA_BATCH_PATH, argv.data());
            ::_exit(127);
        }
        int raw = 0;
        ASSERT_EQ(::waitpid(child, &raw, 0), child);
        // An uncaught exception would end in abort, that is by a signal and not by an exit. This
        // check comes first because WEXITSTATUS has a meaning only after a normal exit.
        ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw) << " for " << args[0];
        EXPECT_EQ(WEXITSTATUS(raw), 1) << args[0];
        EXPECT_EQ(slurp(err), "plexa-batch: OUT OF MEMORY\n");
        // Even when memory runs out the output must be one complete JSON object, or parse would
        // throw here.
        nlohmann::json j = nlohmann::json::parse(slurp(out));
        EXPECT_EQ(j["error"], "OUT OF MEMORY");
        EXPECT_NE(j["log"].get<std::string>().find("\n***\nOUT OF MEMORY\n***\n"),
                  std::string::npos);
        // The angles are known before memory runs out, so they belong to the results that must be
        // kept.
        EXPECT_FALSE(j["angles"].empty());
    }
}

TEST(BatchPictures, PicturesCarryTheirParametersAndOpenAsSessions) {
    std::string dir = ::testing::TempDir() + "/batch_sessions_" + std::to_string(getpid());
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    // A Julia depth of 500 and 20 lifts are values that the checks below look for again in the
    // parameters stored in the picture.
    ToolRun r = run_tool("1/7 --lifts 20 --picture '" + dir +
                         "/a.svg' --julia-depth 500 --explorer '" + dir + "/e.png' --json");
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json made = nlohmann::json::parse(r.out);
    EXPECT_GT(made["picture"]["strokes"].get<long>(), 100);
    // Here the SVG file is the only input, so the lifts and the depth shown must have been read
    // out of it.
    r = run_tool("--show-parameters '" + dir + "/a.svg'");
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json shown = nlohmann::json::parse(r.out);
    EXPECT_EQ(shown["lifts"], 20);
    EXPECT_EQ(shown["julia"]["depth"], 500.0);
    EXPECT_EQ(
        nlohmann::json::parse(run_tool("--show-parameters '" + dir + "/e.png'").out)["picture"],
        "explorer");
    // The SVG's parameters as a session: the same polynomial, the same picture.
    r = run_tool("--session '" + dir + "/a.svg' --picture '" + dir + "/b.svg' --json");
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json again = nlohmann::json::parse(r.out);
    // Compared as exact numbers, not within a tolerance: the stored parameters must be enough to
    // repeat the computation to the last digit.
    EXPECT_EQ(again["C"], made["C"]);
    EXPECT_TRUE(again["session"]["agrees"].get<bool>());
    // No --julia-depth is given in the second run, so equal counts show that the picture settings
    // also came from the session.
    EXPECT_EQ(again["picture"]["strokes"], made["picture"]["strokes"]);
    EXPECT_EQ(again["picture"]["julia"], made["picture"]["julia"]);

    r = run_tool("--session /nonexistent-dir/s.plexas");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("/nonexistent-dir/s.plexas"), std::string::npos) << r.err;
    // A session brings its own angles, so giving another one is an error in the arguments.
    r = run_tool("1/7 --session '" + dir + "/a.svg'");
    EXPECT_EQ(r.status, 2);
    // The ending of the name decides the format. An unsupported one counts as a failed output,
    // status 1, and the message mentions an ending that does work.
    r = run_tool("1/7 --picture '" + dir + "/a.gif'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(".png"), std::string::npos) << r.err;
    // --julia-depth belongs to --picture and is refused without it, just as --depth is without
    // --julia.
    r = run_tool("1/7 --julia-depth 5");
    EXPECT_EQ(r.status, 2);
    std::system(("rm -rf '" + dir + "'").c_str());
}
