// A bounded random driver over the batch option parser, the batch run and
// the angle routines: random and mutated argument vectors and random
// fractions and expansions, from a fixed seed and a fixed count, so that the
// sanitizer build meets the same hostile inputs on every run.  Whatever the
// input: no crash, no undefined behaviour, a message on one line, an exit
// status from the documented set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/goingson.h"
#include "engine/modal_quad_routines.h"
#include "engine/polynomial.h"
#include "tools/batch_options.h"
#include "tools/batch_run.h"

namespace {

constexpr unsigned kSeed = 20240611u;

const std::vector<std::string> kWords = {
    "--degree",
    "--lifts",
    "--weed",
    "--fill",
    "--fill-radius",
    "--ray",
    "--ray-lifts",
    "--json",
    "--julia",
    "--depth",
    "--explorer",
    "--space",
    "--iterations",
    "--center",
    "--radius",
    "--expansion",
    "--cubic",
    "--progress",
    "--help",
    "-h",
    "1/7",
    "1/3",
    "2/7",
    "1/6",
    "0/1",
    "1/2",
    "3",
    "1000",
    "1001",
    "0",
    "-1",
    "1e-9",
    "4.9e-324",
    "0x10",
    " 1",
    "nan",
    "inf",
    "1e999",
    "012",
    "",
    "\x94",
    "\xff",
    "01",
    "dynamical",
    "parameter",
    "0,0",
    "1,2",
    "1e308",
    "6666666/6666667",
    "1/0",
    "-1/7",
    "a/b",
    "1/7\n",
    "--",
    "-",
    "/",
    "1//7",
    "9999999999999999999/3",
    "2/3",
    "0.5",
    "100",
};

std::string random_word(std::mt19937 &rng) {
    std::uniform_int_distribution<size_t> pick(0, kWords.size() - 1);
    std::string w = kWords[pick(rng)];
    std::uniform_int_distribution<int> mutate(0, 9);
    switch (mutate(rng)) {
        case 0:  // flip a byte
            if (!w.empty()) w[rng() % w.size()] = static_cast<char>(rng() % 256);
            break;
        case 1:  // cut it short
            if (!w.empty()) w.resize(rng() % w.size());
            break;
        case 2:  // put a byte in
            w.insert(w.begin() + static_cast<long>(w.empty() ? 0 : rng() % w.size()),
                     static_cast<char>(rng() % 256));
            break;
        case 3:  // make it long
            w += std::string(rng() % 300, static_cast<char>('0' + rng() % 10));
            break;
        default:
            break;
    }
    return w;
}

// Valid vectors to mutate, so that many mutants still parse and run.
const std::vector<std::vector<std::string>> kValid = {
    {"1/7", "--lifts", "2"},
    {"--degree", "3", "1/7", "--weed", "0.01", "--json"},
    {"--expansion", "0", "011", "--lifts", "1"},
    {"--degree", "200", "--expansion", "", "\x94"},
    {"--cubic", "1/6", "1/2", "1/6", "1/2", "--lifts", "1", "--json"},
    {"1/5", "--ray", "1/3", "--ray-lifts", "2", "--fill", "0.1"},
    {"1/7", "--julia", "j.ps", "--depth", "10"},
    {"1/269", "--weed", "0", "--lifts", "1"},
};

std::vector<std::string> random_vector(std::mt19937 &rng) {
    std::vector<std::string> words;
    if (rng() % 4 == 0) {
        const int count = static_cast<int>(rng() % 9);
        for (int k = 0; k < count; ++k) words.push_back(random_word(rng));
        return words;
    }
    words = kValid[rng() % kValid.size()];
    const int mutations = static_cast<int>(rng() % 3);
    for (int k = 0; k < mutations; ++k) {
        const size_t at = rng() % (words.size() + 1);
        switch (rng() % 3) {
            case 0:
                if (at < words.size()) words[at] = random_word(rng);
                break;
            case 1:
                words.insert(words.begin() + static_cast<long>(at), random_word(rng));
                break;
            default:
                if (at < words.size()) words.erase(words.begin() + static_cast<long>(at));
                break;
        }
    }
    return words;
}

// Bounds the work of a parsed run so the driver stays within seconds: few
// lifts, no fine filling, a shallow Julia set into a scratch file, no
// explorer picture.  The parsing of all those values was the part tested.
void bound_work(BatchOptions &o, const std::string &scratch) {
    o.lifts = std::min(o.lifts, 2L);
    o.ray_lifts = std::min(o.ray_lifts, 2L);
    if (o.fill > 0 && o.fill < 0.05) o.fill = 0.05;
    if (!o.julia_file.empty()) {
        o.julia_file = scratch;
        o.julia_depth = std::min(o.julia_depth, 20.0);
    }
    o.explorer_file.clear();
}

TEST(BatchFuzz, RandomArgumentVectorsAreParsedAndRunCalmly) {
    std::mt19937 rng(kSeed);
    const std::string scratch =
        ::testing::TempDir() + "batch_fuzz_" + std::to_string(getpid()) + ".ps";
    long parsed = 0, ran = 0;
    for (int iteration = 0; iteration < 3000; ++iteration) {
        const std::vector<std::string> words = random_vector(rng);
        std::vector<const char *> argv = {"plexa-batch"};
        for (const std::string &w : words) argv.push_back(w.c_str());
        BatchOptions o;
        std::string error;
        const bool ok = parse_batch_options(static_cast<int>(argv.size()), argv.data(), o, error);
        if (!ok) {
            ASSERT_FALSE(error.empty());
            ASSERT_EQ(error.find('\n'), std::string::npos) << error;
            ASSERT_LT(error.size(), 1000u) << error;
            continue;
        }
        ++parsed;
        if (o.help || parsed % 3 != 0) continue;
        bound_work(o, scratch);
        engine_reset_globals();
        goingson_reset();
        std::string out, err;
        const int status = run_batch_to(o, out, err);
        ++ran;
        ASSERT_TRUE(status == 0 || status == 1 || status == 2) << status;
        if (status == 0) {
            EXPECT_FALSE(out.empty());
        }
        if (status == 2) {
            EXPECT_FALSE(err.empty());
        }
    }
    std::remove(scratch.c_str());
    engine_reset_globals();
    goingson_reset();
    EXPECT_GT(parsed, 500);  // the vocabulary reaches the runs, not only refusals
    EXPECT_GT(ran, 100);
}

TEST(BatchFuzz, RandomFractionsAndExpansionsThroughTheAngleRoutines) {
    std::mt19937 rng(kSeed + 1);
    const long old_d = d;
    for (int iteration = 0; iteration < 20000; ++iteration) {
        d = rng() % 3 == 0 ? 2 + static_cast<long>(rng() % 999) : 2 + static_cast<long>(rng() % 9);
        const long q = 1 + static_cast<long>(rng() % 6666666);
        const long p = static_cast<long>(rng() % static_cast<unsigned long>(q));
        long lead[kDigitArraySize] = {0}, rep[kDigitArraySize] = {0};
        if (frac_to_dec(p, q, lead, rep)) {
            ASSERT_GE(lead[0], 0);
            ASSERT_LE(lead[0] + rep[0], 99);
            long n = 0, m = 1;
            if (dec_to_frac(&n, &m, lead, rep) && p != 0) {
                const long g = std::gcd(p, q);
                EXPECT_EQ(n, p / g) << p << "/" << q << " base " << d;
                EXPECT_EQ(m, q / g) << p << "/" << q << " base " << d;
            }
            num = p;
            den = q;
            find_sector_string();
            ASSERT_LT(std::char_traits<char>::length(sec_str), sizeof sec_str);
        }
        // Arbitrary digit arrays: any counts, any digits.
        long wild_lead[kDigitArraySize], wild_rep[kDigitArraySize];
        for (int k = 0; k < kDigitArraySize; ++k) {
            wild_lead[k] = static_cast<long>(rng()) - (1L << 31);
            wild_rep[k] = static_cast<long>(rng() % 2000) - 1000;
        }
        wild_lead[0] = static_cast<long>(rng() % 120) - 10;
        wild_rep[0] = static_cast<long>(rng() % 120) - 10;
        long n = 0, m = 1;
        const int exact = dec_to_frac(&n, &m, wild_lead, wild_rep);
        ASSERT_TRUE(exact == 0 || exact == 1);
    }
    d = old_d;
    modal_quad_reset_globals();
}

}  // namespace
