// The Converge settings of the Set Parameters window: "Tolerance:" and
// "Max Lifts:", their fields and the settings behind them.
#ifndef PLEXAS_UI_CONVERGE_ITEMS_H
#define PLEXAS_UI_CONVERGE_ITEMS_H

class QWidget;
class QLineEdit;
class QSpinBox;

extern QLineEdit *param_tolerance;  // "Tolerance:", a positive number
extern QSpinBox *param_maxlifts;    // "Max Lifts:", 1 .. kMaxLiftCount
extern double converge_tolerance;   // start 1e-10
extern long converge_max_lifts;     // start 100000

// Adds the two fields to the Set Parameters panel.
void create_converge_items(QWidget *panel);

// Fields -> settings.  A tolerance text that is not a positive finite
// number (read strictly) keeps the setting, with a line in the log saying
// so; returns false then.
bool accept_converge_items();
// Settings -> fields: the tolerance as the shortest text that reads back
// as the same number.
void show_converge_items();

// True when the "Tolerance:" field holds a positive finite number.
bool converge_tolerance_typed_ok();

// Forgets the fields (null) and puts the settings back to their start.
void converge_items_reset_globals();

#endif
