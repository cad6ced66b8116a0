// Showing the main plexa after it is lifted or rebuilt.
#ifndef PLEXAS_UI_MAIN_PLEXA_VIEW_H
#define PLEXAS_UI_MAIN_PLEXA_VIEW_H

// Clears the main canvas (the fill of Clear) and draws every leg of sp with
// the mapping XCen, YCen, scale.
void redraw_main_plexa();

// After a new main plexa has been built (and its polynomial read off):
// redraws it, makes "Lift extra Plexa" inactive (the extra plexa belongs to
// the old polynomial) and forgets the Mark Orbit highlight.
void show_new_main_plexa();

#endif
