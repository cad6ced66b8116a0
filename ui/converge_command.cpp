// Converge: lift the main plexa to the tolerance of Set Parameters,
// refining on the way, with the picture and the log kept alive.
#include "commands/converge.h"
#include "commands/converge_digits.h"
#include "commands/converge_settings.h"
#include "explorer/window/k_main.h"
#include "graphics/canvas_state.h"
#include "qtkit/busy_pointer.h"
#include "qtkit/status_line.h"
#include "ui/commands.h"
#include "ui/converge_items.h"
#include "ui/main_canvas.h"
#include "ui/main_plexa_view.h"

namespace {

void show_converge_progress(const ConvergeProgress &p) {
    if (!status_line) return;
    status_line->progress(QStringLiteral("Converge: %1 lifts, last change %2 \u2014 click to stop")
                              .arg(p.lifts)
                              .arg(p.change, 0, 'g', 2));
}

}  // namespace

void converge_proc() {
    const bool tolerance_ok = converge_tolerance_typed_ok();
    take_parameters();
    if (!tolerance_ok) {
        report_converge_not_run();
        return;
    }
    ConvergeSettings settings;
    settings.tolerance = converge_tolerance;
    settings.max_lifts = converge_max_lifts;
    // The drawing host shows the busy pointer and pumps the events while it
    // lifts; a click anywhere stops it with the value reached.
    const ConvergeResult r = converge(settings, nullptr, show_converge_progress);
    // More digits than a double holds: the answer refined again in multiple
    // precision, with one more line (only a verified value is shown).
    converge_to_digits(r, static_cast<int>(converge_digits));
    if (status_line)
        status_line->idle(QStringLiteral("Converge: %1 after %2 lifts")
                              .arg(QString::fromUtf8(converge_verdict_name(r.verdict)))
                              .arg(r.lifts));
    {
        BusyPointer busy;
        redraw_main_plexa();
    }
    mark_m_space();
    HilightedRay = -1;
}
