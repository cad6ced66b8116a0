// The main panel's left-to-right layout that wraps into rows.
#include "ui/flow_layout.h"

#include "tests/ui/plexa_windows_fixture.h"

#include <QPushButton>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// The host owns the layout and the items as their Qt parent, so the pointers in items are valid
// only while host lives.
struct Row {
    std::unique_ptr<QWidget> host;
    std::vector<QWidget *> items;
};

// Five fixed 100 x 20 items with 10 pixels between them, no margin.
Row five_items() {
    // Qt needs an application object before the first widget is made.
    test_application();
    Row r;
    r.host = std::make_unique<QWidget>();
    auto *flow = new FlowLayout(r.host.get(), 0, 10);
    for (int i = 0; i < 5; ++i) {
        auto *w = new QWidget(r.host.get());
        w->setFixedSize(100, 20);
        flow->addWidget(w);
        r.items.push_back(w);
    }
    return r;
}

}  // namespace

TEST(FlowLayout, WrapsWhenTheNextItemWouldPassTheRightEdge) {
    struct Case {
        int width;
        int rows;
        int height;
    };
    // Five items take 5 * 100 + 4 * 10 = 540 pixels, so 539 already wraps, and three fit in 320
    // but not in 319. The height is 20 a row plus 10 between rows: three rows give 80. At 50,
    // narrower than an item, each still gets its own row.
    const Case cases[] = {{540, 1, 20}, {539, 2, 50},  {320, 2, 50},
                          {319, 3, 80}, {100, 5, 140}, {50, 5, 140}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        Row r = five_items();
        QLayout *flow = r.host->layout();
        // The height is asked for before any geometry is set, and the rows counted below must
        // agree with it.
        EXPECT_EQ(flow->heightForWidth(c.width), c.height);
        flow->setGeometry(QRect(0, 0, c.width, c.height));
        int rows = 1;
        for (std::size_t i = 1; i < r.items.size(); ++i) {
            const QRect prev = r.items[i - 1]->geometry();
            const QRect cur = r.items[i]->geometry();
            // A larger y means a new row, which starts at x = 0 and lies 20 + 10 lower; otherwise
            // the item stands 100 + 10 to the right of the one before.
            if (cur.y() > prev.y()) {
                ++rows;
                EXPECT_EQ(cur.x(), 0);
                EXPECT_EQ(cur.y(), prev.y() + 30);
            } else {
                EXPECT_EQ(cur.x(), prev.x() + 110);
            }
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(FlowLayout, TakesItemsOutAndReportsItsSize) {
    Row r = five_items();
    QLayout *flow = r.host->layout();
    EXPECT_EQ(flow->count(), 5);
    // The preferred size is all items in one row, the minimum just the largest item.
    EXPECT_EQ(flow->sizeHint(), QSize(540, 20));
    EXPECT_EQ(flow->minimumSize(), QSize(100, 20));
    // takeAt hands the layout item to the caller, who must delete it; the widget itself still
    // belongs to the host.
    delete flow->takeAt(4);
    EXPECT_EQ(flow->count(), 4);
    EXPECT_EQ(flow->takeAt(9), nullptr);
    EXPECT_EQ(flow->itemAt(-1), nullptr);
}

using MainPanelFlowTest = PlexaWindowsTest;

TEST_F(MainPanelFlowTest, MainPanelWrapsItsButtonsIntoTheFrameWidth) {
    // Pending layout events must run first, or the buttons' positions may be out of date.
    process_pending_events();
    QWidget *p = find_control<QWidget>("panel");
    ASSERT_NE(p, nullptr);
    for (QWidget *b : p->findChildren<QPushButton *>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(p->rect().contains(b->geometry())) << "a button is cut off";
    }
    // The size hint is that of a single row, so a greater height at 700 pixels shows that the
    // buttons wrap there.
    EXPECT_GT(p->layout()->heightForWidth(700), p->layout()->sizeHint().height());
}
