// Setting a control's value from code without running its notify
// procedure: the control's signals are blocked while the value changes, so
// only the user's mouse, keyboard and assistive tools run a procedure.  This
// is the one way the windows set a control; a null control is ignored.
#ifndef PLEXAS_QTKIT_QUIET_SET_H
#define PLEXAS_QTKIT_QUIET_SET_H

class QAbstractButton;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QString;

// A value outside the box's bounds is shown as the nearest bound.
void set_quietly(QSpinBox *box, long value);
void set_quietly(QDoubleSpinBox *box, double value);
void set_quietly(QLineEdit *field, const QString &text);
// A toggle (checkable button) pressed or released, or a check box checked.
void set_quietly(QAbstractButton *button, bool checked);

#endif
