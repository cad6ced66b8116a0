// plexa-batch --table: one job a line, in the command line's own syntax,
// run side by side in worker processes (tools/worker_pool.h), answered as
// JSON Lines in input order.
#ifndef PLEXAS_TOOLS_BATCH_TABLE_H
#define PLEXAS_TOOLS_BATCH_TABLE_H

#include <functional>
#include <string>
#include <vector>

#include "tools/batch_options.h"

// Splits a table line into words as a shell does for plain words: blanks
// separate them; '...' holds anything but '; "..." holds anything, with \"
// and \\ for " and \ (so "" is an empty word, as an expansion part may be).
// False with `error` set for an unterminated quote.
bool split_table_line(const std::string &line, std::vector<std::string> &words, std::string &error);

// One job: the command line's common words followed by the line's words,
// parsed by the single-run parser and run by run_batch_to with --json.
// Returns one line of JSON (no newline): {"line":N, ...the run's object...,
// "status":S}, or {"line":N,"error":...,"status":S} for a line that does not
// parse or a run that gave no object.  Uses and resets the engine's globals.
std::string table_job(long line_number, const std::vector<std::string> &common,
                      const std::string &line, int &status);

// The words of argv[1..] that every line shares: all but --table, --jobs,
// --shard (with their values) and --json.
std::vector<std::string> table_common_words(int argc, const char *const *argv);

// The jobs of a table text: (line number from 1, text) of each line that is
// neither blank nor a comment (first non-blank character '#'), keeping only
// line numbers K, K + N, ... of shard K/N.
struct TableLine {
    long number;
    std::string text;
};
std::vector<TableLine> table_lines(const std::string &text, long shard_index, long shard_count);

// Runs the table of options.table_file ("-": standard input) with
// options.jobs workers (0: the machine's cores), writing each answer line
// to `write` in input order.  A table that cannot be read: `err` says why,
// nothing is written, status 2.  Else status 0 when every line gave status
// 0, 1 otherwise.
int run_table(const BatchOptions &options, const std::vector<std::string> &common,
              const std::function<void(const std::string &)> &write, std::string &err);

#endif
