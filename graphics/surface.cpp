#include "graphics/surface.h"

#include "graphics/display_list.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Products of two line extents reach 2^66 for end points anywhere in int
// range; the clipping bounds are exact in 128 bits.
using wide = __int128;

// Floor and ceiling of a / b for b > 0.
wide floor_div(wide a, wide b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
wide ceil_div(wide a, wide b) {
    return -floor_div(-a, b);
}

// A Bresenham line seen along its major axis: step i = 0 .. major moves the
// major coordinate by i*major_step and the minor one by off(i)*minor_step,
// where off(i) = floor((2*i*minor + major) / (2*major)), i.e. i*minor/major
// rounded half up.  off(0) = 0 and off(major) = minor, so both end points are
// on the line, and off grows by at most one per step.
struct MajorLine {
    long a0, b0;            // start, major and minor coordinate
    long major, minor;      // extents, major >= minor >= 0, major >= 1
    int a_step, b_step;     // +1 or -1
    long a_limit, b_limit;  // the surface's size along each axis

    // First step whose minor offset is at least k (k in [0, minor]).
    long first_step_with_offset(long k) const {
        if (k <= 0) return 0;
        return static_cast<long>(ceil_div(wide(2) * major * k - major, wide(2) * minor));
    }
    // Last step whose minor offset is at most k (k in [0, minor]).
    long last_step_with_offset(long k) const {
        if (k >= minor) return major;
        return static_cast<long>(floor_div(wide(2) * major * (k + 1) - major - 1, wide(2) * minor));
    }
    // Steps i with coordinate c0 + step*i in [0, limit), as [lo, hi] within
    // [0, count]; lo > hi when there are none.
    static void visible_range(long c0, int step, long limit, long count, long *lo, long *hi) {
        if (step > 0) {
            *lo = -c0;
            *hi = limit - 1 - c0;
        } else {
            *lo = c0 - (limit - 1);
            *hi = c0;
        }
        *lo = std::max(*lo, 0L);
        *hi = std::min(*hi, count);
    }
    // The steps whose pixels lie on the surface, as [lo, hi]; false if none.
    bool visible_steps(long *lo, long *hi) const {
        long ilo, ihi, klo, khi;
        visible_range(a0, a_step, a_limit, major, &ilo, &ihi);
        visible_range(b0, b_step, b_limit, minor, &klo, &khi);
        if (ilo > ihi || klo > khi) return false;
        *lo = std::max(ilo, first_step_with_offset(klo));
        *hi = std::min(ihi, last_step_with_offset(khi));
        return *lo <= *hi;
    }
};

}  // namespace

Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bits_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

uint8_t Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return bits_[static_cast<size_t>(y) * width_ + x];
}

void Surface::apply(int x, int y, int op, uint8_t color) {
    uint8_t &dst = bits_[static_cast<size_t>(y) * width_ + x];
    switch (op) {
        case kRopCopy:
            dst = color;
            break;
        case kRopXor:
            dst ^= color;
            break;
        case kRopInvert:
            dst = static_cast<uint8_t>(~dst);
            break;
        default:
            break;
    }
}

void Surface::notify(int x, int y, int w, int h) {
    if (listener_ && w > 0 && h > 0) listener_->surface_changed(x, y, w, h);
}

void Surface::rop(int x, int y, int w, int h, int op, int color) {
    if (w <= 0 || h <= 0) return;
    if (list_) {
        if (op == kRopCopy && x <= 0 && y <= 0 && long(x) + w >= width_ && long(y) + h >= height_)
            list_->clear();
        list_->add({DisplayStroke::kRect, static_cast<uint8_t>(op), static_cast<uint8_t>(color), x,
                    y, w, h});
    }
    // In 64 bits: x + w may leave int range.
    long x0 = std::max(0L, long(x)), y0 = std::max(0L, long(y));
    long x1 = std::min(long(width_), long(x) + w), y1 = std::min(long(height_), long(y) + h);
    if (x0 >= x1 || y0 >= y1) return;
    const uint8_t c = static_cast<uint8_t>(color);
    for (long py = y0; py < y1; ++py) {
        uint8_t *row = &bits_[static_cast<size_t>(py) * width_];
        if (op == kRopCopy) {
            std::fill(row + x0, row + x1, c);  // the common case: Clear
        } else {
            for (long px = x0; px < x1; ++px) apply(int(px), int(py), op, c);
        }
    }
    notify(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
}

void Surface::vector(int x0, int y0, int x1, int y1, int op, int color) {
    if (list_)
        list_->add({DisplayStroke::kLine, static_cast<uint8_t>(op), static_cast<uint8_t>(color), x0,
                    y0, x1, y1});
    const long dx = std::labs(long(x1) - x0), dy = std::labs(long(y1) - y0);
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    const bool steep = dy > dx;
    MajorLine line;
    if (steep) {
        line = {y0, x0, dy, dx, sy, sx, height_, width_};
    } else {
        line = {x0, y0, dx, dy, sx, sy, width_, height_};
    }
    if (line.major == 0) {  // a single point
        if (x0 < 0 || y0 < 0 || x0 >= width_ || y0 >= height_) return;
        apply(x0, y0, op, static_cast<uint8_t>(color));
        notify(x0, y0, 1, 1);
        return;
    }
    long lo, hi;
    if (!line.visible_steps(&lo, &hi)) return;

    // Offset and remainder of 2*i*minor + major modulo 2*major at the first
    // visible step, then the usual incremental walk over the visible ones.
    const long two_major = 2 * line.major, two_minor = 2 * line.minor;
    const wide t = wide(two_minor) * lo + line.major;
    long off = static_cast<long>(t / two_major);
    long rem = static_cast<long>(t % two_major);
    const uint8_t c = static_cast<uint8_t>(color);
    int first_x = 0, first_y = 0, px = 0, py = 0;
    for (long i = lo; i <= hi; ++i) {
        const long a = line.a0 + line.a_step * i, b = line.b0 + line.b_step * off;
        px = int(steep ? b : a);
        py = int(steep ? a : b);
        apply(px, py, op, c);
        if (i == lo) {
            first_x = px;
            first_y = py;
        }
        rem += two_minor;
        if (rem >= two_major) {
            rem -= two_major;
            ++off;
        }
    }
    // The line is monotone in both axes: its first and last visible pixels
    // span the changed rectangle.
    const int left = std::min(first_x, px), top = std::min(first_y, py);
    notify(left, top, std::abs(px - first_x) + 1, std::abs(py - first_y) + 1);
}

int saturate_pixel(double v) {
    if (std::isnan(v)) return -kPixelLimit;
    if (v >= kPixelLimit) return kPixelLimit;
    if (v <= -kPixelLimit) return -kPixelLimit;
    return static_cast<int>(v);  // truncation toward zero
}
