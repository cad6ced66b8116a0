// The builders on bare panels: names, help keys, labels, bounds and where
// each control lands in the panel's layout.
#include "qtkit/controls.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

#include "tests/qtkit/qtkit_fixture.h"

namespace {

// Widgets need a QApplication, so it is set up before each test builds a panel.
class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override { ensure_application(); }
};

// Checks the three strings a control carries: object name for lookup, helpKey property for its
// help entry, and accessible name for screen readers. The trace puts the control's name into any
// failure message.
void expect_names(QWidget *w, const char *name, const char *help, const char *accessible) {
    SCOPED_TRACE(name);
    EXPECT_EQ(w->objectName().toStdString(), name);
    EXPECT_EQ(w->property("helpKey").toString().toStdString(), help);
    EXPECT_EQ(w->accessibleName().toStdString(), accessible);
}

// The field's label: named after it, its buddy, the text byte for byte.
void expect_label(QWidget *panel, QWidget *field, const char *text) {
    // The label is found by the field's object name plus "_label", so renaming a field renames the
    // label to look for.
    auto *label = panel->findChild<QLabel *>(field->objectName() + QStringLiteral("_label"));
    ASSERT_NE(label, nullptr) << text;
    EXPECT_EQ(label->text().toStdString(), text);
    EXPECT_EQ(label->buddy(), field);
    EXPECT_EQ(label->property("helpKey"), field->property("helpKey"));
}

TEST(AccessibleLabel, DropsTrailingBlanksOnly) {
    EXPECT_EQ(accessible_label("Numerator:    ").toStdString(), "Numerator:");
    EXPECT_EQ(accessible_label("Many Lifts ").toStdString(), "Many Lifts");
    // The leading blank stays, and so do the dots.
    EXPECT_EQ(accessible_label(" New 2...").toStdString(), " New 2...");
}

TEST_F(ControlsTest, FormPanelGetsOneRowPerControl) {
    QWidget panel;
    // The layout is installed before any control is made, because the builders receive only the
    // panel and must find the layout through it.
    auto *form = new QFormLayout(&panel);
    QPushButton *b = make_button(&panel, "Go ", "go_proc", "plexa:go");
    QPushButton *t = make_toggle(&panel, "Spool", "spool_item", "plexa:spool");
    // The numbers are value, minimum, maximum: 500 is above 100, so the box must start at 100.
    QSpinBox *n = make_numeric(&panel, "Count:  ", "count", "plexa:count", 500, 1, 100);
    // A maximum of 1e10 does not fit the int range of QSpinBox (about 2.1e9), hence a double box
    // showing no decimals.
    QDoubleSpinBox *w = make_wide_numeric(&panel, "Depth:", "depth", "plexa:depth", 2000, 1, 1e10);
    QLineEdit *e = make_text(&panel, "Eps:", "eps", "plexa:eps", QStringLiteral("0.001"));
    QSlider *s = make_slider(&panel, "Scale:", "scale", "plexa:scale", 180, 10, 1000, 100);
    QCheckBox *c = make_check(&panel, "Ticks", "ticks", "plexa:ticks", true);
    QLabel *m = make_message(&panel, QStringLiteral("note"), "note_item", "plexa:note");
    // Eight controls were made, so a field and its label must share one row.
    EXPECT_EQ(form->rowCount(), 8);

    // The caption "Go " has a trailing blank that the accessible name must drop.
    expect_names(b, "go_proc", "plexa:go", "Go");
    EXPECT_FALSE(b->isCheckable());
    expect_names(t, "spool_item", "plexa:spool", "Spool");
    EXPECT_TRUE(t->isCheckable());
    EXPECT_FALSE(t->isChecked());
    expect_names(n, "count", "plexa:count", "Count:");
    EXPECT_EQ(n->value(), 100);  // kept within its bounds
    expect_label(&panel, n, "Count:  ");
    expect_names(w, "depth", "plexa:depth", "Depth:");
    EXPECT_EQ(w->decimals(), 0);
    EXPECT_EQ(w->maximum(), 1e10);
    expect_label(&panel, w, "Depth:");
    expect_names(e, "eps", "plexa:eps", "Eps:");
    EXPECT_EQ(e->text().toStdString(), "0.001");
    expect_label(&panel, e, "Eps:");
    expect_names(s, "scale", "plexa:scale", "Scale:");
    expect_label(&panel, s, "Scale:");
    // The slider has a second label for its current value, which must follow setValue.
    auto *shown = panel.findChild<QLabel *>(QStringLiteral("scale_value"));
    ASSERT_NE(shown, nullptr);
    s->setValue(250);
    EXPECT_EQ(shown->text().toStdString(), "250");
    expect_names(c, "ticks", "plexa:ticks", "Ticks");
    EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(m->objectName().toStdString(), "note_item");
    EXPECT_EQ(m->text().toStdString(), "note");
    // With plain text, Qt shows markup characters in a message as they are instead of interpreting
    // them.
    EXPECT_EQ(m->textFormat(), Qt::PlainText);
}

TEST_F(ControlsTest, RowPanelGetsLabelAndFieldSideBySide) {
    QWidget panel;
    auto *row = new QHBoxLayout(&panel);
    make_button(&panel, "Compute", "compute_it", "plexa:compute");
    QSpinBox *n = make_numeric(&panel, "Iterations:", "iterations_item", "plexa:it", 126, 10, 1000);
    // The button takes one place and the numeric field two, its label and then the box.
    ASSERT_EQ(row->count(), 3);
    EXPECT_EQ(row->itemAt(0)->widget()->objectName().toStdString(), "compute_it");
    EXPECT_EQ(row->itemAt(1)->widget()->objectName().toStdString(), "iterations_item_label");
    EXPECT_EQ(row->itemAt(2)->widget(), n);
}

// A widget built without the make_ functions gets the same three strings through name_control,
// here with no layout or label involved.
TEST_F(ControlsTest, NameControlNamesAWidgetMadeElsewhere) {
    QWidget canvas;
    name_control(&canvas, "Plexas canvas", "canvas", "plexa:canvas");
    expect_names(&canvas, "canvas", "plexa:canvas", "Plexas canvas");
}

}  // namespace
