// The explorer's Compute for the other families against a plain scan of the
// same view, in the same run: the degree-3 locus (default view) and the
// cubic's B slice through z^3 + (3/sqrt 2) z (A fixed, B varies; half-side
// 0.4), 601 x 601 pixels, 126 iterations.  The plain scan computes every
// pixel's estimate (estimate_point) and is the limit the disk filling is
// measured against.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "explorer/explorer_commands.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_state.h"
#include "explorer/family_estimate.h"
#include "explorer/pen.h"
#include "explorer/view_maps.h"
#include "graphics/surface.h"

namespace {

constexpr int kSide = 601;
constexpr int kIterations = 126;

struct Family {
    bool cubic;
    long degree;
    double radius;
};
const Family kFamilies[] = {{false, 3, 2.0}, {true, 3, 0.4}};

struct Explorer {
    explicit Explorer(const Family &f) : surface(kSide, kSide) {
        explorer_reset_globals();
        sp.Num_Crit_Pts = f.cubic ? 2 : 1;
        d = f.degree;
        A = f.cubic ? complex{2.1213203435596428, 0.0} : complex{0, 0};
        B = {0, 0};
        gp = create_gstruct();
        M_pw = &surface;
        select_space(kParameterSpace, kIterations, {0, 0});
        gp->pict.radius = f.radius;
    }
    ~Explorer() {
        explorer_reset_globals();
        polynomial_reset_globals();
        sp.Num_Crit_Pts = 0;
    }
    Surface surface;
};

long plain_scan() {
    const EstimateView view = estimate_view(gp->pict);
    long inside = 0;
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) {
            int n = 0;
            double dist = 0;
            estimate_point(view, {xp2v(gp, i), yp2v(gp, j)}, gp->pict.seq, &n, &dist);
            inside += n > kIterations;
        }
    return inside;
}

double ms_since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

void BM_FamilyScanComparison(benchmark::State &state) {
    Explorer explorer(kFamilies[state.range(0)]);
    double disk_ms = 0, plain_ms = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        prepare_compute(kIterations, {0, 0});
        run_scan();
        disk_ms += ms_since(t);
        t = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plain_scan());
        plain_ms += ms_since(t);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["disk_ms"] = disk_ms / runs;
    state.counters["plain_ms"] = plain_ms / runs;
    state.counters["plain_over_disk"] = plain_ms / disk_ms;
    state.counters["computed"] = static_cast<double>(gp->pict.computed);
}
// 0: degree 3, 1: the cubic's B slice.
BENCHMARK(BM_FamilyScanComparison)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
