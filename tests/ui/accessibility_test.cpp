// What assistive tools and GUI test tools read.
#include "tests/ui/plexa_windows_fixture.h"

#include "explorer/window/k_main.h"
#include "qtkit/whole_number_field.h"
#include "ui/plexa_items.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

// A widget for which Qt has no accessible interface gives an empty name, so the check for a
// non-empty name also catches a missing interface.
QString accessible_name(QWidget *w) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

using AccessibilityTest = PlexaWindowsTest;

TEST_F(AccessibilityTest, EveryControlIsNamedByItsLabelWithoutTrailingBlanks) {
    int named = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QWidget *w : top->findChildren<QWidget *>()) {
            // Only widgets with a helpKey property count as controls here; those whose objectName
            // ends in _label are passed over.
            if (!w->property("helpKey").isValid() || w->objectName().endsWith("_label")) continue;
            if (M_frame && M_frame->isAncestorOf(w))
                continue;  // the explorer names its own controls
            SCOPED_TRACE(w->objectName().toStdString());
            const QString name = accessible_name(w);
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(name.endsWith(QLatin1Char(' ')));
            auto *b = qobject_cast<QAbstractButton *>(w);
            // A button's name must equal its text without the blanks at either end, so padding on
            // its face does not reach a screen reader.
            if (b && !b->text().isEmpty()) {
                EXPECT_EQ(name, b->text().trimmed());
            }
            ++named;
        }
    // The filters above could skip every widget and let the loop pass without a single check, so a
    // minimum count is required.
    EXPECT_GT(named, 50);
    EXPECT_EQ(accessible_name(new2_num).toStdString(), "Numerator:");
    EXPECT_EQ(accessible_name(new3_den1).toStdString(), "Denominator 1:");
    EXPECT_EQ(accessible_name(param_depth).toStdString(), "Julia Depth:");
    EXPECT_EQ(accessible_name(find_control<QWidget>("liftN_proc")).toStdString(), "Many Lifts");
}

TEST_F(AccessibilityTest, WindowsAreNamedByTheirTitles) {
    for (QWidget *f : {frame, goingson_frame, help_frame, xplexa_frame, param_frame, new2_frame,
                       new3_frame, mate_frame})
        EXPECT_EQ(accessible_name(f), f->windowTitle());
}

TEST_F(AccessibilityTest, GoingsOnTextIsReadable) {
    EXPECT_EQ(accessible_name(textsw).toStdString(), "Goings on");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(textsw);
    ASSERT_NE(face, nullptr);
    QAccessibleTextInterface *text = face->textInterface();
    ASSERT_NE(text, nullptr);
    // The accessible name holds only the title, so the contents are read through the text
    // interface. The phrase may stand anywhere in them.
    const QString all = text->text(0, text->characterCount());
    EXPECT_NE(all.indexOf(QStringLiteral("plexa with 3 preperiodic and 2 periodic legs")), -1);
}

TEST_F(AccessibilityTest, MessagesAreReadByTheirCurrentText) {
    // The text is changed after the window was built; a name fixed at construction would still
    // give the old angle.
    new3_other_angle1->setText(QStringLiteral("Other critical angle = 5/6"));
    EXPECT_EQ(accessible_name(new3_other_angle1).toStdString(), "Other critical angle = 5/6");
}
