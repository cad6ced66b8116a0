// The explorer's Compute scan of the default parameter-space view (601 x 601
// pixels, 126 iterations) with no display, against a plain scan of the same
// view that computes the estimate of every pixel.  The comparison benchmark
// runs both in the same iteration and reports their times, the ratio, the
// pixels the disk-filling scan computed, and how many pixels of its picture
// have the plain scan's near/far class.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "explorer/disk_scan.h"
#include "explorer/distance_estimates.h"
#include "explorer/estimate_lanes.h"
#include "explorer/explorer_commands.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_state.h"
#include "explorer/pen.h"
#include "explorer/threaded_compute.h"
#include "explorer/view_maps.h"
#include "graphics/surface.h"

namespace {

constexpr int kSide = 601;
constexpr int kIterations = 126;

// The explorer as start-up leaves it, drawing on an off-screen surface.
struct Explorer {
    Explorer() : surface(kSide, kSide) {
        explorer_reset_globals();
        gp = create_gstruct();
        M_pw = &surface;
        select_space(kParameterSpace, kIterations, {0, 0});
    }
    ~Explorer() { explorer_reset_globals(); }
    Surface surface;
};

// Compute with no zoom box: the view (the default one, chosen once by
// Explorer) is scanned afresh by disks.
void disk_scan() {
    prepare_compute(kIterations, {0, 0});
    run_scan();
}

// Every pixel's estimate, classed as the scan classes a computed pixel; the
// colour it would get (127 near, 0 far) goes to `colors`.
void plain_scan(std::vector<uint8_t> *colors) {
    const kqt_picture &p = gp->pict;
    const double epsilon = (p.radius + p.radius) / p.width * 0.01;
    for (int j = 0; j < p.width; ++j) {
        for (int i = 0; i < p.width; ++i) {
            complex v = {xp2v(gp, i), yp2v(gp, j)};
            int n = 0;
            double dist = 0;
            setdist_m(&v, p.iterations, p.escape, &n, &dist, p.seq, epsilon);
            if (dist < 0 || dist > p.radius) dist = 0;
            double radiusx = p.width * dist / (p.radius + p.radius);
            bool near = p.delta > radiusx || n == p.iterations + 1;
            (*colors)[i + p.width * j] = near ? kExplorerInk : kExplorerBackground;
        }
    }
}

double milliseconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_DiskFillingScan(benchmark::State &state) {
    Explorer explorer;
    for (auto _ : state) {
        disk_scan();
        benchmark::DoNotOptimize(explorer.surface.bits());
    }
    state.counters["computed"] = static_cast<double>(gp->pict.computed);
}
BENCHMARK(BM_DiskFillingScan)->Unit(benchmark::kMillisecond);

// As the window runs Compute: a pump every 256 steps (here one that shows
// nothing), before which the disks of those steps are painted.
bool no_display() {
    return true;
}

void BM_DiskFillingScanPumped(benchmark::State &state) {
    Explorer explorer;
    for (auto _ : state) {
        prepare_compute(kIterations, {0, 0});
        run_scan(no_display);
        benchmark::DoNotOptimize(explorer.surface.bits());
    }
}
BENCHMARK(BM_DiskFillingScanPumped)->Unit(benchmark::kMillisecond);

// As a spooled Compute draws, without the file: every span of every disk
// through a line routine other than line_to.
void span_by_span(int x, int y) {
    line_to(x, y);
}

void BM_DiskFillingScanSpanBySpan(benchmark::State &state) {
    Explorer explorer;
    line_to_routine = span_by_span;
    for (auto _ : state) {
        disk_scan();
        benchmark::DoNotOptimize(explorer.surface.bits());
    }
    line_to_routine = line_to;
}
BENCHMARK(BM_DiskFillingScanSpanBySpan)->Unit(benchmark::kMillisecond);

// The pixels the disk scan computes, in its order.  Stepped span by span,
// a step that computes a pixel fills its disk first: radius 0 is one point
// segment at the pixel, a larger radius R begins with the points (i, j - R)
// and (i, j + R).
std::vector<complex> computed_pixels;
std::vector<kqt_datum> segment_starts;
void record_segment(int x, int y) {
    segment_starts.push_back({x, y});
    line_to(x, y);
}

void find_computed_pixels() {
    prepare_compute(kIterations, {0, 0});
    line_to_routine = record_segment;
    computed_pixels.clear();
    while (!gp->pict.done) {
        const long before = gp->pict.computed;
        segment_starts.clear();
        step_kqt(gp);
        if (gp->pict.computed == before || segment_starts.empty()) continue;
        const kqt_datum first = segment_starts[0];
        const int j = segment_starts.size() == 1 ? first.j : (first.j + segment_starts[1].j) / 2;
        computed_pixels.push_back({xp2v(gp, first.i), yp2v(gp, j)});
    }
    line_to_routine = line_to;
}

// setdist_m for exactly those pixels: the part of the disk scan that no
// arrangement of its own work can take away.
void BM_EstimatesOfComputedPixels(benchmark::State &state) {
    Explorer explorer;
    find_computed_pixels();
    const kqt_picture &p = gp->pict;
    const double epsilon = (p.radius + p.radius) / p.width * 0.01;
    for (auto _ : state) {
        for (complex v : computed_pixels) {
            int n = 0;
            double dist = 0;
            setdist_m(&v, p.iterations, p.escape, &n, &dist, p.seq, epsilon);
            benchmark::DoNotOptimize(dist);
        }
    }
    state.counters["pixels"] = static_cast<double>(computed_pixels.size());
}
BENCHMARK(BM_EstimatesOfComputedPixels)->Unit(benchmark::kMillisecond);

void BM_PlainScan(benchmark::State &state) {
    Explorer explorer;
    std::vector<uint8_t> colors(kSide * kSide);
    for (auto _ : state) {
        plain_scan(&colors);
        benchmark::DoNotOptimize(colors.data());
    }
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond);

void BM_ScanComparison(benchmark::State &state) {
    Explorer explorer;
    std::vector<uint8_t> colors(kSide * kSide);
    double disk_ms = 0, plain_ms = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        disk_scan();
        disk_ms += milliseconds_since(start);
        start = std::chrono::steady_clock::now();
        plain_scan(&colors);
        plain_ms += milliseconds_since(start);
    }
    long agree = 0;
    for (int k = 0; k < kSide * kSide; ++k) agree += explorer.surface.bits()[k] == colors[k];
    const double runs = static_cast<double>(state.iterations());
    state.counters["disk_ms"] = disk_ms / runs;
    state.counters["plain_ms"] = plain_ms / runs;
    state.counters["ratio"] = plain_ms / disk_ms;
    state.counters["computed"] = static_cast<double>(gp->pict.computed);
    state.counters["pixels"] = static_cast<double>(kSide) * kSide;
    state.counters["agree_pct"] = 100.0 * agree / (static_cast<double>(kSide) * kSide);
    state.counters["differ"] = static_cast<double>(kSide * kSide - agree);
}
BENCHMARK(BM_ScanComparison)->Unit(benchmark::kMillisecond)->Iterations(5);

