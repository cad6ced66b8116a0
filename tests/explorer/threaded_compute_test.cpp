#include "explorer/threaded_compute.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "explorer/estimate_lanes.h"
#include "explorer/explorer_commands.h"
#include "explorer/explorer_spool.h"
#include "explorer/view_maps.h"
#include "tests/explorer/explorer_fixture.h"

namespace {

struct View {
    const char *name;
    int mode;
    int iterations;
    complex center;
    double radius;
    ExplorerFamily family;
};

// The default view, three zooms of parameter space (where disks fill most
// of the picture, along the boundary, deep in a thin filament) and the
// Julia set of the default c.
const View kViews[] = {
    {"default", kParameterSpace, 126, {-0.7, 0.0}, 1.4, quadratic_family()},
    {"far", kParameterSpace, 126, {-3.0, 2.5}, 0.8, quadratic_family()},
    {"seahorse", kParameterSpace, 300, {-0.745, 0.11}, 0.01, quadratic_family()},
    {"filament", kParameterSpace, 400, {-1.7686, 0.0018}, 0.0005, quadratic_family()},
    {"julia", kDynamicalSpace, 126, {0.0, 0.0}, 2.0, quadratic_family()},
};

// The other families, whose workers compute one point at a time: the
// degree-3 locus, a degree-5 Julia set, both cubic slices through the
// (1/8, 11/24), (5/8, 23/24) cubic and its Julia set.
const complex kCubicA = {2.1213203435596428, 0.0};
const View kFamilyViews[] = {
    {"degree3", kParameterSpace, 126, {0.0, 0.0}, 1.5, degree_family(3)},
    {"degree5julia", kDynamicalSpace, 200, {0.0, 0.0}, 1.3, degree_family(5)},
    {"sliceB", kParameterSpace, 126, {0.0, 0.0}, 2.0, cubic_family(kCubicA, {0, 0}, kSliceB)},
    {"sliceA", kParameterSpace, 126, {0.0, 0.0}, 4.0, cubic_family(kCubicA, {0, 0}, kSliceA)},
    {"cubicjulia", kDynamicalSpace, 126, {0.0, 0.0}, 2.0, cubic_family(kCubicA, {0, 0})},
};

struct Picture {
    std::vector<unsigned char> states, pixels;
    long computed;
};

class ThreadedCompute : public ExplorerTest, public ::testing::WithParamInterface<View> {
  protected:
    void SetUp() override {
        ExplorerTest::SetUp();
        make_record(601);
    }
    void prepare(const View &v) {
        use_polynomial(v.family);
        select_space(v.mode, v.iterations, {-0.11, 0.6557}, v.family.slice);
        gp->pict.center = v.center;
        gp->pict.radius = v.radius;
        prepare_compute(v.iterations, {-0.11, 0.6557});
    }
    void expect_threads_draw_the_scan(const View &v);
    Picture picture() const {
        const std::size_t n = 601 * 601;
        return {std::vector<unsigned char>(gp->icnt, gp->icnt + n),
                std::vector<unsigned char>(surface->bits(), surface->bits() + n),
                gp->pict.computed};
    }
};

long differing(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b) {
    long n = 0;
    for (std::size_t k = 0; k < a.size(); ++k) n += a[k] != b[k];
    return n;
}

}  // namespace

// Every lane gives the same double as the scalar call, bounded orbits with
// their interior estimates included.
TEST_P(ThreadedCompute, LanesGiveTheScalarEstimates) {
    const View &v = GetParam();
    prepare(v);
    const kqt_picture &p = gp->pict;
    const LaneView lanes = estimate_view(p);
    auto work = std::make_unique<LaneOrbits>();
    long bounded = 0, escaped = 0;
    for (int j = 0; j < p.width; j += 7) {
        for (int i = 0; i < p.width; i += 5 * kLanes) {
            complex points[kLanes];
            const int count = 1 + (i / kLanes) % kLanes;  // partial batches too
            for (int l = 0; l < count; ++l) points[l] = {xp2v(gp, i + 5 * l), yp2v(gp, j)};
            int n[kLanes];
            double dist[kLanes];
            estimate_lanes(lanes, points, count, n, dist, work.get());
            for (int l = 0; l < count; ++l) {
                int want_n = 0;
                double want = 0;
                if (p.mode == kParameterSpace)
                    setdist_m(&points[l], p.iterations, p.escape, &want_n, &want, p.seq,
                              lanes.epsilon);
                else
                    setdist_j(p.c.x, p.c.y, points[l].x, points[l].y, p.iterations, p.escape,
                              &want_n, &want);
                ASSERT_EQ(n[l], want_n) << i + 5 * l << "," << j;
                // Bit for bit: NaN estimates compare by their bits as well.
                ASSERT_EQ(std::memcmp(&dist[l], &want, sizeof want), 0) << i + 5 * l << "," << j;
                (want_n > p.iterations ? bounded : escaped) += 1;
            }
        }
    }
    if (v.mode == kParameterSpace && v.radius > 1) {
        EXPECT_GT(bounded, 0);
    }
    EXPECT_GT(escaped, 0);
}

