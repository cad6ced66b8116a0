// LIFT, Many Lifts, Lift extra Plexa and Julia Set.
#include "commands/complex_text.h"
#include "commands/extra_plexa.h"
#include "commands/julia.h"
#include "commands/lifts.h"
#include "engine/plexa.h"
#include "explorer/window/k_main.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "graphics/ray_drawing.h"
#include "qtkit/busy_pointer.h"
#include "qtkit/click_stop.h"
#include "qtkit/status_line.h"
#include "ui/c_numeric_locale.h"
#include "ui/commands.h"
#include "ui/main_canvas.h"
#include "ui/main_plexa_view.h"
#include "ui/plexa_items.h"

void lift_proc() {
    take_parameters();
    {
        BusyPointer busy;
        lift_once();
        redraw_main_plexa();
    }
    mark_m_space();
    HilightedRay = -1;
}

namespace {

// Lets lift_made(), which is passed only two numbers, reach the ClickStop on the stack of
// liftN_proc(); null while no Many Lifts runs.
ClickStop *lifts_stop = nullptr;

// After each lift: the progress line, the events (input is swallowed), and
// whether to go on.
bool lift_made(long made, long count) {
    if (status_line)
        status_line->progress(
            QStringLiteral("Many Lifts: %1 of %2 lifts \u2014 click to stop").arg(made).arg(count));
    // When pump() returns true this gives false, which ends the run; with no ClickStop set the
    // lifts go on.
    return !(lifts_stop && lifts_stop->pump());
}

}  // namespace

void liftN_proc() {
    take_parameters();
    {
        BusyPointer busy;
        ClickStop stop;
        lifts_stop = &stop;
        // Nlifts - 1 lifts: with "N lifts:" at 1 the plexa is only redrawn.
        LiftProgress progress;
        progress.after_step = lift_made;
        // made counts the recorded changes, and fewer than Nlifts - 1 is reported as a stop: with
        // Nlifts 5 and 2 changes the line says 2 of 4.
        const long made = static_cast<long>(many_lifts(Nlifts - 1, progress).changes.size());
        // stop dies with this block, so the pointer must be cleared before then.
        lifts_stop = nullptr;
        redraw_main_plexa();
        if (status_line)
            status_line->idle(
                made < Nlifts - 1
                    ? QStringLiteral("Many Lifts: stopped by a click after %1 of %2 lifts")
                          .arg(made)
                          .arg(Nlifts - 1)
                    : QStringLiteral("Many Lifts: %1 lifts done").arg(made));
    }
    HilightedRay = -1;
}

void xlift_proc() {
    take_parameters();
    {
        BusyPointer busy;
        CNumericLocale c_numbers;
        lift_extra_plexa(xangle);
        clear_proc();
        // Draws the rays of sp1 only; the main plexa is not redrawn. With Num_Crit_Pts below 1
        // nothing is drawn, though clear_proc() has run.
        for (long i = 0; i < sp1.length[0] && sp1.Num_Crit_Pts >= 1; ++i)
            draw_ray(sp1.rays[0][i], XCen, YCen, scale);
    }
    HilightedRay = -1;
}

void julia_proc() {
    take_parameters();
    draw_julia_set();
    show_julia_outcome("Julia set");
}

// Reads the counts and flags that the drawing left in globals, so call it before another drawing
// changes them.
void show_julia_outcome(const char *title) {
    if (!status_line) return;
    const QString name = QString::fromUtf8(title);
    const QString counts = QStringLiteral("%1 points, %2 pixels")
                               .arg(QString::fromStdString(grouped_count(julia_points_visited)))
                               .arg(QString::fromStdString(grouped_count(julia_pixels_plotted)));
    // julia_stopped_stale is tested first, so it decides the message even when Jfinished is set
    // too. arg() with several strings fills all places in one pass, so a "%1" inside name is not
    // replaced again.
    status_line->idle(
        julia_stopped_stale
            ? QStringLiteral("%1: %2; stopped, no new pixel in the last %3 points")
                  .arg(name, counts, QString::fromStdString(grouped_count(julia_stale_limit)))
        : Jfinished ? QStringLiteral("%1: %2; stopped by a click").arg(name, counts)
                    : QStringLiteral("%1: %2; done").arg(name, counts));
}
