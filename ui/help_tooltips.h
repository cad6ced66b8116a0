// Tooltips from the help file: each control with a help key shows, when the
// pointer rests on it, the first sentence of its help entry's description
// (the paragraph after the entry's title line), and the keyboard shortcut
// of its command where it has one.
#ifndef PLEXAS_UI_HELP_TOOLTIPS_H
#define PLEXAS_UI_HELP_TOOLTIPS_H

#include <string>

class QWidget;

// The first sentence of an entry's text: the first paragraph after the title
// line, joined into one line, up to and including the first ". " or its end.
// Empty when the entry has no paragraph after its title.
std::string help_summary(const std::string &entry_text);

// Gives every widget below (and including) `root` that has a "helpKey"
// property and no tooltip yet the summary of its entry, read once per key
// from the help file along HELPPATH; a widget whose entry cannot be read
// keeps no tooltip.  A QAction-free shortcut shown on a button (its
// QAbstractButton::shortcut) is added as " (Ctrl+L)".
void apply_help_tooltips(QWidget *root);

#endif
