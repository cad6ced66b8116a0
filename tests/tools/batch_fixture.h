// plexa-batch options as the parser reads them, for the tools tests.
#ifndef PLEXAS_TESTS_TOOLS_BATCH_FIXTURE_H
#define PLEXAS_TESTS_TOOLS_BATCH_FIXTURE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tools/batch_options.h"

// The options of `args` (argv without the program name); a parse failure
// fails the test.
inline BatchOptions parse(std::initializer_list<const char *> args) {
    std::vector<const char *> argv = {"plexa-batch"};
    argv.insert(argv.end(), args.begin(), args.end());
    BatchOptions o;
    std::string error;
    EXPECT_TRUE(parse_batch_options(static_cast<int>(argv.size()), argv.data(), o, error)) << error;
    return o;
}

#endif
