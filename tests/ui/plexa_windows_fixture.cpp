/*
 * Runs the program's real windows under one lasting QApplication and lets tests reach them by
 * object name. SetUp makes the application before plexa_startup, because Qt allows no widget
 * without one, and TearDown empties the event queue before plexa_shutdown. Clicks go from press
 * through find_control to find_widget, so a missing or ambiguous name ends as a failed assertion.
 * TempWorkingDir changes the working directory of the whole process, so two of them must be
 * nested, not interleaved.
 */
#include "tests/ui/plexa_windows_fixture.h"

#include "qtkit/third_party_leaks.h"
#include "ui/plexa_app.h"
#include "ui/plexa_items.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

// Leaks of the libraries beneath Qt are theirs; the leak checker passes them.
extern "C" const char *__lsan_default_suppressions() {
    return kThirdPartyLeaks;
}

// QApplication keeps a reference to argc and uses argv for its whole life, so both are static. The
// object is never deleted.
QApplication &test_application() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        // The last argument 0 keeps a platform already set in the environment. Qt picks its
        // platform while the application is constructed, so this must come first.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

QWidget *find_widget(const QString &name) {
    QWidget *found = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // findChildren also descends into child windows, so a widget in a window owned by the main
        // frame turns up under both; the window() test below keeps one of the two. The search
        // leaves out top itself, which is why it is appended.
        QList<QWidget *> matches = top->findChildren<QWidget *>(name);
        if (top->objectName() == name) matches.append(top);
        for (QWidget *w : matches) {
            if (w->window() != top && w != top) continue;  // counted under its own window
            if (found && found != w) return nullptr;
            found = w;
        }
    }
    return found;
}

std::string goingson_text() {
    return textsw ? textsw->toPlainText().toStdString() : std::string();
}

void press(const char *name) {
    // A failed ASSERT leaves only this function; the calling test goes on. The enabled check
    // matters because click() on a disabled button silently does nothing.
    auto *b = find_control<QAbstractButton>(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
}

void process_pending_events() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void PlexaWindowsTest::SetUp() {
    test_application();
    static char name[] = "plexa";
    char *argv[] = {name, nullptr};
    plexa_startup(1, argv);
}

void PlexaWindowsTest::TearDown() {
    process_pending_events();
    plexa_shutdown();
}

TempWorkingDir::TempWorkingDir() {
    old_ = std::filesystem::current_path().string();
    std::string pattern = (std::filesystem::temp_directory_path() / "plexa-ui-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TempWorkingDir::~TempWorkingDir() {
    // The error_code overloads keep the destructor from throwing, even if the test has already
    // removed the folder. The old directory is restored first, and owner rights are added back
    // because a test may have made the folder read-only, which would stop its contents from being
    // deleted.
    std::error_code ignored;
    std::filesystem::current_path(old_, ignored);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}
