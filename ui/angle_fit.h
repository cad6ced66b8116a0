// Whether a unicritical angle can be followed exactly by the orbit
// arithmetic of the plexa and the expansion code.
#ifndef PLEXAS_UI_ANGLE_FIT_H
#define PLEXAS_UI_ANGLE_FIT_H

// True when every product and sum that the angle num/den in degree deg leads
// to fits in a long: the critical angles num/(deg den) and (num + den)/(deg
// den), their images deg (num + den) and the orbit products deg * (deg den),
// and the long division's deg * num.  den > 0 and deg >= 2 are assumed.
bool unicritical_angle_fits(long num, long den, long deg);

#endif
