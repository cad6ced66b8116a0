// plexa-batch --table on 10 000 random angles of periods up to 20, each
// lifted to 1e-10 with refinement on the way, run by the table code in
// process (it forks its workers): with one job and with every core, and
// against the limit, the same jobs run one after the other in this process
// with no workers, pipes or ordering.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tools/batch_options.h"
#include "tools/batch_table.h"
#include "tools/worker_pool.h"

namespace {

constexpr int kLines = 10000;
constexpr int kMaxPeriod = 20;
const std::vector<std::string> kCommon = {"--until", "1e-10", "--refine"};

// n / (2^p - 1) with p in 2..20 and 0 < n < 2^p - 1: periodic angles whose
// period divides p.
const std::string &table_text() {
    static const std::string text = [] {
        std::mt19937_64 random(20240521);
        std::string t;
        for (int i = 0; i < kLines; ++i) {
            const long p = 2 + static_cast<long>(random() % (kMaxPeriod - 1));
            const long den = (1L << p) - 1;
            const long num = 1 + static_cast<long>(random() % (den - 1));
            t += std::to_string(num) + "/" + std::to_string(den) + "\n";
        }
        return t;
    }();
    return text;
}

const std::string &table_path() {
    static const std::string path = [] {
        std::string p = "/tmp/plexas_table_bench_" + std::to_string(getpid()) + ".txt";
        std::ofstream(p) << table_text();
        return p;
    }();
    return path;
}

void BM_TableJobs(benchmark::State &state) {
    BatchOptions o;
    o.table_file = table_path();
    o.jobs = state.range(0) == 0 ? machine_cores() : state.range(0);
    long bytes = 0, failed = 0, verified = 0;
    double worker_cpu = 0;
    for (auto _ : state) {
        rusage before = {}, after = {};
        getrusage(RUSAGE_CHILDREN, &before);
        std::string err;
        bytes = verified = 0;
        failed = run_table(
            o, kCommon,
            [&](const std::string &line) {
                bytes += static_cast<long>(line.size());
                verified += line.find("\"verdict\":\"verified\"") != std::string::npos;
            },
            err);
        getrusage(RUSAGE_CHILDREN, &after);
        auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec * 1e-6; };
        worker_cpu = seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) -
                     seconds(before.ru_stime);
    }
    // CPU seconds the workers used: against wall time x jobs, how busy
    // they were (the machine's other load shows here).
    state.counters["worker_cpu_s"] = worker_cpu;
    state.counters["jobs"] = static_cast<double>(o.jobs);
    state.counters["verified"] = static_cast<double>(verified);
    state.counters["status"] = static_cast<double>(failed);
    state.counters["MB_out"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_TableJobs)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The limit: the same lines, one after the other, in this process.
void BM_TableInProcess(benchmark::State &state) {
    const std::vector<TableLine> lines = table_lines(table_text(), 1, 1);
    for (auto _ : state) {
        int status = 0;
        for (const TableLine &l : lines)
            benchmark::DoNotOptimize(table_job(l.number, kCommon, l.text, status));
    }
}
BENCHMARK(BM_TableInProcess)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
