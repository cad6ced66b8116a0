#include "ui/help_popup.h"

#include <QCursor>

#include "qtkit/screen_fit.h"

#include "ui/help_file.h"
#include "ui/plexa_items.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

QWidget *help_popup = nullptr;
QPlainTextEdit *help_popup_text = nullptr;

namespace {

// The top-level widget that an event was sent to (directly, or through its
// native window).
QWidget *window_of(QObject *watched) {
    if (watched->isWidgetType()) return static_cast<QWidget *>(watched)->window();
    if (auto *native = qobject_cast<QWindow *>(watched))
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->windowHandle() == native) return top;
    return nullptr;
}

// The widget the user asks about: the one under the pointer when the pointer
// is over any of the program's windows (the key goes to the window with the
// keyboard focus, which need not be the one pointed at), else the one with
// the focus.
QWidget *help_target(QWidget *window) {
    if (QWidget *under = QApplication::widgetAt(QCursor::pos())) return under;
    if (QWidget *focus = QApplication::focusWidget()) return focus;
    // The window's own focus widget, for a window that is not active.
    if (window && window->focusWidget()) return window->focusWidget();
    return window;
}

class HelpKeyFilter : public QObject {
  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_F1 || key == Qt::Key_Help) {
                // Taken at its first delivery, so it is answered once.
                show_help(help_key_of(help_target(window_of(watched))));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

HelpKeyFilter *filter = nullptr;

void make_popup() {
    help_popup = new QWidget(frame, Qt::Window);
    help_popup->setObjectName(QStringLiteral("help_popup"));
    auto *box = new QVBoxLayout(help_popup);
    box->setContentsMargins(0, 0, 0, 0);
    help_popup_text = new QPlainTextEdit(help_popup);
    help_popup_text->setObjectName(QStringLiteral("help_popup_text"));
    help_popup_text->setReadOnly(true);
    // The entries are laid out in lines of the help file's own width; wide
    // enough a window shows them as written, without wrapping them again.
    const QFontMetrics metrics(help_popup_text->font());
    help_popup->resize(metrics.horizontalAdvance(QString(80, QLatin1Char('n'))) + 40,
                       metrics.lineSpacing() * 16 + 20);
    box->addWidget(help_popup_text);
}

}  // namespace

QString help_key_of(const QWidget *w) {
    for (; w; w = w->parentWidget()) {
        const QString key = w->property("helpKey").toString();
        if (!key.isEmpty()) return key;
    }
    return QString();
}

void show_help(const QString &key) {
    if (!help_popup) make_popup();
    const QString title = key.isEmpty() ? QStringLiteral("Help") : key;
    help_popup->setWindowTitle(title);
    help_popup->setAccessibleName(title);
    if (key.isEmpty())
        help_popup_text->setPlainText(QStringLiteral(
            "There is no help for this place.  Point at a button or field and press F1."));
    else
        help_popup_text->setPlainText(QString::fromStdString(help_for_key(key.toStdString())));
    // Beside the pointer, never past the screen's edges.
    keep_on_screen(help_popup, QCursor::pos() + QPoint(16, 16));
    help_popup->show();
    help_popup->raise();
}

void install_help_key() {
    if (filter) return;
    filter = new HelpKeyFilter;
    qApp->installEventFilter(filter);
}

void remove_help_key() {
    if (filter) {
        qApp->removeEventFilter(filter);
        delete filter;
        filter = nullptr;
    }
    help_popup = nullptr;
    help_popup_text = nullptr;
}
