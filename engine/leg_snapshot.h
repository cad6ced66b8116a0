// A copy of a plexa's legs as they were after some number of lifts, kept
// while lifting goes on so that a refinement can start from them later (the
// last lift before double precision stopped keeping the legs apart).
#ifndef PLEXAS_ENGINE_LEG_SNAPSHOT_H
#define PLEXAS_ENGINE_LEG_SNAPSHOT_H

#include <memory>

#include "engine/plexa.h"

class LegSnapshot {
  public:
    LegSnapshot();
    ~LegSnapshot();
    LegSnapshot(const LegSnapshot &) = delete;
    LegSnapshot &operator=(const LegSnapshot &) = delete;

    // Replaces the copy by p's legs now, with its angles, lengths and pivots;
    // `lifts` is the count the legs stand for.  The snapshot owns its copies
    // of the legs; pivot copies are not kept (refinement does not read them)
    // and the exact orbits p->big are shared, not copied: p must keep them
    // while the snapshot is held (lifting leaves them alone).  False, with
    // the snapshot empty and "OUT OF MEMORY" in the log, when a copy fails.
    bool take(const plexa *p, long lifts);
    // Frees the copied legs; the snapshot is empty.
    void release();

    bool held() const { return lifts_ >= 0; }
    long lifts() const { return lifts_; }  // -1 when empty
    // The copied plexa, to be read only (refine_plexa); null when empty.
    const plexa *legs() const { return held() ? copy_.get() : nullptr; }

  private:
    std::unique_ptr<plexa> copy_;
    long lifts_ = -1;
};

#endif
