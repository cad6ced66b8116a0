// Time per answer to many digits, from the angle: the plexa built (exact
// GMP orbits), lifted until the double refinement verifies or lifting has
// settled (Lift), the double refinement (Double), and the refinement in
// multiple precision with its verification at two precisions (Digits).
// The whole job is BM_Answer; the parts are timed alone on the same plexa.
// The limit: single-shooting Newton on P^n(0) = 0 in MPC at the same
// precision from the answer itself, the bare arithmetic of one centre
// (BM_BareShooting), which needs a start inside the component and so cannot
// do the job alone.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/converge.h"
#include "engine/engine_state.h"
#include "engine/goingson.h"
#include "engine/mp_complex.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "engine/refine_digits.h"

namespace {

struct Case {
    const char *name;
    const char *num;
    unsigned period;  // the denominator is 2^period - 1 unless den is given
    const char *den;
    int digits;
};

// Periods 58 (the 9/59), 100 and 200 (numerators fixed at random).
const Case kCases[] = {
    {"9/59 to 40", "9", 0, "59", 40},
    {"period 100 to 60", "1017878568110080782349472477685", 100, nullptr, 60},
    {"period 200 to 60", "408407740755353032575834893130694935563376699389215517290997", 200,
     nullptr, 60},
};

void drop(const char *, void *) {}

mpz_class denominator(const Case &c) {
    if (c.den != nullptr) return mpz_class(c.den);
    mpz_class q;
    mpz_ui_pow_ui(q.get_mpz_t(), 2, c.period);
    return q - 1;
}

void build(const Case &c) {
    free_plexa(&sp);
    d = 2;
    sp.Num_Crit_Pts = 1;
    mpz_class n(c.num), q = denominator(c);
    plexa_init_big(&sp, 2, n, n + q, 2 * q, 0, 0, 1);
    setABC();
}

ConvergeResult lift() {
    ConvergeSettings s;
    s.tolerance = 1e-15;
    s.max_lifts = 20000;
    return converge_plexa(s, nullptr, nullptr);
}

void start() {
    engine_reset_globals();
    goingson_set_sink(drop, nullptr);
}

void BM_Answer(benchmark::State &state) {
    const Case &c = kCases[state.range(0)];
    start();
    bool ok = true;
    for (auto _ : state) {
        build(c);
        ConvergeResult r = lift();
        DigitsResult a = refine_digits(&sp, r.refinement, c.digits);
        ok = ok && a.verified;
        benchmark::DoNotOptimize(a.C.data());
    }
    state.SetLabel(std::string(c.name) + (ok ? "" : " NOT VERIFIED"));
    engine_reset_globals();
}

// The lifting part alone: the build and the converge (which includes the
// double refinements it tries).
void BM_Lift(benchmark::State &state) {
    const Case &c = kCases[state.range(0)];
    start();
    long lifts = 0;
    for (auto _ : state) {
        build(c);
        lifts = lift().lifts;
    }
    state.counters["lifts"] = static_cast<double>(lifts);
    state.SetLabel(c.name);
    engine_reset_globals();
}

void BM_Double(benchmark::State &state) {
    const Case &c = kCases[state.range(0)];
    start();
    build(c);
    lift();
    for (auto _ : state) benchmark::DoNotOptimize(refine_plexa(&sp).C.x);
    state.SetLabel(c.name);
    engine_reset_globals();
}

void BM_Digits(benchmark::State &state) {
    const Case &c = kCases[state.range(0)];
    start();
    build(c);
    Refinement seed = lift().refinement;
    for (auto _ : state) benchmark::DoNotOptimize(refine_digits(&sp, seed, c.digits).C.data());
    state.SetLabel(c.name);
    engine_reset_globals();
}

// Single shooting at the precision refine_digits settles on, as many steps
// as it takes there (its Newton steps), from its answer.
void BM_BareShooting(benchmark::State &state) {
    const Case &c = kCases[state.range(0)];
    start();
    build(c);
    DigitsResult a = refine_digits(&sp, lift().refinement, c.digits);
    const long bits = a.bits;
    const int n = c.period == 0 ? 58 : static_cast<int>(c.period);
    Mp c0(C, bits);
    for (auto _ : state) {
        Mp x = c0;
        for (int step = 0; step < a.newton_steps; ++step) {
            Mp z(bits), dz(bits);
            for (int i = 0; i < n; ++i) {
                dz = (z * dz).scaled(2) + Mp(complex{1, 0}, bits);
                z = z * z + x;
            }
            x = x - z / dz;
        }
        benchmark::DoNotOptimize(x.get());
    }
    state.SetLabel(c.name);
    engine_reset_globals();
}

}  // namespace

BENCHMARK(BM_Answer)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lift)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Double)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Digits)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareShooting)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
