// plexa-batch's whole run of the rabbit angle 1/7, lifted until successive
// values of C differ by less than 1e-10.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/batch_options.h"
#include "tools/batch_run.h"

namespace {

// Lifts 1/7 needs before |C_n - C_{n-1}| < 1e-10 with the default settings.
constexpr long kRabbitLiftsTo1e10 = 83;

void BM_BatchRabbitTo1e10(benchmark::State &state) {
    BatchOptions o;
    o.angle = {1, 7};
    o.lifts = kRabbitLiftsTo1e10;
    std::string out, err;
    for (auto _ : state) {
        run_batch_to(o, out, err);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_BatchRabbitTo1e10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
