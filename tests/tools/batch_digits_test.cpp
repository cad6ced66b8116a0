/*
 * Runs the batch parser and the batch run inside the test program and checks answers with more
 * digits than a double holds. The tests pass argument strings to parse, directly or through
 * run_json, which asks for JSON output, runs the options and returns the printed text parsed. The
 * engine keeps global state between runs, so each run_batch_to call is followed by
 * engine_reset_globals. A refusal can come at two stages: from the parser, as a false result with
 * an error text, or from the run, as a nonzero status.
 */
#include "tools/batch_digits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine_state.h"
#include "tools/batch_options.h"
#include "tools/batch_run.h"

namespace {

struct Parsed {
    bool ok;
    BatchOptions o;
    std::string error;
};

Parsed parse(const std::vector<std::string> &args) {
    std::vector<const char *> argv = {"plexa-batch"};
    // The pointers borrow from args, which must outlive the parser call.
    for (const std::string &a : args) argv.push_back(a.c_str());
    Parsed p{false, BatchOptions(), ""};
    p.ok = parse_batch_options(static_cast<int>(argv.size()), argv.data(), p.o, p.error);
    return p;
}

nlohmann::json run_json(std::vector<std::string> args, int status = 0) {
    // args is a copy, so the caller's list stays as it was.
    args.push_back("--json");
    Parsed p = parse(args);
    EXPECT_TRUE(p.ok) << p.error;
    std::string out, err;
    EXPECT_EQ(run_batch_to(p.o, out, err), status) << err;
    engine_reset_globals();
    return out.empty() ? nlohmann::json() : nlohmann::json::parse(out);
}

}  // namespace

TEST(BatchDigits, NineFiftyNinthsToFortyDigitsBesideTheDoubles) {
    nlohmann::json j = run_json({"--digits", "40", "9/59"});
    ASSERT_TRUE(j["refined"]["verified"]) << j["refined"];
    EXPECT_EQ(j["refined"]["digits"], 40);
    EXPECT_EQ(j["refined"]["C"],
              "0.0327329727862908257101940647827078157328 + i "
              "0.8583146444366686658926068318247444985572");
    // The plain double answer stands beside the refined one and must agree with it to about the
    // accuracy of a double.
    EXPECT_NEAR(j["C"]["re"].get<double>(), 0.0327329727862908257, 1e-15);
    // The default 17 digits is the double answer alone.
    EXPECT_FALSE(run_json({"9/59"}).contains("refined"));
}

TEST(BatchDigits, AnglesAndExpansionsOfAnyLength) {
    const std::string q = "1267650600228229401496703205375";  // 2^100 - 1
    nlohmann::json a = run_json({"--digits", "30", "1017878568110080782349472477685/" + q});
    ASSERT_TRUE(a["refined"]["verified"]) << a["refined"];
    // Taken in lowest terms (the gcd is 15).
    EXPECT_EQ(a["angles"][0], "67858571207338718823298165179/84510040015215293433113547025");
    EXPECT_NE(a["log"].get<std::string>().find("plexa with 1 preperiodic and 100 periodic legs"),
              std::string::npos);
    // The same angle by its expansion: the same 30 digits.
    std::string digits;
    mpz_class n("1017878568110080782349472477685");
    // With the denominator 2^100 - 1, the repeating binary digits are the numerator written in
    // exactly 100 bits, leading zeros included; likewise 3/7 repeats 011.
    for (int i = 99; i >= 0; --i) digits += mpz_tstbit(n.get_mpz_t(), i) ? '1' : '0';
    nlohmann::json e = run_json({"--digits", "30", "--expansion", "", digits});
    EXPECT_EQ(e["angles"][0], a["angles"][0]);
    EXPECT_EQ(e["refined"]["C"], a["refined"]["C"]);
    // An orbit over the limit is too long, as it always was.
    nlohmann::json limited = run_json({"--orbit-limit", "100", "1/" + q}, 1);
    EXPECT_EQ(limited["error"], "ORBIT TOO LONG");
}

TEST(BatchDigits, HostileNumbersAreRefusedWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char *named;
    } cases[] = {
        {{"--digits", "0", "1/7"}, "--digits '0': expected a whole number 1..1000"},
        {{"--digits", "-3", "1/7"}, "--digits '-3'"},
        {{"--digits", "100000", "1/7"}, "--digits '100000'"},
        {{"--orbit-limit", "1", "1/7"}, "--orbit-limit '1'"},
        {{"1/" + std::string(30000, '9')}, "has a term of more than 20000 digits"},
        {{"12345678901234567890/0"}, "zero denominator"},
    };
    for (const Case &c : cases) {
        Parsed p = parse(c.args);
        EXPECT_FALSE(p.ok);
        // The message is cut to 200 characters so that a failure does not print a 30000-digit
        // argument in full.
        EXPECT_NE(p.error.find(c.named), std::string::npos) << p.error.substr(0, 200);
    }
    // A 10 000-digit numerator is an angle; its expansion is too long to
    // take, which is said in one line with status 2.
    Parsed p = parse({std::string(10000, '7') + "/" + std::string(9999, '9') + "7"});
    // Both terms have 10000 digits, under the parser's limit of 20000, so the refusal has to come
    // from the run.
    ASSERT_TRUE(p.ok) << p.error;
    std::string out, err;
    EXPECT_EQ(run_batch_to(p.o, out, err), 2);
    EXPECT_NE(err.find("longer than 100000 digits"), std::string::npos) << err;
    engine_reset_globals();
}
