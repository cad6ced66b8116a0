// plexa-batch: Thurston's algorithm from the command line.
#include <cstdio>
#include <string>

#include "tools/batch_options.h"
#include "tools/batch_run.h"
#include "tools/batch_table.h"

int main(int argc, char **argv) {
    BatchOptions options;
    std::string error;
    if (!parse_batch_options(argc, argv, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(kBatchUsage, stdout);
        return 0;
    }
    if (!options.table_file.empty()) {
        std::string err;
        int status = run_table(
            options, table_common_words(argc, argv),
            [](const std::string &line) { std::fputs(line.c_str(), stdout); }, err);
        std::fputs(err.c_str(), stderr);
        return status;
    }
    return run_batch(options);
}
