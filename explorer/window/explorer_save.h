// Save Picture in the explorer's window: what its canvas shows now, with
// the parameters (the explorer's space, view and iterations among them).
#ifndef PLEXAS_EXPLORER_WINDOW_EXPLORER_SAVE_H
#define PLEXAS_EXPLORER_WINDOW_EXPLORER_SAVE_H

#include <string>

class QWidget;

// The "Save Picture..." button at the end of `row`, and Ctrl+S (the
// platform's Save key) in the window `window`.
void make_explorer_save_button(QWidget *row, QWidget *window);

// Saves M_canvas's picture to `path` in the format of its extension; one
// line in the Goings on log (and the window's message on failure).  True
// when written.
bool save_explorer_picture(const std::string &path);

// The file dialog, then save_explorer_picture.
void explorer_save_proc();

#endif
