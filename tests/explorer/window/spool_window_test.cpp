/*
 * Turns the PostScript spool on and off through its button and reads the file that results. Each
 * test first enters a scratch directory, because plexa1.ps is created in the working directory.
 * The file is complete only once spooling stops, by a second toggle or by the window's end, so it
 * is read after that. One test also renders the file with Ghostscript and looks for the Mandelbrot
 * set in the image.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <cstdlib>
#include <string>

#include "engine/goingson.h"
#include "engine/polynomial.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_spool.h"
#include "explorer/pen.h"
#include "explorer/view_maps.h"
#include "explorer/window/k_driver.h"
#include "explorer/window/k_main.h"
#include "graphics/file_path.h"
#include "tests/explorer/window/explorer_window_fixture.h"

namespace {

using ExplorerSpoolWindow = ExplorerWindowTest;

// A file that cannot be opened reads as empty, so the checks on its start and end fail plainly.
QByteArray file_bytes(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

bool have_ghostscript() {
    return std::system("gs --version > /dev/null 2>&1") == 0;
}

TEST_F(ExplorerSpoolWindow, SpooledComputeRendersTheMandelbrotSet) {
    const QString dir = enter_scratch_dir();
    // A view that holds c = 0 (in the set) and c = 1 (outside it).
    gp->pict.center = {-0.5, 0.0};
    gp->pict.radius = 2.0;
    ps_spool_item->toggle();
    ASSERT_TRUE(ps_spool_item->isChecked());
    ASSERT_TRUE(explorer_spooling());
    compute_item->click();
    // The marker is drawn after the picture, so its record must be the last one in the file.
    C = {0.25, 0.5};
    mark_m_space();
    ps_spool_item->toggle();
    EXPECT_FALSE(explorer_spooling());
    EXPECT_EQ(line_to_routine, line_to);

    const QString ps = dir + QStringLiteral("/plexa1.ps");
    QByteArray text = file_bytes(ps);
    ASSERT_TRUE(text.startsWith("%!\n%BoundingBox: 0 601 0 601 scale\n")) << text.left(80).data();
    EXPECT_TRUE(text.endsWith(" \nshowpage"));
    // The marker's point: one unit long, y flipped.
    int x = xv2p(gp, C.x), y = yv2p(gp, C.y);
    // The stroke runs from x + 1 back to x at one height. PostScript counts y upward, so canvas
    // row y is written as 601 - y.
    QByteArray point = QByteArray::number(x + 1) + ' ' + QByteArray::number(601 - y) + ' ' +
                       QByteArray::number(x) + ' ' + QByteArray::number(601 - y) + " ln\n ";
    EXPECT_TRUE(text.endsWith(point + "\nshowpage"));

    // Placed after the checks on the text, so those still run on a machine without Ghostscript.
    if (!have_ghostscript()) GTEST_SKIP() << "Ghostscript (gs) is not installed";
    const QString png = dir + QStringLiteral("/plexa1.png");
    // At 72 dots an inch one PostScript unit is one pixel, so a page of 601 by 601 matches the
    // canvas and the same maps find a point in the image.
    std::string command =
        "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pngmono -r72 -g601x601 -sOutputFile=" +
        png.toStdString() + " " + ps.toStdString() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(601, 601));
    // Canvas pixel (px, py) is PostScript (px, 601 - py), image row py.
    auto ink_near = [&](double re, double im) {
        int px = xv2p(gp, re), py = yv2p(gp, im);
        int dark = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (qGray(image.pixel(px + dx, py + dy)) < 128) ++dark;
        return dark;
    };
    EXPECT_EQ(ink_near(0.0, 0.0), 25);  // well inside the main cardioid
    // -1 is the centre of the disc to the left of the cardioid. A few light pixels are allowed
    // here.
    EXPECT_GT(ink_near(-1.0, 0.0), 20);
    EXPECT_EQ(ink_near(1.0, 0.0), 0);
    EXPECT_EQ(ink_near(-0.5, 1.6), 0);
}

TEST_F(ExplorerSpoolWindow, FileThatCannotBeCreatedReleasesTheToggle) {
    const QString dir = enter_scratch_dir();
    // A folder of that name stops the file from being created whatever rights the user has, which
    // a read-only directory would not do for root.
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("plexa1.ps")));  // a folder in the file's way
    ps_spool_item->toggle();
    EXPECT_FALSE(ps_spool_item->isChecked());
    EXPECT_FALSE(explorer_spooling());
    EXPECT_EQ(line_to_routine, line_to);
    // isHidden reads the widget's own flag, so it works although the frame was not shown.
    EXPECT_FALSE(message_item->isHidden());
    EXPECT_TRUE(message_item->text().contains(QStringLiteral("plexa1.ps")));
    // The message names the file by its full path, so the user can find it.
    EXPECT_NE(goingson_memory().find("cannot create \"" + full_path("plexa1.ps") + "\""),
              std::string::npos)
        << goingson_memory();
    compute_item->click();  // draws, spools nothing, no crash
    EXPECT_EQ(gp->pict.done, 1);

    // Once the way is clear the toggle works and the message goes away.
    ASSERT_TRUE(QDir(dir).rmdir(QStringLiteral("plexa1.ps")));
    ps_spool_item->toggle();
    EXPECT_TRUE(ps_spool_item->isChecked());
    EXPECT_TRUE(message_item->isHidden());
    ps_spool_item->toggle();
    EXPECT_TRUE(file_bytes(dir + QStringLiteral("/plexa1.ps")).endsWith("\nshowpage"));
}

TEST_F(ExplorerSpoolWindow, ZoomBoxAndClearingLeaveNoTrace) {
    const QString dir = enter_scratch_dir();
    ps_spool_item->toggle();
    zoom_box({100, 100}, {200, 150});
    menu_proc(nullptr);
    ps_spool_item->toggle();
    QByteArray text = file_bytes(dir + QStringLiteral("/plexa1.ps"));
    // The header is followed directly by the ending, with no record between them: the box outline
    // reached the canvas alone.
    EXPECT_TRUE(text.endsWith(" scale\n\nshowpage")) << text.data();
}

TEST_F(ExplorerSpoolWindow, ClosingTheProgramFinishesTheFile) {
    const QString dir = enter_scratch_dir();
    ps_spool_item->toggle();
    // The toggle is still on here, so destroying the window has to write the ending and close the
    // file.
    main_frame.reset();
    M_frame = nullptr;
    EXPECT_FALSE(explorer_spooling());
    EXPECT_TRUE(file_bytes(dir + QStringLiteral("/plexa1.ps")).endsWith("\nshowpage"));
}

}  // namespace
