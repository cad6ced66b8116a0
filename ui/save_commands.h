// Save Picture, Save Session and Open Session of the main window.
//
// Each writes one line to the Goings on log: the file's full path when it
// was written or opened, or the file and the reason when not.
#ifndef PLEXAS_UI_SAVE_COMMANDS_H
#define PLEXAS_UI_SAVE_COMMANDS_H

#include <string>

// The three buttons, in this order, at the end of `panel`'s flow, and Ctrl+S
// (the platform's Save key) in the main window.  Needs `frame`.
void create_save_buttons();

// What the buttons run after their file dialog: the main canvas (pw, its
// display list, the canvas's colours) to `path` in the format of its
// extension, with its parameters; the state as a session; a session file or
// a picture's parameters opened: the state recomputed (apply_session), the
// windows' fields set from it, the plexa redrawn, and the Julia set and the
// explorer's picture drawn again if the file had them.  A file refused
// changes nothing.  True when it worked.
bool save_main_picture(const std::string &path);
bool save_session_file(const std::string &path);
bool open_session_file(const std::string &path);

void save_picture_proc();  // "Save Picture...": the file dialog, then save_main_picture
void save_session_proc();  // "Save Session..."
void open_session_proc();  // "Open Session..."

#endif
