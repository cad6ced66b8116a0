/*
 * Builds panel controls in a common order: create the widget, name it, set its range and value,
 * then put it in the panel's layout. Buttons and messages go in alone through add_whole, while
 * fields go in with a separate label through add_labelled. Both helpers ask the panel for its
 * layout, so the panel must have one before a builder is called. Start values are set before the
 * caller gets the pointer, so handlers it connects later do not run for them.
 */
#include "qtkit/controls.h"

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

#include "qtkit/whole_number_field.h"

// Only blanks at the end go: "Size: " becomes "Size:", and a label of nothing but blanks becomes
// empty, which ends the loop.
QString accessible_label(const char *label) {
    QString text = QString::fromUtf8(label);
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

void name_control(QWidget *w, const char *label, const char *name, const char *help) {
    w->setObjectName(QString::fromUtf8(name));
    w->setProperty("helpKey", QString::fromUtf8(help));
    w->setAccessibleName(accessible_label(label));
}

namespace {

// Adds a control of its own (button, toggle, message) to the panel's layout.
void add_whole(QWidget *panel, QWidget *w) {
    // The cast gives null for a layout that is not a form, which selects the plain addWidget path.
    if (auto *form = qobject_cast<QFormLayout *>(panel->layout()))
        form->addRow(w);
    else
        panel->layout()->addWidget(w);
}

// Adds a labelled field: label and field side by side on one row.  `field`
// is what the row shows (a slider's row shows the slider and its value);
// `buddy` is what the label names.
void add_labelled(QWidget *panel, const char *label, const char *name, const char *help,
                  QWidget *field, QWidget *buddy) {
    auto *text = new QLabel(QString::fromUtf8(label), panel);
    // Plain text keeps a label holding < or > from being read as rich text.
    text->setTextFormat(Qt::PlainText);
    text->setObjectName(QString::fromUtf8(name) + QStringLiteral("_label"));
    text->setProperty("helpKey", QString::fromUtf8(help));
    // The buddy can differ from the field in the row: a slider's label must point to the slider
    // itself, not to the container around it.
    text->setBuddy(buddy);
    if (auto *form = qobject_cast<QFormLayout *>(panel->layout())) {
        form->addRow(text, field);
    } else {
        // Without form rows, the label has to be added first so that it comes before its field.
        panel->layout()->addWidget(text);
        panel->layout()->addWidget(field);
    }
}

}  // namespace

QPushButton *make_button(QWidget *panel, const char *label, const char *name, const char *help) {
    auto *b = new QPushButton(QString::fromUtf8(label), panel);
    name_control(b, label, name, help);
    // Push buttons in a QDialog are auto-default, so Enter in a field could press one; this leaves
    // Enter to the field.
    b->setAutoDefault(false);
    add_whole(panel, b);
    return b;
}

QPushButton *make_toggle(QWidget *panel, const char *label, const char *name, const char *help) {
    QPushButton *b = make_button(panel, label, name, help);
    b->setCheckable(true);
    return b;
}

QSpinBox *make_numeric(QWidget *panel, const char *label, const char *name, const char *help,
                       int value, int min, int max) {
    auto *s = new QSpinBox(panel);
    name_control(s, label, name, help);
    // The range has to come before the value: a new QSpinBox allows 0 to 99, so setting 500 first
    // would leave 99.
    s->setRange(min, max);
    s->setValue(value);
    add_labelled(panel, label, name, help, s, s);
    return s;
}

WholeNumberField *make_whole_number(QWidget *panel, const char *label, const char *name,
                                    const char *help, long value, long min, long max,
                                    int max_digits) {
    // The bounds and the digit limit go to the constructor, so no range call is needed before
    // setValue.
    auto *s = new WholeNumberField(min, max, max_digits, panel);
    name_control(s, label, name, help);
    s->setValue(value);
    add_labelled(panel, label, name, help, s, s);
    return s;
}

QDoubleSpinBox *make_wide_numeric(QWidget *panel, const char *label, const char *name,
                                  const char *help, double value, double min, double max) {
    auto *s = new QDoubleSpinBox(panel);
    name_control(s, label, name, help);
    // Decimals come first because QDoubleSpinBox rounds its bounds and value to them. A double
    // holds whole numbers exactly up to 2 to the power 53.
    s->setDecimals(0);
    s->setRange(min, max);
    s->setValue(value);
    add_labelled(panel, label, name, help, s, s);
    return s;
}

QLineEdit *make_text(QWidget *panel, const char *label, const char *name, const char *help,
                     const QString &text) {
    auto *e = new QLineEdit(text, panel);
    name_control(e, label, name, help);
    add_labelled(panel, label, name, help, e, e);
    return e;
}

QSlider *make_slider(QWidget *panel, const char *label, const char *name, const char *help,
                     int value, int min, int max, int tick_step) {
    // The slider and its number share this container, so the layout treats them as one field; zero
    // margins keep it in line with the other fields.
    auto *row = new QWidget(panel);
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    auto *s = new QSlider(Qt::Horizontal, row);
    name_control(s, label, name, help);
    s->setRange(min, max);
    s->setValue(value);
    // A step of zero or less leaves the slider without tick marks.
    if (tick_step > 0) {
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(tick_step);
    }
    // The start value is written here because the connection below is made after setValue and so
    // misses that change.
    auto *shown = new QLabel(QString::number(value), row);
    shown->setObjectName(QString::fromUtf8(name) + QStringLiteral("_value"));
    // Room for the maximum is reserved at once: with a maximum of 100, going from 9 to 10 does not
    // change the slider's length.
    shown->setMinimumWidth(shown->fontMetrics().horizontalAdvance(QString::number(max)));
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label is the connection's context object, so the connection ends with it and the lambda
    // cannot use a deleted label.
    QObject::connect(s, &QSlider::valueChanged, shown, [shown](int v) { shown->setNum(v); });
    box->addWidget(s, 1);
    box->addWidget(shown);
    add_labelled(panel, label, name, help, row, s);
    return s;
}

QCheckBox *make_check(QWidget *panel, const char *label, const char *name, const char *help,
                      bool checked) {
    // The box gets no text of its own; the label in the row shows it, and the accessible name
    // carries it.
    auto *c = new QCheckBox(panel);
    name_control(c, label, name, help);
    c->setChecked(checked);
    add_labelled(panel, label, name, help, c, c);
    return c;
}

QLabel *make_message(QWidget *panel, const QString &text, const char *name, const char *help) {
    auto *m = new QLabel(text, panel);
    m->setTextFormat(Qt::PlainText);
    m->setObjectName(QString::fromUtf8(name));
    m->setProperty("helpKey", QString::fromUtf8(help));
    // No fixed accessible name: a label is read by its text, which the New 3
    // commands rewrite.
    add_whole(panel, m);
    return m;
}
