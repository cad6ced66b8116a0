// Setting a control's value from code without running its notify
// procedure: the control's signals are blocked while the value changes.
#ifndef PLEXAS_UI_QUIET_SET_H
#define PLEXAS_UI_QUIET_SET_H

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QString>

// A value outside the box's bounds is shown as the nearest bound.
inline void set_quietly(QSpinBox *box, long value) {
    if (value < box->minimum()) value = box->minimum();
    if (value > box->maximum()) value = box->maximum();
    QSignalBlocker blocker(box);
    box->setValue(static_cast<int>(value));
}

inline void set_quietly(QLineEdit *field, const QString &text) {
    QSignalBlocker blocker(field);
    field->setText(text);
}

#endif
