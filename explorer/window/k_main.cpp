#include "explorer/window/k_main.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include "commands/complex_text.h"
#include "engine/polynomial.h"
#include "explorer/c_marker.h"
#include "explorer/distance_estimates.h"
#include "explorer/explorer_commands.h"
#include "explorer/explorer_family.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_spool.h"
#include "explorer/pen.h"
#include "explorer/window/explorer_canvas.h"
#include "explorer/window/explorer_save.h"
#include "explorer/window/k_driver.h"
#include "qtkit/controls.h"
#include "qtkit/enter_key.h"
#include "qtkit/screen_fit.h"
#include "qtkit/status_line.h"

QWidget *M_frame = nullptr;

namespace {

// The window this module made; nulls itself if the main frame destroys it.
QPointer<QWidget> own_frame;

// One row of the panel: a strip whose controls sit left to right.
QWidget *make_row(QWidget *panel) {
    auto *row = new QWidget(panel);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    panel->layout()->addWidget(row);
    return row;
}

// Back and Forward through the computed views, and the shortcuts of the
// window's commands (shown in their tooltips).
void add_view_buttons(QWidget *row) {
    back_item = make_button(row, "Back", "M_back", "plexa:M_back");
    QObject::connect(back_item, &QPushButton::clicked, back_item, [] { back_proc(); });
    forward_item = make_button(row, "Forward", "M_forward", "plexa:M_forward");
    QObject::connect(forward_item, &QPushButton::clicked, forward_item, [] { forward_proc(); });
    back_item->setEnabled(false);
    forward_item->setEnabled(false);
    back_item->setShortcut(QKeySequence::Back);
    forward_item->setShortcut(QKeySequence::Forward);
    compute_item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
}

// Enter in a field of the window runs Compute.
void compute_on_enter() {
    run_on_enter(where_item, [] { compute_it(); });
    run_on_enter(iterations_item, [] { compute_it(); });
}

QWidget *make_panel(QWidget *parent) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("M_panel"));
    auto *rows = new QVBoxLayout(panel);
    rows->setContentsMargins(4, 4, 4, 4);

    QWidget *buttons = make_row(panel);
    compute_item = make_button(buttons, "Compute", "compute_it", "plexa:M_compute");
    QObject::connect(compute_item, &QPushButton::clicked, compute_item, [] { compute_it(); });
    color_item = make_toggle(buttons, "Color", "color_item", "plexa:M_color");
    QObject::connect(color_item, &QPushButton::toggled, color_item,
                     [](bool on) { color_proc(on); });
    type_item = make_button(buttons, "Space", "type_item", "plexa:M_type");
    menu = new QMenu(QStringLiteral("Space"), type_item);
    menu->setObjectName(QStringLiteral("menu"));
    QAction *parameter = menu->addAction(QStringLiteral("Parameter Space"));
    menu->addAction(QStringLiteral("Dynamical Space"));
    // The cubic's two parameter slices take the place of "Parameter Space"
    // while the main plexa is a cubic.
    QAction *slice_b = menu->addAction(QString::fromLatin1(kSliceBItem));
    QAction *slice_a = menu->addAction(QString::fromLatin1(kSliceAItem));
    auto follow_family = [parameter, slice_b, slice_a] {
        const bool cubic = polynomial_family(kSliceB).cubic != 0;
        parameter->setVisible(!cubic);
        slice_b->setVisible(cubic);
        slice_a->setVisible(cubic);
    };
    follow_family();
    QObject::connect(menu, &QMenu::aboutToShow, menu, follow_family);
    menu->setDefaultAction(parameter);
    QObject::connect(menu, &QMenu::triggered, menu, [](QAction *a) { menu_proc(a); });
    type_item->setMenu(menu);
    ps_spool_item = make_toggle(buttons, "PostScript Spool", "ps_spool_item", "plexa:M_ps_spool");
    QObject::connect(ps_spool_item, &QPushButton::toggled, ps_spool_item,
                     [](bool on) { ps_spool_proc(on); });
    make_explorer_save_button(buttons, parent);  // "Save Picture..." and Ctrl+S
    add_view_buttons(buttons);
    static_cast<QHBoxLayout *>(buttons->layout())->addStretch(1);

    QWidget *fields = make_row(panel);
    where_item = make_text(fields, "Window:", "where_item", "plexa:M_where",
                           QStringLiteral("(Center X, Center Y) Radius"));
    where_item->setMinimumWidth(where_item->fontMetrics().horizontalAdvance(
        QStringLiteral("(-0.000000,-0.000000) 0.0000000")));
    iterations_item = make_numeric(fields, "Iterations:", "iterations_item", "plexa:M_iterations",
                                   iterations, kMinIterations, kMaxIterations);

    compute_on_enter();
    message_item = make_message(panel, QString(), "M_message", "plexa:M_ps_spool");
    message_item->setWordWrap(true);
    message_item->hide();
    return panel;
}

}  // namespace

void init_graphics(QWidget *frame, int x, int y) {
    k_main_reset_globals();
    M_frame = new QWidget(frame, Qt::Window);
    M_frame->setObjectName(QStringLiteral("M_frame"));
    M_frame->setWindowTitle(QStringLiteral("Koebe Quarter theorem"));
    auto *layout = new QVBoxLayout(M_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(make_panel(M_frame));
    // The canvas lies in a room that follows the window's size.
    M_canvas_area = new ExplorerCanvasArea(M_frame);
    M_canvas_area->resized = explorer_area_resized;
    layout->addWidget(M_canvas_area, 1);
    M_canvas = new ExplorerCanvas(width, M_canvas_area);
    name_control(M_canvas, "Koebe Quarter theorem canvas", "M_canvas", "plexa:M_canvas");
    M_status = new StatusLine(
        "M_status", [] { return QString::fromStdString(complex_text(C)); }, M_frame);
    layout->addWidget(M_status);
    M_frame->move(x, y);
    // Closing the program with the spool on still leaves a complete file.
    QObject::connect(M_frame, &QObject::destroyed, [] { explorer_spool_stop(); });
    own_frame = M_frame;
    line_to_routine = line_to;
}

void k_main(QWidget *frame) {
    if (gp == nullptr) gp = create_gstruct();
    init_graphics(frame, 100, 100);
}

void k_proc(bool pressed) {
    // own_frame, not M_frame: it is null once the main frame has destroyed
    // the window.
    if (own_frame.isNull()) return;
    if (pressed && !own_frame->isVisible()) {
        // Laid out at its full size first, then kept within the screen.
        own_frame->resize(own_frame->sizeHint());
        keep_on_screen(own_frame, own_frame->pos());
    }
    own_frame->setVisible(pressed);
    if (pressed) own_frame->raise();
}

void mark_m_space() {
    if (gp != nullptr) draw_c_marker(gp, C);
}

void k_main_reset_globals() {
    explorer_spool_stop();
    delete own_frame.data();  // with it the panel, the items and the canvas (M_pw -> null)
    M_frame = nullptr;
    k_driver_reset_globals();
}
