// The stroke positions a Julia drawing has already plotted.
//
// Inverse iteration visits the same pixel again and again (the rabbit at
// depth 50 000: 3 million points on 12 000 pixels); remembering the pixels
// lets the spool write each stroke once and tells when a drawing has stopped
// adding anything to the picture.  Positions on the main canvas
// (0..kMainCanvasSide-1 both ways) are bits of a bitmap; the few off it are
// kept in a hash set.  Pixel coordinates; no globals.
#ifndef PLEXAS_GRAPHICS_JULIA_PIXEL_SET_H
#define PLEXAS_GRAPHICS_JULIA_PIXEL_SET_H

#include <cstdint>
#include <unordered_set>
#include <vector>

class JuliaPixelSet {
  public:
    // Forgets every position.
    void clear();
    // Adds (x, y); true when it was not there before.  Should memory for an
    // off-canvas position run out, the position counts as new (a stroke may
    // then be written twice; nothing is lost).
    bool insert(int x, int y);
    long size() const { return count_; }

  private:
    std::vector<uint64_t> bits_;  // made on the first insert
    std::unordered_set<uint64_t> far_;
    long count_ = 0;
};

#endif
