// plexa-batch: Thurston's algorithm from the command line.
#include <cstdio>
#include <new>
#include <string>

#include "tools/batch_options.h"
#include "tools/batch_run.h"
#include "tools/batch_streams.h"
#include "tools/batch_table.h"

int main(int argc, char **argv) {
    guard_standard_streams();
    try {
        BatchOptions options;
        std::string error;
        if (!parse_batch_options(argc, argv, options, error)) {
            finish_batch_output("", error + "\n", 2);
            return 2;
        }
        if (options.help) return finish_batch_output(kBatchUsage, "", 0);
        if (!options.table_file.empty()) {
            // The lines go out as the jobs finish, in input order; the
            // streams are checked once all are written.
            std::string err;
            const int status = run_table(
                options, table_common_words(argc, argv),
                [](const std::string &line) { std::fputs(line.c_str(), stdout); }, err);
            return finish_batch_output("", err, status);
        }
        return run_batch(options);
    } catch (const std::bad_alloc &) {
        std::fputs("plexa-batch: OUT OF MEMORY\n", stderr);
        return 1;
    }
}
