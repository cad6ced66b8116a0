/*
 * Edits a whole number as text, so that numbers beyond a long survive as typed. validate() decides
 * which text may stand in the line edit, long_value() turns it into a long where it fits, and
 * value(), stepBy() and stepEnabled() build on that result.
 */
#include "qtkit/whole_number_field.h"

#include <QLineEdit>

#include <climits>

WholeNumberField::WholeNumberField(long minimum, long maximum, int max_digits, QWidget *parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), max_digits_(max_digits) {
    // The extra character leaves room for a '-'; validate() still holds the digits themselves to
    // max_digits_.
    lineEdit()->setMaxLength(max_digits + 1);
    connect(lineEdit(), &QLineEdit::textChanged, this, &WholeNumberField::textChanged);
}

bool WholeNumberField::long_value(long *out) const {
    bool ok = false;
    const long n = text().toLong(&ok);
    if (ok) *out = n;
    return ok;
}

long WholeNumberField::value() const {
    long n = 0;
    const QString t = text();
    if (!long_value(&n)) {
        if (t.isEmpty() || t == QStringLiteral("-")) return minimum_;
        // Text that got past validate() and is neither empty nor a lone '-' can fail only by
        // overflowing a long, so its sign tells which bound is nearer.
        return t.startsWith('-') ? minimum_ : maximum_;
    }
    return n < minimum_ ? minimum_ : n > maximum_ ? maximum_ : n;
}

void WholeNumberField::setValue(long n) {
    lineEdit()->setText(QString::number(n));
}

void WholeNumberField::setDigits(const QString &digits) {
    QString t = digits;
    int pos = 0;
    // An Intermediate result passes too, so an empty string clears the field.
    if (validate(t, pos) != QValidator::Invalid) lineEdit()->setText(t);
}

void WholeNumberField::stepBy(int steps) {
    long n = 0;
    if (!long_value(&n) || n < minimum_ || n > maximum_) return;
    // Within [minimum, maximum] n + steps cannot leave a long's range by
    // more than an int; the bounds are longs themselves.
    const long room_up = maximum_ - n, room_down = n - minimum_;
    // The step is cut to the room left: from 95 with a maximum of 100, a step of 10 gives 100.
    if (steps > 0) n += steps > room_up ? room_up : steps;
    if (steps < 0) n -= -static_cast<long>(steps) > room_down ? room_down : -steps;
    setValue(n);
    selectAll();
}

QValidator::State WholeNumberField::validate(QString &input, int &) const {
    int start = 0;
    if (minimum_ < 0 && input.startsWith('-')) start = 1;
    if (input.size() - start > max_digits_) return QValidator::Invalid;
    for (int i = start; i < input.size(); ++i)
        if (input[i] < '0' || input[i] > '9') return QValidator::Invalid;
    return input.size() == start ? QValidator::Intermediate : QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled WholeNumberField::stepEnabled() const {
    long n = 0;
    if (!long_value(&n) || n < minimum_ || n > maximum_) return StepNone;
    StepEnabled e = StepNone;
    if (n < maximum_) e |= StepUpEnabled;
    if (n > minimum_) e |= StepDownEnabled;
    return e;
}