// The views of the threaded benchmarks: the default one, and one inside the
// main cardioid, where interior disks fill most of the picture.
void set_view(int view) {
    if (view == 0) return;
    gp->pict.center = {-0.1, 0.1};
    gp->pict.radius = 0.3;
}

// Compute on `threads` threads (0: every core), the picture the scan above
// makes.  range(0) the threads, range(1) the view.
void BM_ThreadedCompute(benchmark::State &state) {
    Explorer explorer;
    set_view(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        prepare_compute(kIterations, {0, 0});
        compute_threaded(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(explorer.surface.bits());
    }
    state.counters["threads"] =
        state.range(0) ? static_cast<double>(state.range(0)) : compute_threads_available();
    state.counters["computed"] = static_cast<double>(gp->pict.computed);
}
BENCHMARK(BM_ThreadedCompute)
    ->ArgsProduct({{1, 2, 4, 8, 0}, {0}})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SingleThreadedScanCardioid(benchmark::State &state) {
    Explorer explorer;
    set_view(1);
    for (auto _ : state) {
        prepare_compute(kIterations, {0, 0});
        run_scan();
        benchmark::DoNotOptimize(explorer.surface.bits());
    }
    state.counters["computed"] = static_cast<double>(gp->pict.computed);
}
BENCHMARK(BM_SingleThreadedScanCardioid)->Unit(benchmark::kMillisecond);

// The limit: every pixel's estimate in lanes, rows shared out among the
// threads, each pixel's colour written; nothing of the disks.  The picture
// is the plain scan's.
void plain_lanes_rows(const kqt_picture p, gstruct view, int first, int step, uint8_t *colors) {
    LaneView lanes = estimate_view(p);
    auto work = std::make_unique<LaneOrbits>();
    view.pict = p;
    for (int j = first; j < p.width; j += step) {
        for (int i = 0; i < p.width; i += kLanes) {
            const int count = std::min(kLanes, p.width - i);
            complex points[kLanes];
            int n[kLanes];
            double dist[kLanes];
            for (int l = 0; l < count; ++l) points[l] = {xp2v(&view, i + l), yp2v(&view, j)};
            estimate_lanes(lanes, points, count, n, dist, work.get());
            for (int l = 0; l < count; ++l) {
                double d = (dist[l] < 0 || dist[l] > p.radius) ? 0 : dist[l];
                double radiusx = p.width * d / (p.radius + p.radius);
                bool near = p.delta > radiusx || n[l] == p.iterations + 1;
                colors[i + l + p.width * j] = near ? kExplorerInk : kExplorerBackground;
            }
        }
    }
}

void plain_lanes_scan(int threads, std::vector<uint8_t> *colors) {
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(plain_lanes_rows, gp->pict, *gp, t, threads, colors->data());
    plain_lanes_rows(gp->pict, *gp, 0, threads, colors->data());
    for (std::thread &t : workers) t.join();
}

void BM_PlainLanesAndThreads(benchmark::State &state) {
    Explorer explorer;
    set_view(static_cast<int>(state.range(1)));
    prepare_compute(kIterations, {0, 0});
    std::vector<uint8_t> colors(kSide * kSide);
    int threads = state.range(0) ? static_cast<int>(state.range(0)) : compute_threads_available();
    for (auto _ : state) {
        plain_lanes_scan(threads, &colors);
        benchmark::DoNotOptimize(colors.data());
    }
    state.counters["threads"] = threads;
}
BENCHMARK(BM_PlainLanesAndThreads)
    ->ArgsProduct({{1, 8, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Both in one iteration: threaded Compute on every core against the plain
// loop in lanes on every core, on the default view and the far one.
void BM_ThreadedComparison(benchmark::State &state) {
    Explorer explorer;
    set_view(static_cast<int>(state.range(0)));
    std::vector<uint8_t> colors(kSide * kSide);
    const int threads = compute_threads_available();
    double compute_ms = 0, plain_ms = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        prepare_compute(kIterations, {0, 0});
        compute_threaded(0);
        compute_ms += milliseconds_since(start);
        start = std::chrono::steady_clock::now();
        plain_lanes_scan(threads, &colors);
        plain_ms += milliseconds_since(start);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["compute_ms"] = compute_ms / runs;
    state.counters["plain_ms"] = plain_ms / runs;
    state.counters["compute/plain"] = compute_ms / plain_ms;
}
BENCHMARK(BM_ThreadedComparison)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
