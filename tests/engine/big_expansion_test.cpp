/*
 * Checks digit expansions of fractions in a given base when the numbers are GMP integers of any
 * size. Small angles are run through the 64-bit routines as well, and both must give the same
 * digits and sector string. Long ones go from fraction to expansion and back, and must return in
 * lowest terms. The last test covers bad input and the digit limit, which the caller passes in and
 * beyond which an expansion is refused.
 */
#include "engine/big_expansion.h"

#include <string>

#include "engine/modal_quad_routines.h"
#include "engine/polynomial.h"
#include "tests/engine/engine_fixture.h"

using BigExpansionTest = EngineTest;

namespace {

// Decimal strings are used because these values do not fit a long; the fraction is not reduced
// here.
BigFraction fraction(const char *n, const char *m) {
    return {mpz_class(n), mpz_class(m)};
}

}  // namespace

TEST_F(BigExpansionTest, AgreesWithTheSixtyFourBitRoutinesWhereBothApply) {
    struct Case {
        long n, m, deg;
    } cases[] = {{1, 6, 2}, {1, 7, 2},  {1, 4, 2},  {0, 1, 2},     {2, 7, 3},
                 {4, 7, 3}, {9, 59, 2}, {5, 24, 3}, {17, 1000, 10}};
    for (const Case &c : cases) {
        // The 64-bit routines work through globals: the base and angle are set first, then
        // frac_to_dec fills the two digit arrays, and find_sector_string leaves its answer in
        // sec_str. The order matters.
        d = c.deg;
        num = c.n;
        den = c.m;
        ASSERT_EQ(frac_to_dec(c.n, c.m, Leading_Part, Repeating_Part), 1);
        find_sector_string();
        BigExpansion e;
        ASSERT_TRUE(big_frac_to_dec({c.n, c.m}, c.deg, 1000, &e));
        // Element 0 of each array is the digit count and the digits start at 1. For 1/6 in base 2
        // the leading part is 0 and the repeating part 0, 1.
        std::vector<long> lead(Leading_Part + 1, Leading_Part + 1 + Leading_Part[0]);
        std::vector<long> rep(Repeating_Part + 1, Repeating_Part + 1 + Repeating_Part[0]);
        EXPECT_EQ(e.leading, lead) << c.n << "/" << c.m;
        EXPECT_EQ(e.repeating, rep) << c.n << "/" << c.m;
        EXPECT_EQ(big_sector_string({c.n, c.m}, c.deg, e.leading.size(),
                                    e.leading.size() + e.repeating.size()),
                  std::string(sec_str))
            << c.n << "/" << c.m;
    }
}

TEST_F(BigExpansionTest, LongAnglesRoundTripThroughExpansionAndFraction) {
    // Period 100 in base 2, a period of 200 with a pre-period in base 3, and
    // a numerator of 10 000 digits over 10^10000 in base 10.
    std::string ten_thousand(10000, '7');
    std::string power = "1" + std::string(10000, '0');
    mpz_class p200;
    mpz_ui_pow_ui(p200.get_mpz_t(), 3, 200);
    // The denominators fix the lengths: 2^100 - 1 gives period 100 with nothing before it, the
    // factor 9 = 3^2 adds two leading digits in base 3, and 10^10000 ends after 10000 digits,
    // leaving a period of one.
    struct Case {
        BigFraction f;
        long deg;
        size_t lead, period;
    } cases[] = {
        {fraction("123456789012345678901234567", "1267650600228229401496703205375"), 2, 0, 100},
        {{mpz_class(5), (p200 - 1) * 9}, 3, 2, 200},
        {{mpz_class(ten_thousand), mpz_class(power)}, 10, 10000, 1},
    };
    for (const Case &c : cases) {
        BigExpansion e;
        ASSERT_TRUE(big_frac_to_dec(c.f, c.deg, kMaxBigExpansionDigits, &e));
        EXPECT_EQ(e.leading.size(), c.lead);
        EXPECT_EQ(e.repeating.size(), c.period);
        BigFraction back;
        ASSERT_TRUE(big_dec_to_frac(e, c.deg, &back));
        // The fraction comes back in lowest terms, so the original has to be reduced before the
        // two are compared.
        BigFraction reduced = c.f;
        reduce_big(&reduced);
        EXPECT_EQ(back.num, reduced.num);
        EXPECT_EQ(back.den, reduced.den);
    }
    // A typed period that repeats itself comes back shortest.
    BigExpansion typed{{0}, {0, 1, 0, 1}};
    BigFraction f;
    ASSERT_TRUE(big_dec_to_frac(typed, 2, &f));
    EXPECT_EQ(big_fraction_text(f), "1/6");
}

TEST_F(BigExpansionTest, HostileInputsAreRefusedOrAnsweredInBoundedTime) {
    BigExpansion e;
    EXPECT_FALSE(big_frac_to_dec({1, 0}, 2, 1000, &e));  // denominator 0
    EXPECT_FALSE(big_frac_to_dec({1, 7}, 1, 1000, &e));  // no base
    // 1/(2^100000 - 1): the period is 100 000 digits, refused at 1000.
    mpz_class big;
    mpz_ui_pow_ui(big.get_mpz_t(), 2, 100000);
    EXPECT_FALSE(big_frac_to_dec({1, big - 1}, 2, 1000, &e));
    EXPECT_FALSE(big_frac_to_dec({1, big}, 2, 1000, &e));  // pre-period too long
    // An expansion of 100 000 digits has a fraction, and comes back.
    BigExpansion typed;
    // A period of 99999 zeros and a final 1 is the fraction 1/(2^100000 - 1), the same one refused
    // above under the smaller limit.
    typed.repeating.assign(100000, 0);
    typed.repeating.back() = 1;
    BigFraction f;
    ASSERT_TRUE(big_dec_to_frac(typed, 2, &f));
    EXPECT_EQ(f.den, big - 1);
    ASSERT_TRUE(big_frac_to_dec(f, 2, kMaxBigExpansionDigits, &e));
    EXPECT_EQ(e.repeating.size(), 100000u);
    EXPECT_EQ(big_sector_string(f, 2, 0, 3), "  0,0,0");
}
