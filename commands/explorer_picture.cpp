/*
 * Runs a batch explorer job and returns its success flag together with its message.
 */
#include "commands/explorer_picture.h"

ExplorerPicture explorer_picture(const ExplorerBatchJob &job, Surface *canvas) {
    ExplorerPicture r;
    r.written = explorer_batch(job, canvas, &r.message);
    return r;
}
