// A layout that places its widgets left to right and starts a new row when
// the next one would pass the right edge: the main panel's arrangement, which
// keeps every button visible however narrow the window is made.
#ifndef PLEXAS_UI_FLOW_LAYOUT_H
#define PLEXAS_UI_FLOW_LAYOUT_H

#include <QLayout>
#include <QList>

class FlowLayout : public QLayout {
  public:
    // spacing: pixels between neighbours in a row and between rows.
    explicit FlowLayout(QWidget *parent, int margin = 0, int spacing = 4);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

  private:
    // Places the items in `rect` (only measures when apply is false) and
    // returns the height used, margins included.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> items_;
    int gap_;
};

#endif
