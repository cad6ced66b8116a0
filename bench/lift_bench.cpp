// One step of Thurston's algorithm on a plexa of about a hundred legs: the
// lift of every leg (lift_plexa) and the reading off of C (setABC).
//
// Angle 1/101 in degree 2 has period 100 (2 is a primitive root mod 101), and
// the critical angle 102/202 = 51/101 lies on that cycle, so the plexa has
// 101 legs.  It is built and lifted 20 times once; every
// iteration then starts from a copy of that state, so each timed lift does
// the same work.
#include <benchmark/benchmark.h>

#include "engine/engine_state.h"
#include "engine/leg_snapshot.h"
#include "engine/lifting.h"
#include "engine/plexa.h"
#include "engine/readoff.h"
#include "tests/engine/lift_reference.h"

namespace {

// *to becomes from with copies of all its legs and pivot copies.
void deep_copy(const plexa &from, plexa *to) {
    *to = from;
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < kMaxOrbit; ++i) to->rays[k][i] = copy_ray(from.rays[k][i]);
        to->pivotray[k] = copy_ray(from.pivotray[k]);
    }
}

// The main plexa and C as they were, to start every timed lift from.
struct PlexaSnapshot {
    plexa record;
    complex c;

    void take(const plexa &p) {
        deep_copy(p, &record);
        c = C;
    }
    // Replaces p's legs by fresh copies of the snapshot's.
    void restore(plexa *p) const {
        free_plexa(p);
        deep_copy(record, p);
        C = c;
    }
    void release() { free_plexa(&record); }
};

// sp: the plexa of 1/101 lifted 20 times, and its C; returns its nodes.
long lifted_plexa_of_101_legs() {
    engine_reset_globals();
    sp.Num_Crit_Pts = 1;
    plexa_init(&sp, 2, 1, 102, 202, 0, 0, 1);
    setABC();
    for (int i = 0; i < 20; ++i) {
        lift_plexa(&sp);
        setABC();
    }
    long nodes = 0;
    for (int i = 0; i < sp.length[0]; ++i) nodes += sp.rays[0][i]->length;
    return nodes;
}

void BM_LiftPlexaOf101Legs(benchmark::State &state) {
    const long nodes = lifted_plexa_of_101_legs();
    PlexaSnapshot start;
    start.take(sp);

    for (auto _ : state) {
        state.PauseTiming();
        start.restore(&sp);
        state.ResumeTiming();
        lift_plexa(&sp);
        setABC();
        benchmark::DoNotOptimize(C);
    }
    state.counters["legs"] = static_cast<double>(sp.length[0]);
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    start.release();
    engine_reset_globals();
}
BENCHMARK(BM_LiftPlexaOf101Legs)->Unit(benchmark::kMicrosecond);

// What Converge adds to a lift made while the feet are near the separation
// floor: a copy of the same lifted legs kept (LegSnapshot::take, freeing the
// last copy); compare BM_LiftPlexaOf101Legs in the same run.
void BM_KeepLegsBeforeALift(benchmark::State &state) {
    const long nodes = lifted_plexa_of_101_legs();
    LegSnapshot kept;
    for (auto _ : state) {
        kept.take(&sp, 20);
        benchmark::DoNotOptimize(kept.legs());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    kept.release();
    engine_reset_globals();
}
BENCHMARK(BM_KeepLegsBeforeALift)->Unit(benchmark::kMicrosecond);

// The lifted legs of the plexa above, lifted once more each: ns per node per
// lift by the current lift_ray and by the angle-built reference, in one run.
template <bool kReference>
void lift_all_legs(const plexa &p, long *nodes) {
    for (int i = 2; i < p.length[0]; ++i) {
        const ray *leg = p.rays[0][i];
        ray *lifted = kReference ? lift_ray_by_angles(leg, p.num[0][i - 1], p.den[0])
                                 : lift_ray(leg, p.num[0][i - 1], p.den[0], 1);
        *nodes += leg->length;
        benchmark::DoNotOptimize(lifted->ray->node);
        free_ray(lifted);
    }
}

template <bool kReference>
void BM_LiftLegsPerNode(benchmark::State &state) {
    engine_reset_globals();
    sp.Num_Crit_Pts = 1;
    d = state.range(0);
    // Degree 2: angle 51/101 as above; degrees 3 and 5: a period-4 cycle
    // (1/80 in degree 3, 1/624 in degree 5).
    if (d == 2) plexa_init(&sp, 2, 1, 102, 202, 0, 0, 1);
    if (d == 3) plexa_init(&sp, 3, 1, 81, 240, 0, 0, 1);
    if (d == 5) plexa_init(&sp, 5, 1, 625, 3120, 0, 0, 1);
    setABC();
    for (int i = 0; i < 20; ++i) {
        lift_plexa(&sp);
        setABC();
    }
    long nodes = 0;
    for (auto _ : state) lift_all_legs<kReference>(sp, &nodes);
    state.counters["ns/node"] = benchmark::Counter(
        static_cast<double>(nodes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["legs"] = static_cast<double>(sp.length[0]);
    engine_reset_globals();
}
BENCHMARK_TEMPLATE(BM_LiftLegsPerNode, false)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LiftLegsPerNode, true)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
