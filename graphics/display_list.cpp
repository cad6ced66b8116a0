/*
 * Keeps the strokes that still show, in the order drawn. strokes_ and alive_ run in parallel and
 * only grow until clear, while index_ finds a live stroke by its hash, so add can spot a repeat
 * without scanning the list.
 */
#include "graphics/display_list.h"

#include "graphics/surface.h"

bool same_stroke(const DisplayStroke &a, const DisplayStroke &b) {
    return a.kind == b.kind && a.op == b.op && a.color == b.color && a.x0 == b.x0 && a.y0 == b.y0 &&
           a.x1 == b.x1 && a.y1 == b.y1;
}

uint64_t DisplayList::key(const DisplayStroke &s) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(s.kind);
    mix(s.op);
    mix(s.color);
    mix(static_cast<uint32_t>(s.x0));
    mix(static_cast<uint32_t>(s.y0));
    mix(static_cast<uint32_t>(s.x1));
    mix(static_cast<uint32_t>(s.y1));
    return h;
}

void DisplayList::clear() {
    strokes_.clear();
    alive_.clear();
    index_.clear();
    live_ = 0;
    ++generation_;
}

void DisplayList::add(const DisplayStroke &s) {
    const uint64_t k = key(s);
    auto range = index_.equal_range(k);
    for (auto it = range.first; it != range.second; ++it) {
        // Different strokes may share a key, so a hash match alone proves nothing.
        if (!same_stroke(strokes_[it->second], s)) continue;
        if (s.op != kRopCopy) {  // drawn twice: gone
            // The entry is only marked dead, since erasing it would shift the positions index_
            // holds; a third equal stroke is appended as new.
            alive_[it->second] = false;
            index_.erase(it);
            --live_;
        }
        return;
    }
    strokes_.push_back(s);
    alive_.push_back(true);
    index_.emplace(k, strokes_.size() - 1);
    ++live_;
}

void DisplayList::for_each(const std::function<void(const DisplayStroke &)> &visit) const {
    for (size_t i = 0; i < strokes_.size(); ++i)
        if (alive_[i]) visit(strokes_[i]);
}
