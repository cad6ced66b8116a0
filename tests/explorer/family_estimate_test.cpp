#include "explorer/family_estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "explorer/cubic_estimates.h"
#include "explorer/distance_estimates.h"
#include "explorer/explorer_commands.h"
#include "explorer/multibrot_estimates.h"
#include "explorer/pen.h"
#include "explorer/view_maps.h"
#include "tests/explorer/explorer_fixture.h"

namespace {

class FamilyPictures : public ExplorerTest {
  protected:
    // The whole picture of family f's space in the view, on a side x side
    // canvas: Space choice and Compute.
    void compute(const ExplorerFamily &f, int mode, complex center, double radius, int side = 301,
                 int its = 200) {
        make_record(side);
        use_polynomial(f);
        select_space(mode, its, {0, 0}, f.slice);
        gp->pict.center = center;
        gp->pict.radius = radius;
        prepare_compute(its, {0, 0});
        run_scan();
    }
    bool ink(int i, int j) const { return surface->pixel(i, j) == kExplorerInk; }
};

// The orbit of the plane point escapes within `its` steps, iterated plainly
// with no derivative: an independent escape-time classification.
bool escapes(const kqt_picture &p, complex v, int its) {
    const ExplorerFamily &f = p.family;
    auto step = [&](complex z, complex a, complex b) {
        if (f.cubic) return c_add(c_mul(c_add(c_mul(z, z), a), z), b);
        complex w = z;
        for (long k = 1; k < f.degree; ++k) w = c_mul(w, z);
        return c_add(w, b);
    };
    if (f.cubic && p.mode == kParameterSpace) {
        complex a = f.slice == kSliceA ? v : f.a, b = f.slice == kSliceA ? f.b : v;
        complex w = c_sqrt(c_scale(a, -1.0 / 3.0));
        for (complex z0 : {w, c_neg(w)}) {
            complex z = z0;
            for (int k = 0; k < its && c_abs2(z) < 1e6; ++k) z = step(z, a, b);
            if (c_abs2(z) >= 1e6) return true;
        }
        return false;
    }
    complex z = p.mode == kParameterSpace ? complex{0, 0} : v;
    const complex c = p.mode == kParameterSpace ? v : p.c;
    for (int k = 0; k < its && c_abs2(z) < 1e6; ++k) z = step(z, f.a, f.cubic ? f.b : c);
    return c_abs2(z) >= 1e6;
}

struct LocusCase {
    const char *name;
    ExplorerFamily family;
    int mode;
    complex center;
    double radius;
};
void PrintTo(const LocusCase &c, std::ostream *os) {
    *os << c.name;
}

class FamilyAgainstEscapeTime : public FamilyPictures,
                                public ::testing::WithParamInterface<LocusCase> {};

// Pixels whose escape-time class is clear (the same at every pixel of its
// 5 x 5 block: bounded for 1000 iterations, or escaped within 16, far from
// the hairs thinner than a pixel that escape time misses and the near class
// rightly inks) have that class in the
// disk-filled picture: ink inside, background outside, for >= 99.5 %.
TEST_P(FamilyAgainstEscapeTime, ClearPixelsAgree) {
    const LocusCase &c = GetParam();
    compute(c.family, c.mode, c.center, c.radius);
    const kqt_picture &p = gp->pict;
    const int w = p.width;
    std::vector<signed char> cls(static_cast<std::size_t>(w) * w);
    for (int j = 0; j < w; ++j)
        for (int i = 0; i < w; ++i) {
            const complex v = {xp2v(gp, i), yp2v(gp, j)};
            cls[i + w * j] = escapes(p, v, 16) ? 1 : escapes(p, v, 1000) ? -1 : 0;
        }
    long clear = 0, agree = 0, inside = 0;
    auto clear_class = [&](int i, int j) {
        const signed char k = cls[i + w * j];
        for (int dj = -2; dj <= 2; ++dj)
            for (int di = -2; di <= 2; ++di)
                if (cls[i + di + w * (j + dj)] != k) return -1;
        return static_cast<int>(k);
    };
    for (int j = 2; j + 2 < w; ++j)
        for (int i = 2; i + 2 < w; ++i) {
            const int k = clear_class(i, j);
            if (k < 0) continue;
            ++clear;
            inside += k == 0;
            agree += ink(i, j) == (k == 0);
        }
    ASSERT_GT(inside, 500) << "the view shows the set";
    EXPECT_GE(static_cast<double>(agree), 0.995 * clear) << agree << " of " << clear;
    EXPECT_LT(p.computed, static_cast<long>(w) * w / 2);
}

const complex kPeriodTwoA = {2.1213203435596428, 0.0};  // (1/8, 11/24), (5/8, 23/24)

INSTANTIATE_TEST_SUITE_P(
    Loci, FamilyAgainstEscapeTime,
    ::testing::Values(
        LocusCase{"degree2", quadratic_family(), kParameterSpace, {-0.7, 0}, 1.4},
        LocusCase{"degree3", degree_family(3), kParameterSpace, {0, 0}, 1.5},
        LocusCase{"degree4", degree_family(4), kParameterSpace, {0, 0}, 1.5},
        LocusCase{
            "sliceB", cubic_family(kPeriodTwoA, {0, 0}, kSliceB), kParameterSpace, {0, 0}, 0.4},
        LocusCase{
            "sliceA", cubic_family({0, 0}, {0.2, 0.1}, kSliceA), kParameterSpace, {0, 0}, 3.0},
        LocusCase{"cubicjulia", cubic_family(kPeriodTwoA, {0, 0}), kDynamicalSpace, {0, 0}, 2.0}),
    [](const ::testing::TestParamInfo<LocusCase> &info) { return std::string(info.param.name); });

// The degree-d locus is invariant under c -> e^(2 pi i / (d - 1)) c; with a
// view centred at 0 of odd side, rotating the pixel grid by that angle maps
// ink to ink away from the boundary (compared where the rotated point is a
// clear pixel of the picture: its 3 x 3 neighbourhood one class).
TEST_F(FamilyPictures, DegreeDLocusHasItsRotationalSymmetry) {
    for (long degree : {3L, 4L, 5L}) {
        SCOPED_TRACE(degree);
        compute(degree_family(degree), kParameterSpace, {0, 0}, 1.5);
        const int w = gp->pict.width, mid = w / 2;
        const double turn = kTwoPi / static_cast<double>(degree - 1);
        long compared = 0, same = 0;
        for (int j = 2; j + 2 < w; j += 3)
            for (int i = 2; i + 2 < w; i += 3) {
                const double x = i - mid, y = j - mid;
                const int ri =
                    static_cast<int>(std::lround(mid + x * std::cos(turn) - y * std::sin(turn)));
                const int rj =
                    static_cast<int>(std::lround(mid + x * std::sin(turn) + y * std::cos(turn)));
                if (ri < 1 || rj < 1 || ri + 1 >= w || rj + 1 >= w) continue;
                bool uniform = true;
                for (int dj = -1; dj <= 1; ++dj)
                    for (int di = -1; di <= 1; ++di)
                        uniform = uniform && ink(ri + di, rj + dj) == ink(ri, rj);
                if (!uniform) continue;
                ++compared;
                same += ink(i, j) == ink(ri, rj);
            }
        EXPECT_GT(compared, 5000);
        EXPECT_GE(static_cast<double>(same), 0.995 * compared) << same << " of " << compared;
    }
}

// For B = 0 the cubic is odd, so its filled Julia set is symmetric under
// z -> -z: pixel (i, j) and (w-1-i, w-1-j) of a view centred at 0 agree.
TEST_F(FamilyPictures, OddCubicJuliaSetIsSymmetricUnderMinus) {
    for (complex a : {kPeriodTwoA, complex{-1.5, 0.0}, complex{0.3, 0.9}}) {
        compute(cubic_family(a, {0, 0}), kDynamicalSpace, {0, 0}, 2.0);
        const int w = gp->pict.width;
        long differ = 0, inked = 0;
        for (int j = 0; j < w; ++j)
            for (int i = 0; i < w; ++i) {
                differ += ink(i, j) != ink(w - 1 - i, w - 1 - j);
                inked += ink(i, j);
            }
        EXPECT_GT(inked, 100) << a.x << " " << a.y;
        EXPECT_LE(differ, inked / 100) << a.x << " " << a.y;
    }
}

// z^3 + (3/sqrt 2) z: each critical point +-i 0.8409 has period 2, so the
// picture is black on a disk around both (and both critical orbits stay
// bounded in the slices at this (A, B)).
TEST_F(FamilyPictures, PeriodicCriticalPointsAreInsideBlackDisks) {
    compute(cubic_family(kPeriodTwoA, {0, 0}), kDynamicalSpace, {0, 0}, 2.0);
    const complex w = c_sqrt(c_scale(kPeriodTwoA, -1.0 / 3.0));
    for (complex cp : {w, c_neg(w)}) {
        const int ci = xv2p(gp, cp.x), cj = yv2p(gp, cp.y);
        for (int dj = -4; dj <= 4; ++dj)
            for (int di = -4; di <= 4; ++di) EXPECT_TRUE(ink(ci + di, cj + dj)) << di << "," << dj;
    }
    for (int slice : {kSliceB, kSliceA}) {
        int n = 0;
        double dist = -1;
        setdist_cubic_slice(kPeriodTwoA, {0, 0}, slice,
                            slice == kSliceA ? kPeriodTwoA : complex{0, 0}, 500, 20.0, &n, &dist);
        EXPECT_EQ(n, 501);
        EXPECT_EQ(dist, 0.0);
    }
}

// Known values: the degree-d estimate of a point escaping at once, the
// log form where z^d leaves double range, and the cubic's escape bound.
TEST(FamilyEstimates, KnownValuesAndHugeDegrees) {
    int n = 0;
    double dist = 0;
    // z_1 = c = 10 escapes at index 1 with dz/dc = 1 in every degree.
    setdist_md({10, 0}, 3, 126, 20.0, &n, &dist);
    EXPECT_EQ(n, 1);
    EXPECT_NEAR(dist, 5 * std::log(10.0), 1e-12);
    // Degree 1000 from z0 = 2 (|z0|^2 = 4 stays): z_1 = 2^1000 + c is out of
    // range; ln|z_1| = 1000 ln 2, ln|dz_1| = ln 1000 + 999 ln 2.
    setdist_jd({0.1, 0}, 1000, {2, 0}, 126, 20.0, &n, &dist);
    EXPECT_EQ(n, 1);
    const double l = 1000 * std::log(2.0);
    EXPECT_NEAR(dist, 0.5 * l * std::exp(l - std::log(1000.0) - 999 * std::log(2.0)), 1e-9);
    EXPECT_TRUE(std::isfinite(dist));
    // A bounded orbit of high degree: 0 is fixed by z^1000.
    setdist_jd({0, 0}, 1000, {0.5, 0.5}, 126, 20.0, &n, &dist);
    EXPECT_EQ(n, 127);
    EXPECT_EQ(dist, 0.0);
    // Large A: |z|^2 = 25 > 20 is no escape while |A| + |B| + 3 = 33.
    EXPECT_EQ(cubic_escape_bound({30, 0}, {0, 0}, 20.0), 33.0);
    EXPECT_EQ(c_pow({0, 1}, 3).y, -1.0);
    EXPECT_EQ(c_pow({2, 0}, 0).x, 1.0);
}

// The quadratic family takes the quadratic estimates, bit for bit.
TEST(FamilyEstimates, QuadraticIsTheOriginalEstimate) {
    std::vector<complex> orbit(127);
    complex *seq = orbit.data();
    const EstimateView view = {kParameterSpace, 126, 20.0, 1e-5, {0, 0}, quadratic_family()};
    for (complex c : {complex{0.3, 0}, complex{-1.02, 0}, complex{-0.75, 0.1}}) {
        int n = 0, want_n = 0;
        double dist = 0, want = 0;
        estimate_point(view, c, seq, &n, &dist);
        setdist_m(&c, 126, 20.0, &want_n, &want, seq, 1e-5);
        EXPECT_EQ(n, want_n);
        EXPECT_EQ(dist, want);
    }
}

}  // namespace
