// Whether a unicritical angle's critical angles can be formed in a long.
#ifndef PLEXAS_UI_ANGLE_FIT_H
#define PLEXAS_UI_ANGLE_FIT_H

// True when the critical angles num/(deg den) and (num + den)/(deg den) of
// the angle num/den in degree deg can be formed: num + den and deg * den fit
// in a long.  (The orbit arithmetic beyond them is exact for all longs.)
bool unicritical_angle_fits(long num, long den, long deg);

#endif
