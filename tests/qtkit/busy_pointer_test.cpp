/*
 * Checks that BusyPointer shows the wait cursor for as long as a guard is in scope, and that
 * ending a nested guard leaves the outer one's cursor in place.
 */
#include "qtkit/busy_pointer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>

#include "tests/qtkit/qtkit_fixture.h"

namespace {

Qt::CursorShape override_shape() {
    const QCursor *c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::BitmapCursor;  // BitmapCursor: no override
}

TEST(BusyPointer, WaitCursorForTheGuardsLifetimeNestedGuardsIncluded) {
    ensure_application();
    // An override left by earlier code would make the final null check meaningless.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        BusyPointer busy;
        EXPECT_EQ(override_shape(), Qt::WaitCursor);
        {
            BusyPointer inner;  // a command inside a busy command
            EXPECT_EQ(override_shape(), Qt::WaitCursor);
        }
        EXPECT_EQ(override_shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
