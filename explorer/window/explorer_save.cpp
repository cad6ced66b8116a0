/*
 * Saves the explorer's canvas to a picture file. The button and the Save shortcut both open the
 * file dialog, whose path goes to save_explorer_picture; that gathers the surface, strokes,
 * colours and page into one source, writes it and reports the outcome.
 */
#include "explorer/window/explorer_save.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

#include "commands/file_report.h"
#include "commands/picture_parameters.h"
#include "explorer/window/explorer_canvas.h"
#include "explorer/window/k_driver.h"
#include "graphics/display_list_ps.h"
#include "qtkit/busy_pointer.h"
#include "qtkit/controls.h"
#include "qtkit/picture_writer.h"

bool save_explorer_picture(const std::string &path) {
    if (M_canvas.isNull()) return false;
    Surface &surface = M_canvas->surface();
    std::vector<uint32_t> colors(256);
    // Asked of the canvas rather than of explorer_colors, because color_proc can switch the table.
    for (int v = 0; v < 256; ++v) colors[v] = M_canvas->color_of(v);
    const PictureSource source{&surface, surface.display_list(), colors,
                               explorer_canvas_page(surface.width())};
    FileOutcome outcome;
    {
        // The inner scope ends the busy pointer before the outcome is reported.
        BusyPointer busy;
        outcome = save_picture(path, source, picture_parameters_text(PictureCanvas::kExplorer));
    }
    return report_file_outcome("Save Picture", path, outcome);
}

void explorer_save_proc() {
    const QString path = QFileDialog::getSaveFileName(
        M_canvas ? M_canvas->window() : nullptr, QStringLiteral("Save Picture"),
        QDir::currentPath(), QStringLiteral("Pictures (*.png *.svg *.pdf *.ps *.eps)"));
    // A cancelled dialog gives an empty path, and then nothing is written or reported.
    if (!path.isEmpty()) save_explorer_picture(path.toStdString());
}

void make_explorer_save_button(QWidget *row, QWidget *window) {
    QPushButton *save = make_button(row, "Save Picture...", "explorer_save_proc", "plexa:M_save");
    QObject::connect(save, &QPushButton::clicked, save, [] { explorer_save_proc(); });
    auto *key = new QShortcut(QKeySequence::Save, window);
    // With window context the key works whichever widget in the window has the focus.
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [] { explorer_save_proc(); });
}
