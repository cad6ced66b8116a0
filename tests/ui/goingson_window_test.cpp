// The Goings on window as the log's sink.
#include "ui/goingson_window.h"

#include "tests/ui/plexa_windows_fixture.h"

#include "engine/goingson.h"
#include "ui/plexa_app.h"
#include "ui/plexa_items.h"

#include <QPlainTextEdit>
#include <QTextCursor>

using GoingsOnWindowTest = PlexaWindowsTest;

TEST_F(GoingsOnWindowTest, MessagesPileUpAtTheEndInOrder) {
    // Whatever start-up has already written is kept as the prefix, so the check does not depend on
    // that text.
    const std::string start = goingson_text();
    goingson_append("\nfirst");
    // %lf gives six decimals, so -0.5 must arrive as -0.500000.
    goingson_printf("\nC = %lf + i %lf", -0.5, 0.25);
    EXPECT_EQ(goingson_text(), start + "\nfirst\nC = -0.500000 + i 0.250000");
}

TEST_F(GoingsOnWindowTest, MessagesGoAtTheEndWhereverTheUserClickedAndKeepTheSelection) {
    textsw->setPlainText(QStringLiteral("abcdef"));
    QTextCursor c = textsw->textCursor();
    c.setPosition(1);
    c.setPosition(3, QTextCursor::KeepAnchor);  // "bc" selected, cursor after c
    textsw->setTextCursor(c);
    goingson_append("\nC = -0.122561 + i 0.744862");
    // A second append in a row shows that the first one left neither the text nor the user's
    // cursor in a state that misplaces the next.
    goingson_append("\n1/7");
    EXPECT_EQ(goingson_text(), "abcdef\nC = -0.122561 + i 0.744862\n1/7");
    EXPECT_EQ(textsw->textCursor().selectedText(), QStringLiteral("bc"));
    EXPECT_EQ(textsw->textCursor().position(), 3);
    // A plain click (no selection) into old text: still at the end.
    c.setPosition(2);
    // c is only a copy of the widget's cursor, so moving it has no effect on the window until it
    // is set back here.
    textsw->setTextCursor(c);
    goingson_append("!");
    EXPECT_EQ(goingson_text(), "abcdef\nC = -0.122561 + i 0.744862\n1/7!");
    EXPECT_EQ(textsw->textCursor().position(), 2);
}

TEST_F(GoingsOnWindowTest, ProgramMessagesCannotBeUndone) {
    goingson_append("\nlog line");
    const std::string log = goingson_text();
    // If appending went through the undo history, this would take the log line away again.
    textsw->undo();
    EXPECT_EQ(goingson_text(), log);
    EXPECT_FALSE(textsw->isReadOnly());  // the user may still edit and select
}

TEST(GoingsOnWindowDetached, ShutDownPutsTheMemorySinkBack) {
    test_application();
    static char name[] = "plexa";
    char *argv[] = {name, nullptr};
    plexa_startup(1, argv);
    plexa_shutdown();
    // The window is gone by now, so the text can only be kept by the memory sink. The exact match
    // below also shows that nothing from the session is left in it.
    goingson_append("after");
    EXPECT_EQ(goingson_memory(), "after");
    goingson_reset();
}
