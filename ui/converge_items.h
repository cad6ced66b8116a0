// The Converge fields of the Set Parameters window: "Tolerance:", "Max
// Lifts:" and "Digits:"; the settings behind them are
// commands/converge_settings.h's.
#ifndef PLEXAS_UI_CONVERGE_ITEMS_H
#define PLEXAS_UI_CONVERGE_ITEMS_H

#include "commands/converge_settings.h"

class QWidget;
class QLineEdit;
class QSpinBox;

extern QLineEdit *param_tolerance;  // "Tolerance:", a positive number
extern QSpinBox *param_maxlifts;    // "Max Lifts:", 1 .. kMaxLiftCount
extern QLineEdit *param_digits;     // "Digits:", a whole number 1 .. 1000

// Adds the three fields to the Set Parameters panel.
void create_converge_items(QWidget *panel);

// Fields -> settings.  A tolerance text that is not a positive finite
// number (read strictly) keeps the setting, with a line in the log saying
// so; returns false then.  A Digits text that is not a whole number from 1
// to 1000 keeps the digits, with a line in the log (the tolerance's answer
// is returned either way).
bool accept_converge_items();
// Settings -> fields: the tolerance as the shortest text that reads back
// as the same number.
void show_converge_items();

// True when the "Tolerance:" field holds a positive finite number.
bool converge_tolerance_typed_ok();

// Forgets the fields (null) and puts the settings back to their start.
void converge_items_reset_globals();

#endif
