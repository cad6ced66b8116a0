/*
 * Lays items out in rows that wrap at the right edge. One routine, arrange, does the walking both
 * for measuring and for placing, so the height promised by heightForWidth is the height
 * setGeometry uses at the same width. The layout owns its items from addItem until takeAt hands
 * them out.
 */
#include "ui/flow_layout.h"

#include <QWidget>
#include <algorithm>

FlowLayout::FlowLayout(QWidget *parent, int margin, int spacing) : QLayout(parent), gap_(spacing) {
    setContentsMargins(margin, margin, margin, margin);
}

// takeAt(0) returns null once the list is empty, which ends the loop. Deleting an item leaves its
// widget alone; that belongs to its parent.
FlowLayout::~FlowLayout() {
    while (QLayoutItem *item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem *item) {
    items_.append(item);
}

int FlowLayout::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

// Wide enough for the widest single item only, so the window can shrink until each row holds one;
// the height such a width needs comes from heightForWidth.
QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem *item : items_) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
    // One row of everything: the widest natural arrangement.
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : items_) {
        const QSize hint = item->sizeHint();
        width += hint.width() + (width > 0 ? gap_ : 0);
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Example with width 100, no margins and gap 4: after a 48 wide item x is 52, and a second one
// ends at 100, which still fits because area.right() + 1 is 100. With items 50 wide the second
// would end at 104 and wraps.
int FlowLayout::arrange(const QRect &rect, bool apply) const {
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x();
    int y = area.y();
    int row_height = 0;
    for (QLayoutItem *item : items_) {
        // An empty item, such as a hidden widget, takes neither room nor a gap.
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        // Wrap unless the item is the first of its row (a too-wide item still
        // gets a row of its own rather than an endless loop of empty rows).
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += row_height + gap_;
            row_height = 0;
        }
        if (apply) item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + gap_;
        row_height = std::max(row_height, hint.height());
    }
    // The top margin is already in y, so only the bottom one is added; taking off rect.y() makes
    // the height independent of position.
    return y + row_height - rect.y() + m.bottom();
}
