// Every control: window, order, kind, label, help key, start value, bounds
// and whether it can be used at start.
#include "tests/ui/plexa_windows_fixture.h"

#include "qtkit/whole_number_field.h"
#include "ui/plexa_items.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <string>
#include <vector>

namespace {

// Each kind stands for one widget class, apart from Button and Toggle, which are both QPushButton
// and differ in being checkable. Numeric is a QSpinBox, Whole a WholeNumberField, Text a QLineEdit
// and Message a QLabel. Wide is a QDoubleSpinBox without decimals, for a range up to 1e10 that an
// int cannot hold.
enum class Kind { Button, Toggle, Numeric, Whole, Wide, Text, Slider, Check, Message };

// One row of expectations for one control. Both the check of single controls and the check of
// panel order read the same rows, so a new control needs one row, placed where the user sees it.
struct ControlCase {
    // The address of the global panel pointer, not its value: the table is built once, while the
    // pointer is read anew at each use and so gives the panel of the running test.
    QWidget **panel;
    // The object name by which the widget is found; a slider's value label adds "_value" to it.
    const char *name;
    Kind kind;
    // For a Message this is the text of the label itself; for the entry fields it is the text of
    // the separate label beside them.
    const char *label;  // exact, trailing blanks included
    // Compared with the widget's dynamic property "helpKey".
    const char *help;
    // Messages have null here too. The entry fields must give a text, because it is compared as a
    // string: the spelling counts, so "0.001000" and "0.001" would differ. A check box uses "0" or
    // "1".
    const char *start;  // text, or the number as text; null for buttons
    // The bounds are read for the Numeric, Whole, Wide and Slider kinds; other rows hold 0, 0 as
    // filler. The type is double so that one pair of members can hold int bounds as well as 1e10.
    double min;
    double max;
    // The state right after start-up. The one false is xplexa_lift_item, which waits for an extra
    // angle to be set.
    bool enabled;
};

// The order of rows within a panel is part of the expectation, as panel_order is compared with it.
// Rows of different panels do not affect each other.
const std::vector<ControlCase> &controls() {
    // A local static is built at the first call and lives until the program ends, so returning a
    // reference to it is valid.
    static const std::vector<ControlCase> table = {
        {&panel, "new2_item", Kind::Toggle, "New 2...", "plexa:new2", nullptr, 0, 0, true},
        {&panel, "new3_item", Kind::Toggle, "New 3...", "plexa:new3", nullptr, 0, 0, true},
        {&panel, "mate_item", Kind::Toggle, "Mating...", "plexa:mate", nullptr, 0, 0, true},
        {&panel, "param_item", Kind::Toggle, "Set Parameters...", "plexa:parameters", nullptr, 0, 0,
         true},
        {&panel, "xplexa_item", Kind::Toggle, "Extra Plexa...", "plexa:xplexa", nullptr, 0, 0,
         true},
        {&panel, "HilightNextRay", Kind::Button, "Mark Orbit", "plexa:mark", nullptr, 0, 0, true},
        {&panel, "julia_proc", Kind::Button, "Julia Set", "plexa:julia", nullptr, 0, 0, true},
        {&panel, "clear_proc", Kind::Button, "Clear", "plexa:lift", nullptr, 0, 0, true},
        {&panel, "lift_proc", Kind::Button, "LIFT", "plexa:lift", nullptr, 0, 0, true},
        {&panel, "liftN_proc", Kind::Button, "Many Lifts ", "plexa:manylift", nullptr, 0, 0, true},
        {&panel, "converge_proc", Kind::Button, "Converge", "plexa:converge", nullptr, 0, 0, true},
        {&panel, "xplexa_lift_item", Kind::Button, "Lift extra Plexa", "plexa:xlift", nullptr, 0, 0,
         false},
        {&panel, "goingson_item", Kind::Toggle, "Goings On...", "plexa:goingson", nullptr, 0, 0,
         true},
        {&panel, "ps_item", Kind::Toggle, "PostScript Spool", "plexa:ps", nullptr, 0, 0, true},
        {&panel, "help_item", Kind::Toggle, "Help", "plexa:help", nullptr, 0, 0, true},
        {&panel, "k_item", Kind::Toggle, "1/4 Theorem", "plexa:k_button", nullptr, 0, 0, true},
        {&panel, "quit_proc", Kind::Button, "Quit", "plexa:quit", nullptr, 0, 0, true},
        {&panel, "save_picture_proc", Kind::Button, "Save Picture...", "plexa:save_picture",
         nullptr, 0, 0, true},
        {&panel, "save_session_proc", Kind::Button, "Save Session...", "plexa:save_session",
         nullptr, 0, 0, true},
        {&panel, "open_session_proc", Kind::Button, "Open Session...", "plexa:open_session",
         nullptr, 0, 0, true},
        {&panel, "redraw_proc", Kind::Button, "Redraw", "plexa:redraw", nullptr, 0, 0, true},
        {&panel, "home_proc", Kind::Button, "Home", "plexa:home", nullptr, 0, 0, true},

        {&xplexa_panel, "xplexa_set_angles", Kind::Button, "Set Angles", "plexa:xplexa_set_angles",
         nullptr, 0, 0, true},
        {&xplexa_panel, "xplexa_num", Kind::Whole, "Numerator:    ", "plexa:xplexa_numerator", "1",
         0, 6666666, true},
        {&xplexa_panel, "xplexa_den", Kind::Whole, "Denominator: ", "plexa:xplexa_denominator", "6",
         0, 6666666, true},
        {&xplexa_panel, "Z_reset_proc", Kind::Button, "Reset Z", "plexa:xplexa_Z_reset", nullptr, 0,
         0, true},
        {&xplexa_panel, "Z_iterate_proc", Kind::Button, "Iterate Z", "plexa:xplexa_Z_iterate",
         nullptr, 0, 0, true},

        {&param_panel, "param_scale", Kind::Slider, "Scale:", "plexa:scale", "200", 1, 2000, true},
        {&param_panel, "param_XCen", Kind::Slider, "X Center:", "plexa:param_xcen", "350", 0, 1000,
         true},
        {&param_panel, "param_YCen", Kind::Slider, "Y Center:", "plexa:param_ycen", "400", 0, 1000,
         true},
        {&param_panel, "param_Nlifts", Kind::Numeric, "N lifts:", "plexa:param_nlifts", "10", 1,
         100, true},
        {&param_panel, "param_depth", Kind::Wide, "Julia Depth:", "plexa:param_depth", "2000", 1,
         1e10, true},
        {&param_panel, "param_wepsilon", Kind::Text, "Weed Distance:", "plexa:param_weps",
         "0.001000", 0, 0, true},
        {&param_panel, "param_fepsilon", Kind::Text, "Fill Distance:", "plexa:param_feps",
         "0.000000", 0, 0, true},
        {&param_panel, "param_furad", Kind::Text, "Fill Upper Radius:", "plexa:param_fur",
         "20.000000", 0, 0, true},
        {&param_panel, "param_ticks", Kind::Check, "Show points on rays:", "plexa:param_ticks", "0",
         0, 0, true},
        {&param_panel, "param_tolerance", Kind::Text, "Tolerance:", "plexa:param_tolerance",
         "1e-10", 0, 0, true},
        {&param_panel, "param_maxlifts", Kind::Numeric, "Max Lifts:", "plexa:param_maxlifts",
         "100000", 1, 1000000, true},
        {&param_panel, "param_digits", Kind::Text, "Digits:", "plexa:param_digits", "17", 0, 0,
         true},

        {&new2_panel, "new2_set_rb", Kind::Button, "Set Repeating Expansion", "plexa:new2_set_rb",
         nullptr, 0, 0, true},
        {&new2_panel, "new2_set_angles", Kind::Button, "Set Angles", "plexa:new2_set_angles",
         nullptr, 0, 0, true},
        {&new2_panel, "new2_num", Kind::Whole, "Numerator:    ", "plexa:new2_numerator", "1", 0,
         6666666, true},
        {&new2_panel, "new2_den", Kind::Whole, "Denominator: ", "plexa:new2_denominator", "6", 0,
         6666666, true},
        {&new2_panel, "new2_deg", Kind::Numeric, "Degree: ", "plexa:new2_degree", "2", 2, 1000,
         true},
        {&new2_panel, "new2_leading", Kind::Text, "Leading d-ary Expansion:", "plexa:new2_leading",
         "0", 0, 0, true},
        {&new2_panel, "new2_repeating", Kind::Text,
         "Repeating d-ary Expansion:", "plexa:new2_repeating", "01", 0, 0, true},
        {&new2_panel, "new2_potential", Kind::Text, "Potential:", "plexa:new2_potential",
         "Not Yet Implemented = 0.0", 0, 0, true},
        {&new2_panel, "new2_sector", Kind::Text, "Sector Sequence:", "plexa:new2_sector",
         "No Initial Sequence", 0, 0, true},
        {&new2_panel, "new2_register1", Kind::Text, "Working Register", "plexa:new2_register",
         "Cut and Paste anything into here", 0, 0, true},
        {&new2_panel, "new2_register2", Kind::Text, "Working Register", "plexa:new2_register",
         "Cut and Paste anything into here", 0, 0, true},

        {&new3_panel, "new3_set_item", Kind::Button, "Set Angles", "plexa:new3_set_angles", nullptr,
         0, 0, true},
        {&new3_panel, "new3_num1", Kind::Whole, "Numerator 1:    ", "plexa:new3_numerator1", "1", 1,
         6666666, true},
        {&new3_panel, "new3_den1", Kind::Whole, "Denominator 1: ", "plexa:new3_denominator1", "6",
         1, 6666666, true},
        {&new3_panel, "new3_other_angle1", Kind::Message, "Other critical angle = 1/2",
         "plexa:new3_other_angle1", nullptr, 0, 0, true},
        {&new3_panel, "new3_toggle_angle1", Kind::Button, "Set 1/3 or 2/3",
         "plexa:new3_toggle_angle", nullptr, 0, 0, true},
        {&new3_panel, "new3_num2", Kind::Whole, "Numerator 2:    ", "plexa:new3_numerator2", "1", 1,
         6666666, true},
        {&new3_panel, "new3_den2", Kind::Whole, "Denominator 2: ", "plexa:new3_denominator2", "6",
         1, 6666666, true},
        {&new3_panel, "new3_other_angle2", Kind::Message, "Other critical angle = 1/2",
         "plexa:new3_other_angle2", nullptr, 0, 0, true},
        {&new3_panel, "new3_toggle_angle2", Kind::Button, "Set 1/3 or 2/3",
         "plexa:new3_toggle_angle", nullptr, 0, 0, true},
        {&new3_panel, "new3_potential", Kind::Text, "Potential:", "plexa:new3_potential",
         "Not Yet Implemented (If Ever) = 0.0", 0, 0, true},
        {&mate_panel, "mate_num1", Kind::Numeric, "Numerator 1:", "plexa:mate_numerator1", "1", 0,
         6666666, true},
        {&mate_panel, "mate_den1", Kind::Numeric, "Denominator 1:", "plexa:mate_denominator1", "7",
         0, 6666666, true},
        {&mate_panel, "mate_num2", Kind::Numeric, "Numerator 2:", "plexa:mate_numerator2", "1", 0,
         6666666, true},
        {&mate_panel, "mate_den2", Kind::Numeric, "Denominator 2:", "plexa:mate_denominator2", "3",
         0, 6666666, true},
        {&mate_panel, "mating_mate_proc", Kind::Button, "Mate", "plexa:mate_mate", nullptr, 0, 0,
         true},
        {&mate_panel, "mating_pullbacks_proc", Kind::Button, "Many Pullbacks",
         "plexa:mate_pullbacks", nullptr, 0, 0, true},
        {&mate_panel, "mating_julia_proc", Kind::Button, "Julia Set", "plexa:mate_julia", nullptr,
         0, 0, true},
        {&mate_panel, "mating_basins_proc", Kind::Button, "Basins", "plexa:mate_basins", nullptr, 0,
         0, true},
        {&mate_panel, "mate_from_infinity", Kind::Check,
         "View from \xe2\x88\x9e:", "plexa:mate_from_infinity", "0", 0, 0, true},
        {&mate_panel, "mate_status", Kind::Message, "Enter two angles and press Mate.",
         "plexa:mate_status", nullptr, 0, 0, true},
    };
    return table;
}

// The label shown for a field: its buddy.
QLabel *label_of(QWidget *field) {
    // The label is a neighbour of the field and not its child, so the search covers the whole
    // top-level window. Buddies are what tie a label to its field; the name or position of the
    // label plays no part.
    for (QLabel *l : field->window()->findChildren<QLabel *>())
        if (l->buddy() == field) return l;
    // A field without a label gives null, which the caller turns into a failure.
    return nullptr;
}

// The controls of a panel in the order the user sees them: a form panel by
// rows, the flow panel by its layout.
std::vector<QString> panel_order(QWidget *p) {
    std::vector<QString> names;
    // Walks the items of the layout by index, so names come out in the order in which the layout
    // holds them. The panel must have a layout, since the pointer is used at once.
    QLayout *layout = p->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *w = layout->itemAt(i)->widget();
        // Spacers and nested layouts have no widget of their own and hold no place in the order.
        if (!w) continue;
        // A named widget counts as a control unless its name ends in "_label". The other widgets
        // fall through to the slider search below: a plain label finds nothing there, while the
        // container of a slider row yields the slider's name.
        if (!w->objectName().isEmpty() && !w->objectName().endsWith(QLatin1String("_label"))) {
            names.push_back(w->objectName());
            continue;
        }
        // A slider's row holds the slider and its value.
        if (auto *s = w->findChild<QSlider *>()) names.push_back(s->objectName());
    }
    // The value label in a slider's row is left out, because the search there asks for the slider
    // alone.
    return names;
}

}  // namespace

