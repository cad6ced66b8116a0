// HELPPATH, the help file and F1.
#include "tests/ui/plexa_windows_fixture.h"

#include "explorer/window/k_main.h"
#include "qtkit/whole_number_field.h"
#include "ui/help_file.h"
#include "ui/help_popup.h"
#include "ui/helppath.h"
#include "ui/plexa_app.h"
#include "ui/plexa_items.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

// The path is fixed at build time, so tests that read it directly do not depend on HELPPATH or on
// the folder search.
const std::string kSourceHelp = std::string(PLEXAS_SOURCE_DIR) + "/help/plexa.info";

// Sets (or unsets, for null) HELPPATH for one test and restores it.
class HelpPathGuard {
  public:
    explicit HelpPathGuard(const char *value) {
        const char *old = std::getenv("HELPPATH");
        // had_ keeps an unset variable apart from one set to the empty string, since old_ is empty
        // in both cases.
        had_ = old != nullptr;
        // The value is copied because the pointer from getenv may no longer be valid once setenv
        // or unsetenv has run.
        if (had_) old_ = old;
        if (value)
            setenv("HELPPATH", value, 1);
        else
            unsetenv("HELPPATH");
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early, so later
    // tests in the process see the old environment.
    ~HelpPathGuard() {
        if (had_)
            setenv("HELPPATH", old_.c_str(), 1);
        else
            unsetenv("HELPPATH");
    }

  private:
    bool had_ = false;
    std::string old_;
};

// Relative paths land in the current folder, so callers that use them create a TempWorkingDir
// first. The stream closes on return, so the text can be read back at once.
void write_file(const std::string &path, const std::string &text) {
    std::ofstream out(path);
    out << text;
}

}  // namespace

TEST(HelpPath, PrefixesTheInheritedValueWhole) {
    // Null stands for an unset variable: the prefix is kept whole, with its closing colon and
    // nothing after it.
    EXPECT_EQ(helppath_value(nullptr), "/usr/lib/help:.:");
    EXPECT_EQ(helppath_value("/opt/h"), "/usr/lib/help:.:/opt/h");
    std::string longer;
    while (longer.size() < 20000) longer += "/a/very/long/help/folder:";
    // The loop stops at 800 copies of a 25-character piece, 20000 characters in all, so the
    // inherited value is 20004 characters long. A fixed-size buffer along the way would show up as
    // a cut value.
    longer += "/end";
    HelpPathGuard guard(longer.c_str());
    // The return value and the environment are checked separately, because the function must both
    // report the new value and export it.
    EXPECT_EQ(set_helppath(), "/usr/lib/help:.:" + longer);
    EXPECT_EQ(std::string(std::getenv("HELPPATH")), "/usr/lib/help:.:" + longer);
}

TEST(HelpPath, StartUpSetsItAndShutDownPutsItBack) {
    test_application();
    static char name[] = "plexa";
    char *argv[] = {name, nullptr};
    {
        // The guard must be alive before start-up and until after shut-down, so that the inherited
        // value is the one given here and not the one of the machine running the test.
        HelpPathGuard guard(nullptr);
        plexa_startup(1, argv);
        EXPECT_STREQ(std::getenv("HELPPATH"), "/usr/lib/help:.:");
        plexa_shutdown();
        // A null result means that the variable was removed again. Restoring it as an empty string
        // would fail here.
        EXPECT_EQ(std::getenv("HELPPATH"), nullptr);
    }
    {
        // The second round starts the program again in the same process, this time with an
        // inherited value that has to come back unchanged.
        HelpPathGuard guard("/opt/h");
        plexa_startup(1, argv);
        EXPECT_STREQ(std::getenv("HELPPATH"), "/usr/lib/help:.:/opt/h");
        plexa_shutdown();
        EXPECT_STREQ(std::getenv("HELPPATH"), "/opt/h");
    }
}

