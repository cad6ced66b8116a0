/*
 * Checks shown_text, which escapes control characters and backslashes so a value stays on one
 * line, and cuts the middle out of long values.
 */
#include "engine/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShownText, ControlCharactersAreEscapedOnOneLine) {
    const struct {
        std::string value, shown;
    } cases[] = {
        {"plain 1/7", "plain 1/7"},
        {"two\nlines", "two\\nlines"},
        {"tab\there", "tab\\there"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"back\\slash", "back\\\\slash"},
        {"\x7f", "\\x7f"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(shown_text(c.value), c.shown);
}

TEST(ShownText, LongValuesKeepTheirBeginningAndEnd) {
    std::string path = "/home/user/" + std::string(131000, 'a') + "/rabbit.ps";
    std::string shown = shown_text(path);
    // The limit covers the whole result, dots included. A text of exactly that length, tested
    // last, is returned uncut.
    EXPECT_EQ(shown.size(), kShownTextLimit);
    EXPECT_EQ(shown.rfind("/home/user/", 0), 0u);
    EXPECT_EQ(shown.substr(shown.size() - 10), "/rabbit.ps");
    EXPECT_NE(shown.find("..."), std::string::npos);
    EXPECT_EQ(shown_text(std::string(kShownTextLimit, 'x')), std::string(kShownTextLimit, 'x'));
}

TEST(ShownText, ACutNeverSplitsAnEscapeOrACharacter) {
    std::string controls(300, '\n');
    // Three dots leave 37 characters for escapes that are two characters long, so filling the
    // limit exactly would split one.
    std::string shown = shown_text(controls, 40);
    // Every backslash begins a whole "\n".
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == '\\') {
            ASSERT_LT(i + 1, shown.size());
            EXPECT_EQ(shown[i + 1], 'n') << shown;
            // Steps over the escaped letter, so the next backslash met must begin a new pair.
            ++i;
        }
    std::string accents;
    for (int i = 0; i < 100; ++i) accents += "\xc3\xa9";
    // Here 38 bytes remain, 19 a side, and each accented letter takes two bytes, so a plain half
    // split would break a character at both ends.
    shown = shown_text(accents, 41);
    std::size_t dots = shown.find("...");
    ASSERT_NE(dots, std::string::npos);
    EXPECT_EQ(dots % 2, 0u) << "the head ends between characters";
    EXPECT_EQ((shown.size() - dots - 3) % 2, 0u) << "the tail starts at a character";
}

}  // namespace
