// The critical-angle picture of the New 3 window: the unit circle and, for
// each critical point, the chord joining its two angles.
#ifndef PLEXAS_UI_NEW3_PICTURE_H
#define PLEXAS_UI_NEW3_PICTURE_H

class Surface;

// The picture's circle: centre (170, 110) in window pixels (y down), radius
// 80 pixels; the picture clears the 500 x 500 pixels from (0, 0) first.
constexpr int kNew3PictureCenterX = 170;
constexpr int kNew3PictureCenterY = 110;
constexpr int kNew3PictureRadius = 80;
constexpr int kNew3PictureSide = 500;

// Draws the circle as 100 straight segments and the chords num11/den11 to
// num12/den12 and num21/den21 to num22/den22 (angles in turns, counted
// counter-clockwise from the right), all copied in colour 1 over a cleared
// background.  Reads new3_angles, the same angles exactly (plexa_items.h);
// a null surface draws nothing.
void draw_critical_angle_picture(Surface *surface);

#endif
