#include "ui/goingson_window.h"

#include "engine/goingson.h"
#include "ui/plexa_items.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QTextCursor>

const char *const about_text =
    "Plexas\n"
    "Thurston's algorithm on plexas, Julia sets and external rays\n"
    "by the Plexas developers\n"
    "Questions and comments: the project's issue tracker\n"
    "\n";

namespace {

void textsw_sink(const char *text, void *context) {
    auto *edit = static_cast<QPlainTextEdit *>(context);
    // Always at the end, so the record stays in the order it was written
    // whatever the user clicked into; the user's own cursor and selection stay
    // where they were.  The view follows the new text only when the user's
    // cursor was already at the end (reading older lines is not disturbed).
    QTextCursor user = edit->textCursor();
    const bool following = user.atEnd() && !user.hasSelection();
    QTextCursor end(edit->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromUtf8(text));
    if (following) {
        edit->moveCursor(QTextCursor::End);
        edit->ensureCursorVisible();
    } else {
        edit->setTextCursor(user);
    }
}

}  // namespace

int create_goingson_window() {
    textsw = new QPlainTextEdit(goingson_frame);
    textsw->setObjectName(QStringLiteral("textsw"));
    textsw->setAccessibleName(QStringLiteral("Goings on"));
    textsw->setProperty("helpKey", QStringLiteral("plexa:goingson"));
    // The user may edit the log, but undo would take back the program's own
    // messages too.
    textsw->setUndoRedoEnabled(false);
    goingson_frame->layout()->addWidget(textsw);
    goingson_set_sink(textsw_sink, textsw);
    return 0;
}

void detach_goingson_window() {
    goingson_set_sink(nullptr, nullptr);
}