TEST(HelpPath, SplitsOnColonsSkippingEmptyEntries) {
    // The closing colon that helppath_value leaves when nothing was inherited must not become a
    // third, empty folder.
    EXPECT_EQ(split_path("/usr/lib/help:.:"), (std::vector<std::string>{"/usr/lib/help", "."}));
    EXPECT_EQ(split_path("::a::b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(split_path("").empty());
}

TEST(HelpFile, EntriesRunToTheNextColonLineAndSkipComments) {
    TempWorkingDir dir;
    // Each oddity has its purpose: a comment before the first entry, blank lines around a text, a
    // comment inside it, blanks after the name "second", and an entry with no text at the end of
    // the file.
    write_file("plexa.info",
               "# a comment\n"
               ":first\n"
               "\n"
               "Line one.\n"
               "# not part of the text\n"
               "Line two.\n"
               "\n"
               ":second  \n"
               "Only line.\n"
               ":empty\n");
    std::string text;
    ASSERT_TRUE(read_help_entry("plexa.info", "first", &text));
    // The blank lines at both ends are dropped and the comment goes together with its line break,
    // so the two text lines become neighbours, with no newline at the end.
    EXPECT_EQ(text, "Line one.\nLine two.");
    ASSERT_TRUE(read_help_entry("plexa.info", "second", &text));
    EXPECT_EQ(text, "Only line.");
    // An entry without text is still found: the result is true and the text empty. Only the return
    // value tells this from the missing entry "third" below.
    ASSERT_TRUE(read_help_entry("plexa.info", "empty", &text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(read_help_entry("plexa.info", "third", &text));
    EXPECT_FALSE(read_help_entry("missing.info", "first", &text));
    // The names come in file order, not sorted, and "second" has lost its trailing blanks.
    EXPECT_EQ(help_entry_names("plexa.info"),
              (std::vector<std::string>{"first", "second", "empty"}));
}

TEST(HelpFile, FoundAlongHelpPathBeforeTheInstalledCopy) {
    TempWorkingDir dir;
    std::filesystem::create_directory("mine");
    write_file("mine/plexa.info", ":new2\nMy own words.\n");
    // The first folder does not exist, so the search has to go on to the second instead of giving
    // up.
    HelpPathGuard guard((dir.path() + "/nothing-here:" + dir.path() + "/mine").c_str());
    EXPECT_EQ(help_for_key("plexa:new2"), "My own words.");
    // The search ends at the first plexa.info it meets. An entry missing from that file is
    // reported with the file's path and is not looked for in later folders.
    const std::string missing = help_for_key("plexa:no_such_entry");
    EXPECT_NE(missing.find("no entry \"no_such_entry\""), std::string::npos) << missing;
    EXPECT_NE(missing.find(dir.path() + "/mine/plexa.info"), std::string::npos) << missing;
}

TEST(HelpFile, EmptyFolderNamesAreSkipped) {
    TempWorkingDir dir;
    write_file("plexa.info", ":new2\nHere.\n");
    // The working folder holds the file too, so an empty name taken as the current folder would
    // give a different path here, and a non-empty one in the next check.
    EXPECT_EQ(find_help_file("plexa.info", {"", dir.path(), ""}), dir.path() + "/plexa.info");
    EXPECT_EQ(find_help_file("plexa.info", {""}), "");
}

TEST(HelpFile, MissingFileIsSaidPlainly) {
    HelpPathGuard guard("/nonexistent-folder");
    // The part before the colon names the file, with .info added. No folder has this one, so the
    // folders that follow HELPPATH cannot hide the failure.
    const std::string said = help_for_key("nosuchfile:entry");
    EXPECT_NE(said.find("No help file nosuchfile.info"), std::string::npos) << said;
    EXPECT_NE(said.find("/nonexistent-folder"), std::string::npos) << said;
    EXPECT_NE(help_for_key("no-colon").find("not of the form"), std::string::npos);
}

TEST(HelpFile, FoldersAfterHelpPathAreBesideTheProgramThenInstalledThenSource) {
    HelpPathGuard guard("/one:/two");
    const std::vector<std::string> folders = help_folders();
    // Two folders come from HELPPATH and three are fixed. The one at index 3 is counted but its
    // path is not compared.
    ASSERT_EQ(folders.size(), 5u);
    EXPECT_EQ(folders[0], "/one");
    EXPECT_EQ(folders[1], "/two");
    // The path is built as text and keeps its "/..", because the strings are compared as they are
    // and a normalised path would not match.
    const std::string beside =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string() +
        "/../share/plexas/help";
    EXPECT_EQ(folders[2], beside);
    EXPECT_EQ(folders[4], std::string(PLEXAS_SOURCE_DIR) + "/help");
}

TEST(HelpFile, WithoutHelpPathTheSourceTreeCopyIsFound) {
    // With HELPPATH unset only the fixed folders remain, so the entry has to come from one of
    // them.
    HelpPathGuard guard(nullptr);
    const std::string quit = help_for_key("plexa:quit");
    EXPECT_NE(quit.find("Ends Plexas"), std::string::npos) << quit;
}

using HelpWindowsTest = PlexaWindowsTest;

TEST_F(HelpWindowsTest, EveryHelpKeyOfEveryWidgetHasAnEntry) {
    const std::vector<std::string> names = help_entry_names(kSourceHelp);
    const std::set<std::string> entries(names.begin(), names.end());
    // The set drops repeated names, so a smaller set than the list means that a name was used
    // twice.
    EXPECT_EQ(entries.size(), names.size()) << "an entry appears twice";
    std::set<std::string> keys;
    // topLevelWidgets also lists hidden windows, so controls are checked without opening the
    // window they are in.
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QWidget *w : top->findChildren<QWidget *>()) {
            // A widget without the property gives an invalid QVariant, which turns into an empty
            // string and is skipped.
            const QString key = w->property("helpKey").toString();
            if (!key.isEmpty()) keys.insert(key.toStdString());
        }
    // The explorer's keys are there too once its window exists.
    EXPECT_GT(keys.size(), 50u);
    for (const std::string &key : keys) {
        // rfind with position 0 can only match at the start, so this is a prefix test. It has to
        // hold before the six characters of "plexa:" are cut off below.
        ASSERT_EQ(key.rfind("plexa:", 0), 0u) << key;
        const std::string entry = key.substr(6);
        EXPECT_TRUE(entries.count(entry)) << "no entry for " << key;
        std::string text;
        ASSERT_TRUE(read_help_entry(kSourceHelp, entry, &text)) << key;
        // A bare heading or a word or two is not accepted as help.
        EXPECT_GT(text.size(), 20u) << key;
    }
    for (const char *explorer_key :
         {"M_compute", "M_color", "M_type", "M_ps_spool", "M_where", "M_iterations", "M_canvas"})
        EXPECT_TRUE(entries.count(explorer_key)) << explorer_key;
}

TEST_F(HelpWindowsTest, HelpWindowHoldsTheHelpTextReadOnly) {
    const std::string text = help_textsw->toPlainText().toStdString();
    EXPECT_TRUE(help_textsw->isReadOnly());
    EXPECT_NE(text.find("Some good values to try are angles of 1/6,9/59,1/15,1/31,1/63, "
                        "with d = 2."),
              std::string::npos);
    EXPECT_NE(text.find("A brief step by step tutorial:"), std::string::npos);
    EXPECT_NE(text.find("BUGS:"), std::string::npos);
    EXPECT_NE(text.find("F1"), std::string::npos);
    // The ten parts come in their order.
    const char *order[] = {"F1",
                           "Thurston's algorithm",
                           "parameter space",
                           "New 2 window",
                           "Some good values",
                           "does not guard",
                           "the Plexas developers",
                           "tutorial:",
                           "right button",
                           "BUGS:"};
    // Each search starts where the last part was found, so a part that stands only before its
    // predecessor is not found and the test fails with its name.
    std::size_t at = 0;
    for (const char *part : order) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found;
    }
}

TEST_F(HelpWindowsTest, F1ShowsTheEntryOfTheFocusedControlTitledWithTheKey) {
    HelpPathGuard guard(nullptr);
    press("new2_item");
    QCursor::setPos(-10000, -10000);  // not over any window: the focus decides
    new2_num->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the popup can be checked without running
    // the event loop.
    QApplication::sendEvent(new2_num, &f1);
    ASSERT_NE(help_popup, nullptr);
    EXPECT_TRUE(help_popup->isVisible());
    EXPECT_EQ(help_popup->windowTitle().toStdString(), "plexa:new2_numerator");
    EXPECT_NE(help_popup_text->toPlainText().indexOf(QStringLiteral("Numerator (New 2)")), -1);
    // A widget without a key of its own (the field's line edit) uses its
    // nearest ancestor's.
    EXPECT_EQ(help_key_of(new2_num->findChild<QWidget *>()).toStdString(), "plexa:new2_numerator");
}

TEST_F(HelpWindowsTest, HelpKeyOverAControlShowsTheEntryOfTheControlUnderThePointer) {
    HelpPathGuard guard(nullptr);
    goingson_frame->move(3000, 0);  // the offscreen screen stacks every window at 0, 0
    process_pending_events();
    new2_item->setFocus();  // the focus is elsewhere; the pointer decides
    // The centre is mapped to screen coordinates, because QCursor and widgetAt work in those.
    QCursor::setPos(ps_item->mapToGlobal(ps_item->rect().center()));
    QWidget *under = QApplication::widgetAt(QCursor::pos());
    // If another window covered the control, the checks below would fail for the wrong reason, so
    // the test stops here and names what is really under the pointer.
    ASSERT_EQ(under, ps_item) << (under ? under->objectName().toStdString() + " in " +
                                              under->window()->objectName().toStdString()
                                        : "nothing");
    QKeyEvent help(QEvent::KeyPress, Qt::Key_Help, Qt::NoModifier);
    // The key goes to new2_item, which has the focus, while the title below must name ps_item, so
    // the two candidates cannot be mixed up.
    QApplication::sendEvent(new2_item, &help);
    ASSERT_NE(help_popup, nullptr);
    EXPECT_EQ(help_popup->windowTitle().toStdString(), "plexa:ps");
    EXPECT_NE(help_popup_text->toPlainText().indexOf(QStringLiteral("plexa.ps")), -1);
    // The key went to help only: the focused toggle was not pressed.
    EXPECT_FALSE(new2_item->isChecked());
}

TEST_F(HelpWindowsTest, HelpKeyOverAnotherWindowShowsTheEntryOfTheControlUnderThePointer) {
    HelpPathGuard guard(nullptr);
    // The keyboard focus stays in the main window while the pointer rests
    // on the explorer's picture: the pointer decides.
    goingson_frame->move(3000, 0);
    // Both windows are moved aside, so that nothing lies over the explorer once it is put at 0, 0.
    frame->move(3000, 0);
    // The explorer has to be opened before M_frame is moved and its picture looked up.
    press("k_item");
    M_frame->move(0, 0);
    process_pending_events();
    QWidget *picture = find_control<QWidget>("M_canvas");
    ASSERT_NE(picture, nullptr);
    QCursor::setPos(picture->mapToGlobal(picture->rect().center()));
    QWidget *under = QApplication::widgetAt(QCursor::pos());
    ASSERT_EQ(under, picture) << (under ? under->objectName().toStdString() : "nothing");
    // Opening another window may take the activation away, so the main window is activated again.
    // The two ASSERTs that follow make sure that focus and pointer really are in different
    // windows.
    frame->activateWindow();
    process_pending_events();
    ASSERT_EQ(QApplication::activeWindow(), frame);
    new2_item->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), new2_item);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(new2_item, &f1);
    ASSERT_NE(help_popup, nullptr);
    EXPECT_EQ(help_popup->windowTitle().toStdString(), "plexa:M_canvas");
}

