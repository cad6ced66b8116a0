// Progress of a long plexa-batch run on standard error: "lift K of N",
// rewritten in place at most five times a second, when standard error is a
// terminal or --progress asks for it.
#ifndef PLEXAS_TOOLS_BATCH_PROGRESS_H
#define PLEXAS_TOOLS_BATCH_PROGRESS_H

#include <chrono>

#include "commands/lifts.h"

class BatchProgress {
  public:
    explicit BatchProgress(bool shown) : shown_(shown) {}
    // The reporter to hand to many_lifts (none when not shown).
    LiftProgress lift_progress();
    // Ends the progress line, if one was written.
    void finish();

  private:
    static void report(long done, long count, void *context);
    bool shown_;
    bool written_ = false;
    std::chrono::steady_clock::time_point last_{};
};

#endif
