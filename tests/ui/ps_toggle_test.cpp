// The main window's "PostScript Spool" toggle.
#include "tests/ui/plexa_windows_fixture.h"

#include "graphics/main_spool.h"
#include "ui/plexa_items.h"

#include <QPushButton>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string file_text(const std::string &path) {
    // Binary mode keeps the byte counts exact. A file that cannot be opened gives an empty string,
    // so a missing page shows up as a wrong size.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

using PsToggleTest = PlexaWindowsTest;

// The folder is made before the first press because plexa.ps is opened relative to the working
// directory. The file is read only after the second press, which ends the page. The last nine
// bytes are a newline and the eight letters of showpage, so no newline follows it.
TEST_F(PsToggleTest, PressAndReleaseGivesTheEmptyPage) {
    TempWorkingDir dir;
    press("ps_item");
    EXPECT_TRUE(ps_item->isChecked());
    EXPECT_EQ(ps_spooling, 1);
    press("ps_item");
    EXPECT_EQ(ps_spooling, 0);
    const std::string page = file_text("plexa.ps");
    EXPECT_EQ(page.size(), 129u);
    EXPECT_EQ(page.substr(0, 3), "%!\n");
    EXPECT_EQ(page.substr(page.size() - 9), "\nshowpage");
}

// The empty page is 129 bytes, so anything longer must come from what was drawn between the two
// presses. The search text then shows that line strokes are among it.
TEST_F(PsToggleTest, MarkOrbitStrokesGoToTheFileWhileSpooling) {
    TempWorkingDir dir;
    press("ps_item");
    press("HilightNextRay");
    press("ps_item");
    const std::string page = file_text("plexa.ps");
    EXPECT_GT(page.size(), 129u);
    EXPECT_NE(page.find(" ln\n "), std::string::npos);
}

TEST_F(PsToggleTest, UnwritableFolderIsReportedAndTheToggleReleased) {
    // Two ways a working directory refuses a new file: no write permission
    // (which root ignores), and a folder removed while in use.
    enum class Way { ReadOnly, Removed };
    for (Way way : {Way::ReadOnly, Way::Removed}) {
        SCOPED_TRACE(way == Way::ReadOnly ? "read-only" : "removed");
        // The skip comes before the folder is made, and only for this way: as root the removed
        // folder is still tested.
        if (way == Way::ReadOnly && geteuid() == 0) continue;
        // Each round has its own folder, whose destructor gives back the owner rights and the old
        // working directory before the next round.
        TempWorkingDir dir;
        if (way == Way::ReadOnly)
            ASSERT_EQ(chmod(dir.path().c_str(), 0500), 0);
        else
            ASSERT_EQ(rmdir(dir.path().c_str()), 0);
        // The Goings on text keeps growing, so its length before the press is used to cut out what
        // this press adds.
        const std::string before = goingson_text();
        press("ps_item");
        EXPECT_FALSE(ps_item->isChecked());
        EXPECT_EQ(ps_spooling, 0);
        EXPECT_EQ(output, nullptr);
        const std::string said = goingson_text().substr(before.size());
        EXPECT_NE(said.find("plexa.ps"), std::string::npos) << said;
        EXPECT_FALSE(std::filesystem::exists(dir.path() + "/plexa.ps"));
        // Pressing again tries again (and fails again) rather than "stopping".
        press("ps_item");
        // The toggle was released after the first failure, so this press is again an attempt to
        // start. A toggle left down would have taken it as a stop.
        EXPECT_FALSE(ps_item->isChecked());
    }
}

// There is no second press of ps_item here; quitting alone must end the page. The size of 129 is
// that of a page stopped by hand, closing showpage included.
TEST_F(PsToggleTest, QuittingWhileSpoolingFinishesThePage) {
    TempWorkingDir dir;
    press("ps_item");
    press("quit_proc");
    EXPECT_FALSE(ps_item->isChecked());
    EXPECT_EQ(file_text("plexa.ps").size(), 129u);
}
