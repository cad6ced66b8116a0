// Surface: a paint window held as width x height bytes of colour indices.
//
// Drawing is by raster operation on the indices; a listener hears which
// rectangle changed so a canvas widget can repaint that part through its
// colour table.  Coordinates are pixels, x to the right, y downward; all
// drawing clips to the surface, and coordinates are plain ints (callers
// saturate doubles into int range before they get here).
#ifndef PLEXAS_GRAPHICS_SURFACE_H
#define PLEXAS_GRAPHICS_SURFACE_H

#include <cstdint>
#include <vector>

class DisplayList;

// Raster operations.
constexpr int kRopCopy = 24;    // dst = color
constexpr int kRopXor = 12;     // dst ^= color
constexpr int kRopInvert = 10;  // dst = ~dst

class SurfaceListener {
  public:
    virtual ~SurfaceListener() = default;
    // Pixels in [x, x+w) x [y, y+h) may have changed (already clipped).
    virtual void surface_changed(int x, int y, int w, int h) = 0;
};

class Surface {
  public:
    Surface(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Colour index at (x, y); 0 outside the surface.
    uint8_t pixel(int x, int y) const;
    const uint8_t *bits() const { return bits_.data(); }

    // Fills the rectangle (x, y, w, h) with op and color, clipped.
    void rop(int x, int y, int w, int h, int op, int color);
    // Bresenham line from (x0, y0) to (x1, y1), both end points included, each
    // pixel once; pixels off the surface are skipped.  At step i along the
    // longer axis the other coordinate has moved i*minor/major rounded half
    // up.  The pixels drawn are those of the whole line however far its ends
    // lie, and the cost is that of its visible part.
    void vector(int x0, int y0, int x1, int y1, int op, int color);

    // The listener is not owned; null for none.
    void set_listener(SurfaceListener *listener) { listener_ = listener; }
    // The list that records every stroke drawn from now on (display_list.h);
    // not owned; null (the start) records nothing.
    void set_display_list(DisplayList *list) { list_ = list; }
    DisplayList *display_list() const { return list_; }

  private:
    void apply(int x, int y, int op, uint8_t color);
    void notify(int x, int y, int w, int h);

    int width_;
    int height_;
    std::vector<uint8_t> bits_;
    SurfaceListener *listener_ = nullptr;
    DisplayList *list_ = nullptr;
};

// Saturating double -> int for pixel coordinates: truncates toward zero,
// clamps to +-kPixelLimit, and sends NaN to -kPixelLimit, so nothing that is
// far away or not a number can land on a canvas.
constexpr int kPixelLimit = 1 << 28;
int saturate_pixel(double v);

#endif
