// Time per verified answer: the polynomial of an angle found by Converge
// (lifting, refining after 0, 1, 2, 4, ... lifts, the first verified
// refinement ending the work), against lifting alone until the change of C
// is below 1e-10, in the same run; and Newton's method alone on the seeded
// orbit, the floor of the refinement.
//
// Each iteration does the whole job from the angle: builds the plexa, reads
// it off, converges and releases it.  The log goes to a sink that drops it.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/converge.h"
#include "engine/critical_orbit.h"
#include "engine/engine_state.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "engine/refine_newton.h"

namespace {

struct Angles {
    const char *name;
    int orbits;
    long a1, a2, da, b1, b2, db;  // the critical angles (b for the cubic)
};

// Degree 2: periodic, then preperiodic (the critical angles are n/(2 dn) and
// (n + dn)/(2 dn)); then two cubics.
const Angles kCases[] = {
    {"1/3", 1, 1, 4, 6, 0, 0, 1},
    {"1/7", 1, 1, 8, 14, 0, 0, 1},
    {"3/7", 1, 3, 10, 14, 0, 0, 1},
    {"1/15", 1, 1, 16, 30, 0, 0, 1},
    {"1/31", 1, 1, 32, 62, 0, 0, 1},
    {"11/31", 1, 11, 42, 62, 0, 0, 1},
    {"1/63", 1, 1, 64, 126, 0, 0, 1},
    {"1/127", 1, 1, 128, 254, 0, 0, 1},
    {"1/1023", 1, 1, 1024, 2046, 0, 0, 1},
    {"482/1023", 1, 482, 1505, 2046, 0, 0, 1},
    {"1/32767", 1, 1, 32768, 65534, 0, 0, 1},
    {"5955/32767", 1, 5955, 38722, 65534, 0, 0, 1},
    {"1/1048575", 1, 1, 1048576, 2097150, 0, 0, 1},
    {"209927/1048575", 1, 209927, 1258502, 2097150, 0, 0, 1},
    {"9/59", 1, 9, 68, 118, 0, 0, 1},
    {"1/2", 1, 1, 3, 4, 0, 0, 1},
    {"1/4", 1, 1, 5, 8, 0, 0, 1},
    {"1/6", 1, 1, 7, 12, 0, 0, 1},
    {"5/12", 1, 5, 17, 24, 0, 0, 1},
    {"1/10", 1, 1, 11, 20, 0, 0, 1},
    {"7/24", 1, 7, 31, 48, 0, 0, 1},
    {"9/56", 1, 9, 65, 112, 0, 0, 1},
    {"cubic (1/9,4/9)(5/9,8/9)", 2, 1, 4, 9, 5, 8, 9},
    {"cubic (1/24,3/8)(13/24,7/8)", 2, 1, 9, 24, 13, 21, 24},
};
constexpr int kCaseCount = sizeof kCases / sizeof kCases[0];

void drop(const char *, void *) {}

void start(const Angles &a) {
    free_plexa(&sp);
    shift = 0;
    d = a.orbits == 1 ? 2 : 3;
    sp.Num_Crit_Pts = a.orbits;
    plexa_init(&sp, d, a.a1, a.a2, a.da, a.b1, a.b2, a.db);
    setABC();
}

void prepare() {
    engine_reset_globals();
    goingson_set_sink(drop, nullptr);
}

void BM_ConvergeVerified(benchmark::State &state) {
    const Angles &a = kCases[state.range(0)];
    prepare();
    ConvergeResult r;
    for (auto _ : state) {
        start(a);
        r = converge_plexa(ConvergeSettings(), nullptr, nullptr);
        benchmark::DoNotOptimize(r.C);
    }
    state.SetLabel(a.name);
    state.counters["verified"] = r.verdict == ConvergeVerdict::Verified ? 1 : 0;
    state.counters["lifts"] = static_cast<double>(r.lifts);
    state.counters["tries"] = r.tries;
    engine_reset_globals();
}

void BM_LiftTo1e10(benchmark::State &state) {
    const Angles &a = kCases[state.range(0)];
    prepare();
    ConvergeSettings s;
    s.refine = false;
    ConvergeResult r;
    for (auto _ : state) {
        start(a);
        r = converge_plexa(s, nullptr, nullptr);
        benchmark::DoNotOptimize(r.C);
    }
    state.SetLabel(a.name);
    state.counters["lifts"] = static_cast<double>(r.lifts);
    engine_reset_globals();
}

// Newton's method alone from the unlifted plexa's feet (copied each time):
// the refinement's own mathematics without building or checking.
void BM_NewtonAlone(benchmark::State &state) {
    const Angles &a = kCases[state.range(0)];
    prepare();
    start(a);
    CriticalOrbit seed;
    seed_critical_orbit(&sp, &seed);
    NewtonOutcome out;
    for (auto _ : state) {
        CriticalOrbit o = seed;
        out = newton_on_critical_orbit(&o, 80);
        benchmark::DoNotOptimize(o.param[0]);
    }
    state.SetLabel(a.name);
    state.counters["steps"] = out.steps;
    engine_reset_globals();
}

void all_cases(benchmark::internal::Benchmark *b) {
    for (int i = 0; i < kCaseCount; ++i) b->Arg(i);
}

BENCHMARK(BM_ConvergeVerified)->Apply(all_cases)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewtonAlone)->Apply(all_cases)->Unit(benchmark::kMicrosecond);
// Lifting to 1e-10 takes about 9 p^2 lifts near the cusp (seconds from
// period 20 on): one run each.
BENCHMARK(BM_LiftTo1e10)->Apply(all_cases)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
