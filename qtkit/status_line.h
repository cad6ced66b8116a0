// The line under a canvas: the progress of long work ("... — click to
// stop") or, while none runs, the complex coordinate under the pointer, and
// two "Copy" buttons that put the coordinate or C on the clipboard at full
// precision.
//
// Widgets (objectName = `name` + suffix): "_text" the label, "_copy_point"
// the "Copy" button, "_copy_c" the "Copy C" button.  Help keys
// "plexa:status_line", "plexa:copy_point", "plexa:copy_c".
#ifndef PLEXAS_QTKIT_STATUS_LINE_H
#define PLEXAS_QTKIT_STATUS_LINE_H

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class StatusLine : public QWidget {
  public:
    // `c_text` gives the full-precision text of C when "Copy C" is pressed.
    StatusLine(const char *name, std::function<QString()> c_text, QWidget *parent);

    // The progress of work that is running; shown until idle() and
    // repainted at once (the work pumps events only now and then).
    void progress(const QString &text);
    // Work is over: `text` (what came of it) stays until the pointer moves.
    void idle(const QString &text);
    // The pointer is over the canvas at this point: `shown` goes to the line
    // (unless work is running), `full` is what "Copy" copies.
    void pointer_at(const QString &shown, const QString &full);

    QString text() const;
    QString copied_point() const { return full_point_; }
    bool working() const { return working_; }

  private:
    QLabel *label_;
    QPushButton *copy_point_;
    QPushButton *copy_c_;
    QString full_point_;
    bool working_ = false;
};

#endif
