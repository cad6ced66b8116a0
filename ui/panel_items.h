// Every control of every window, created once at start-up in the order the
// windows list them, and connected to its procedure.
#ifndef PLEXAS_UI_PANEL_ITEMS_H
#define PLEXAS_UI_PANEL_ITEMS_H

// Needs the frames and panels (create_frames, create_panels).  Creates the
// help window's text (help_textsw with help_text), then the controls of the
// main panel, Set Extra Plexa Angle, Set Parameters, New 2 and New 3, writing
// their globals (plexa_items.h).  Start values come from the globals of the
// engine and graphics (XCen, YCen, Nlifts, julia_depth, wepsilon, fepsilon,
// furad, showticks, num, den, d, xnum, xden, num11 .. den22).
int create_panel_items();

#endif
