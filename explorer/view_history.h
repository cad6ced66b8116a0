// The explorer's views, for Back and Forward: each Compute that shows a new
// view adds it; Back and Forward walk the list like a browser's.
#ifndef PLEXAS_EXPLORER_VIEW_HISTORY_H
#define PLEXAS_EXPLORER_VIEW_HISTORY_H

#include <cstddef>
#include <vector>

#include "engine/complex.h"

struct ExplorerView {
    int mode = 0;  // kParameterSpace or kDynamicalSpace
    complex center = {0, 0};
    double radius = 0;
};
bool same_view(const ExplorerView &a, const ExplorerView &b);

class ViewHistory {
  public:
    // At most this many views are kept; the oldest go first.
    static constexpr std::size_t kCapacity = 1000;

    // A view shown now: drops every view after the current one, then adds
    // it, unless it is the current one already.
    void shown(const ExplorerView &v);
    bool can_go_back() const { return current_ > 0; }
    bool can_go_forward() const { return current_ + 1 < views_.size(); }
    // The view before / after the current one, which becomes current; the
    // current view itself when there is none.  Null on an empty history.
    const ExplorerView *back();
    const ExplorerView *forward();
    void clear();

  private:
    std::vector<ExplorerView> views_;
    std::size_t current_ = 0;
};

#endif
