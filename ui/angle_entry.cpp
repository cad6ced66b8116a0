// The angle-entry commands of the Set Extra Plexa Angle and New 2 windows:
// they read the fields, call the commands and show what came of them.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <vector>

#include "commands/expansion.h"
#include "commands/extra_plexa.h"
#include "commands/long_angle.h"
#include "commands/unicritical_angle.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "graphics/ray_drawing.h"
#include "qtkit/quiet_set.h"
#include "qtkit/whole_number_field.h"
#include "ui/commands.h"
#include "ui/digit_text.h"
#include "ui/main_plexa_view.h"
#include "ui/plexa_items.h"

namespace {

const QString kErrorText = QStringLiteral("Error..");

// Shows the digit arrays and the sector sequence of the angle just taken in
// the New 2 window.
void show_expansion() {
    set_quietly(new2_leading, digits_to_text(Leading_Part));
    set_quietly(new2_repeating, digits_to_text(Repeating_Part));
    set_quietly(new2_sector, sector_text(sec_str));
}

// The new main plexa of num/den in degree d, shown.
void show_unicritical_plexa() {
    build_unicritical_plexa();
    show_new_main_plexa();
}

}  // namespace

namespace {

// True when the field holds a number within its arrows' range, today's
// range of the 64-bit commands; *n is that number.
bool in_arrow_range(const WholeNumberField *field, long *n) {
    return field->long_value(n) && *n >= field->minimum() && *n <= field->maximum();
}

// The extra plexa's angle read from the fields: the 64-bit command for
// numbers within the arrows' range, else exactly.  False (the log says
// why) for text that is no whole number.
bool take_extra_angle() {
    long n = 0, m = 0;
    if (in_arrow_range(xplexa_num, &n) && in_arrow_range(xplexa_den, &m)) {
        const Fraction angle = set_extra_plexa(n, m);
        xnum = angle.num;
        xden = angle.den;
        xangle.num = xnum;
        xangle.den = xden;
        set_quietly(xplexa_num, xnum);
        set_quietly(xplexa_den, xden);
        return true;
    }
    if (!set_extra_plexa_big(xplexa_num->text().toStdString(), xplexa_den->text().toStdString(),
                             &xangle))
        return false;
    if (big_fits_long(xangle)) {
        xnum = mpz_get_si(xangle.num.get_mpz_t());
        xden = mpz_get_si(xangle.den.get_mpz_t());
    }
    set_quietly_digits(xplexa_num, QString::fromStdString(xangle.num.get_str()));
    set_quietly_digits(xplexa_den, QString::fromStdString(xangle.den.get_str()));
    return true;
}

QString digits_text(const std::vector<long> &digits) {
    QString text;
    for (long v : digits) text += QChar(static_cast<char16_t>('0' + v));
    return text;
}

// An angle taken exactly: the fields show its lowest terms (of any length),
// its shortest expansion and its sector sequence; num and den hold it when
// it fits a long.  Then the new main plexa, built already, is shown.
void show_long_angle(const LongAngle &a) {
    set_quietly(new2_leading, digits_text(a.expansion.leading));
    set_quietly(new2_repeating, digits_text(a.expansion.repeating));
    set_quietly(new2_sector, QString::fromLatin1(a.sector.c_str()));
    set_quietly_digits(new2_num, QString::fromStdString(a.angle.num.get_str()));
    set_quietly_digits(new2_den, QString::fromStdString(a.angle.den.get_str()));
    if (big_fits_long(a.angle)) {
        num = mpz_get_si(a.angle.num.get_mpz_t());
        den = mpz_get_si(a.angle.den.get_mpz_t());
    }
    set_quietly(new2_deg, d);
    show_new_main_plexa();
}

// "Set Repeating Expansion" for a numerator or denominator beyond the
// arrows' range: the exact fraction, its expansion of any length.
void new2_take_long_fraction() {
    const LongAngle a = take_long_fraction(new2_num->text().toStdString(),
                                           new2_den->text().toStdString(), new2_deg->value());
    if (!a.ok) {
        set_quietly(new2_leading, kErrorText);
        set_quietly(new2_repeating, kErrorText);
        return;
    }
    show_long_angle(a);
}

}  // namespace

void xplexa_set_angles() {
    if (!take_extra_angle()) return;
    xplexa_lift_item->setEnabled(true);
    // Drawn over the current picture: the canvas is not cleared.
    for (long i = 0; i < sp1.length[0]; ++i) draw_ray(sp1.rays[0][i], XCen, YCen, scale);
}

void new2_set_rb() {
    long n = 0, m = 0;
    if (!in_arrow_range(new2_num, &n) || !in_arrow_range(new2_den, &m)) {
        new2_take_long_fraction();
        return;
    }
    const AngleOutcome taken = take_repeating_expansion(n, m, new2_deg->value());
    set_quietly(new2_num, num);
    set_quietly(new2_den, den);
    set_quietly(new2_deg, d);
    if (taken != AngleOutcome::kTaken) {
        // The sector field, the plexa and the picture stay as they were.
        set_quietly(new2_leading, kErrorText);
        set_quietly(new2_repeating, kErrorText);
        return;
    }
    show_expansion();
    show_unicritical_plexa();
}

namespace {

// An expansion beyond 99 digits, or whose fraction leaves 64 bits, taken
// exactly.
void new2_take_long_expansion() {
    BigExpansion typed;
    for (QChar ch : new2_leading->text()) typed.leading.push_back(ch.unicode() - '0');
    for (QChar ch : new2_repeating->text()) typed.repeating.push_back(ch.unicode() - '0');
    const LongAngle a = take_long_expansion(typed, new2_deg->value());
    if (!a.ok) {
        set_quietly(new2_sector, kErrorText);
        return;
    }
    show_long_angle(a);
}

}  // namespace

void new2_set_angles() {
    long leading[kDigitArraySize];
    long repeating[kDigitArraySize];
    if (!text_to_digits(new2_leading->text(), leading) ||
        !text_to_digits(new2_repeating->text(), repeating) ||
        !expansion_fits_long(leading, repeating, new2_deg->value())) {
        new2_take_long_expansion();
        return;
    }
    const ExpansionResult r = take_expansion(leading, repeating, new2_deg->value());
    if (r.outcome != AngleOutcome::kTaken) {
        // kNoExpansion: num, den and d keep their new values; fields, plexa
        // and picture stay as they were.
        set_quietly(new2_sector, kErrorText);
        return;
    }
    show_expansion();
    set_quietly(new2_den, den);
    set_quietly(new2_num, num);
    set_quietly(new2_deg, d);
    show_unicritical_plexa();
}
