// Compute on every core: the disk-filling scan of gp, with the distance
// estimates made ahead by worker threads and in vector lanes.
//
// The scan itself stays on the calling thread and makes exactly the steps of
// step_kqt, in the same order: it draws the same disks, fills the same pixel
// states and writes the same spool, byte for byte.  Only where the estimate
// of a computed pixel comes from changes.  Worker threads compute the
// estimates of the whole view band by band (kLanes pixels at a time,
// estimate_lanes) into buffers of their own bands; the scan reads a band once
// its worker has published it.  A pixel whose band is not ready yet is
// computed by the calling thread with setdist_m / setdist_j.  Every estimate
// is the same double as those calls give, so the source does not matter.
//
// Workers read no global and write nothing but their bands: they get the view
// by value.  When the scan ends (or is stopped) the workers are told to stop
// and are joined before compute_threaded returns.
#ifndef PLEXAS_EXPLORER_THREADED_COMPUTE_H
#define PLEXAS_EXPLORER_THREADED_COMPUTE_H

#include <functional>

// How far a threaded Compute has come; given to the progress callback.
struct ComputeProgress {
    int rows_done;    // rows the raster scan has passed, 0 .. rows
    int rows;         // rows of the canvas
    int bands_ready;  // bands of estimates the workers have published
    int bands;        // bands of the view
    long computed;    // pixels given an estimate so far (pict.computed)
};

// Called on the calling thread every few hundred scan steps, after the disks
// of those steps are drawn on M_pw; returning false stops the scan where it
// is (the workers are stopped and joined first).
using ComputeProgressFn = std::function<bool(const ComputeProgress &)>;

// The threads a Compute uses when asked for 0: the machine's cores (at
// least 1).
int compute_threads_available();

// Runs gp's scan from where it stands (after prepare_compute: from the
// start) until pict.done, with `threads` threads in all (0: every core; 1:
// the calling thread alone, as run_scan; a thread that cannot be started is
// done without).  Reads and writes gp, M_pw and the pen as step_kqt does,
// on the calling thread only.  Returns true when the picture is done, false
// when progress stopped it.
bool compute_threaded(int threads, const ComputeProgressFn &progress = nullptr);

#endif
