// What every test program of Qt widgets below the program's own windows
// needs (the kit's tests and the explorer window's): one QApplication on
// the offscreen platform, and the leak checker told which leaks are the
// system libraries'.
#ifndef PLEXAS_TESTS_QTKIT_QTKIT_FIXTURE_H
#define PLEXAS_TESTS_QTKIT_QTKIT_FIXTURE_H

// The test program's one QApplication, made on first use; it lives as long
// as the program.
void ensure_application();

#endif
