// plexa-batch's standard output and standard error, checked: results that
// cannot be written (a full disk, /dev/full, a closed stream) are a failure
// the exit status tells, not a silent success.
#ifndef PLEXAS_TOOLS_BATCH_STREAMS_H
#define PLEXAS_TOOLS_BATCH_STREAMS_H

#include <string>

// Makes sure descriptors 0, 1 and 2 are open before any file is: a stream
// the caller closed is given /dev/null opened for reading, so that writes to
// it fail (and are reported) instead of landing in the first file the run
// opens, which would take its number.
void guard_standard_streams();

// Writes `out` to standard output and `err` to standard error, flushes and
// closes both.  Returns `status`, or 1 in its place when it is 0 and either
// stream failed; a failed standard output is told on standard error as
// "plexa-batch: cannot write the results to standard output: REASON".
int finish_batch_output(const std::string &out, const std::string &err, int status);

#endif
