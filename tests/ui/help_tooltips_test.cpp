// Tooltips come from the help file.
#include "ui/help_tooltips.h"

#include "tests/ui/plexa_windows_fixture.h"

#include "ui/plexa_items.h"

#include <QPushButton>
#include <QWidget>

namespace {

TEST(HelpSummary, IsTheFirstSentenceAfterTheTitle) {
    // The first line is the title and never part of the summary. Lines of the first paragraph are
    // joined with a space, and the summary ends at the first full stop or, without one, at the
    // blank line, as in the LIFT case. A title alone gives an empty summary.
    const struct {
        const char *entry, *summary;
    } cases[] = {
        {"Julia Set\n\nDraws the Julia set of the current polynomial over\nthe picture.  A click "
         "stops it.\n\nMore.",
         "Draws the Julia set of the current polynomial over the picture."},
        {"LIFT\n\nLifts the plexa once\n\nSecond paragraph.", "Lifts the plexa once"},
        {"Title only", ""},
        {"Title\n\n\n   Indented first line. Then more.", "Indented first line."},
        {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(help_summary(c.entry), c.summary) << c.entry;
}

using HelpTooltipsTest = PlexaWindowsTest;

TEST_F(HelpTooltipsTest, EveryControlWithAnEntryShowsItsSummary) {
    long with_key = 0, with_tip = 0;
    for (QWidget *w : frame->findChildren<QWidget *>()) {
        // isValid asks whether the property was set at all, so a control with an empty key would
        // still be counted and need a tooltip.
        if (!w->property("helpKey").isValid()) continue;
        ++with_key;
        if (!w->toolTip().isEmpty()) ++with_tip;
    }
    // Without this lower bound the comparison below would also hold if no control had a key.
    EXPECT_GT(with_key, 40);
    EXPECT_EQ(with_tip, with_key) << "every help key has an entry with a description";
    auto *lift = frame->findChild<QPushButton *>(QStringLiteral("lift_proc"));
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->toolTip().startsWith(QStringLiteral("LIFT performs one step")))
        << lift->toolTip().toStdString();
}

}  // namespace
