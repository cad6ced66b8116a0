#include "goingson_window.h"

#include "goingson.h"
#include "plexa_items.h"

#include <QLayout>
#include <QPlainTextEdit>

const char *const about_text =
    "Plexas: Thurston's algorithm on plexas\n"
    "by the Plexas developers\n"
    "Questions and comments: the project's issue tracker\n"
    "\n";

namespace {

void textsw_sink(const char *text, void *context)
{
    auto *edit = static_cast<QPlainTextEdit *>(context);
    // Inserting at the text cursor moves it past the new text, so messages
    // pile up in the order they were written.
    edit->insertPlainText(QString::fromUtf8(text));
}

}  // namespace

int create_goingson_window()
{
    textsw = new QPlainTextEdit(goingson_frame);
    textsw->setObjectName(QStringLiteral("textsw"));
    textsw->setAccessibleName(QStringLiteral("Goings on"));
    textsw->setProperty("helpKey", QStringLiteral("plexa:goingson"));
    goingson_frame->layout()->addWidget(textsw);
    goingson_set_sink(textsw_sink, textsw);
    return 0;
}

void detach_goingson_window() { goingson_set_sink(nullptr, nullptr); }
