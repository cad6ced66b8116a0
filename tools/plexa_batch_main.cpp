// plexa-batch: Thurston's algorithm from the command line.
#include <cstdio>
#include <string>

#include "tools/batch_options.h"
#include "tools/batch_run.h"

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
    return run_batch(options);
}
