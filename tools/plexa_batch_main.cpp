// plexa-batch: Thurston's algorithm from the command line.
#include <cstdio>
#include <new>
#include <string>

#include "tools/batch_options.h"
#include "tools/batch_run.h"
#include "tools/batch_streams.h"

int main(int argc, char **argv) {
    guard_standard_streams();
    try {
        BatchOptions options;
        std::string error;
        if (!parse_batch_options(argc, argv, options, error)) {
            // The result can be ignored: a status that is already nonzero comes back unchanged.
            finish_batch_output("", error + "\n", 2);
            return 2;
        }
        if (options.help) return finish_batch_output(kBatchUsage, "", 0);
        return run_batch(options);
    } catch (const std::bad_alloc &) {
        // Writes a literal directly, since building a std::string could itself run out of memory
        // here.
        std::fputs("plexa-batch: OUT OF MEMORY\n", stderr);
        return 1;
    }
}
