// A field for whole numbers of any length (angles' numerators and
// denominators beyond 64 bits) that keeps a spin box's arrows: the arrow
// buttons, the up and down keys and the wheel step the number by 1 within
// [minimum, maximum] whenever the number typed lies in that range.  A number
// outside it (or beyond a long) is kept as typed; the arrows then do
// nothing.  The text holds decimal digits only (a leading '-' only when
// minimum < 0), at most max_digits of them.
#ifndef PLEXAS_QTKIT_WHOLE_NUMBER_FIELD_H
#define PLEXAS_QTKIT_WHOLE_NUMBER_FIELD_H

#include <QAbstractSpinBox>
#include <QString>

class WholeNumberField : public QAbstractSpinBox {
    Q_OBJECT

  public:
    WholeNumberField(long minimum, long maximum, int max_digits, QWidget *parent = nullptr);

    long minimum() const { return minimum_; }
    long maximum() const { return maximum_; }
    int max_digits() const { return max_digits_; }

    // The number when the text is one that fits a long; false otherwise
    // (empty, or too long), *out untouched.
    bool long_value(long *out) const;
    // The number clamped to [minimum, maximum]; the nearer bound for a
    // number beyond a long, minimum for an empty text.
    long value() const;
    // Shows n (any long, not clamped: a value from the program is shown as
    // it is) and emits textChanged.
    void setValue(long n);
    // Shows `digits` (any text the field accepts; other text is ignored)
    // and emits textChanged.
    void setDigits(const QString &digits);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

  signals:
    // Every change of the text: typing, the arrows, or setValue.
    void textChanged(const QString &text);

  protected:
    StepEnabled stepEnabled() const override;

  private:
    long minimum_, maximum_;
    int max_digits_;
};

#endif
