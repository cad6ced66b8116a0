/*
 * Creates the program's windows and the panels inside them, and keeps toggles in step with windows
 * the user closes. The main frame comes first because the secondary windows are its children, and
 * create_panels needs the frames with their layouts. Each later piece is appended to a frame's
 * vertical layout, so the order of creation is the order from top to bottom: the main panel has to
 * be added before the canvas.
 */
#include "ui/frames.h"

#include "explorer/window/k_main.h"
#include "graphics/main_spool.h"
#include "qtkit/quiet_set.h"
#include "ui/flow_layout.h"
#include "ui/matings_window.h"
#include "ui/plexa_items.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The main frame: closing it (Quit, or the window manager) ends the event
// loop, so the process leaves with status 0.
class MainFrame : public QWidget {
  protected:
    void closeEvent(QCloseEvent *event) override {
        // A picture still being spooled is finished, so plexa.ps is a whole
        // page rather than one without its showpage.
        if (ps_spooling) {
            // This runs before quit() so that the page is finished while the program is still
            // whole; the toggle is then released to match.
            ps_spool_stop();
            set_quietly(ps_item, false);
        }
        event->accept();
        QCoreApplication::quit();
    }
};

// Releases a toggle when the user closes its window from the window manager.
class CloseReleasesToggle : public QObject {
  public:
    // Being a child of the window, the filter is deleted with it. The toggle is not owned and must
    // stay valid for as long as the window can be closed.
    CloseReleasesToggle(QWidget *secondary, QPushButton *toggle)
        : QObject(secondary), toggle_(toggle) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The window hides itself; only the toggle has to follow.
        if (event->type() == QEvent::Close) set_quietly(toggle_, false);
        // Passing the event on lets the window close as usual; returning true would swallow the
        // close and leave it open.
        return QObject::eventFilter(watched, event);
    }

  private:
    QPushButton *toggle_;
};

// Qt::Window makes this a window of its own although it has a parent, and the parent deletes it
// along with the main frame. So frame must be set before the first call.
QWidget *make_frame(const char *title, int width, int height, const char *name) {
    auto *f = new QWidget(frame, Qt::Window);
    f->setObjectName(QString::fromUtf8(name));
    f->setWindowTitle(QString::fromUtf8(title));
    f->setAccessibleName(QString::fromUtf8(title));
    f->resize(width, height);
    auto *box = new QVBoxLayout(f);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    return f;
}

QWidget *make_vertical_panel(QWidget *f, const char *name) {
    auto *p = new QWidget(f);
    p->setObjectName(QString::fromUtf8(name));
    auto *form = new QFormLayout(p);
    // Fields widen with the window, and the next setting keeps each label beside its field even
    // when the window is narrow.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    f->layout()->addWidget(p);
    return p;
}

}  // namespace

int create_frames() {
    frame = new MainFrame;
    frame->setObjectName(QStringLiteral("frame"));
    frame->setWindowTitle(QStringLiteral("Plexas"));
    frame->setAccessibleName(QStringLiteral("Plexas"));
    frame->move(0, 0);
    frame->resize(700, 900);
    // create_canvas_items later adds the scroll area and status line here and casts this layout to
    // QBoxLayout, so its kind matters.
    auto *box = new QVBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);

    goingson_frame = make_frame("Goings on", 300, 300, "goingson_frame");
    help_frame = make_frame("Help...", 700, 500, "help_frame");
    xplexa_frame = make_frame("Set Extra Plexa Angle", 330, 150, "xplexa_frame");
    param_frame = make_frame("Set Parameters", 375, 450, "param_frame");
    new2_frame = make_frame("New 2", 475, 350, "new2_frame");
    new3_frame = make_frame("New 3", 395, 550, "new3_frame");
    mate_frame = make_frame("Matings", 395, 550, "mate_frame");

    k_main(frame);
    return 0;
}

int create_panels() {
    panel = new QWidget(frame);
    panel->setObjectName(QStringLiteral("panel"));
    // Constructing the layout with the panel as parent installs it there and gives the panel
    // ownership, so no pointer is kept.
    new FlowLayout(panel, 4, 4);
    frame->layout()->addWidget(panel);

    xplexa_panel = make_vertical_panel(xplexa_frame, "xplexa_panel");
    param_panel = make_vertical_panel(param_frame, "param_panel");
    new2_panel = make_vertical_panel(new2_frame, "new2_panel");
    new3_panel = make_vertical_panel(new3_frame, "new3_panel");
    mate_panel = make_vertical_panel(mate_frame, "mate_panel");
    create_matings_panel();
    return 0;
}

// Call it once for each pair, since every call installs another filter. With either pointer null
// nothing is tied.
void tie_frame_to_toggle(QWidget *secondary, QPushButton *toggle) {
    if (secondary && toggle)
        secondary->installEventFilter(new CloseReleasesToggle(secondary, toggle));
}

void show_frame(QWidget *f, bool shown) {
    if (!f) return;
    if (shown) {
        f->show();
        // show() alone would leave an already open window behind the others.
        f->raise();
    } else {
        f->hide();
    }
}
