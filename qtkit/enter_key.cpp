/*
 * Watches a field for Return or the keypad's Enter and calls a command in place of the field's own
 * handling. Other events pass through unchanged.
 */
#include "qtkit/enter_key.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace {

class EnterWatcher : public QObject {
  public:
    EnterWatcher(QWidget *field, std::function<void()> command)
        : QObject(field), command_(std::move(command)) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        // Text still being edited becomes the box's value before the command reads it; other kinds
        // of field skip this.
        if (auto *box = qobject_cast<QAbstractSpinBox *>(watched)) box->interpretText();
        command_();
        // The key ends here, so neither the field nor a dialog's default button acts on it as
        // well.
        return true;
    }

  private:
    std::function<void()> command_;
};

}  // namespace

// Calling this twice on one field leaves only the later command running, since Qt asks the newest
// filter first and it consumes the key.
void run_on_enter(QWidget *field, std::function<void()> command) {
    if (field) field->installEventFilter(new EnterWatcher(field, std::move(command)));
}
