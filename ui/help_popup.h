// F1 / the Help key: the help entry of the control under the pointer.
//
// While installed, an application event filter takes every press of F1 or
// Qt::Key_Help in the program's windows, finds the widget under the pointer
// (or, when the pointer is over none of them, the widget with the keyboard
// focus), walks up to the nearest widget with a "helpKey" property, and
// shows that key's entry (help_file.h) in the help popup: a small window
// owned by the main frame and titled with the key.
#ifndef PLEXAS_UI_HELP_POPUP_H
#define PLEXAS_UI_HELP_POPUP_H

#include <QString>

class QPlainTextEdit;
class QWidget;

// The popup window and its text; null until the first help is shown.
extern QWidget *help_popup;
extern QPlainTextEdit *help_popup_text;

// The help key of w or of its nearest ancestor that has one; empty if none.
QString help_key_of(const QWidget *w);
// Shows the entry for `key` in the popup (created on first use).
void show_help(const QString &key);

void install_help_key();
// Removes the filter and forgets the popup (deleted with the main frame).
void remove_help_key();

#endif
