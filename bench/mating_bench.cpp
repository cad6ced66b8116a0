// Matings: pullbacks and time per pair for the named pairs, from the two
// parameters (the polynomials computed once, outside the timing), against
// the limit, a bare loop making only the same number of point lifts
// (nearest_preimage on a fixed configuration), and against the same lift
// with the engine's angle-based square root in place of half_plane_sqrt.
// The whole mate() from the angles, plexas included, is timed for one
// pair.  Counters: pullbacks, lifts per pair, and configurations at the end.
#include <benchmark/benchmark.h>

#include <cmath>

#include "mating/mate.h"

namespace {

struct Pair {
    const char *name;
    long n1, d1, n2, d2;
};

const Pair kPairs[] = {
    {"rabbit+basilica", 1, 7, 1, 3}, {"airplane+rabbit", 3, 7, 1, 7}, {"rabbit+1/15", 1, 7, 1, 15},
    {"1/6+1/4", 1, 6, 1, 4},         {"basilica+1/15", 1, 3, 1, 15},
};

// The parameters, computed once per pair.
MatingResult reference(const Pair &p) {
    static MatingResult cache[5];
    static bool done[5];
    int k = static_cast<int>(&p - kPairs);
    if (!done[k]) {
        cache[k] = mate(p.n1, p.d1, p.n2, p.d2, MatingOptions());
        done[k] = true;
    }
    return cache[k];
}

// Point lifts made by one mating: configurations times points, summed over
// the pullbacks.
long lifts_of(const Pair &p, const MatingResult &ref) {
    long lifts = 0;
    int points = static_cast<int>(ref.side[0].points.z.size() + ref.side[1].points.z.size());
    int configs = MatingOptions().path_nodes + 1;
    mate_parameters(ref.side[0].angle, ref.side[0].c, ref.side[1].angle, ref.side[1].c,
                    MatingOptions(), [&](const MatingProgress &g) {
                        lifts += static_cast<long>(configs) * points;
                        configs = g.configurations;
                        return true;
                    });
    (void)p;
    return lifts;
}

void BM_MatePair(benchmark::State &state) {
    const Pair &p = kPairs[state.range(0)];
    MatingResult ref = reference(p);
    MatingResult r;
    for (auto _ : state) {
        r = mate_parameters(ref.side[0].angle, ref.side[0].c, ref.side[1].angle, ref.side[1].c,
                            MatingOptions());
        benchmark::DoNotOptimize(r.v1);
    }
    state.SetLabel(std::string(p.name) + " " + mating_status_name(r.status));
    state.counters["pullbacks"] = r.pullbacks;
    state.counters["lifts"] = static_cast<double>(lifts_of(p, ref));
}
BENCHMARK(BM_MatePair)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The limit: the same number of lifts, each only the preimage arithmetic
// and the branch choice, through one fixed map.
void BM_BareLifts(benchmark::State &state) {
    const Pair &p = kPairs[state.range(0)];
    MatingResult ref = reference(p);
    const long lifts = lifts_of(p, ref);
    QuadraticMap m = normal_form_map(ref.v1, ref.v2);
    SpherePoint w = {{0.3, 0.2}, 1}, prev = {{0.5, 0.1}, 1};
    for (auto _ : state) {
        for (long k = 0; k < lifts; ++k) {
            prev = nearest_preimage(m, w, prev);
            w.u.x += 1e-9;
        }
        benchmark::DoNotOptimize(prev);
    }
    state.SetLabel(p.name);
    state.counters["lifts"] = static_cast<double>(lifts);
}
BENCHMARK(BM_BareLifts)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The same bare lifts with the engine's c_sqrt (an atan2 and a sincos).
void BM_BareLiftsAngleRoot(benchmark::State &state) {
    const Pair &p = kPairs[state.range(0)];
    MatingResult ref = reference(p);
    const long lifts = lifts_of(p, ref);
    QuadraticMap m = normal_form_map(ref.v1, ref.v2);
    complex x = {0.3, 0.2}, prev = {0.5, 0.1};
    for (auto _ : state) {
        for (long k = 0; k < lifts; ++k) {
            complex X = c_sub(c_mul(m.d, x), m.b);
            complex Y = c_sub(m.a, c_mul(m.c, x));
            complex u = c_sqrt(c_div(X, Y));
            if (u.x * prev.x + u.y * prev.y < 0) u = c_neg(u);
            prev = u;
            x.x += 1e-9;
        }
        benchmark::DoNotOptimize(prev);
    }
    state.SetLabel(p.name);
}
BENCHMARK(BM_BareLiftsAngleRoot)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Everything from the angles: both plexas lifted to rest, polished, mated.
void BM_MateFromAngles(benchmark::State &state) {
    const Pair &p = kPairs[state.range(0)];
    MatingResult r;
    for (auto _ : state) {
        r = mate(p.n1, p.d1, p.n2, p.d2, MatingOptions());
        benchmark::DoNotOptimize(r.v1);
    }
    state.SetLabel(p.name);
}
BENCHMARK(BM_MateFromAngles)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
