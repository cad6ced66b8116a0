/*
 * Turns a table of command lines into JSON Lines answers. run_table reads the text, table_lines
 * picks this shard's jobs, and worker processes run table_job on each. An answer travels back as a
 * string with its status in front; the parent strips that status, folds it into the exit status
 * and passes the rest to `write`. Failures of a single line become JSON answers too, so one bad
 * line does not end the table.
 */
#include "tools/batch_table.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "tools/batch_run.h"
#include "tools/worker_pool.h"

namespace {

std::string error_line(long number, const std::string &error, int status) {
    nlohmann::json j = {{"error", error}, {"status", status}};
    // The substr drops the dumped object's opening brace, so "line" comes first:
    // {"line":7,"error":...}. With the replace handler, invalid UTF-8 in a message is substituted
    // where dump would otherwise throw.
    return "{\"line\":" + std::to_string(number) + "," +
           j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(1);
}

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// Reads all of a file, or standard input for "-".
bool read_table(const std::string &name, std::string &text, std::string &why) {
    FILE *f = name == "-" ? stdin : std::fopen(name.c_str(), "rb");
    if (f == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    // Saved before fclose, which may change errno.
    const int error = errno;
    if (f != stdin) std::fclose(f);
    if (failed) why = std::strerror(error);
    return !failed;
}

}  // namespace

bool split_table_line(const std::string &line, std::vector<std::string> &words,
                      std::string &error) {
    words.clear();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= n) break;
        std::string word;
        // A word ends only at a blank outside quotes, so quoted and plain pieces join: a'b c'd
        // gives the one word ab cd.
        while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            const char q = line[i];
            if (q != '\'' && q != '"') {
                word += line[i++];
                continue;
            }
            size_t close = ++i;
            for (; close < n && line[close] != q; ++close) {
                // Steps over the backslash so that only the escaped character is added, and an
                // escaped quote does not end the loop.
                if (q == '"' && line[close] == '\\' && close + 1 < n &&
                    (line[close + 1] == '"' || line[close + 1] == '\\'))
                    ++close;
                word += line[close];
            }
            if (close >= n) {
                error = std::string("a quote ") + q + " is not closed";
                return false;
            }
            i = close + 1;
        }
        words.push_back(word);
    }
    return true;
}

std::string table_job(long number, const std::vector<std::string> &common, const std::string &line,
                      int &status) {
    std::vector<std::string> words;
    std::string error;
    status = 2;
    if (!split_table_line(line, words, error))
        return error_line(number, "plexa-batch: " + error, 2);
    std::vector<std::string> all = common;
    all.insert(all.end(), words.begin(), words.end());
    // These pointers point into the strings of `all`, which must stay unchanged until parsing is
    // done.
    std::vector<const char *> argv = {"plexa-batch"};
    for (const std::string &w : all) argv.push_back(w.c_str());
    BatchOptions o;
    if (!parse_batch_options(static_cast<int>(argv.size()), argv.data(), o, error))
        return error_line(number, error, 2);
    // The shared parser accepts these options, so they are refused here; a nested --table would
    // start workers inside a worker.
    if (o.help || !o.table_file.empty() || o.jobs != 0 || o.shard_count != 1)
        return error_line(number,
                          "plexa-batch: a table line is one job: no --help, --table, "
                          "--jobs or --shard",
                          2);
    o.json = true;
    std::string out, err;
    status = run_batch_to(o, out, err);
    // Parsing without exceptions gives a discarded value for text that is not JSON; is_object is
    // then false and the run's stderr text becomes the answer.
    nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
    if (!j.is_object()) return error_line(number, trimmed(err), status);
    if (status != 0 && !j.contains("error")) j["error"] = trimmed(err);
    j["status"] = status;
    return "{\"line\":" + std::to_string(number) + "," +
           j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(1);
}

std::vector<std::string> table_common_words(int argc, const char *const *argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--table" || a == "--jobs" || a == "--shard") {
            // Skips the option's value as well, which would otherwise be taken for a shared word.
            ++i;
            continue;
        }
        if (a != "--json") words.push_back(a);
    }
    return words;
}

std::vector<TableLine> table_lines(const std::string &text, long shard_index, long shard_count) {
    std::vector<TableLine> lines;
    long number = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        // Blank and comment lines are counted too, so numbers match the file and adding a comment
        // moves later jobs to other shards.
        ++number;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        if ((number - shard_index) % shard_count != 0) continue;
        lines.push_back({number, line});
    }
    return lines;
}

int run_table(const BatchOptions &o, const std::vector<std::string> &common,
              const std::function<void(const std::string &)> &write, std::string &err) {
    std::string text, why;
    if (!read_table(o.table_file, text, why)) {
        err = "plexa-batch: --table '" + o.table_file + "': cannot be read: " + why + "\n";
        return 2;
    }
    const std::vector<TableLine> lines = table_lines(text, o.shard_index, o.shard_count);
    // The child sends its status as the answer's first character.
    auto job = [&](long k) {
        int status = 0;
        std::string answer = table_job(lines[k].number, common, lines[k].text, status);
        // The job runs in a forked child, whose variables the parent does not see, so the status
        // has to travel inside the string.
        return std::to_string(status) + answer;
    };
    int worst = 0;
    auto deliver = [&](long, const std::string &answer) {
        // Runs in the parent. Both 1 and 2 count as a failed line, and the table's status becomes
        // 1.
        if (answer.empty() || answer[0] != '0') worst = 1;
        write(answer.substr(1) + "\n");
    };
    auto lost = [&](long k) {
        // Carries the same leading status character as a real answer, since deliver strips one
        // from both.
        return "1" + error_line(lines[k].number, "plexa-batch: the job ended abnormally", 1);
    };
    const long jobs = o.jobs > 0 ? o.jobs : machine_cores();
    if (!run_in_workers(static_cast<long>(lines.size()), jobs, job, deliver, lost)) {
        err = "plexa-batch: --table: no worker process could be started\n";
        return 2;
    }
    return worst;
}
