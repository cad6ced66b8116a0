// Drawing the two critical chords on the New 3 canvas.
#include "ui/new3_picture.h"

#include "engine/complex.h"
#include "graphics/surface.h"
#include "ui/plexa_items.h"

namespace {

struct CirclePoint {
    int x;
    int y;
};

// The circle's point at angle a radians; r cos a and r sin a truncate
// toward zero.
CirclePoint circle_point(double a) {
    int dx = static_cast<int>(kNew3PictureRadius * std::cos(a));
    int dy = static_cast<int>(kNew3PictureRadius * std::sin(a));
    return {kNew3PictureCenterX + dx, kNew3PictureCenterY - dy};
}

void segment(Surface *surface, double a, double b) {
    CirclePoint p = circle_point(a);
    CirclePoint q = circle_point(b);
    surface->vector(p.x, p.y, q.x, q.y, kRopCopy, 1);
}

// An angle num/den in turns as radians, in the order num x 2pi / den; an
// angle beyond a long as its nearest double in turns times 2pi.
double radians(const BigFraction &a) {
    if (!big_fits_long(a)) return big_turn(a.num, a.den) * kTwoPi;
    return static_cast<double>(mpz_get_si(a.num.get_mpz_t())) * kTwoPi /
           static_cast<double>(mpz_get_si(a.den.get_mpz_t()));
}

}  // namespace

void draw_critical_angle_picture(Surface *surface) {
    if (surface == nullptr) return;
    surface->rop(0, 0, kNew3PictureSide, kNew3PictureSide, kRopCopy, 0);
    for (int k = 0; k < 100; ++k) segment(surface, kTwoPi * k / 100, kTwoPi * (k + 1) / 100);
    segment(surface, radians(new3_angles[0]), radians(new3_angles[1]));
    segment(surface, radians(new3_angles[2]), radians(new3_angles[3]));
}
