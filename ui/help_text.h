// The text of the help window: how to get help, what the program does, how
// to use it, a tutorial and the known problems.
#ifndef PLEXAS_UI_HELP_TEXT_H
#define PLEXAS_UI_HELP_TEXT_H

// Plain text, lines separated by newlines.  Not owned by anyone; static.
extern const char *help_text;

#endif
