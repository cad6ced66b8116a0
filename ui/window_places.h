// Where the program's windows open: the main window at the top left, sized
// to the screen (its 900 pixels of height shrink to fit a 768-pixel
// screen), the Goings on window beside it, the other windows in a column
// to its right, each kept within the screen.
#ifndef PLEXAS_UI_WINDOW_PLACES_H
#define PLEXAS_UI_WINDOW_PLACES_H

// Needs every frame (plexa_items.h) and the explorer's M_frame.
void place_windows();

#endif
