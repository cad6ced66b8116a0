// Digit arrays to and from the New 2 window's texts.
#include "ui/digit_text.h"

#include <algorithm>

// Converts between count-first digit arrays and field text by adding or taking away '0' for each
// UTF-16 unit: digit 17 becomes code 65, 'A', and reads back as 17. Counts are clamped on the way
// out, while overlong text is refused on the way in.
QString digits_to_text(const long *part) {
    long count = std::min<long>(std::max<long>(part[0], 0), kMaxExpansionDigits);
    QString text;
    text.reserve(static_cast<int>(count));
    for (long i = 1; i <= count; ++i) {
        long code = '0' + part[i];
        bool own_character = code >= 0 && code <= 0xFFFF && !(code >= 0xD800 && code <= 0xDFFF);
        text.append(own_character ? QChar(static_cast<char16_t>(code))
                                  : QChar(QChar::ReplacementCharacter));
    }
    return text;
}

// An empty text succeeds with count 0; elements past the count keep their old contents.
bool text_to_digits(const QString &text, long *part) {
    if (text.size() > kMaxExpansionDigits) return false;
    part[0] = text.size();
    for (int i = 0; i < text.size(); ++i) part[i + 1] = static_cast<long>(text[i].unicode()) - '0';
    return true;
}

QString sector_text(const char *sec) {
    return QString::fromLatin1(sec);
}
