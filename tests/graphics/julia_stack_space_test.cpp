// StackSpace measures the real stack, and descents that never meet the
// derivative bound (w^3 at 0, z^d + C at z = C) stop at its limit instead of
// overflowing, on the main thread and on threads with small stacks.
#include <pthread.h>
#include <sys/resource.h>

#include <functional>

#include "tests/graphics/julia_fixture.h"

namespace {

constexpr int kUnit = 256;  // bytes per unit of StackSpace

// Runs f on a new thread whose stack has the given size, and waits for it.
void run_on_stack(size_t bytes, std::function<void()> f) {
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
    pthread_t thread;
    auto body = [](void *arg) -> void * {
        (*static_cast<std::function<void()> *>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, body, &f), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

TEST(StackSpace, MeasuresTheStackOfTheRunningThread) {
    const size_t size = 4 << 20;
    int at_top = 0;
    run_on_stack(size, [&] { at_top = StackSpace(); });
    EXPECT_LE(at_top, static_cast<int>(size / kUnit));
    EXPECT_GT(at_top, static_cast<int>((size - (64 << 10)) / kUnit));

    int main_thread = StackSpace();
    EXPECT_GT(main_thread, 1000);
    rlimit limit;
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        EXPECT_LT(main_thread, static_cast<long>(limit.rlim_cur / kUnit));
    }
}

struct DeepResult {
    long visited = 0;
    long deepest = 0;
    int min_space = 0;
    short finished = 0;
};

// The w^3 drawing: every preimage of 0 is 0 with bound 1, so only the
// stack limit ends a descent and only a click ends the drawing.
DeepResult draw_w_cubed(long click_at) {
    ScriptedHost host;
    host.script = {{click_at, Input::kMousePress}};
    host.measure_stack = true;
    drawing_host = &host;
    A = {0.0, 0.0};
    B = {0.0, 0.0};
    julia_depth = 1e300;
    DoJulia1();
    drawing_host = nullptr;
    return {julia_points_visited, julia_deepest_level, host.min_stack_space, Jfinished};
}

TEST_F(JuliaTest, WCubedDescendsToTheStackLimitAndGoesOnUntilAClick) {
    DeepResult r = draw_w_cubed(150000);
    EXPECT_EQ(r.visited, 150000);
    EXPECT_EQ(r.finished, 1);
    EXPECT_GT(r.deepest, 2000);   // megabytes of stack were used ...
    EXPECT_GT(r.min_space, 900);  // ... down to the reserve and no further
    EXPECT_LE(r.min_space, 1010);
}

TEST_F(JuliaTest, WCubedOnSmallThreadStacksStopsAtTheirLimit) {
    DeepResult two_mib;
    run_on_stack(2 << 20, [&] { two_mib = draw_w_cubed(60000); });
    EXPECT_EQ(two_mib.visited, 60000);
    EXPECT_GT(two_mib.deepest, 100);
    EXPECT_GT(two_mib.min_space, 900);
    EXPECT_LE(two_mib.min_space, 1010);

    // Less than the reserve: the start point is plotted and nothing deeper,
    // so the drawing ends by itself.
    DeepResult tiny;
    run_on_stack(192 << 10, [&] { tiny = draw_w_cubed(1000); });
    EXPECT_EQ(tiny.visited, 1);
    EXPECT_EQ(tiny.deepest, 0);
    EXPECT_EQ(tiny.finished, 0);
}

TEST_F(JuliaTest, UnicriticalDescentFromCStopsAtTheStackLimit) {
    // z^2 with the huge bound, started at z = C = 0: each child is 0 = C
    // again with bound 1.
    ScriptedHost host;
    host.script = {{100000, Input::kMousePress}};
    host.measure_stack = true;
    drawing_host = &host;
    unicritical(2, {0.0, 0.0});
    julia_depth = 1e300;
    InverseImage({0.0, 0.0}, 1.0);
    EXPECT_EQ(julia_points_visited, 100000);
    EXPECT_GT(julia_deepest_level, 2000);
    EXPECT_GT(host.min_stack_space, 900);
    EXPECT_LE(host.min_stack_space, 1010);
}

}  // namespace
