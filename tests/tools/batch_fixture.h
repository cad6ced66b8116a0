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

// The same for arguments made at run time.
inline BatchOptions parse(const std::vector<std::string> &args) {
    std::vector<const char *> argv;
    for (const std::string &a : args) argv.push_back(a.c_str());
    std::vector<const char *> all = {"plexa-batch"};
    all.insert(all.end(), argv.begin(), argv.end());
    BatchOptions o;
    std::string error;
    EXPECT_TRUE(parse_batch_options(static_cast<int>(all.size()), all.data(), o, error)) << error;
    return o;
}

#endif
