// plexa-batch --table, --until and --refine: through run_table in process
// (which forks its workers) and through the real executable.
#include "tools/batch_table.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/batch_fixture.h"
#include "tools/batch_options.h"
#include "tools/batch_run.h"

namespace {

// Good and bad lines, a blank line and a comment.
const char *const kTable =
    "1/7 --lifts 3\n"
    "\n"
    "# a comment\n"
    "1/0\n"
    "--cubic 1/9 4/9 5/9 8/9 --until 1e-12 --refine\n"
    "\"1/3\n"
    "--expansion \"\" 001 --refine\n"
    "1/599\n"
    "--cubic 1/9 4/9 2/9 5/9\n"
    "1/127 --until 1e-10 --refine\n"
    "1/15 --table x\n"
    "9/59 --refine --until 1e-10\n";

// Writes `text` to a file of this process's own: the process id in the name keeps tests that run
// side by side apart. The stream is a temporary, so it is flushed and closed by the end of its
// statement, before anyone opens the path. The caller removes the file.
std::string table_file(const std::string &name, const std::string &text) {
    std::string path = ::testing::TempDir() + "/" + name + "_" + std::to_string(getpid());
    std::ofstream(path) << text;
    return path;
}

// The status is what run_table returns, out is the text of its callback joined in order of
// arrival, and err is the string it fills for messages.
struct TableRun {
    int status;
    std::string out, err;
};

// The pieces are joined with nothing between them, so each must bring its own newline, or
// objects() would read two results as one line. `common` holds the words of the command line that
// apply to every table line.
TableRun run(const BatchOptions &o, const std::vector<std::string> &common = {}) {
    TableRun r;
    r.status = run_table(
        o, common, [&](const std::string &line) { r.out += line; }, r.err);
    return r;
}

// Every line must be a JSON object by itself: parse throws on an empty line or stray text, which
// fails the calling test. Empty output gives an empty vector.
std::vector<nlohmann::json> objects(const std::string &out) {
    std::vector<nlohmann::json> v;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) v.push_back(nlohmann::json::parse(line));
    return v;
}

}  // namespace

