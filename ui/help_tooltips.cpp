#include "ui/help_tooltips.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <map>
#include <sstream>

#include "ui/help_file.h"

std::string help_summary(const std::string &entry_text) {
    std::istringstream lines(entry_text);
    std::string line, paragraph;
    bool past_title = false;
    while (std::getline(lines, line)) {
        const bool blank = line.find_first_not_of(" \t") == std::string::npos;
        if (!past_title) {
            if (blank) past_title = true;
            continue;
        }
        if (blank) {
            if (paragraph.empty()) continue;
            break;
        }
        if (!paragraph.empty()) paragraph += ' ';
        paragraph += line.substr(line.find_first_not_of(" \t"));
    }
    const std::size_t stop = paragraph.find(". ");
    return stop == std::string::npos ? paragraph : paragraph.substr(0, stop + 1);
}

namespace {

// The summary of the entry behind `key` ("plexa:julia"), empty if the file
// or the entry cannot be read.
std::string summary_for_key(const std::string &key) {
    const std::size_t colon = key.find(':');
    if (colon == std::string::npos) return "";
    const std::string path = find_help_file(key.substr(0, colon) + ".info", help_folders());
    std::string text;
    if (path.empty() || !read_help_entry(path, key.substr(colon + 1), &text)) return "";
    return help_summary(text);
}

void apply_one(QWidget *w, std::map<std::string, std::string> &summaries) {
    const QVariant key = w->property("helpKey");
    if (!key.isValid() || !w->toolTip().isEmpty()) return;
    const std::string k = key.toString().toStdString();
    auto found = summaries.find(k);
    if (found == summaries.end()) found = summaries.emplace(k, summary_for_key(k)).first;
    if (found->second.empty()) return;
    QString tip = QString::fromStdString(found->second);
    if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->shortcut().isEmpty())
        tip += QStringLiteral(" (") + button->shortcut().toString(QKeySequence::NativeText) +
               QStringLiteral(")");
    w->setToolTip(tip);
}

}  // namespace

void apply_help_tooltips(QWidget *root) {
    if (root == nullptr) return;
    std::map<std::string, std::string> summaries;
    apply_one(root, summaries);
    for (QWidget *w : root->findChildren<QWidget *>()) apply_one(w, summaries);
}
