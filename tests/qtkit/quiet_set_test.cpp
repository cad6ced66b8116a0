// Setting from code runs no procedure; the user's input still does.
#include "qtkit/quiet_set.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "tests/qtkit/qtkit_fixture.h"

namespace {

// Every test here needs the application before its first widget, since Qt cannot construct a
// QWidget without one; SetUp sees to that.
class QuietSetTest : public ::testing::Test {
  protected:
    void SetUp() override { ensure_application(); }
    // googletest makes a new fixture object for each test, so the count starts at zero every time.
    int fired = 0;
};

TEST_F(QuietSetTest, SpinBoxTakesTheValueClampedToItsBounds) {
    QSpinBox box;
    // This raises the box's initial 0 to 1, a change of value, so it comes before the connect and
    // is not counted.
    box.setRange(1, 6666666);
    QObject::connect(&box, &QSpinBox::valueChanged, [this] { ++fired; });
    const struct {
        long value;
        int shown;
    } cases[] = {{5, 5}, {0, 1}, {-3000000000L, 1}, {9999999, 6666666}, {4294967297L, 6666666}};
    // The two values past 32 bits show that clamping must come before narrowing to int: 4294967297
    // is 2^32 + 1 and would narrow to 1, and -3000000000 would narrow to 1294967296 and clamp to
    // the wrong end.
    for (const auto &c : cases) {
        set_quietly(&box, c.value);
        EXPECT_EQ(box.value(), c.shown) << c.value;
    }
    EXPECT_EQ(fired, 0);
    box.stepDown();  // the user's input still reaches the procedure
    EXPECT_EQ(fired, 1);
}

TEST_F(QuietSetTest, EveryKindOfControlIsSetWithoutItsSignal) {
    QDoubleSpinBox wide;
    // A double spin box stops at 99.99 by default, which would clamp the 5e9 set below.
    wide.setRange(1, 1e10);
    QLineEdit field;
    QPushButton toggle;
    toggle.setCheckable(true);
    QCheckBox check;
    QObject::connect(&wide, &QDoubleSpinBox::valueChanged, [this] { ++fired; });
    QObject::connect(&field, &QLineEdit::textChanged, [this] { ++fired; });
    QObject::connect(&toggle, &QPushButton::toggled, [this] { ++fired; });
    QObject::connect(&check, &QCheckBox::toggled, [this] { ++fired; });

    set_quietly(&wide, 5e9);
    set_quietly(&field, QStringLiteral("0.001000"));
    set_quietly(&toggle, true);
    set_quietly(&check, true);
    EXPECT_EQ(wide.value(), 5e9);
    EXPECT_EQ(field.text().toStdString(), "0.001000");
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(fired, 0);
    // Signals are blocked only while setting.
    toggle.toggle();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(wide.signalsBlocked() || field.signalsBlocked() || check.signalsBlocked());
}

TEST_F(QuietSetTest, NullControlIsIgnored) {
    // The casts choose the overload, as a bare nullptr names no widget type; returning without a
    // crash is the whole check.
    set_quietly(static_cast<QSpinBox *>(nullptr), 3);
    set_quietly(static_cast<QDoubleSpinBox *>(nullptr), 3.0);
    set_quietly(static_cast<QLineEdit *>(nullptr), QStringLiteral("x"));
    set_quietly(static_cast<QAbstractButton *>(nullptr), true);
}

}  // namespace
