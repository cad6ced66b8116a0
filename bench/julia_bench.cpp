// Julia points per second with no display, against the bare recursion with
// the algebraic square root (the limit), against a loop of the libm calls the
// angle-built roots made, and with a ThrottledPoll host in the loop.
//
// The rabbit, z^2 - 0.12256 + 0.74486 i, at "Julia Depth:" 50000 visits
// about three million points per drawing.  After the runs the ratios are
// printed: drawing / bare algebraic recursion (target: at most 1.5) and the host's cost
// on top of the drawing without it (target: under 10 %).  On a busy machine
// run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true:
// the ratios then use the medians.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "graphics/drawing_host.h"
#include "graphics/graphics_state.h"
#include "graphics/julia_routines.h"
#include "graphics/main_spool.h"
#include "graphics/surface.h"
#include "graphics/throttled_poll.h"

namespace {

constexpr complex kRabbit = {-0.12256116687665, 0.74486176661974};
constexpr double kDepth = 50000.0;

void set_rabbit() {
    graphics_reset_globals();
    d = 2;
    C = kRabbit;
    sp.Num_Crit_Pts = 1;
    julia_depth = kDepth;
}

void report_points(benchmark::State &state, long points_per_drawing) {
    state.counters["points"] = benchmark::Counter(static_cast<double>(points_per_drawing),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

// A host as the program's: pumps through a ThrottledPoll; the pump here
// only counts (there are no events to process without a display).
class ThrottledHost : public DrawingHost {
  public:
    ThrottledHost() : throttle_([this] { ++pumped; }) {}
    void set_busy(bool) override {}
    void grab_mouse(bool grab) override {
        if (grab) throttle_.restart();
    }
    bool poll() override {
        throttle_.poll();
        return false;
    }
    long pumped = 0;

  private:
    ThrottledPoll throttle_;
};

void BM_JuliaNoDisplay(benchmark::State &state) {
    set_rabbit();
    for (auto _ : state) DoJulia();
    report_points(state, julia_points_visited);
}

void BM_JuliaOnSurface(benchmark::State &state) {
    set_rabbit();
    Surface surface(kMainCanvasSide, kMainCanvasSide);
    pw = &surface;
    for (auto _ : state) DoJulia();
    report_points(state, julia_points_visited);
    pw = nullptr;
}

void BM_JuliaThrottledHost(benchmark::State &state) {
    set_rabbit();
    ThrottledHost host;
    drawing_host = &host;
    for (auto _ : state) DoJulia();
    report_points(state, julia_points_visited);
    state.counters["pumps"] =
        benchmark::Counter(static_cast<double>(host.pumped), benchmark::Counter::kAvgIterations);
    drawing_host = nullptr;
}

// Per point exactly the calls of the drawing's mathematics: atan2, sqrt,
// pow for the principal square root and one sine and cosine for the child
// (the compiler pairs them into one sincos, as it does in polar).  The
// branch alternates so the walk stays on the Julia set, as the drawing does.
void BM_BareLibmLoop(benchmark::State &state) {
    set_rabbit();
    DoJulia();
    const long points = julia_points_visited;
    for (auto _ : state) {
        double x = -1.0, y = 0.0;
        for (long i = 0; i < points; ++i) {
            double wx = x - kRabbit.x, wy = y - kRabbit.y;
            double r = std::pow(std::sqrt(wx * wx + wy * wy), 0.5);
            double t = std::atan2(wy, wx) / 2.0 + ((i & 1) ? kTwoPi / 2 : kTwoPi);
            x = r * std::cos(t);
            y = r * std::sin(t);
        }
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    report_points(state, points);
}

// The limit: the same recursion with nothing but its mathematics, the
// algebraic square root, the bound and a count (no poll, no plot, no stack
// check, no table).
long bare_points = 0;
void bare_inverse_image(complex z, double deriv) {
    ++bare_points;
    complex w = c_sub(z, kRabbit);
    double m = std::sqrt(w.x * w.x + w.y * w.y);
    double r = std::sqrt(m);
    deriv = 2.0 * r * deriv;
    if (deriv == 0.0) deriv = 1.0;
    if (!(kDepth > deriv)) return;
    double t = std::sqrt((std::fabs(w.x) + m) * 0.5), u = w.y / (t + t);
    complex p = w.x >= 0.0 ? complex{t, u} : complex{std::fabs(u), std::copysign(t, w.y)};
    bare_inverse_image({-p.x, -p.y}, deriv);
    bare_inverse_image(p, deriv);
}

void BM_BareAlgebraicRecursion(benchmark::State &state) {
    set_rabbit();
    for (auto _ : state) {
        bare_points = 0;
        bare_inverse_image(repelling_fx_pt(), 1.0);
        benchmark::DoNotOptimize(bare_points);
    }
    report_points(state, bare_points);
}

BENCHMARK(BM_BareLibmLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareAlgebraicRecursion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JuliaNoDisplay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JuliaOnSurface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JuliaThrottledHost)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's points per second to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &runs) override {
        // With --benchmark_repetitions the median is kept, else the one run.
        for (const Run &run : runs) {
            auto it = run.counters.find("points");
            if (it == run.counters.end()) continue;
            const std::string &name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                rate_[name] = it->second.value;
                has_median_[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !has_median_[name]) {
                rate_[name] = it->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void print_ratios() const {
        double bare = rate("BM_BareAlgebraicRecursion"), bare_display = rate("BM_JuliaNoDisplay");
        double libm = rate("BM_BareLibmLoop");
        if (libm > 0 && bare_display > 0)
            std::printf("drawing, no display / the libm calls of the old roots: %.2fx faster\n",
                        bare_display / libm);
        double surface = rate("BM_JuliaOnSurface"), host = rate("BM_JuliaThrottledHost");
        if (bare > 0 && bare_display > 0)
            std::printf(
                "drawing, no display / bare algebraic recursion: %.2fx slower (target <= 1.5)\n",
                bare / bare_display);
        if (bare > 0 && surface > 0)
            std::printf("drawing on a 1500x1500 surface / bare algebraic recursion: %.2fx slower\n",
                        bare / surface);
        if (bare_display > 0 && host > 0)
            std::printf("throttled host's poll + pump on top: %+.1f %% (target < 10 %%)\n",
                        100.0 * (bare_display / host - 1.0));
    }

  private:
    double rate(const std::string &name) const {
        auto it = rate_.find(name);
        return it == rate_.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> rate_;
    std::map<std::string, bool> has_median_;
};

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
