/*
 * Checks the conversions between a fraction n/dn and its digits in base d, and the sector string
 * derived from those digits. Digits travel in arrays whose element 0 holds their count, one for
 * the leading and one for the repeating part. frac_to_dec fills both, and dec_to_frac and
 * find_sector_string read them along with the global d, so base and arrays must belong together.
 * Conversions that do not fit return 0 and leave their outputs unchanged.
 */
#include "engine/modal_quad_routines.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/polynomial.h"
#include "tests/engine/engine_fixture.h"

using Angles = EngineTest;

namespace {

// Fills a digit array: element 0 the count, then the digits.
void set_digits(long *array, const std::vector<long> &digits) {
    // An empty list writes only the count 0; digits left from earlier use stay behind it and are
    // not part of the value.
    array[0] = static_cast<long>(digits.size());
    for (size_t i = 0; i < digits.size(); ++i) array[i + 1] = digits[i];
}

std::vector<long> digits_of(const long *array) {
    return std::vector<long>(array + 1, array + 1 + array[0]);
}

// The expansion's value as an exact fraction, compared with n/dn by
// cross-multiplication in 128 bits (a check independent of dec_to_frac).
bool expansion_equals(const long *lead, const long *rep, long base, long n, long dn) {
    using wide = __int128;
    // m and r are the two digit strings read as integers, pl and pr the base raised to their
    // lengths. The value is m/pl + r/(pl * (pr - 1)). For 1/6 in base 2, with 0 leading and 01
    // repeating, m = 0, r = 1, pl = 2 and pr = 4, giving 1/6.
    wide m = 0, r = 0, pl = 1, pr = 1;
    for (long i = 1; i <= lead[0]; ++i) {
        m = m * base + lead[i];
        pl *= base;
    }
    for (long i = 1; i <= rep[0]; ++i) {
        r = r * base + rep[i];
        pr *= base;
    }
    wide numerator = m * (pr - 1) + r;
    wide denominator = pl * (pr - 1);
    // Cross-multiplying avoids both division and reduction. In the largest use here the products
    // stay near 1e31, well inside 128 bits.
    return numerator * dn == denominator * n;
}

}  // namespace

TEST_F(Angles, PowerUsesTheExponentsMagnitude) {
    struct Case {
        long x, y, want;
    };
    // A negative exponent counts by its size, so 3^-2 is 9 and not a fraction. 2^62 is the largest
    // power of two a 64-bit long can hold, and the last case has an exponent far too large to be
    // worked off one multiplication at a time.
    const Case cases[] = {{7, 0, 1},
                          {0, 0, 1},
                          {3, -2, 9},
                          {2, -3, 8},
                          {-2, 3, -8},
                          {2, 62, 1L << 62},
                          {10, 18, 1000000000000000000L},
                          {1, -1000000000000L, 1}};
    for (const Case &c : cases) EXPECT_EQ(XPwrY(c.x, c.y), c.want) << c.x << "^" << c.y;
}

TEST_F(Angles, FractionToExpansion) {
    struct Case {
        long base, n, dn;
        std::vector<long> lead, rep;
    };
    // Terminating fractions get the repeating digit 0. For 6/6 the first step is 2 * 6 / 6 = 2
    // with nothing left, so the digit equals the base, and 2/2 still gives the value 1. In 1/12
    // the remainder sequence enters its cycle only after 0, 8, hence 0.08333...
    const Case cases[] = {
        {2, 1, 6, {0}, {0, 1}},   {2, 1, 7, {}, {0, 0, 1}}, {2, 1, 4, {0, 1}, {0}},
        {2, 0, 1, {}, {0}},       {2, 6, 6, {2}, {0}},      {3, 2, 7, {}, {0, 2, 1, 2, 0, 1}},
        {10, 1, 12, {0, 8}, {3}},
    };
    for (const Case &c : cases) {
        d = c.base;
        ASSERT_EQ(frac_to_dec(c.n, c.dn, Leading_Part, Repeating_Part), 1) << c.n << "/" << c.dn;
        EXPECT_EQ(digits_of(Leading_Part), c.lead) << c.n << "/" << c.dn;
        EXPECT_EQ(digits_of(Repeating_Part), c.rep) << c.n << "/" << c.dn;
    }
}

