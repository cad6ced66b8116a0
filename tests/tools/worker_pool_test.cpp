// Forked workers: every answer in job order whatever the number of workers,
// and a worker that dies loses only the job it was doing.
#include "tools/worker_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

TEST(WorkerPool, AnswersComeInJobOrderAndACrashLosesOnlyItsJob) {
    for (long workers : {1L, 3L, 8L}) {
        std::vector<std::string> got;
        const bool ran = run_in_workers(
            40, workers,
            [](long i) {
                if (i == 7 || i == 23) _exit(9);  // dies with jobs queued behind it
                if (i % 5 == 0) usleep(2000);     // slow ones, so answers come back out of order
                return "job " + std::to_string(i);
            },
            [&got](long i, const std::string &text) {
                EXPECT_EQ(static_cast<long>(got.size()), i);
                got.push_back(text);
            },
            [](long i) { return "lost " + std::to_string(i); });
        ASSERT_TRUE(ran);
        ASSERT_EQ(got.size(), 40u) << workers << " workers";
        for (long i = 0; i < 40; ++i)
            EXPECT_EQ(got[i], (i == 7 || i == 23 ? "lost " : "job ") + std::to_string(i))
                << workers << " workers";
    }
}

}  // namespace
