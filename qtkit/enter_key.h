// Enter (Return or the keypad's Enter) in a field runs its window's main
// command.  A number field first takes what was typed (as leaving it would),
// so the command sees the typed value.
#ifndef PLEXAS_QTKIT_ENTER_KEY_H
#define PLEXAS_QTKIT_ENTER_KEY_H

#include <functional>

class QWidget;

// The field owns the watcher; a null field is ignored.
void run_on_enter(QWidget *field, std::function<void()> command);

#endif