TEST_F(HelpWindowsTest, MissingEntryIsSaidInThePopup) {
    TempWorkingDir dir;
    // This file is found first and ends the search, so a copy of the help file further along the
    // path cannot supply the entry.
    write_file("plexa.info", ":quit\nOnly quit here.\n");
    HelpPathGuard guard(dir.path().c_str());
    show_help(QStringLiteral("plexa:new3"));
    EXPECT_EQ(help_popup->windowTitle().toStdString(), "plexa:new3");
    EXPECT_NE(help_popup_text->toPlainText().indexOf(QStringLiteral("has no entry \"new3\"")), -1);
}

TEST(HelpEntries, OneReadingGivesEveryEntryAsReadHelpEntryDoes) {
    const std::map<std::string, std::string> all = help_entries(kSourceHelp);
    const std::vector<std::string> names = help_entry_names(kSourceHelp);
    ASSERT_GT(names.size(), 40u);
    // Equal sizes mean that the map has neither lost a name nor gained one. The loop then only has
    // to compare the texts.
    EXPECT_EQ(all.size(), names.size());
    for (const std::string &name : names) {
        std::string text;
        ASSERT_TRUE(read_help_entry(kSourceHelp, name, &text)) << name;
        EXPECT_EQ(all.at(name), text) << name;
    }
    // A file that cannot be opened gives an empty map, not an exception.
    EXPECT_TRUE(help_entries("/nonexistent-dir/plexa.info").empty());
}
