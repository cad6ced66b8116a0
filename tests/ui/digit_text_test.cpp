// Digit arrays to and from the New 2 window's expansion texts.
#include "ui/digit_text.h"

#include <gtest/gtest.h>

TEST(DigitText, DigitsShowAsCharactersFromZero) {
    // Element 0 is the number of digits, and each digit d shows as the character '0' + d: 10 gives
    // ':' and 12 gives '<'.
    long part[100] = {4, 0, 1, 10, 12};
    EXPECT_EQ(digits_to_text(part), QString("01:<"));
    long empty[100] = {0};
    EXPECT_EQ(digits_to_text(empty), QString());
    long below[100] = {2, -1, -2};
    EXPECT_EQ(digits_to_text(below), QString("/."));
    // -49 falls below character 0 and 0xD800 is half of a surrogate pair, so each shows as one
    // replacement character and the length still matches the count.
    long no_character[100] = {2, -49, 0xD800 - '0'};
    EXPECT_EQ(digits_to_text(no_character), QString(2, QChar(QChar::ReplacementCharacter)));
}

TEST(DigitText, EveryCharacterReadsAsADigitValue) {
    long part[100] = {};
    ASSERT_TRUE(text_to_digits(QString("0a/9"), part));
    EXPECT_EQ(part[0], 4);
    EXPECT_EQ(part[1], 0);
    // Digits are not limited to a base: 'a' reads as 49 and '/' as -1.
    EXPECT_EQ(part[2], 'a' - '0');
    EXPECT_EQ(part[3], -1);
    EXPECT_EQ(part[4], 9);
    long back[100] = {};
    ASSERT_TRUE(text_to_digits(digits_to_text(part), back));
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(back[i], part[i]);
}

TEST(DigitText, MoreThanNinetyNineCharactersLeaveTheArrayAlone) {
    long part[100] = {1, 7};
    // An array of 100 holds the count and at most 99 digits, so 99 characters just fit.
    EXPECT_TRUE(text_to_digits(QString(99, QChar('1')), part));
    EXPECT_EQ(part[0], 99);
    long kept[100] = {1, 7};
    EXPECT_FALSE(text_to_digits(QString(100, QChar('1')), kept));
    EXPECT_EQ(kept[0], 1);
    EXPECT_EQ(kept[1], 7);
}

TEST(DigitText, SectorTextKeepsEveryByte) {
    const char sec[] = "  0,/,\xC8";
    QString text = sector_text(sec);
    ASSERT_EQ(text.size(), 7);
    EXPECT_EQ(text.left(6), QString("  0,/,"));
    // The byte 0xC8 must become the one character with that code; read as UTF-8 it would be
    // invalid.
    EXPECT_EQ(text[6].unicode(), 0xC8);
}
