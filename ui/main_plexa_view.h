// Showing the main plexa after it is lifted or rebuilt.
#ifndef PLEXAS_UI_MAIN_PLEXA_VIEW_H
#define PLEXAS_UI_MAIN_PLEXA_VIEW_H

// Clears the main canvas (the fill of Clear) and draws every leg of sp with
// the mapping XCen, YCen, scale.
void redraw_main_plexa();

// After a new main plexa has been built: reads its polynomial off (setABC),
// redraws it, makes "Lift extra Plexa" inactive (the extra plexa belongs to
// the old polynomial) and forgets the Mark Orbit highlight.
void show_new_main_plexa();

// Rebuilds sp for the unicritical angle num/den (globals) in degree d: the
// critical angles num/(d den) and (num + den)/(d den), the two neighbouring
// preimages of num/den under multiplication by d.  Then show_new_main_plexa.
// The caller makes sure num + den and d * den fit in a long
// (unicritical_angle_fits); the orbit arithmetic beyond them is exact.
void rebuild_unicritical_plexa();

#endif
