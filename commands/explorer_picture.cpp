#include "commands/explorer_picture.h"

ExplorerPicture explorer_picture(const ExplorerBatchJob &job) {
    ExplorerPicture r;
    r.written = explorer_batch(job, nullptr, &r.message);
    return r;
}
