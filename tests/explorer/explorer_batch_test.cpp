/*
 * Runs whole explorer_batch() jobs and checks what each leaves behind: the picture, the PostScript
 * file, the message and the globals. The fixture takes away the record and the canvas first, so a
 * job has to set up its own. Bad settings and an unwritable path must return false with a message
 * that tells why.
 */
#include "explorer/explorer_batch.h"
#include "engine/limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/polynomial.h"
#include "explorer/pen.h"
#include "explorer/view_maps.h"
#include "tests/explorer/explorer_fixture.h"

namespace {

class ExplorerBatch : public ExplorerTest {
  protected:
    void SetUp() override {
        ExplorerTest::SetUp();
        // A smaller canvas keeps the whole scans quick.
        free_gstruct(gp);
        // The record was just freed, so the pointer is cleared; a non-null gp after a job is then
        // one the job made.
        gp = nullptr;
        width = 121;
        // The last column, kept at width - 1.
        right = 120;
        M_pw = nullptr;
        path = scratch_path("plexa1.ps");
        // A file left by an earlier run would defeat the checks that a refused job writes nothing.
        std::remove(path.c_str());
    }
    std::string path;
};

TEST_F(ExplorerBatch, ParameterSpaceDefaultView) {
    ExplorerBatchJob job;
    job.ps_path = path;
    Surface picture(121, 121);
    std::string message;
    ASSERT_TRUE(explorer_batch(job, &picture, &message)) << message;
    ASSERT_NE(gp, nullptr);
    EXPECT_EQ(gp->pict.done, 1);
    EXPECT_EQ(M_pw, nullptr);  // restored
    EXPECT_NE(message.find("parameter space"), std::string::npos) << message;
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_EQ(picture.pixel(xv2p(gp, 0), yv2p(gp, 0)), 127);
    EXPECT_EQ(picture.pixel(xv2p(gp, 0.6), yv2p(gp, 0)), 0);
    std::string text = read_file(path);
    // rfind() with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("%!\n%BoundingBox: 0 121 0 121 scale\n", 0), 0u);
    EXPECT_NE(text.find(" ln\n "), std::string::npos);
    // The ending is 10 characters: a space, a newline and the 8 of showpage.
    EXPECT_EQ(text.substr(text.size() - 10), " \nshowpage");
}

TEST_F(ExplorerBatch, DynamicalSpaceWithViewAndC) {
    C = {5, 5};  // not used: the job gives c
    ExplorerBatchJob job;
    job.mode = kDynamicalSpace;
    job.iterations = 200;
    job.has_view = true;
    job.center = {0, 0};
    job.radius = 1.5;
    job.has_c = true;
    job.c = {-1, 0};  // the basilica: 0 is in the filled Julia set, 1.4 is not
    job.ps_path = path;
    Surface picture(121, 121);
    std::string message;
    ASSERT_TRUE(explorer_batch(job, &picture, &message)) << message;
    EXPECT_EQ(gp->pict.mode, kDynamicalSpace);
    EXPECT_EQ(gp->pict.radius, 1.5);
    EXPECT_EQ(gp->pict.iterations, 200);
    EXPECT_EQ(C.x, 5.0);
    EXPECT_EQ(picture.pixel(xv2p(gp, 0), yv2p(gp, 0)), 127);
    // With c = -1 the point 1.4 + 0.9i goes to 0.15 + 2.52i, then to about -7.33 + 0.76i, and
    // escapes.
    EXPECT_EQ(picture.pixel(xv2p(gp, 1.4), yv2p(gp, 0.9)), 0);
}

TEST_F(ExplorerBatch, BadJobsComputeNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each job breaks one rule and is otherwise acceptable; bad[4], for instance, has a valid
    // radius so that only its NaN centre can be refused.
    ExplorerBatchJob bad[6];
    bad[0].mode = 4;
    bad[1].iterations = 9;
    bad[2].iterations = kMaxIterations + 1;
    bad[3].has_view = true, bad[3].radius = 0;
    bad[4].has_view = true, bad[4].radius = 1, bad[4].center = {nan, 0};
    bad[5].has_c = true, bad[5].c = {0, std::numeric_limits<double>::infinity()};
    for (ExplorerBatchJob &job : bad) {
        job.ps_path = path;
        std::string message;
        EXPECT_FALSE(explorer_batch(job, nullptr, &message));
        EXPECT_NE(message.find("nothing computed"), std::string::npos) << message;
        EXPECT_EQ(read_file(path), "");
    }
}

TEST_F(ExplorerBatch, UnwritableFile) {
    ExplorerBatchJob job;
    job.ps_path = scratch_path("missing-folder/plexa1.ps");
    std::string message;
    EXPECT_FALSE(explorer_batch(job, nullptr, &message));
    EXPECT_NE(message.find("cannot create"), std::string::npos) << message;
    // The failing path, too, must leave the global line routine as line_to, or later drawing would
    // go elsewhere.
    EXPECT_EQ(line_to_routine, line_to);
}

}  // namespace
