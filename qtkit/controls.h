// Builders for the controls of the panels.  Every builder makes the widget a
// child of `panel`, adds it to the panel's layout (a flow or box layout: one more
// widget; a form layout: one more row, label and field side by side), and
// gives it
//   objectName      = `name` (the control's global, or its procedure),
//   property helpKey = `help` ("plexa:entry", looked up by F1),
//   accessibleName  = the label without trailing blanks.
// A field's label is a QLabel (objectName `name` + "_label") that is the
// field's buddy and shows the label byte for byte, trailing blanks included.
// The panel owns everything made here.
#ifndef PLEXAS_QTKIT_CONTROLS_H
#define PLEXAS_QTKIT_CONTROLS_H

#include <QString>

class QWidget;
class QPushButton;
class QSpinBox;
class QDoubleSpinBox;
class QSlider;
class QLineEdit;
class QCheckBox;
class QLabel;
class WholeNumberField;

// The label without its trailing blanks: what assistive tools read.
QString accessible_label(const char *label);

// Gives a widget made elsewhere (a canvas) the three names above; `label`
// is only its accessible name.
void name_control(QWidget *w, const char *label, const char *name, const char *help);

QPushButton *make_button(QWidget *panel, const char *label, const char *name, const char *help);
// A toggle: a checkable button, released at start.
QPushButton *make_toggle(QWidget *panel, const char *label, const char *name, const char *help);
// An integer field keeping its value within [min, max].
QSpinBox *make_numeric(QWidget *panel, const char *label, const char *name, const char *help,
                       int value, int min, int max);
// A field for whole numbers of any length (at most max_digits digits) whose
// arrows step it within [min, max] (WholeNumberField).
WholeNumberField *make_whole_number(QWidget *panel, const char *label, const char *name,
                                    const char *help, long value, long min, long max,
                                    int max_digits);
// A whole-number field for values beyond 32 bits (no decimals shown).
QDoubleSpinBox *make_wide_numeric(QWidget *panel, const char *label, const char *name,
                                  const char *help, double value, double min, double max);
QLineEdit *make_text(QWidget *panel, const char *label, const char *name, const char *help,
                     const QString &text);
// A horizontal slider with its current value shown beside it (a QLabel named
// `name` + "_value"); tick marks every `tick_step` when positive.
QSlider *make_slider(QWidget *panel, const char *label, const char *name, const char *help,
                     int value, int min, int max, int tick_step);
QCheckBox *make_check(QWidget *panel, const char *label, const char *name, const char *help,
                      bool checked);
// A message: a label with no value.
QLabel *make_message(QWidget *panel, const QString &text, const char *name, const char *help);

#endif
