#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the threaded explorer
# tests once more with ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

scripts/setup.sh build-asan -DPLEXAS_SANITIZE=ON -DPLEXAS_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The threaded Compute once more under ThreadSanitizer (no windows needed).
scripts/setup.sh build-tsan -DPLEXAS_TSAN=ON -DPLEXAS_BUILD_BENCH=OFF -DPLEXAS_BUILD_UI=OFF
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j "$jobs" \
  -R 'ThreadedCompute|DiskScan|Explorer'
