// The texts of the New 2 window's expansion and sector fields.
//
// An expansion field holds one character per d-ary digit: digit v is the
// character with code '0' + v and a character ch is the digit ch - '0', with
// no test of range, so digits of 10 and more (degree above 10) show as ':',
// ';', '<', ... and every character reads as some digit value.  Character
// codes are UTF-16 code units.
#ifndef PLEXAS_UI_DIGIT_TEXT_H
#define PLEXAS_UI_DIGIT_TEXT_H

#include <QString>

// Digits a digit array holds after its count (element 0).
constexpr int kMaxExpansionDigits = 99;

// The text of digit array `part`: element 0 the count (taken as 0 below 0
// and as kMaxExpansionDigits above it), then the digits.  A digit whose code
// is no character of its own (below 0, above 0xFFFF, or half of a surrogate
// pair) shows as U+FFFD.
QString digits_to_text(const long *part);

// Fills digit array `part` (kMaxExpansionDigits + 1 elements) from `text`:
// element 0 the length, then one digit per character.  False, with `part`
// untouched, when the text is longer than kMaxExpansionDigits.
bool text_to_digits(const QString &text, long *part);

// The sector-sequence text, one character per byte (codes below '0' and
// above '9' included), up to the terminating zero.
QString sector_text(const char *sec);

#endif