TEST(BatchTable, SameOutputForEveryNumberOfJobsAndBadLinesGoOn) {
    const std::string path = table_file("table", kTable);
    BatchOptions o = parse({"--table", path.c_str(), "--jobs", "1"});
    const TableRun one = run(o);
    // Only the number of jobs changes between the two runs, so comparing the raw text shows that
    // neither content nor order depends on which worker finishes first.
    o.jobs = 8;
    const TableRun eight = run(o);
    EXPECT_EQ(one.status, 1);  // some lines fail
    EXPECT_EQ(one.out, eight.out);
    EXPECT_EQ(eight.status, 1);
    const std::vector<nlohmann::json> js = objects(one.out);
    // An ASSERT, since the checks below index up to js[9].
    ASSERT_EQ(js.size(), 10u);
    std::vector<long> numbers;
    for (const nlohmann::json &j : js) numbers.push_back(j["line"]);
    EXPECT_EQ(numbers, (std::vector<long>{1, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // rfind with start position 0 can match only at the very beginning, so this is a test for a
    // prefix.
    EXPECT_EQ(one.out.rfind("{\"line\":1,", 0), 0u) << "the line number comes first";
    EXPECT_EQ(js[0]["status"], 0);
    EXPECT_EQ(js[0]["lifts"], 3);
    EXPECT_NE(js[1]["error"].get<std::string>().find("zero denominator"), std::string::npos);
    // A line that is refused before it runs (1/0, a nested --table) has status 2; one that runs
    // and fails (a long orbit, crossing chords) has status 1.
    EXPECT_EQ(js[1]["status"], 2);
    EXPECT_EQ(js[2]["verdict"], "verified");
    // Doubles between 2 and 4 lie about 4.4e-16 apart, so this tolerance leaves room for two steps
    // in the last place.
    EXPECT_NEAR(js[2]["refinement"]["A"]["re"].get<double>(), 2.598076211353316, 1e-15);
    EXPECT_NE(js[3]["error"].get<std::string>().find("quote"), std::string::npos);
    EXPECT_EQ(js[4]["refinement"]["verified"], true);  // the rabbit, from its expansion
    EXPECT_EQ(js[4]["refinement"]["period"], 3);
    EXPECT_EQ(js[5]["error"], "ORBIT TOO LONG");
    EXPECT_EQ(js[5]["status"], 1);
    EXPECT_NE(js[6]["error"].get<std::string>().find("chords"), std::string::npos);
    EXPECT_EQ(js[6]["status"], 1);
    // Compared exactly: the JSON must print enough digits to read back the same double.
    EXPECT_EQ(js[7]["refinement"]["C"]["re"], 0.37600868184676761);
    EXPECT_EQ(js[8]["status"], 2);  // a table inside a table
    // The order of 2 modulo 59 is 58, so 9/59 returns to itself after 58 doublings.
    EXPECT_EQ(js[9]["refinement"]["period"], 58);
    std::remove(path.c_str());
}

TEST(BatchTable, ShardsTogetherGiveTheWholeTable) {
    const std::string path = table_file("shards", kTable);
    BatchOptions o = parse({"--table", path.c_str(), "--jobs", "3"});
    std::vector<std::string> whole;
    std::istringstream in(run(o).out);
    for (std::string line; std::getline(in, line);) whole.push_back(line);
    std::vector<std::string> merged;
    for (long k = 1; k <= 3; ++k) {
        o.shard_index = k;
        o.shard_count = 3;
        std::istringstream part(run(o).out);
        for (std::string line; std::getline(part, line);) {
            EXPECT_EQ((nlohmann::json::parse(line)["line"].get<long>() - k) % 3, 0) << line;
            merged.push_back(line);
        }
    }
    auto by_line = [](const std::string &a, const std::string &b) {
        return nlohmann::json::parse(a)["line"] < nlohmann::json::parse(b)["line"];
    };
    // The shards were collected one after another, so the order of the file has to be restored.
    // Line numbers are unique, which leaves just one sorted order, and the text can then be
    // compared whole.
    std::sort(merged.begin(), merged.end(), by_line);
    EXPECT_EQ(merged, whole);
    std::remove(path.c_str());
}

TEST(BatchTable, CommandLineOptionsApplyToEveryLineAndLinesOverride) {
    const std::string path = table_file("common", "1/7\n1/7 --max-lifts 2\n");
    const std::vector<std::string> common = {"--until", "1e-10", "--max-lifts", "5"};
    const std::vector<nlohmann::json> js =
        objects(run(parse({"--table", path.c_str(), "--jobs", "2"}), common).out);
    ASSERT_EQ(js.size(), 2u);
    // The number of lifts tells which limit was in force: 5 from the common words, 2 from the
    // line's own option.
    EXPECT_EQ(js[0]["lifts"], 5);
    EXPECT_EQ(js[1]["lifts"], 2);
    EXPECT_EQ(js[1]["verdict"], "lift limit");
    const char *argv[] = {"plexa-batch", "--table", "t",       "--jobs", "4",       "--until",
                          "1e-9",        "--json",  "--shard", "1/2",    "--refine"};
    // The program name and the options that steer the table itself (--table, --jobs, --json,
    // --shard) are dropped along with their values. The count 11 must match the length of argv.
    EXPECT_EQ(table_common_words(11, argv),
              (std::vector<std::string>{"--until", "1e-9", "--refine"}));
    std::remove(path.c_str());
}

// Quotes may begin and end inside a word, so 0'1'1 is the one word 011, and an empty pair of
// quotes is a word of its own. An empty line is no error and gives no words.
TEST(BatchTable, LinesSplitAsAShellSplitsPlainWords) {
    struct Case {
        const char *line;
        std::vector<std::string> words;
    } cases[] = {
        {"  1/7\t--lifts  3 ", {"1/7", "--lifts", "3"}},
        {"--expansion \"\" 001", {"--expansion", "", "001"}},
        {"--expansion '' 0'1'1", {"--expansion", "", "011"}},
        {"\"a\\\"b\\\\\"", {"a\"b\\"}},
        {"", {}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> words;
        std::string error;
        EXPECT_TRUE(split_table_line(c.line, words, error)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
    std::vector<std::string> words;
    std::string error;
    EXPECT_FALSE(split_table_line("1/7 'open", words, error));
    EXPECT_EQ(error, "a quote ' is not closed");
}

// The first path cannot be opened at all. The second is a directory, which Linux lets a program
// open for reading although the read then fails, so both kinds of failure must end in the same
// message.
TEST(BatchTable, AnUnreadableTableWritesNothing) {
    for (const char *path : {"/nonexistent-dir/table.txt", "/"}) {
        TableRun r = run(parse({"--table", path}));
        EXPECT_EQ(r.status, 2) << path;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("cannot be read"), std::string::npos) << r.err;
    }
}

// The arguments are listed without the program name, which is put in front below. The message must
// contain `named`, so that the user learns which option or value was refused.
TEST(BatchConverge, OptionsAreCheckedStrictly) {
    struct Case {
        std::vector<const char *> args;
        const char *named;
    } cases[] = {
        {{"1/7", "--until", "0"}, "--until '0'"},
        {{"1/7", "--until", "-1e-10"}, "--until '-1e-10'"},
        {{"1/7", "--until", "inf"}, "--until 'inf'"},
        {{"1/7", "--until", "1e-10x"}, "--until '1e-10x'"},
        {{"1/7", "--until", "1e-10", "--max-lifts", "0"}, "--max-lifts '0'"},
        {{"1/7", "--max-lifts", "5"}, "--max-lifts goes with --until"},
        {{"1/7", "--until", "1e-10", "--lifts", "5"}, "not both"},
        {{"1/7", "--jobs", "2"}, "--jobs goes with --table"},
        {{"--table", "t", "--jobs", "0"}, "--jobs '0'"},
        {{"--table", "t", "--shard", "3/2"}, "--shard '3/2'"},
        {{"--table", "t", "--shard", "0/2"}, "--shard '0/2'"},
        {{"--table", "t", "1/7"}, "give no angle"},
        {{"--table", "t", "--julia", "j.ps"}, "each line its own file"},
        {{"--table", ""}, "--table ''"},
    };
    for (const Case &c : cases) {
        std::vector<const char *> argv = {"plexa-batch"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        BatchOptions o;
        std::string error;
        EXPECT_FALSE(parse_batch_options(static_cast<int>(argv.size()), argv.data(), o, error))
            << c.named;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(BatchConverge, UntilAndRefineReportTheirResult) {
    std::string out, err;
    BatchOptions o = parse({"1/7", "--until", "1e-10", "--json"});
    ASSERT_EQ(run_batch_to(o, out, err), 0) << err;
    nlohmann::json j = nlohmann::json::parse(out);
    EXPECT_EQ(j["verdict"], "converged");
    // One change is recorded for each lift made.
    EXPECT_EQ(j["lifts"], j["changes"].size());
    EXPECT_LT(j["last_change"].get<double>(), 1e-10);
    EXPECT_GT(j["contraction"].get<double>(), 0.0);
    EXPECT_GT(j["error_bound"].get<double>(), 0.0);
    EXPECT_FALSE(j.contains("refinement"));
    EXPECT_EQ(err, "");

    // A fixed number of lifts, then refinement: the text gets the one line.
    o = parse({"1/7", "--lifts", "2", "--refine"});
    ASSERT_EQ(run_batch_to(o, out, err), 0) << err;
    // The number searched for is cut short, so digits after these may differ without failing the
    // test.
    EXPECT_NE(out.find("\nConverge: C = -0.12256116687665"), std::string::npos) << out;
    EXPECT_NE(out.find("verified: refined after 2 lifts"), std::string::npos) << out;
}

// Making no lift is not a failure: the status stays 0 and a note goes to standard error. err is
// cleared between the runs so that the first note cannot show up in a later check.
TEST(BatchConverge, NoLiftIsToldOnStandardError) {
    std::string out, err;
    ASSERT_EQ(run_batch_to(parse({"1/7"}), out, err), 0);
    EXPECT_EQ(err,
              "plexa-batch: no lift was made: the value is the unlifted start (use --lifts N, "
              "--until TOL or --refine)\n");
    err.clear();
    ASSERT_EQ(run_batch_to(parse({"1/7", "--refine"}), out, err), 0);
    EXPECT_EQ(err, "") << "a verified refinement is no unlifted start";
    err.clear();
    ASSERT_EQ(run_batch_to(parse({"1/7", "--lifts", "1"}), out, err), 0);
    EXPECT_EQ(err, "");
}
