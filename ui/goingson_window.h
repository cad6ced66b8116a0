// The Goings on window: the text window `textsw` that shows the log.
#ifndef PLEXAS_UI_GOINGSON_WINDOW_H
#define PLEXAS_UI_GOINGSON_WINDOW_H

// The about text: the program's name, its authors, where to send questions
// and comments, and a blank line.  Written first into the window.
extern const char *const about_text;

// Needs `goingson_frame`.  Creates `textsw` and makes it the log's sink:
// from then on every appended text is inserted, whole, at the window's text
// cursor (which stays at the end unless the user moves it).
int create_goingson_window();

// Puts the log's memory sink back; the window no longer receives text.
void detach_goingson_window();

#endif
