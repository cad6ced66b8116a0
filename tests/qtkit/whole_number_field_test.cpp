// Whole numbers of any length, with a spin box's arrows where they fit.
#include "qtkit/whole_number_field.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWheelEvent>

#include "qtkit/quiet_set.h"
#include "tests/qtkit/qtkit_fixture.h"

namespace {

class WholeNumberFieldTest : public ::testing::Test {
  protected:
    void SetUp() override { ensure_application(); }
};

TEST_F(WholeNumberFieldTest, ArrowsKeysAndWheelStepByOneWithinTheBounds) {
    // The arguments are the lower bound, the upper bound and the greatest number of digits; the
    // bounds govern stepping and value(), not what the text may hold.
    WholeNumberField f(0, 6666666, 40);
    f.setValue(5);
    QTest::keyClick(&f, Qt::Key_Up);
    EXPECT_EQ(f.text(), QString("6"));
    QTest::keyClick(&f, Qt::Key_Down);
    QTest::keyClick(&f, Qt::Key_Down);
    EXPECT_EQ(f.text(), QString("4"));
    // An angle delta of 120 is one notch of a common wheel, so the text goes from 4 to 5.
    QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&f, &up);
    EXPECT_EQ(f.text(), QString("5"));
    f.setValue(0);
    f.stepBy(-3);
    EXPECT_EQ(f.text(), QString("0")) << "the lower bound holds";
    // One below the upper bound, so a step of 10 must stop after 1 and not be refused whole.
    f.setValue(6666665);
    f.stepBy(10);
    EXPECT_EQ(f.text(), QString("6666666")) << "the upper bound holds";
}

TEST_F(WholeNumberFieldTest, NumbersBeyondTheBoundsAreKeptAndTheArrowsRest) {
    WholeNumberField f(0, 6666666, 40);
    const QString big = "1267650600228229401496703205375";  // 2^100 - 1
    f.setFocus();
    f.setValue(1);
    // Selecting all first makes the typed digits replace the 1; otherwise they would be added to
    // it.
    QTest::keyClick(&f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&f, big);
    EXPECT_EQ(f.text(), big);
    QTest::keyClick(&f, Qt::Key_Up);
    EXPECT_EQ(f.text(), big) << "no step beyond the arrows' range";
    long n = 0;
    // The number has 31 digits, more than a 64-bit long holds, so the exact reading fails while
    // value() still answers with a bound.
    EXPECT_FALSE(f.long_value(&n));
    EXPECT_EQ(f.value(), 6666666) << "clamped to the nearer bound";
    // This one fits a long but lies over the bound: a step must leave it alone, not pull it back
    // to 6666666.
    f.setValue(7000000);
    f.stepBy(1);
    EXPECT_EQ(f.text(), QString("7000000"));
}

TEST_F(WholeNumberFieldTest, OnlyDigitsWithinTheLengthAreTyped) {
    WholeNumberField f(0, 100, 5);
    f.setValue(12);
    // Of these keys only the 3 is taken, after the 12 already there. The next keys add 4 and 5 and
    // then meet the length limit, though 12345 is far over the maximum of 100.
    QTest::keyClicks(&f, "a-+ 3e");
    EXPECT_EQ(f.text(), QString("123"));
    QTest::keyClicks(&f, "4567");
    EXPECT_EQ(f.text(), QString("12345")) << "at most five digits";
    WholeNumberField s(-10, 10, 5);
    s.setDigits("-7");
    EXPECT_EQ(s.value(), -7) << "a sign where the minimum is negative";
    f.setDigits("-7");
    EXPECT_EQ(f.text(), QString("12345")) << "text the field refuses is ignored";
}

TEST_F(WholeNumberFieldTest, QuietSettersFireNothingButTheUsersInputDoes) {
    WholeNumberField f(0, 6666666, 40);
    int fired = 0;
    QObject::connect(&f, &WholeNumberField::textChanged, [&fired] { ++fired; });
    set_quietly(&f, 9999999999L);
    EXPECT_EQ(f.text(), QString("9999999999")) << "a long is shown as it is";
    set_quietly_digits(&f, "123456789012345678901234567890");
    EXPECT_EQ(f.text(), QString("123456789012345678901234567890"));
    set_quietly(static_cast<WholeNumberField *>(nullptr), 3);
    EXPECT_EQ(fired, 0);
    // Back within the bounds, where the Up key can step from 3 to 4; on the 30-digit number the
    // arrows would rest and nothing would fire.
    set_quietly(&f, 3);
    QTest::keyClick(&f, Qt::Key_Up);
    EXPECT_EQ(fired, 1);
}

}  // namespace