TEST_F(Angles, FailedExpansionLeavesTheArraysAlone) {
    // Recognizable contents, so that a partial write by either failing call would show.
    set_digits(Leading_Part, {1, 1});
    set_digits(Repeating_Part, {1});
    EXPECT_EQ(frac_to_dec(5, 0, Leading_Part, Repeating_Part), 0);
    // 1/199 has period 99 in base 2; 1/398 needs one leading digit more.
    EXPECT_EQ(frac_to_dec(1, 398, Leading_Part, Repeating_Part), 0);
    EXPECT_EQ(digits_of(Leading_Part), (std::vector<long>{1, 1}));
    EXPECT_EQ(digits_of(Repeating_Part), (std::vector<long>{1}));
    // The bound covers both parts together: 99 digits are accepted, while the 1 + 99 digits of
    // 1/398 are refused.
    ASSERT_EQ(frac_to_dec(1, 199, Leading_Part, Repeating_Part), 1);
    EXPECT_EQ(Leading_Part[0], 0);
    EXPECT_EQ(Repeating_Part[0], 99);
}

TEST_F(Angles, ExpansionIsExactForTheLargestWindowInputs) {
    // d * r reaches 6.7e9 here, past 32 bits.
    d = 1000;
    ASSERT_EQ(frac_to_dec(1, 6666666, Leading_Part, Repeating_Part), 1);
    EXPECT_EQ(Leading_Part[0], 1);
    EXPECT_EQ(Repeating_Part[0], 7);
    EXPECT_TRUE(expansion_equals(Leading_Part, Repeating_Part, 1000, 1, 6666666));
    ASSERT_EQ(frac_to_dec(6666665, 6666666, Leading_Part, Repeating_Part), 1);
    EXPECT_TRUE(expansion_equals(Leading_Part, Repeating_Part, 1000, 6666665, 6666666));
    // 1000 * (1000^7 - 1) does not fit in 64 bits: a failure, not a wrong fraction.
    long n = 42, dn = 43;
    EXPECT_EQ(dec_to_frac(&n, &dn, Leading_Part, Repeating_Part), 0);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(dn, 43);
}

TEST_F(Angles, ExpansionToFraction) {
    struct Case {
        std::vector<long> lead, rep;
        long n, dn;
    };
    // The result is in lowest terms. The last case repeats 0101, which gives 5/(2 * 15) = 5/30 and
    // reduces to 1/6. A repeating 1 in base 2 gives 1/(2 - 1), that is 1/1.
    const Case cases[] = {{{0}, {0, 1}, 1, 6}, {{}, {0, 0, 1}, 1, 7}, {{0, 1}, {}, 1, 4},
                          {{}, {}, 0, 1},      {{}, {1}, 1, 1},       {{0}, {0, 1, 0, 1}, 1, 6}};
    d = 2;
    for (const Case &c : cases) {
        set_digits(Leading_Part, c.lead);
        set_digits(Repeating_Part, c.rep);
        long n = -1, dn = -1;
        ASSERT_EQ(dec_to_frac(&n, &dn, Leading_Part, Repeating_Part), 1);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(dn, c.dn);
    }
    // An empty repeating part became the single digit 0 in the caller's array.
    set_digits(Repeating_Part, {});
    long n, dn;
    dec_to_frac(&n, &dn, Leading_Part, Repeating_Part);
    EXPECT_EQ(digits_of(Repeating_Part), (std::vector<long>{0}));
}

