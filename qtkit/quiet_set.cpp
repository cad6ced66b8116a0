/*
 * Sets control values while a QSignalBlocker silences the control. The blocker puts back the
 * earlier blocking state when the function returns, so a control its caller had already blocked
 * stays blocked.
 */
#include "qtkit/quiet_set.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QString>

#include "qtkit/whole_number_field.h"

void set_quietly(QSpinBox *box, long value) {
    if (box == nullptr) return;
    // Clamping happens while the value is still a long: where long has 64 bits, 4294967297 cast
    // straight to int would typically become 1 instead of the box's maximum.
    if (value < box->minimum()) value = box->minimum();
    if (value > box->maximum()) value = box->maximum();
    const QSignalBlocker quiet(box);
    box->setValue(static_cast<int>(value));
}

void set_quietly(QDoubleSpinBox *box, double value) {
    if (box == nullptr) return;
    const QSignalBlocker quiet(box);
    // The box itself brings the value within its range and rounds it to its decimals.
    box->setValue(value);
}

void set_quietly(QLineEdit *field, const QString &text) {
    if (field == nullptr) return;
    const QSignalBlocker quiet(field);
    field->setText(text);
}

void set_quietly(QAbstractButton *button, bool checked) {
    if (button == nullptr) return;
    const QSignalBlocker quiet(button);
    button->setChecked(checked);
}

void set_quietly(WholeNumberField *field, long value) {
    if (field == nullptr) return;
    const QSignalBlocker quiet(field);
    field->setValue(value);
}

void set_quietly_digits(WholeNumberField *field, const QString &digits) {
    if (field == nullptr) return;
    const QSignalBlocker quiet(field);
    field->setDigits(digits);
}
