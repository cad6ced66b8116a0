// Mate and Many Pullbacks: the log lines, and the pullbacks Many Pullbacks
// adds to the last run of the same angles.
#include "commands/mating_commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "commands/mating_text.h"
#include "tests/commands/mating_fixture.h"

namespace {

// The value after `key` in the log as "%.17g + i %.17g" (or "- i").
bool read_exact(const std::string &log, const std::string &key, double *x, double *y) {
    // The sign between the parts is read as a character of its own and applied to y afterwards,
    // because the log prints the imaginary part as a magnitude. A missing key or fewer than three
    // fields gives false, and the first occurrence of the key is the one read.
    size_t at = log.find(key);
    if (at == std::string::npos) return false;
    char sign = 0;
    if (std::sscanf(log.c_str() + at + key.size(), "%lf %c i %lf", x, &sign, y) != 3) return false;
    if (sign == '-') *y = -*y;
    return sign == '-' || sign == '+';
}

}  // namespace

using MatingCommands = MatingCanvasTest;

TEST_F(MatingCommands, MateLogsStatusMapSixDecimalsFullPrecisionRelations) {
    MatingResult r = mate_command({1, 7, 1, 3});
    ASSERT_EQ(r.status, MatingStatus::converged);
    const std::string &log = goingson_memory();
    EXPECT_EQ(log.rfind("\n\nMating 1/7 with 1/3: converged after ", 0), 0u) << log;
    for (const char *line :
         {"\na = ", "\nb = ", "\nc = ", "\nd = -1.000000 + i 0.000000",
          "\nv1 = R(0) = ", "\nv2 = R(inf) = ", "\nRelations: R^3(0) = 0, R^2(inf) = inf",
          "\nIdentified: none", "\nResidual of the relations "})
        EXPECT_NE(log.find(line), std::string::npos) << line << " in " << log;
    // The six-decimal line is the full-precision value rounded.
    double x = 0, y = 0;
    // 5e-7 is half a unit in the sixth decimal, the most that rounding can move a value.
    ASSERT_TRUE(read_exact(log, "\nv1 = R(0) = ", &x, &y));
    const complex v1 = sphere_plane_value(r.v1);
    EXPECT_NEAR(x, v1.x, 5e-7);
    EXPECT_NEAR(y, v1.y, 5e-7);
    // The minus sign in the key skips the earlier "v1 = R(0)" line and is swallowed by the match,
    // so x comes back without its sign and is negated below. This works only while the real part
    // of v1 is negative.
    ASSERT_TRUE(read_exact(log, "\nv1 = -", &x, &y));
    EXPECT_EQ(-x, v1.x) << "17 digits give the double back";
    EXPECT_EQ(y, v1.y);
    ASSERT_TRUE(read_exact(log, ", v2 = ", &x, &y));
    EXPECT_EQ(x, sphere_plane_value(r.v2).x);
    EXPECT_EQ(y, sphere_plane_value(r.v2).y);
}

TEST_F(MatingCommands, RefusalsSayWhyAndShowNoMap) {
    struct Case {
        MatingAngles angles;
        const char *status_line;
        const char *reason;
    } cases[] = {
        {{1, 7, 6, 7},
         "\n\nMating 1/7 with 6/7: not matable\n",
         "Not matable: c1 and c2 lie in the 1/3 and 2/3 limbs."},
        {{1, 3, 1, 3}, "\n\nMating 1/3 with 1/3: not matable\n", "1/2 and 1/2 limbs"},
        {{1, 0, 1, 3}, "\n\nMating 1/0 with 1/3: failed\nAngle 1: ", ""},
        {{8, 7, 13, 6}, "\n\nMating 1/7 with 1/6: converged", ""},
    };
    // The log is emptied for each row, so the status line must stand at its very start. An empty
    // reason matches anything. The last row shows angles taken modulo 1 before they are reported:
    // 8/7 becomes 1/7 and 13/6 becomes 1/6.
    for (const Case &c : cases) {
        goingson_reset();
        MatingResult r = mate_command(c.angles);
        const std::string &log = goingson_memory();
        SCOPED_TRACE(log);
        EXPECT_EQ(log.rfind(c.status_line, 0), 0u);
        EXPECT_NE(log.find(c.reason), std::string::npos);
        // Both sides must agree: coefficients are logged exactly when the result has a map.
        EXPECT_EQ(log.find("\na = ") == std::string::npos, !mating_has_map(r));
    }
}

TEST_F(MatingCommands, ManyPullbacksContinuesTheSameAnglesOnly) {
    // With no earlier run to continue, four pullbacks are made from the start. The result counts
    // as stopped, yet its map is still logged.
    MatingResult first = many_pullbacks({1, 7, 1, 3}, nullptr, 4);
    EXPECT_EQ(first.status, MatingStatus::stopped);
    EXPECT_EQ(first.pullbacks, 4);
    EXPECT_NE(goingson_memory().find("stopped after 4 pullbacks"), std::string::npos);
    EXPECT_NE(goingson_memory().find("\nv1 = R(0) = "), std::string::npos);
    MatingResult more = many_pullbacks({8, 7, 1, 3}, &first, 4);  // 8/7 is 1/7
    EXPECT_EQ(more.pullbacks, 8);
    // The second angle differs from the earlier run's, so the count starts again at 4 instead of
    // reaching 12.
    MatingResult other = many_pullbacks({1, 7, 1, 15}, &more, 4);
    EXPECT_EQ(other.pullbacks, 4);
    // Run on and on, it stops where Mate stops.
    MatingResult mated = mate_command({1, 7, 1, 3});
    // The limit of 100 is not used up: a run that has already converged gains no pullbacks.
    MatingResult beyond = many_pullbacks({1, 7, 1, 3}, &mated, 100);
    EXPECT_EQ(beyond.status, MatingStatus::converged);
    EXPECT_EQ(beyond.pullbacks, mated.pullbacks);
}

TEST_F(MatingCommands, AClickStopsTheRunAndTheHostIsReleased) {
    // The run polls once per pullback, so a click from the seventh poll on ends it with exactly 7
    // pullbacks.
    ClickAfterHost host(7);
    drawing_host = &host;
    std::string last_status;
    int lines = 0;
    MatingResult r = mate_command({1, 7, 1, 3}, {}, [&](const std::string &line) {
        last_status = line;
        ++lines;
    });
    EXPECT_EQ(r.status, MatingStatus::stopped);
    EXPECT_TRUE(r.stopped_by_caller);
    EXPECT_EQ(r.pullbacks, 7);
    EXPECT_FALSE(host.busy_);
    EXPECT_FALSE(host.grabbed_);
    EXPECT_EQ(last_status, "Mating: stopped");
    EXPECT_GE(lines, 2) << "the first pullback's progress, then the end";
}
