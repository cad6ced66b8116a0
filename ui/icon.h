// The program's icon: a 64 x 64 bitmap of a plexa, a unit circle with legs
// reaching out from it toward infinity.
#ifndef PLEXAS_UI_ICON_H
#define PLEXAS_UI_ICON_H

#include <cstdint>

class QIcon;
class QImage;

constexpr int kIconSide = 64;
constexpr int kIconWords = kIconSide * kIconSide / 16;  // 256

// Four 16-bit words per row, top row first, most significant bit leftmost,
// 1 = ink.  Filled by make_icon_bits() at first use.
extern uint16_t the_icon_image[kIconWords];

// Draws the picture into the_icon_image (idempotent).
void make_icon_bits();
// The bitmap as a one-bit image (ink black on white, white transparent).
QImage icon_image();
// Sets the icon of the main frame `frame` and of the application.
void set_frame_icon();

#endif
