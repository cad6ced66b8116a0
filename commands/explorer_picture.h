// The explorer's picture computed without a display (plexa-batch --explorer).
#ifndef PLEXAS_COMMANDS_EXPLORER_PICTURE_H
#define PLEXAS_COMMANDS_EXPLORER_PICTURE_H

#include <string>

#include "explorer/explorer_batch.h"

// Runs explorer_batch(job) on `canvas` (a width x width surface; null or any
// other size: a surface of its own): the picture of the
// current C (unless job.has_c) in job's space and view, spooled to
// job.ps_path.  `message` is the one-line summary when written, else the
// reason nothing was computed or the file failed.
struct ExplorerPicture {
    bool written = false;
    std::string message;
};
ExplorerPicture explorer_picture(const ExplorerBatchJob &job, Surface *canvas = nullptr);

#endif