using ControlsTest = PlexaWindowsTest;

// Walks the table once, checking first what all controls share (panel, help key, enabled state)
// and then what belongs to the kind.
TEST_F(ControlsTest, EveryControlHasItsKindLabelHelpKeyStartAndBounds) {
    for (const ControlCase &c : controls()) {
        // Adds the control's name to each failure message in this round; without it, a failed line
        // would not tell which row it belongs to.
        SCOPED_TRACE(c.name);
        QWidget *w = find_widget(QString::fromUtf8(c.name));
        // Ends the whole test at the first missing control, because the lines below use the
        // pointer.
        ASSERT_NE(w, nullptr);
        // Holds at any depth, so a slider inside its row container passes as well.
        EXPECT_TRUE((*c.panel)->isAncestorOf(w));
        EXPECT_EQ(w->property("helpKey").toString().toStdString(), c.help);
        EXPECT_EQ(w->isEnabled(), c.enabled);
        switch (c.kind) {
            case Kind::Button:
            case Kind::Toggle: {
                // qobject_cast gives null for a widget of another class, so the assertion after it
                // is the check of the kind.
                auto *b = qobject_cast<QPushButton *>(w);
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->text().toStdString(), c.label);
                // Being checkable is what separates a toggle from a plain button. No toggle may be
                // down at start, which the next line checks for both kinds.
                EXPECT_EQ(b->isCheckable(), c.kind == Kind::Toggle);
                EXPECT_FALSE(b->isChecked());
                break;
            }
            case Kind::Message: {
                auto *m = qobject_cast<QLabel *>(w);
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(m->text().toStdString(), c.label);
                break;
            }
            // The remaining kinds are entry fields. They carry no text of their own, so the label
            // is looked up through its buddy.
            default: {
                QLabel *l = label_of(w);
                ASSERT_NE(l, nullptr);
                EXPECT_EQ(l->text().toStdString(), c.label);
                // The chain branches on the real class of the widget and then compares it with the
                // kind in the table. A field whose class and row disagree therefore fails at the
                // ASSERT of its branch, before values of the wrong sort are compared.
                if (auto *s = qobject_cast<QSpinBox *>(w)) {
                    ASSERT_EQ(c.kind, Kind::Numeric);
                    // The number is turned into text because the table keeps start values as text.
                    // The comparison with the double bounds is exact, as a double holds every int.
                    EXPECT_EQ(QString::number(s->value()).toStdString(), c.start);
                    EXPECT_EQ(s->minimum(), c.min);
                    EXPECT_EQ(s->maximum(), c.max);
                } else if (auto *wn = qobject_cast<WholeNumberField *>(w)) {
                    ASSERT_EQ(c.kind, Kind::Whole);
                    // The text is compared, not a number, since this field can hold more digits
                    // than an integer type does.
                    EXPECT_EQ(wn->text().toStdString(), c.start);
                    EXPECT_EQ(wn->minimum(), c.min);
                    EXPECT_EQ(wn->maximum(), c.max);
                } else if (auto *ds = qobject_cast<QDoubleSpinBox *>(w)) {
                    ASSERT_EQ(c.kind, Kind::Wide);
                    EXPECT_EQ(ds->text().toStdString(), c.start);
                    // No decimals, so the field shows whole numbers although it stores a double;
                    // the start value reads "2000".
                    EXPECT_EQ(ds->decimals(), 0);
                    EXPECT_EQ(ds->minimum(), c.min);
                    EXPECT_EQ(ds->maximum(), c.max);
                } else if (auto *sl = qobject_cast<QSlider *>(w)) {
                    ASSERT_EQ(c.kind, Kind::Slider);
                    EXPECT_EQ(QString::number(sl->value()).toStdString(), c.start);
                    EXPECT_EQ(sl->minimum(), c.min);
                    EXPECT_EQ(sl->maximum(), c.max);
                    // The label beside a slider is found by name, for instance "param_scale_value"
                    // for param_scale. The temporary string lives until the end of the full
                    // expression, so its c_str() is valid during the call.
                    auto *shown = find_control<QLabel>((std::string(c.name) + "_value").c_str());
                    ASSERT_NE(shown, nullptr);
                    EXPECT_EQ(shown->text().toStdString(), c.start);
                } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
                    ASSERT_EQ(c.kind, Kind::Text);
                    EXPECT_EQ(e->text().toStdString(), c.start);
                } else if (auto *cb = qobject_cast<QCheckBox *>(w)) {
                    ASSERT_EQ(c.kind, Kind::Check);
                    // The state is put into the table's form, "1" or "0". One side has to be a
                    // std::string, as two char pointers would be compared by address.
                    EXPECT_EQ(cb->isChecked() ? "1" : "0", std::string(c.start));
                } else {
                    // A widget class that no branch knows. This failure is not fatal, so the rows
                    // after it are still checked.
                    ADD_FAILURE() << "unexpected widget kind";
                }
            }
        }
    }
}

