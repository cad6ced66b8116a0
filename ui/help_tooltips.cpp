/*
 * Gives widgets tooltips taken from the help files. apply_help_tooltips() walks the widget tree
 * with one Summaries object, which loads a help file at the first key that names it and keeps
 * help_summary() of its entries; apply_one() then sets the text. The cache lasts for one call, so
 * a later call reads the files again.
 */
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
            // The title runs to the first blank line, so text without one gives an empty summary.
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
    // The space in ". " keeps "1.5" whole; stop + 1 takes the full stop but not the space.
    return stop == std::string::npos ? paragraph : paragraph.substr(0, stop + 1);
}

namespace {

// The summaries of the entries of each help file, each file found and read
// once for all the controls.
class Summaries {
  public:
    // The summary behind `key` ("plexa:julia"); empty if the file or the
    // entry cannot be read.
    const std::string &of(const std::string &key) {
        static const std::string none;
        const std::size_t colon = key.find(':');
        if (colon == std::string::npos) return none;
        const std::string file = key.substr(0, colon) + ".info";
        auto loaded = files_.find(file);
        if (loaded == files_.end()) {
            std::map<std::string, std::string> summaries;
            const std::string path = find_help_file(file, help_folders());
            if (!path.empty())
                for (const auto &entry : help_entries(path))
                    summaries.emplace(entry.first, help_summary(entry.second));
            // A file not found is stored as an empty map, so it is searched for only once.
            // References handed out stay valid, as std::map does not move its elements on
            // insertion.
            loaded = files_.emplace(file, std::move(summaries)).first;
        }
        const auto found = loaded->second.find(key.substr(colon + 1));
        return found == loaded->second.end() ? none : found->second;
    }

  private:
    std::map<std::string, std::map<std::string, std::string>> files_;
};

void apply_one(QWidget *w, Summaries &summaries) {
    const QVariant key = w->property("helpKey");
    if (!key.isValid() || !w->toolTip().isEmpty()) return;
    const std::string &summary = summaries.of(key.toString().toStdString());
    if (summary.empty()) return;
    QString tip = QString::fromStdString(summary);
    // The shortcut is read now, so it must be set before this runs to appear in the tip.
    if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->shortcut().isEmpty())
        tip += QStringLiteral(" (") + button->shortcut().toString(QKeySequence::NativeText) +
               QStringLiteral(")");
    w->setToolTip(tip);
}

}  // namespace

void apply_help_tooltips(QWidget *root) {
    if (root == nullptr) return;
    Summaries summaries;
    apply_one(root, summaries);
    // findChildren() searches all depths but leaves out root itself.
    for (QWidget *w : root->findChildren<QWidget *>()) apply_one(w, summaries);
}
