/*
 * Checks the explorer window as it is first built: its frame, the names, labels and help keys of
 * its controls, the colour table, and its end along with the main frame. The fixture has already
 * run k_main, so the tests read the globals it filled in and mostly compute no picture. The last
 * test destroys the main frame itself and then calls into the explorer to see that it copes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "explorer/explorer_record.h"
#include "explorer/pen.h"
#include "explorer/window/explorer_canvas.h"
#include "explorer/window/k_driver.h"
#include "explorer/window/k_main.h"
#include "tests/explorer/window/explorer_window_fixture.h"

namespace {

using ExplorerWindow = ExplorerWindowTest;

TEST_F(ExplorerWindow, FrameIsAHiddenWindowOfTheMainFrame) {
    // Having a parent does not make the frame a panel inside it: it is a window of its own that
    // the main frame owns and will delete.
    EXPECT_TRUE(M_frame->isWindow());
    EXPECT_EQ(M_frame->parentWidget(), main_frame.get());
    EXPECT_FALSE(M_frame->isVisible());
    EXPECT_EQ(M_frame->windowTitle(), QStringLiteral("Koebe Quarter theorem"));
    EXPECT_EQ(M_frame->pos(), QPoint(100, 100));
    ASSERT_NE(gp, nullptr);
    // Drawing through M_pw has to land in the canvas's own surface, so the addresses are compared
    // and not the contents.
    EXPECT_EQ(M_pw, &M_canvas->surface());
    EXPECT_EQ(M_canvas->size(), QSize(601, 601));
    EXPECT_EQ(line_to_routine, line_to);
    k_proc(true);
    EXPECT_TRUE(M_frame->isVisible());
    k_proc(false);
    EXPECT_FALSE(M_frame->isVisible());
}

TEST_F(ExplorerWindow, ControlsCarryNamesLabelsAndHelpKeys) {
    const struct {
        const char *name, *label, *help;
    } controls[] = {
        {"compute_it", "Compute", "plexa:M_compute"},  // unnamed: named for its procedure
        {"color_item", "Color", "plexa:M_color"},
        {"type_item", "Space", "plexa:M_type"},
        {"ps_spool_item", "PostScript Spool", "plexa:M_ps_spool"},
        {"where_item", "Window:", "plexa:M_where"},
        {"iterations_item", "Iterations:", "plexa:M_iterations"},
        {"M_canvas", nullptr, "plexa:M_canvas"},
    };
    for (const auto &c : controls) {
        SCOPED_TRACE(c.name);
        auto *w = M_frame->findChild<QWidget *>(QLatin1String(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->property("helpKey").toString(), QLatin1String(c.help));
        // A null label marks a control without fixed wording; for it any accessible name will do,
        // as long as there is one.
        if (c.label) {
            EXPECT_EQ(w->accessibleName(), QLatin1String(c.label));
        } else {
            EXPECT_FALSE(w->accessibleName().isEmpty());
        }
    }
    EXPECT_EQ(compute_item->text(), QStringLiteral("Compute"));
    EXPECT_TRUE(color_item->isEnabled());
    EXPECT_TRUE(color_item->isCheckable());
    EXPECT_FALSE(color_item->isChecked()) << "black and white by default";
    EXPECT_TRUE(ps_spool_item->isCheckable());
    EXPECT_FALSE(ps_spool_item->isChecked());
    // The field starts with a hint on the form to type, not with a view.
    EXPECT_EQ(where_item->text(), QStringLiteral("(Center X, Center Y) Radius"));
    EXPECT_EQ(iterations_item->minimum(), 10);
    EXPECT_EQ(iterations_item->maximum(), 1000000);
    EXPECT_EQ(iterations_item->value(), 126);
    auto *window_label = M_frame->findChild<QLabel *>(QStringLiteral("where_item_label"));
    ASSERT_NE(window_label, nullptr);
    EXPECT_EQ(window_label->text(), QStringLiteral("Window:"));
    // The buddy link lets a shortcut or a screen reader lead from the label to its field.
    EXPECT_EQ(window_label->buddy(), where_item.data());
    ASSERT_EQ(type_item->menu(), menu.data());
    // The cubic's two slices follow, shown only while the plexa is a cubic.
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Parameter Space"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Dynamical Space"));
    EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("A fixed, B varies"));
    EXPECT_EQ(menu->actions()[3]->text(), QStringLiteral("B fixed, A varies"));
    EXPECT_TRUE(menu->actions()[0]->isVisible());
    EXPECT_FALSE(menu->actions()[2]->isVisible());
}

TEST_F(ExplorerWindow, ColourTableContrastsEveryIndexWithItsInverse) {
    QVector<QRgb> colors = explorer_colors();
    ASSERT_EQ(colors.size(), 256);
    EXPECT_EQ(colors[0], qRgb(255, 255, 255));
    EXPECT_EQ(qGray(colors[127]), 1);
    // Inverting a pixel turns index v into 255 - v. The two greys must add up to 255, so index 127
    // with grey 1 needs grey 254 at index 128.
    for (int v = 0; v < 256; ++v) EXPECT_EQ(qGray(colors[v]) + qGray(colors[255 - v]), 255) << v;
}

TEST_F(ExplorerWindow, DestroyedWithTheMainFrame) {
    // Deleting the frame deletes its child windows too, so the guarded M_canvas turns null by
    // itself, while the plain pointer M_pw has to be cleared by code.
    main_frame.reset();  // the program closing its main window
    EXPECT_TRUE(M_canvas.isNull());
    EXPECT_EQ(M_pw, nullptr);
    k_proc(true);       // M_frame is stale here, and not touched
    mark_m_space();     // harmless without a canvas
    // A plain pointer does not notice that its widget is gone. It is cleared here because TearDown
    // still runs the resets after this test.
    M_frame = nullptr;  // as the main window's shutdown does
}

}  // namespace
