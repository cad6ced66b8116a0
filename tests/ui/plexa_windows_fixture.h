// The program's real windows for ui tests.
//
// PlexaWindowsTest builds every window with plexa_startup inside the one
// QApplication of the test process (Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise) and takes them down again with
// plexa_shutdown, which also resets every global, so each test starts clean.
#ifndef PLEXAS_TESTS_UI_PLEXA_WINDOWS_FIXTURE_H
#define PLEXAS_TESTS_UI_PLEXA_WINDOWS_FIXTURE_H

#include <QApplication>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// The test process's application, made on first use and kept to the end.
QApplication &test_application();

// The widget of the given objectName and type in any of the program's
// windows (the main frame and every top-level window); null if none or more
// than one match.
QWidget *find_widget(const QString &name);
template <typename T>
T *find_control(const char *name) {
    return qobject_cast<T *>(find_widget(QString::fromUtf8(name)));
}

// Everything in the Goings on window.
std::string goingson_text();

// Presses a button (or toggle) as the user does: a click through Qt.
void press(const char *name);

// Lets queued work (repaints, deferred closes) run.
void process_pending_events();

class PlexaWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// A fresh empty folder that is the working directory while the object lives
// (removed with its contents afterwards).
class TempWorkingDir {
  public:
    TempWorkingDir();
    ~TempWorkingDir();
    TempWorkingDir(const TempWorkingDir &) = delete;
    TempWorkingDir &operator=(const TempWorkingDir &) = delete;
    const std::string &path() const { return path_; }

  private:
    std::string path_;
    std::string old_;
};

#endif