// The picture, the pixel states and the pixels computed are those of the
// single-threaded scan, whatever the number of threads: 0 pixels differ.
TEST_P(ThreadedCompute, PictureIsTheSingleThreadedOne) {
    expect_threads_draw_the_scan(GetParam());
}

class ThreadedFamilies : public ThreadedCompute {};

TEST_P(ThreadedFamilies, PictureIsTheSingleThreadedOne) {
    expect_threads_draw_the_scan(GetParam());
    EXPECT_LT(gp->pict.computed, 601L * 601 / 2);  // the disks filled most of it
}

INSTANTIATE_TEST_SUITE_P(Families, ThreadedFamilies, ::testing::ValuesIn(kFamilyViews),
                         [](const ::testing::TestParamInfo<View> &info) {
                             return std::string(info.param.name);
                         });

void ThreadedCompute::expect_threads_draw_the_scan(const View &v) {
    prepare(v);
    run_scan();
    const Picture before = picture();
    for (int threads : {1, 2, 5, 0}) {
        prepare(v);
        EXPECT_TRUE(compute_threaded(threads));
        const Picture now = picture();
        EXPECT_EQ(differing(now.pixels, before.pixels), 0) << threads << " threads";
        EXPECT_EQ(differing(now.states, before.states), 0) << threads << " threads";
        EXPECT_EQ(now.computed, before.computed) << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ThreadedCompute, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<View> &info) {
                             return std::string(info.param.name);
                         });

using ThreadedComputeRuns = ThreadedCompute;

// While spooling the scan draws span by span; the threaded Compute writes
// the same file byte for byte.
TEST_F(ThreadedComputeRuns, SpoolIsTheSameByteForByte) {
    const std::string path = scratch_path("threaded_plexa1.ps");
    prepare(kViews[0]);
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    run_scan();
    ASSERT_TRUE(explorer_spool_stop());
    const std::string before = read_file(path);
    prepare(kViews[0]);
    ASSERT_TRUE(explorer_spool_start(path.c_str()));
    EXPECT_TRUE(compute_threaded(0));
    ASSERT_TRUE(explorer_spool_stop());
    EXPECT_GT(before.size(), 100000u);
    EXPECT_EQ(read_file(path) == before, true);
    std::remove(path.c_str());
}

// Progress comes on the calling thread with the rows passed growing to the
// canvas; false stops the scan there, and a later Compute starts afresh.
TEST_F(ThreadedComputeRuns, ProgressReportsAndStops) {
    prepare(kViews[0]);
    std::vector<ComputeProgress> seen;
    EXPECT_TRUE(compute_threaded(4, [&](const ComputeProgress &p) {
        seen.push_back(p);
        return true;
    }));
    ASSERT_GT(seen.size(), 10u);
    for (std::size_t k = 1; k < seen.size(); ++k) {
        EXPECT_GE(seen[k].rows_done, seen[k - 1].rows_done);
        EXPECT_GE(seen[k].computed, seen[k - 1].computed);
    }
    EXPECT_EQ(seen.back().rows, 601);
    EXPECT_EQ(seen.back().bands, (601 + 3) / 4);
    EXPECT_LE(seen.back().bands_ready, seen.back().bands);

    prepare(kViews[0]);
    int calls = 0;
    EXPECT_FALSE(compute_threaded(4, [&](const ComputeProgress &) { return ++calls < 3; }));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(gp->pict.done, 0);
    EXPECT_LE(gp->pict.computed, 3 * 256);  // three batches of steps, then stopped
}
