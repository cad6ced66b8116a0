// The "Window:" field's text: full precision out, checked in.
#include "explorer/view_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ViewText, RoundTripKeepsEveryBit) {
    const struct {
        complex center;
        double radius;
    } views[] = {
        {{-0.7, 0.0}, 1.4},
        {{-0.74364388703715876, 0.13182590420531198}, 1e-13},
        {{0.1, -0.2}, 1e-300},
        {{-1e6, 1e6}, 1e6},
    };
    // The numbers are compared exactly, not within a tolerance, since a text that loses the last
    // digits would shift a view as small as radius 1e-13.
    for (const auto &v : views) {
        const std::string text = view_text(v.center, v.radius);
        SCOPED_TRACE(text);
        complex c{};
        double r = 0;
        ASSERT_TRUE(parse_view_text(text, &c, &r, nullptr));
        EXPECT_EQ(c.x, v.center.x);
        EXPECT_EQ(c.y, v.center.y);
        EXPECT_EQ(r, v.radius);
    }
    // Full precision does not mean padding: -0.7 is written with no more digits than it needs to
    // read back as the same double.
    EXPECT_EQ(view_text({-0.7, 0}, 1.4), "(-0.7,0) 1.4");
}

TEST(ViewText, TypedTextIsCheckedAndRefusedWithAReason) {
    const struct {
        const char *text;
        bool taken;
        const char *reason;  // part of the reason given
    } cases[] = {
        {" ( -0.5 , 0.25 )  0.125 ", true, ""},
        {"(1e-3,2E-3) 1e-5", true, ""},
        {"(Center X, Center Y) Radius", false, "expected (X,Y) R"},
        {"(-0.5,0.25)", false, "expected (X,Y) R"},
        {"(-0.5,0.25) 0.1 7", false, "expected (X,Y) R"},
        {"-0.5,0.25 0.1", false, "expected (X,Y) R"},
        {"(nan,0) 1", false, "expected (X,Y) R"},
        {"(inf,0) 1", false, "expected (X,Y) R"},
        {"(0,1e400) 1", false, "expected (X,Y) R"},
        {"(0,0) 0", false, "positive"},
        {"(0,0) -1", false, "positive"},
        {"(0,0) 2e6", false, "positive"},
        {"(2e6,0) 1", false, "centre"},
        {"", false, "expected (X,Y) R"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Start from values that no case contains, so that a write by a refused parse shows up.
        complex center{7, 7};
        double radius = 7;
        std::string why;
        EXPECT_EQ(parse_view_text(c.text, &center, &radius, &why), c.taken);
        // An accepted text has an empty reason in the table, which find matches at position 0, so
        // this check only bites on refusals.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        if (!c.taken) {
            EXPECT_EQ(center.x, 7) << "nothing is written";
            EXPECT_EQ(radius, 7);
        }
    }
    complex c{};
    double r = 0;
    // The length 10 keeps the zero byte and the " 2" after it in the string. A parser that stopped
    // at the zero byte would see the valid "(0,0) 1" and accept it.
    EXPECT_FALSE(parse_view_text(std::string("(0,0) 1\0 2", 10), &c, &r, nullptr));
}
