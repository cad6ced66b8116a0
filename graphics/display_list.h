// What a Surface shows, as the strokes that drew it, for pictures saved in
// vector formats (SVG, PDF, PostScript) that match the screen without a
// redraw.
//
// A Surface with a list records every line and rectangle it is asked to
// draw, in pixels as given (unclipped), with its raster operation and colour.
// The list keeps the picture, not the history:
// - a copy that covers the whole surface (Clear) empties the list and starts
//   it with that background rectangle;
// - drawing a copy stroke that the list already holds adds nothing (the
//   Julia drawing revisits its pixels millions of times);
// - an exclusive-or or invert stroke equal to one the list holds takes both
//   away: drawn twice it leaves the pixels as they were (Mark Orbit's
//   highlight, the explorer's markers and zoom box erase themselves so).
// No globals.
#ifndef PLEXAS_GRAPHICS_DISPLAY_LIST_H
#define PLEXAS_GRAPHICS_DISPLAY_LIST_H

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

struct DisplayStroke {
    enum Kind : uint8_t { kLine, kRect };
    Kind kind;
    uint8_t op;     // kRopCopy, kRopXor or kRopInvert
    uint8_t color;  // colour index
    int x0, y0;     // a line's first end, or a rectangle's corner
    int x1, y1;     // a line's other end, or a rectangle's width and height
};

class DisplayList {
  public:
    void clear();
    // Records one stroke by the rules above.
    void add(const DisplayStroke &s);
    // The strokes that make the picture, in drawing order.
    void for_each(const std::function<void(const DisplayStroke &)> &visit) const;
    long size() const { return live_; }
    // How many times the list has been cleared: a picture recorded as drawn
    // in one generation is gone once this has moved on.
    long generation() const { return generation_; }

  private:
    static uint64_t key(const DisplayStroke &s);
    std::vector<DisplayStroke> strokes_;
    std::vector<bool> alive_;
    // Key -> index of a live stroke with that key (geometry, op and colour
    // hashed together; equal keys are then compared in full).
    std::unordered_multimap<uint64_t, size_t> index_;
    long live_ = 0;
    long generation_ = 0;
};

bool same_stroke(const DisplayStroke &a, const DisplayStroke &b);

#endif
