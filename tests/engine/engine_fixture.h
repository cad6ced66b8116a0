// Shared set-up for the engine tests: every test starts and ends with the
// engine's globals at their start values and an empty log.
#ifndef PLEXAS_TESTS_ENGINE_FIXTURE_H
#define PLEXAS_TESTS_ENGINE_FIXTURE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/goingson.h"
#include "engine/ray.h"

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { engine_reset_globals(); }
    void TearDown() override { engine_reset_globals(); }

    static const std::string &log() { return goingson_memory(); }

    // Number of times text occurs in the log.
    static int log_count(const std::string &text) {
        int n = 0;
        for (size_t at = log().find(text); at != std::string::npos;
             at = log().find(text, at + text.size()))
            ++n;
        return n;
    }
};

// A leg through the given points, foot first; the caller owns it.
inline ray *leg_through(std::initializer_list<complex> points) {
    ray *leg = alloc_ray(static_cast<int>(points.size()));
    node *n = leg->ray;
    for (complex z : points) {
        n->node = z;
        n = n->next;
    }
    return leg;
}

// The positions of a leg, foot first, walking next.
inline std::vector<complex> positions(const ray *leg) {
    std::vector<complex> out;
    for (const node *n = leg->ray; n != nullptr; n = n->next) out.push_back(n->node);
    return out;
}

#endif
