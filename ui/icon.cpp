#include "ui/icon.h"

#include "engine/complex.h"
#include "ui/plexa_items.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cmath>

uint16_t the_icon_image[kIconWords];

namespace {

void ink(int x, int y) {
    if (x < 0 || y < 0 || x >= kIconSide || y >= kIconSide) return;
    the_icon_image[y * 4 + x / 16] |= static_cast<uint16_t>(0x8000u >> (x % 16));
}

// A thick dot: the pen is two pixels wide so the icon reads at small sizes.
void dot(double x, double y) {
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    ink(ix, iy);
    ink(ix + 1, iy);
    ink(ix, iy + 1);
    ink(ix + 1, iy + 1);
}

void segment(double x0, double y0, double x1, double y1) {
    const int steps = 128;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        dot(x0 + t * (x1 - x0), y0 + t * (y1 - y0));
    }
}

}  // namespace

void make_icon_bits() {
    for (uint16_t &w : the_icon_image) w = 0;
    const double c = 31.5;
    // The unit circle.
    for (int i = 0; i < 360; ++i) {
        const double a = kTwoPi * i / 360.0;
        dot(c + 12.0 * std::cos(a), c - 12.0 * std::sin(a));
    }
    // The start-up plexa's legs at 1/12, 7/12, 1/6, 1/3 and 2/3 of a turn,
    // from the circle to the edge; each leg bends a little, as lifted legs do.
    const double angles[] = {1.0 / 12, 7.0 / 12, 1.0 / 6, 1.0 / 3, 2.0 / 3};
    for (double turn : angles) {
        const double a = kTwoPi * turn;
        const double b = a + 0.25;
        segment(c + 12.0 * std::cos(a), c - 12.0 * std::sin(a), c + 21.0 * std::cos(b),
                c - 21.0 * std::sin(b));
        segment(c + 21.0 * std::cos(b), c - 21.0 * std::sin(b), c + 30.0 * std::cos(a),
                c - 30.0 * std::sin(a));
    }
}

QImage icon_image() {
    make_icon_bits();
    QImage image(kIconSide, kIconSide, QImage::Format_ARGB32);
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x) {
            const bool on = the_icon_image[y * 4 + x / 16] & (0x8000u >> (x % 16));
            image.setPixel(x, y, on ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 0));
        }
    return image;
}

void set_frame_icon() {
    const QIcon icon(QPixmap::fromImage(icon_image()));
    QApplication::setWindowIcon(icon);
    if (frame) frame->setWindowIcon(icon);
}
