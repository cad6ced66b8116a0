// Windows kept on the screen, and pressed toggles that look pressed.
#include "qtkit/screen_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QWidget>

#include "tests/qtkit/qtkit_fixture.h"

namespace {

// Mean grey level of a widget's picture.
double mean_grey(QWidget &w) {
    // grab() renders the widget without showing it, so no window needs to be on the screen.
    const QImage image = w.grab().toImage();
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

}  // namespace

TEST(ScreenFit, WindowsStayWithinTheAvailableArea) {
    ensure_application();
    const QRect area = available_area(QPoint(0, 0));
    ASSERT_FALSE(area.isEmpty());
    QWidget w;
    const struct {
        QSize size;
        QPoint wanted;
    } cases[] = {
        {{300, 200}, {10, 10}},
        {{300, 200}, {100000, 100000}},
        {{300, 200}, {-500, -500}},
        {{5000, 4000}, {0, 0}},
    };
    // The 5000 by 4000 case can pass on a smaller screen only if the window is shrunk as well as
    // moved, since contains() asks for the whole geometry.
    for (const auto &c : cases) {
        w.resize(c.size);
        keep_on_screen(&w, c.wanted);
        EXPECT_TRUE(area.contains(w.geometry())) << c.wanted.x();
    }
    // The loop leaves the window at whatever size its last case got, so the size is set again
    // before the exact position is checked.
    w.resize(300, 200);
    keep_on_screen(&w, area.topLeft() + QPoint(10, 20));
    EXPECT_EQ(w.pos(), area.topLeft() + QPoint(10, 20)) << "where it fits, where it was wanted";
    keep_on_screen(nullptr, QPoint());
}

TEST(ToggleStyle, PressedTogglesLookPressed) {
    ensure_application();
    apply_toggle_style();
    QPushButton toggle(QStringLiteral("PostScript Spool"));
    toggle.setCheckable(true);
    toggle.resize(160, 30);
    const double released = mean_grey(toggle);
    toggle.setChecked(true);
    const double pressed = mean_grey(toggle);
    // Grey runs from 0 to 255, and the difference may have either sign, so a style may darken or
    // lighten the pressed button.
    EXPECT_GT(std::abs(released - pressed), 40) << released << " vs " << pressed;
    // The style sheet belongs to the one application the program's tests share, so it is emptied
    // for those that follow.
    qApp->setStyleSheet(QString());
}
