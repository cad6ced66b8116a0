/*
 * Keeps a list of views and an index to the current one; showing a view cuts off what lay ahead of
 * it, while stepping moves only the index.
 */
#include "explorer/view_history.h"

bool same_view(const ExplorerView &a, const ExplorerView &b) {
    return a.mode == b.mode && a.center.x == b.center.x && a.center.y == b.center.y &&
           a.radius == b.radius;
}

void ViewHistory::shown(const ExplorerView &v) {
    if (!views_.empty() && same_view(views_[current_], v)) return;
    if (!views_.empty()) views_.resize(current_ + 1);
    views_.push_back(v);
    // Dropping the oldest view shifts the others down one place, so current_ is set from the size
    // afterwards.
    if (views_.size() > kCapacity) views_.erase(views_.begin());
    current_ = views_.size() - 1;
}

const ExplorerView *ViewHistory::back() {
    if (views_.empty()) return nullptr;
    if (can_go_back()) --current_;
    return &views_[current_];
}

const ExplorerView *ViewHistory::forward() {
    if (views_.empty()) return nullptr;
    if (can_go_forward()) ++current_;
    return &views_[current_];
}

void ViewHistory::clear() {
    views_.clear();
    current_ = 0;
}
