/*
 * Finds the usable part of a screen and fits a window into it, and sets the style of checked
 * buttons. The window is shrunk before it is placed, because the position limits depend on its
 * final size.
 */
#include "qtkit/screen_fit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// Room for the title bar and borders a window manager adds.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 32;
}  // namespace

QRect available_area(QPoint at) {
    QScreen *screen = QGuiApplication::screenAt(at);
    // A point that lies on no screen, such as one on a monitor since unplugged, falls back to the
    // primary screen.
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void keep_on_screen(QWidget *window, QPoint wanted) {
    if (!window) return;
    const QRect area = available_area(wanted);
    // With no area to fit into, the window still moves to the wanted point, unclamped.
    if (area.isEmpty()) {
        window->move(wanted);
        return;
    }
    const int max_w = area.width() - kFrameWidth, max_h = area.height() - kFrameHeight;
    if (window->width() > max_w || window->height() > max_h)
        window->resize(std::min(window->width(), max_w), std::min(window->height(), max_h));
    // QRect::right() is left + width - 1, hence the + 1. On an area from 0 with width 1920, a
    // window 800 wide may start at 1920 - 800 - 8 = 1112 at most, so a wanted x of 1500 becomes
    // 1112.
    const int x =
        std::clamp(wanted.x(), area.left(), area.right() + 1 - window->width() - kFrameWidth);
    const int y =
        std::clamp(wanted.y(), area.top(), area.bottom() + 1 - window->height() - kFrameHeight);
    window->move(std::max(x, area.left()), std::max(y, area.top()));
}

void apply_toggle_style() {
    // This replaces the whole application style sheet, including rules set earlier.
    qApp->setStyleSheet(
        QStringLiteral("QPushButton:checked { background-color: #1d4f91; color: white;"
                       " border: 2px inset #0c2648; border-radius: 3px; padding: 0px; }"));
}
