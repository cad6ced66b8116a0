/*
 * Writes the main canvas and the program's state to files and restores them from files. The three
 * dialog procedures ask for a path and hand it to save_main_picture, save_session_file or
 * open_session_file, which can also be called directly, as start-up does for a file argument.
 * Opening runs in a fixed order: read and parse, apply the session, copy the new state into the
 * window fields, redraw, then repeat the Julia drawing and the explorer's computation if the
 * session had them.
 */
#include "ui/save_commands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>

#include "commands/cubic_angles.h"
#include "commands/file_report.h"
#include "commands/julia.h"
#include "commands/picture_parameters.h"
#include "commands/session.h"
#include "engine/goingson.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "explorer/explorer_record.h"
#include "explorer/window/k_driver.h"
#include "graphics/canvas_state.h"
#include "graphics/display_list.h"
#include "qtkit/busy_pointer.h"
#include "qtkit/controls.h"
#include "qtkit/picture_writer.h"
#include "qtkit/quiet_set.h"
#include "qtkit/surface_view.h"
#include "ui/commands.h"
#include "ui/digit_text.h"
#include "ui/main_plexa_view.h"
#include "ui/plexa_items.h"

namespace {

const QString kPictureFilter = QStringLiteral(
    "Pictures (*.png *.svg *.pdf *.ps *.eps);;PNG (*.png);;SVG (*.svg);;PDF "
    "(*.pdf);;PostScript (*.ps *.eps)");
const QString kSessionFilter = QStringLiteral("Plexas sessions (*.plexas)");
const QString kOpenFilter =
    QStringLiteral("Sessions and pictures (*.plexas *.png *.svg *.pdf *.ps *.eps);;All files (*)");

// Gives the picture writer one colour for each of the 256 canvas values. If `canvas` is null or
// not a SurfaceView, a grey ramp stands in: value 0 is white, 255 is black, and 55 gives grey
// level 200.
std::vector<uint32_t> canvas_colors() {
    std::vector<uint32_t> colors(256);
    const auto *view = dynamic_cast<const SurfaceView *>(canvas);
    for (int v = 0; v < 256; ++v)
        colors[v] = view ? view->color_of(v) : qRgb(255 - v, 255 - v, 255 - v);
    return colors;
}

// The fields of the windows showing the state a session gave.
void show_session_fields() {
    param_cancel_proc();
    // Set quietly, since these values come from the state itself and the controls' notify
    // procedures must not take them for user edits.
    set_quietly(new2_num, num);
    set_quietly(new2_den, den);
    set_quietly(new2_deg, d);
    set_quietly(new2_leading, digits_to_text(Leading_Part));
    set_quietly(new2_repeating, digits_to_text(Repeating_Part));
    set_quietly(new2_sector, sector_text(sec_str));
    // Without two critical points, New 3 keeps its present angles and fields. With them,
    // set_new3_angle must run first, since the fields and labels below read the longs it fills: k
    // = 0 and 2 go to the editable fields, 1 and 3 to the labels.
    if (sp.Num_Crit_Pts == 2) {
        for (int k = 0; k < 4; ++k) {
            BigFraction a;
            a.num = cubic_angles_built[k].num;
            a.den = cubic_angles_built[k].den;
            set_new3_angle(k, a);
        }
        set_quietly(new3_num1, num11);
        set_quietly(new3_den1, den11);
        set_quietly(new3_num2, num21);
        set_quietly(new3_den2, den21);
        new3_other_angle1->setText(
            QString::asprintf("Other critical angle = %ld/%ld", num12, den12));
        new3_other_angle2->setText(
            QString::asprintf("Other critical angle = %ld/%ld", num22, den22));
    }
}

QString start_folder() {
    return QDir::currentPath();
}

}  // namespace

bool save_main_picture(const std::string &path) {
    if (pw == nullptr) return false;
    PictureSource source{pw, pw->display_list(), canvas_colors(), main_canvas_page(pw->width())};
    BusyPointer busy;
    return report_file_outcome(
        "Save Picture", path,
        save_picture(path, source, picture_parameters_text(PictureCanvas::kMain)));
}

bool save_session_file(const std::string &path) {
    return report_file_outcome("Save Session", path, save_session(path));
}

bool open_session_file(const std::string &path) {
    std::string text, why;
    Session session;
    // The && stops at the first failure, so parsing is tried only on text that was read, and the
    // return below comes before apply_session has touched any state.
    const bool opened =
        read_picture_parameters(path, text, why) && parse_session(text, session, why);
    if (!report_session_open(path, opened, why)) return false;
    {
        BusyPointer busy;
        const SessionOutcome outcome = apply_session(session);
        // Comes before the test of outcome.built, so the fields and the view are refreshed even
        // when the build failed.
        show_session_fields();
        show_new_main_plexa();
        if (!outcome.built) return false;
    }
    // A complete Julia set passes 0, an incomplete one its saved count: with 250000 points
    // recorded, draw_julia_set gets 250000.
    if (session.julia) draw_julia_set(session.julia_complete ? 0 : session.julia_points);
    if (session.explorer_computed) compute_it();
    return true;
}

// The dialog returns an empty path when it is cancelled, and then nothing is written.
void save_picture_proc() {
    const QString path = QFileDialog::getSaveFileName(frame, QStringLiteral("Save Picture"),
                                                      start_folder(), kPictureFilter);
    if (!path.isEmpty()) save_main_picture(path.toStdString());
}

void save_session_proc() {
    QString path = QFileDialog::getSaveFileName(frame, QStringLiteral("Save Session"),
                                                start_folder(), kSessionFilter);
    if (path.isEmpty()) return;
    // A typed name such as `orbit` becomes `orbit.plexas`, while `orbit.txt` keeps its own
    // extension.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".plexas");
    save_session_file(path.toStdString());
}

void open_session_proc() {
    const QString path = QFileDialog::getOpenFileName(frame, QStringLiteral("Open Session"),
                                                      start_folder(), kOpenFilter);
    if (!path.isEmpty()) open_session_file(path.toStdString());
}

void create_save_buttons() {
    auto press = [](QPushButton *b, void (*proc)()) {
        QObject::connect(b, &QPushButton::clicked, b, [proc] { proc(); });
    };
    press(make_button(panel, "Save Picture...", "save_picture_proc", "plexa:save_picture"),
          save_picture_proc);
    press(make_button(panel, "Save Session...", "save_session_proc", "plexa:save_session"),
          save_session_proc);
    press(make_button(panel, "Open Session...", "open_session_proc", "plexa:open_session"),
          open_session_proc);
    // The Save key runs Save Picture, not Save Session. `frame` is the shortcut's parent, so
    // deleting the frame removes it too.
    auto *save_key = new QShortcut(QKeySequence::Save, frame);
    save_key->setContext(Qt::WindowShortcut);
    QObject::connect(save_key, &QShortcut::activated, frame, [] { save_picture_proc(); });
}
