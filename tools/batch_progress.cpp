/*
 * Hands the lifting code a callback that rewrites one stderr line, throttled by a steady clock;
 * finish() then ends that line.
 */
#include "tools/batch_progress.h"

#include <cstdio>

namespace {

constexpr std::chrono::milliseconds kInterval(200);

}  // namespace

LiftProgress BatchProgress::lift_progress() {
    LiftProgress p;
    if (shown_) {
        p.report = &BatchProgress::report;
        // The callback gets this object back through the pointer, so it must outlive the lifting.
        p.context = this;
    }
    return p;
}

void BatchProgress::report(long done, long count, void *context) {
    auto *self = static_cast<BatchProgress *>(context);
    const auto now = std::chrono::steady_clock::now();
    // The last lift is always shown, so the line ends with the true count.
    if (self->written_ && done < count && now - self->last_ < kInterval) return;
    self->last_ = now;
    self->written_ = true;
    std::fprintf(stderr, "\rplexa-batch: lift %ld of %ld", done, count);
    std::fflush(stderr);
}

void BatchProgress::finish() {
    if (!written_) return;
    std::fputs("\n", stderr);
    std::fflush(stderr);
    // A second finish() then prints nothing, and a later report is shown at once.
    written_ = false;
}
