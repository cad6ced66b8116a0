/*
 * Shows one line of text with two copy buttons, switching between progress messages and the
 * pointer's position. The working flag decides which may write: progress() sets it, idle() clears
 * it, and pointer_at() leaves the label alone in between.
 */
#include "qtkit/status_line.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <utility>

#include "qtkit/controls.h"

StatusLine::StatusLine(const char *name, std::function<QString()> c_text, QWidget *parent)
    : QWidget(parent) {
    const QString base = QString::fromUtf8(name);
    setObjectName(base);
    // The layout must be in place before the builders below, which add their widgets to it.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    label_ =
        make_message(this, QString(), (base + "_text").toUtf8().constData(), "plexa:status_line");
    label_->setAccessibleName(QStringLiteral("Status"));
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_->setMinimumWidth(100);
    // Ignoring the text's own width keeps a long message from widening the window; the stretch
    // below gives the label the space the buttons leave.
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->setStretchFactor(label_, 1);
    copy_point_ =
        make_button(this, "Copy", (base + "_copy_point").toUtf8().constData(), "plexa:copy_point");
    copy_c_ = make_button(this, "Copy C", (base + "_copy_c").toUtf8().constData(), "plexa:copy_c");
    connect(copy_point_, &QPushButton::clicked, this, [this] {
        // Copies the full text from pointer_at(), not the shown one; before there is any, the
        // clipboard keeps its contents.
        if (!full_point_.isEmpty()) QGuiApplication::clipboard()->setText(full_point_);
    });
    // The text is asked for at each click, so it reflects the state at that moment.
    connect(copy_c_, &QPushButton::clicked, this,
            [get = std::move(c_text)] { QGuiApplication::clipboard()->setText(get()); });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StatusLine::progress(const QString &text) {
    working_ = true;
    label_->setText(text);
    // Paints at once, since long work may not return to the event loop to let a queued repaint
    // happen.
    label_->repaint();
}

void StatusLine::idle(const QString &text) {
    working_ = false;
    label_->setText(text);
}

// The full point is stored even during work, so Copy follows the pointer while the progress
// message stays.
void StatusLine::pointer_at(const QString &shown, const QString &full) {
    full_point_ = full;
    if (!working_) label_->setText(shown);
}

QString StatusLine::text() const {
    return label_->text();
}
