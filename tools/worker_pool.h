// Jobs run side by side in forked worker processes.
//
// Why processes and not threads: each job of a table runs the single-run
// code, which keeps the plexa, the polynomial and the log in the engine's
// globals; in a process of its own every worker has its own copy of them.
// Workers are forked once and fed job indices through a pipe, a few ahead
// (so a worker never waits for the parent between jobs, and fast and slow
// jobs still share the load), and send back one text per job;
// the parent hands the texts on in job order, so the output does not depend
// on the number of workers.
#ifndef PLEXAS_TOOLS_WORKER_POOL_H
#define PLEXAS_TOOLS_WORKER_POOL_H

#include <functional>
#include <string>

// Runs job(0) .. job(count - 1) in min(workers, count) forked processes
// (workers >= 1) and calls deliver(i, text) in the parent for i = 0, 1, ...
// in that order, each as soon as it and every earlier text are in.  A
// worker that ends without answering (a crash) gives lost(i) for the job it
// was doing, and a new worker takes its place and the jobs queued behind.  The job runs in the
// child, with the parent's memory as it was at the fork; whatever it changes stays in the child.
// Standard output is flushed before forking.  SIGPIPE is ignored while the pool runs.  Returns
// false (nothing delivered) when no process or pipe could be made.
bool run_in_workers(long count, long workers, const std::function<std::string(long)> &job,
                    const std::function<void(long, const std::string &)> &deliver,
                    const std::function<std::string(long)> &lost);

// The machine's cores (at least 1).
long machine_cores();

#endif
