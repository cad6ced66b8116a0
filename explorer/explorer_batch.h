// The explorer's picture computed without a display, for plexa-batch.
#ifndef PLEXAS_EXPLORER_EXPLORER_BATCH_H
#define PLEXAS_EXPLORER_EXPLORER_BATCH_H

#include <string>

#include "engine/complex.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_spool.h"

class Surface;

struct ExplorerBatchJob {
    int mode = kParameterSpace;                // kParameterSpace or kDynamicalSpace
    int iterations = 126;                      // kMinIterations .. kMaxIterations
    bool has_view = false;                     // false: the space's default view
    complex center = {0.0, 0.0};               // view centre (plane units) when has_view
    double radius = 0.0;                       // view half-side (plane units, > 0) when has_view
    bool has_c = false;                        // false: the global C
    complex c = {0.0, 0.0};                    // the parameter of dynamical space when has_c
    std::string ps_path = kExplorerSpoolFile;  // where the "plexa1.ps" format goes
    bool backup = false;                       // keep an existing ps_path as "NAME~"
};

// Runs one whole explorer computation, as the window's Space choice followed
// by Compute would, with the spool on job.ps_path from the first stroke to
// the last.  Creates the record gp if there is none (and keeps it); draws on
// `picture` when it is a width x width surface, else on a surface of its own;
// M_pw is restored afterwards.  The global C is read (unless job.has_c) and
// never written; left, top, right, iterations and the record are set as the
// window would set them.
//
// Returns true with a one-line summary in *message (when not null); false,
// with nothing computed and no file written, for a mode other than 2 or 3,
// iterations outside 10..1000, a centre, radius or c that is not finite, or a
// radius not above 0; false with the reason if the file cannot be created or
// written.
bool explorer_batch(const ExplorerBatchJob &job, Surface *picture, std::string *message);

#endif
