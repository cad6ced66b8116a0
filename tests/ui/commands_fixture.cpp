/*
 * Drives the program's controls by name and reads back what they and the Goings on log show. The
 * field helpers look for a WholeNumberField first and fall back to the plain Qt widget, so a test
 * need not know which kind a field is. A missing control is reported as a test failure, not passed
 * over. LogMark stores the log's length when it is made, so it has to be created before the
 * command whose output is wanted.
 */
#include "tests/ui/commands_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "graphics/surface.h"
#include "qtkit/whole_number_field.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "ui/plexa_items.h"

LogMark::LogMark() : start_(goingson_text().size()) {}

std::string LogMark::added() const {
    std::string all = goingson_text();
    // If the log has become shorter than it was at the mark, substr would throw, so the answer is
    // an empty string.
    return start_ <= all.size() ? all.substr(start_) : std::string();
}

void type_into(const char *field, const QString &text) {
    if (auto *whole = find_control<WholeNumberField>(field)) {
        whole->selectAll();
        QTest::keyClick(whole, Qt::Key_Delete);
        QTest::keyClicks(whole, text);
        // Reading the text back catches characters the field refused. A failed ASSERT leaves only
        // this helper; the calling test runs on.
        ASSERT_EQ(whole->text(), text) << field;
        return;
    }
    auto *edit = find_control<QLineEdit>(field);
    ASSERT_NE(edit, nullptr) << field;
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
    ASSERT_EQ(edit->text(), text) << field;
}

void set_number(const char *field, int value) {
    if (auto *whole = find_control<WholeNumberField>(field)) {
        whole->setValue(value);
        return;
    }
    auto *box = find_control<QSpinBox>(field);
    ASSERT_NE(box, nullptr) << field;
    box->setValue(value);
}

QString text_of(const char *name) {
    // A qobject_cast of a null pointer is null, so a name that finds no widget falls through to
    // the failure below.
    QWidget *w = find_widget(QString::fromUtf8(name));
    if (auto *edit = qobject_cast<QLineEdit *>(w)) return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w)) return label->text();
    if (auto *whole = qobject_cast<WholeNumberField *>(w)) return whole->text();
    ADD_FAILURE() << "no text control " << name;
    return QString();
}

int number_of(const char *name) {
    if (auto *whole = find_control<WholeNumberField>(name)) {
        long n = 0;
        // ADD_FAILURE is used because GoogleTest's ASSERT macros cannot stand in a function that
        // returns a value.
        if (!whole->long_value(&n))
            ADD_FAILURE() << name << " holds " << whole->text().toStdString();
        return static_cast<int>(n);
    }
    auto *box = find_control<QSpinBox>(name);
    if (box == nullptr) {
        ADD_FAILURE() << "no numeric field " << name;
        return 0;
    }
    return box->value();
}

void click_canvas_after(int ms) {
    QTimer::singleShot(ms, [] { QTest::mouseClick(canvas, Qt::LeftButton); });
}

bool last_C(const std::string &log, complex *c) {
    std::size_t at = log.rfind("C = ");
    if (at == std::string::npos) return false;
    double x = 0.0, y = 0.0;
    char sign = 0;
    // For "C = 1 - i 2" this reads x = 1, sign '-' and y = 2, which gives (1, -2). Only the last
    // "C = " is tried, and on failure *c is left as it was.
    if (std::sscanf(log.c_str() + at, "C = %lf %c i %lf", &x, &sign, &y) != 3) return false;
    if (sign != '+' && sign != '-') return false;
    *c = {x, sign == '-' ? -y : y};
    return true;
}

long ink_pixels(const Surface *surface) {
    long n = 0;
    long size = static_cast<long>(surface->width()) * surface->height();
    for (long i = 0; i < size; ++i) n += surface->bits()[i] != 0;
    return n;
}

int occurrences(const std::string &text, const std::string &part) {
    int n = 0;
    // The search moves on by one character, so overlapping matches count: "aa" occurs twice in
    // "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}
