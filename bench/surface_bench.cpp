// Lines on the main canvas: a line whose end points lie far off the surface
// costs what its visible part costs, not what its whole length would.
//
// Each run draws one exclusive-or line across the 1500 x 1500 canvas (so the
// picture stays the same run after run): on the canvas, with one end 2^28
// pixels away, and with both ends at the ends of int range.  The far lines
// should take about as long as the on-canvas one.
#include <benchmark/benchmark.h>

#include <climits>

#include "graphics/canvas_state.h"
#include "graphics/surface.h"

namespace {

void draw_line(benchmark::State &state, int x0, int y0, int x1, int y1) {
    Surface s(kMainCanvasSide, kMainCanvasSide);
    for (auto _ : state) {
        s.vector(x0, y0, x1, y1, kRopXor, 1);
        benchmark::DoNotOptimize(s.bits());
    }
}

void BM_LineOnCanvas(benchmark::State &state) {
    draw_line(state, 0, 100, 1499, 1400);
}
void BM_LineOneEndFar(benchmark::State &state) {
    draw_line(state, 0, 100, kPixelLimit, 87 * (kPixelLimit / 100));
}
void BM_LineBothEndsAtIntLimits(benchmark::State &state) {
    draw_line(state, INT_MIN, INT_MIN + 7, INT_MAX, INT_MAX - 5);
}

BENCHMARK(BM_LineOnCanvas);
BENCHMARK(BM_LineOneEndFar);
BENCHMARK(BM_LineBothEndsAtIntLimits);

}  // namespace

BENCHMARK_MAIN();
