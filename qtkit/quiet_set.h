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
class WholeNumberField;

// A value outside the box's bounds is shown as the nearest bound.
void set_quietly(QSpinBox *box, long value);
void set_quietly(QDoubleSpinBox *box, double value);
void set_quietly(QLineEdit *field, const QString &text);
// Any long, shown as it is (the arrows' bounds do not clamp it).
void set_quietly(WholeNumberField *field, long value);
// Decimal digits of any length the field accepts (other text is ignored).
void set_quietly_digits(WholeNumberField *field, const QString &digits);
// A toggle (checkable button) pressed or released, or a check box checked.
void set_quietly(QAbstractButton *button, bool checked);

#endif