TEST_F(Angles, LongExpansionsConvertExactlyOrFail) {
    d = 2;
    // 61 zeros and a final 1 have the value 1/(2^62 - 1), whose denominator still fits in a long.
    std::vector<long> rep(62, 0);
    rep.back() = 1;
    set_digits(Leading_Part, {});
    set_digits(Repeating_Part, rep);
    long n, dn;
    ASSERT_EQ(dec_to_frac(&n, &dn, Leading_Part, Repeating_Part), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(dn, (1L << 62) - 1);

    // Seventy ones would reduce to 1/1, but 2^70 - 1 does not fit on the way there, and the
    // conversion fails instead of returning the reduced value.
    std::vector<long> too_long(70, 1);
    set_digits(Repeating_Part, too_long);
    n = 5;
    dn = 9;
    EXPECT_EQ(dec_to_frac(&n, &dn, Leading_Part, Repeating_Part), 0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(dn, 9);

    d = 1;  // d^R - 1 = 0 gives no fraction
    set_digits(Repeating_Part, {0});
    EXPECT_EQ(dec_to_frac(&n, &dn, Leading_Part, Repeating_Part), 0);
}

TEST_F(Angles, ConversionsRoundTrip) {
    for (long base : {2L, 3L, 7L, 10L}) {
        d = base;
        for (long dn = 1; dn <= 60; ++dn) {
            for (long n = 0; n < dn; ++n) {
                // dec_to_frac returns reduced fractions, so only reduced ones can come back
                // unchanged. As gcd(0, dn) is dn, zero is tried only as 0/1.
                if (gcd(n, dn) != 1) continue;
                ASSERT_EQ(frac_to_dec(n, dn, Leading_Part, Repeating_Part), 1);
                // base^L * (base^R - 1) must fit in 64 bits for the way back.
                double bits = (Leading_Part[0] + Repeating_Part[0]) * std::log2(base);
                long back_n = -1, back_dn = -1;
                int ok = dec_to_frac(&back_n, &back_dn, Leading_Part, Repeating_Part);
                // Above 64 bits the way back must fail, up to 62 bits it must succeed, and in
                // between either outcome is accepted. For 1/59 with its 58 digits, base 2 needs 58
                // bits and must succeed, while base 10 needs about 193 and must fail.
                if (bits > 64) {
                    EXPECT_EQ(ok, 0) << "base " << base << " " << n << "/" << dn;
                    continue;
                }
                if (bits > 62) continue;
                ASSERT_EQ(ok, 1) << "base " << base << " " << n << "/" << dn;
                EXPECT_EQ(back_n, n) << "base " << base << " " << n << "/" << dn;
                EXPECT_EQ(back_dn, dn) << "base " << base << " " << n << "/" << dn;
            }
        }
    }
}

TEST_F(Angles, SectorSequences) {
    struct Case {
        long base, n, dn;
        const char *text;
    };
    // Each character is '0' plus the sector minus the first sector, so a sector below the first
    // gives '/', the character before '0'. For 4/7 in base 3 the sectors are 1, 1, 2, 0, 0, 2. A
    // semicolon after an entry also marks the end of the leading part.
    const Case cases[] = {
        {2, 1, 6, "  0;0,1"}, {2, 1, 7, "  0,0,1"},       {2, 1, 4, "  0,0;1"},
        {2, 0, 1, "  0"},     {3, 2, 7, "  0,2,1,1,0,1"}, {3, 4, 7, "  0,0,1,/,/,1"},
        {2, 1, 3, "  0,1"},   {12, 1, 13, "  0,;"},  // 11 is ';'
    };
    for (const Case &c : cases) {
        d = c.base;
        num = c.n;
        den = c.dn;
        // Has to come before find_sector_string, which takes the digits from these arrays and not
        // from num and den alone.
        ASSERT_EQ(frac_to_dec(num, den, Leading_Part, Repeating_Part), 1);
        find_sector_string();
        EXPECT_STREQ(sec_str, c.text) << c.n << "/" << c.dn << " base " << c.base;
        EXPECT_EQ(THETA, static_cast<double>(c.n) / c.dn);
    }
    Leading_Part[0] = 0;
    Repeating_Part[0] = 0;
    find_sector_string();
    // Without any digits the string is a single blank, not the two that open a normal sequence.
    EXPECT_STREQ(sec_str, " ");
}

TEST_F(Angles, SectorSequenceIsExactForLargeDegrees) {
    // Sector of each orbit point from the digits: d*theta_i = q_i + r_i/den,
    // so the sector is q_i, one less when r_i/den is below theta.
    d = 1000;
    num = 6666665;
    den = 6666666;
    ASSERT_EQ(frac_to_dec(num, den, Leading_Part, Repeating_Part), 1);
    find_sector_string();
    std::string want = "  ";
    long r = num;
    std::vector<long> all = digits_of(Leading_Part);
    for (long q : digits_of(Repeating_Part)) all.push_back(q);
    long s1 = -1;
    for (size_t i = 0; i < all.size(); ++i) {
        r = static_cast<long>((static_cast<__int128>(d) * r) % den);
        // Adding d before the remainder turns -1 into d - 1. In the first step 1000 * 6666665
        // gives digit 999 and remainder 6665666, which is below num, so the sector is 998.
        long s = (all[i] - (r < num ? 1 : 0) + d) % d;
        if (i == 0) s1 = s;
        // Differences can reach hundreds either way at this degree, so the character is reduced to
        // one byte, and the expected string has to wrap in the same manner.
        want += static_cast<char>(static_cast<unsigned char>('0' + (s - s1)));
        want += (static_cast<long>(i) + 1 == Leading_Part[0]) ? ';' : ',';
    }
    want.pop_back();
    EXPECT_EQ(std::string(sec_str), want);
}
