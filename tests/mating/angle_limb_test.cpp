/*
 * Checks which p/q limb an angle belongs to, how angles compare with a limb's two ends, and which
 * pairs of limbs are conjugate. Limbs are found from an angle and the length of its orbit under
 * doubling. The ends are checked against a second construction from rotation cycles, and all
 * comparisons are expected to be exact in integers.
 */
#include "mating/angle_limb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Passes angle_limb the full orbit length, preperiod and period together. The fraction must be one
// that make_angle accepts, with an orbit of at most 297 angles.
Limb limb_of(long num, long den) {
    Angle a;
    std::string why;
    make_angle(num, den, &a, &why);
    return angle_limb(a, static_cast<int>(doubling_orbit(a, 297).num.size()));
}

}  // namespace

TEST(AngleLimb, NamesTheLimbOfEachAngle) {
    struct Case {
        long num, den;
        int p, q;
    };
    const Case cases[] = {
        {0, 1, 0, 0},                                                                  // z^2
        {1, 2, 1, 2},   {1, 3, 1, 2},  {2, 3, 1, 2},   {3, 7, 1, 2},   {5, 12, 1, 2},  // 1/2 limb
        {1, 7, 1, 3},   {2, 7, 1, 3},  {1, 6, 1, 3},   {1, 4, 1, 3},   {1, 5, 1, 3},
        {5, 7, 2, 3},   {6, 7, 2, 3},  {5, 6, 2, 3},   {3, 4, 2, 3},   {1, 15, 1, 4},
        {2, 15, 1, 4},  {1, 12, 1, 4}, {13, 15, 3, 4}, {14, 15, 3, 4}, {9, 31, 2, 5},
        {10, 31, 2, 5}, {3, 10, 2, 5}, {21, 31, 3, 5}, {1, 63, 1, 6},  {1, 127, 1, 7},
    };
    for (const Case &c : cases) {
        Limb l = limb_of(c.num, c.den);
        EXPECT_EQ(l.p, c.p) << c.num << "/" << c.den;
        EXPECT_EQ(l.q, c.q) << c.num << "/" << c.den;
    }
}

// The limb's ends by the other route: sort the cycle of rotation number p/q
// as q-bit numerators over 2^q - 1 and take the neighbours that differ by 1.
TEST(AngleLimb, EndsAgreeWithTheSortedRotationCycle) {
    for (int q = 2; q <= 12; ++q) {
        const long n = (1L << q) - 1;
        for (int p = 1; p < q; ++p) {
            if (std::gcd(p, q) != 1) continue;
            long n0 = 0;
            // Builds the binary digits of one angle of the cycle. For 1/3 they are 0, 0, 1, so n0
            // is 1 over n = 7.
            for (int k = 1; k <= q; ++k) n0 = 2 * n0 + ((((k - 1) * p) % q >= q - p) ? 1 : 0);
            std::vector<long> cycle;
            // Doubling modulo 2^q - 1 rotates the q digits, so the shifts give the whole cycle.
            // For 1/3 that is 1, 2, 4, and the neighbours 1 and 2 make the ends 1/7 and 2/7.
            for (int j = 0; j < q; ++j) cycle.push_back((n0 << j) % n);
            std::sort(cycle.begin(), cycle.end());
            long low = -1;
            for (int i = 0; i + 1 < q; ++i)
                if (cycle[i + 1] - cycle[i] == 1) low = cycle[i];
            ASSERT_GE(low, 0) << p << "/" << q;
            // The last argument picks the lower end when false and the upper end when true; the
            // result is the sign of the angle minus that end.
            EXPECT_EQ(compare_with_limb_end({low, n}, p, q, false), 0) << p << "/" << q;
            EXPECT_EQ(compare_with_limb_end({low + 1, n}, p, q, true), 0) << p << "/" << q;
            EXPECT_EQ(compare_with_limb_end({low + 1, n}, p, q, false), 1) << p << "/" << q;
        }
    }
}

TEST(AngleLimb, ComparesExactlyNextToALimbEnd) {
    // 1/7 itself is in the 1/3 limb; the angles a hair either side are
    // told apart although they agree with 1/7 in 60 binary digits.
    const long big = 1L << 61;
    EXPECT_EQ(compare_with_limb_end({1, 7}, 1, 3, false), 0);
    EXPECT_EQ(compare_with_limb_end({big / 7 + 1, big}, 1, 3, false), 1);
    EXPECT_EQ(compare_with_limb_end({big / 7, big}, 1, 3, false), -1);
}

TEST(AngleLimb, ConjugateLimbsAreRefusedAndOthersNot) {
    struct Case {
        long n1, d1, n2, d2;
        bool conjugate;
    };
    // The p/q limb is conjugate to the (q - p)/q limb, so 1/3 goes with 2/3. The angle 0 lies in
    // no limb and is conjugate to nothing, not even to itself.
    const Case cases[] = {
        {1, 7, 6, 7, true},  {1, 7, 5, 7, true},    {1, 3, 1, 3, true},  // 1/2 is its own
        {3, 7, 1, 3, true},  {1, 15, 14, 15, true}, {9, 31, 21, 31, true},
        {1, 7, 1, 3, false}, {1, 7, 1, 7, false},   {0, 1, 1, 2, false},
        {0, 1, 0, 1, false}, {1, 7, 1, 15, false},  {1, 15, 3, 4, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(limbs_conjugate(limb_of(c.n1, c.d1), limb_of(c.n2, c.d2)), c.conjugate)
            << c.n1 << "/" << c.d1 << " + " << c.n2 << "/" << c.d2;
    }
}
