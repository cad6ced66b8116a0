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
    // Inserted at the text cursor, which then stands past the new text, so
    // messages pile up in the order they were written.  A selection the user
    // made is not replaced: the text goes in where the cursor stands.
    QTextCursor at = edit->textCursor();
    at.clearSelection();
    at.insertText(QString::fromUtf8(text));
    edit->setTextCursor(at);
    edit->ensureCursorVisible();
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