// Comparing whole lists finds a missing control, one too many and a wrong order alike. A control
// added to a panel without a row in the table fails here.
TEST_F(ControlsTest, PanelsHoldTheirControlsInOrderAndNothingElse) {
    for (QWidget **p :
         {&panel, &xplexa_panel, &param_panel, &new2_panel, &new3_panel, &mate_panel}) {
        SCOPED_TRACE((*p)->objectName().toStdString());
        std::vector<QString> expected;
        // Rows are picked by the address of the panel pointer, the same address that the outer
        // list holds.
        for (const ControlCase &c : controls())
            if (c.panel == p) expected.push_back(QString::fromUtf8(c.name));
        EXPECT_EQ(panel_order(*p), expected);
    }
}

TEST_F(ControlsTest, FieldsKeepTheirValuesWithinBounds) {
    struct Bound {
        // Again a pointer to the global pointer, read when the loop reaches the row.
        QSpinBox **field;
        int low;
        int high;
    };
    const Bound bounds[] = {
        {&new2_deg, 2, 1000},
        {&param_Nlifts, 1, 100},
    };
    for (const Bound &b : bounds) {
        QSpinBox *s = *b.field;
        SCOPED_TRACE(s->objectName().toStdString());
        // QSpinBox clamps in setValue, so a degree of 1 becomes 2 and one of 1001 becomes 1000.
        s->setValue(b.low - 1);
        EXPECT_EQ(s->value(), b.low);
        s->setValue(b.high + 1);
        EXPECT_EQ(s->value(), b.high);
    }
    // The whole-number fields step within the same bounds and keep a
    // typed number beyond them.
    for (WholeNumberField *f :
         {new2_num, new2_den, xplexa_num, xplexa_den, new3_num1, new3_den1, new3_num2, new3_den2}) {
        SCOPED_TRACE(f->objectName().toStdString());
        // Read from the field because the minimum differs: 0 for the fields of New 2 and Extra
        // Plexa, 1 for those of New 3.
        const std::string low = std::to_string(f->minimum());
        f->setValue(f->minimum());
        // A step down from the minimum must leave the number where it is, and so must the step up
        // from the maximum 6666666 below.
        f->stepBy(-1);
        EXPECT_EQ(f->text().toStdString(), low);
        f->setValue(6666666);
        f->stepBy(1);
        EXPECT_EQ(f->text().toStdString(), "6666666");
    }
    // Twice the maximum is cut to 1e10, and 2.6 is shown as "3" because the field rounds to its
    // zero decimals.
    param_depth->setValue(2e10);
    EXPECT_EQ(param_depth->value(), 1e10);
    param_depth->setValue(2.6);
    EXPECT_EQ(param_depth->text().toStdString(), "3");
}

TEST_F(ControlsTest, SlidersShowTheirValueBesideThem) {
    // The label is checked straight after the change, with no events processed in between, so it
    // has to follow the slider within setValue itself. 1234 lies inside the range of 1 to 2000, so
    // no clamping interferes.
    param_scale->setValue(1234);
    EXPECT_EQ(find_control<QLabel>("param_scale_value")->text().toStdString(), "1234");
}
