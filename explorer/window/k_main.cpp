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

#include "engine/polynomial.h"
#include "explorer/c_marker.h"
#include "explorer/distance_estimates.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_spool.h"
#include "explorer/pen.h"
#include "explorer/window/explorer_canvas.h"
#include "explorer/window/k_driver.h"

QWidget *M_frame = nullptr;

namespace {

// The window this module made; nulls itself if the main frame destroys it.
QPointer<QWidget> own_frame;

// The names every control carries: objectName, accessible name (its label)
// and help key.
template <class W>
W *named(W *w, const char *name, const QString &label, const char *help) {
    w->setObjectName(QLatin1String(name));
    w->setAccessibleName(label);
    w->setProperty("helpKey", QLatin1String(help));
    return w;
}

QPushButton *button(QWidget *panel, const char *label, const char *name, const char *help) {
    return named(new QPushButton(QLatin1String(label), panel), name, QLatin1String(label), help);
}

// A field's label, the field's buddy, beside it in `row`.
void labelled(QHBoxLayout *row, QWidget *panel, const char *label, QWidget *field) {
    auto *text = new QLabel(QLatin1String(label), panel);
    text->setObjectName(field->objectName() + QLatin1String("_label"));
    text->setProperty("helpKey", field->property("helpKey"));
    text->setBuddy(field);
    row->addWidget(text);
    row->addWidget(field);
}

QWidget *make_panel(QWidget *parent) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("M_panel"));
    auto *rows = new QVBoxLayout(panel);
    rows->setContentsMargins(4, 4, 4, 4);

    auto *buttons = new QHBoxLayout;
    compute_item = button(panel, "Compute", "compute_it", "plexa:M_compute");
    QObject::connect(compute_item, &QPushButton::clicked, compute_item, [] { compute_it(); });
    color_item = button(panel, "Color", "color_item", "plexa:M_color");
    color_item->setEnabled(false);
    QObject::connect(color_item, &QPushButton::clicked, color_item, [] { color_proc(); });
    type_item = button(panel, "Space", "type_item", "plexa:M_type");
    menu = new QMenu(QStringLiteral("Space"), type_item);
    menu->setObjectName(QStringLiteral("menu"));
    QAction *parameter = menu->addAction(QStringLiteral("Parameter Space"));
    menu->addAction(QStringLiteral("Dynamical Space"));
    menu->setDefaultAction(parameter);
    QObject::connect(menu, &QMenu::triggered, menu, [](QAction *a) { menu_proc(a); });
    type_item->setMenu(menu);
    ps_spool_item = button(panel, "PostScript Spool", "ps_spool_item", "plexa:M_ps_spool");
    ps_spool_item->setCheckable(true);
    QObject::connect(ps_spool_item, &QPushButton::toggled, ps_spool_item,
                     [](bool on) { ps_spool_proc(on); });
    for (QWidget *w : {static_cast<QWidget *>(compute_item), static_cast<QWidget *>(color_item),
                       static_cast<QWidget *>(type_item), static_cast<QWidget *>(ps_spool_item)})
        buttons->addWidget(w);
    buttons->addStretch(1);
    rows->addLayout(buttons);

    auto *fields = new QHBoxLayout;
    where_item = named(new QLineEdit(QStringLiteral("(Center X, Center Y) Radius"), panel),
                       "where_item", QStringLiteral("Window:"), "plexa:M_where");
    where_item->setMinimumWidth(where_item->fontMetrics().horizontalAdvance(
        QStringLiteral("(-0.000000,-0.000000) 0.0000000")));
    labelled(fields, panel, "Window:", where_item);
    iterations_item = named(new QSpinBox(panel), "iterations_item", QStringLiteral("Iterations:"),
                            "plexa:M_iterations");
    iterations_item->setRange(kMinIterations, kMaxIterations);
    iterations_item->setValue(iterations);
    labelled(fields, panel, "Iterations:", iterations_item);
    rows->addLayout(fields);

    message_item = named(new QLabel(panel), "M_message", QString(), "plexa:M_ps_spool");
    message_item->setWordWrap(true);
    message_item->hide();
    rows->addWidget(message_item);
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
    // The frame fits itself around panel and canvas.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(make_panel(M_frame));
    M_canvas = named(new ExplorerCanvas(width, M_frame), "M_canvas",
                     QStringLiteral("Koebe Quarter theorem canvas"), "plexa:M_canvas");
    layout->addWidget(M_canvas);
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
