// Sessions: the parameter document read back recomputes the same state, and
// a document that is not one is refused with nothing changed.
#include "commands/session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "commands/commands_state.h"
#include "commands/cubic_angles.h"
#include "commands/lifts.h"
#include "commands/long_angle.h"
#include "commands/picture_parameters.h"
#include "commands/unicritical_angle.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/ray.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_state.h"
#include "graphics/canvas_state.h"

namespace {

// The state that sessions save and restore is global, so both sets of globals are reset before and
// after each test.
class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        explorer_reset_globals();
        commands_reset_globals();
    }
    void TearDown() override {
        explorer_reset_globals();
        commands_reset_globals();
    }
    // The rabbit: 1/7 lifted `lifts` times.
    static void rabbit(long lifts) {
        gp = create_gstruct();  // the explorer's view goes into the document too
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on with a half-built state.
        ASSERT_EQ(take_repeating_expansion(1, 7, 2), AngleOutcome::kTaken);
        ASSERT_TRUE(build_unicritical_plexa());
        many_lifts(lifts);
    }
};

TEST_F(SessionTest, ADocumentRecomputesTheSameState) {
    rabbit(12);
    wepsilon = 0.002;
    scale = 250;
    const std::string text = picture_parameters_text(PictureCanvas::kMain);
    // C is copied before the globals are reset. After that the document text is the only source of
    // the old state, so the checks below cannot pass on leftovers.
    const complex c = C;
    explorer_reset_globals();
    commands_reset_globals();
    Session s;
    std::string error;
    // Parsing only fills the Session; apply_session is what rebuilds the plexa, repeats the lifts
    // and sets the globals.
    ASSERT_TRUE(parse_session(text, s, error)) << error;
    EXPECT_EQ(s.lifts, 12);
    const SessionOutcome r = apply_session(s);
    EXPECT_TRUE(r.built);
    EXPECT_TRUE(r.agrees) << r.message;
    // The comparison is exact because the same lifts are computed again from the same angles.
    EXPECT_EQ(C.x, c.x);
    EXPECT_EQ(C.y, c.y);
    EXPECT_EQ(lifts_made, 12);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(den, 7);
    EXPECT_EQ(scale, 250);
    EXPECT_EQ(wepsilon, 0.002);
}

TEST_F(SessionTest, ACubicAndAStoredCoefficientThatDisagrees) {
    const Fraction angles[4] = {{1, 6}, {1, 2}, {1, 6}, {1, 2}};
    ASSERT_TRUE(set_cubic_angles(angles));
    many_lifts(3);
    nlohmann::json j = picture_parameters(PictureCanvas::kMain);
    const complex a = A;
    // The stored value is moved by exactly 1, so the reported difference must be 1. The recomputed
    // coefficient wins: A ends as the lifts give it, not as the document says.
    j["coefficients"]["A"][0] = a.x + 1.0;  // not what these lifts give
    explorer_reset_globals();
    Session s;
    std::string error;
    ASSERT_TRUE(parse_session(j.dump(), s, error)) << error;
    const SessionOutcome r = apply_session(s);
    EXPECT_FALSE(r.agrees);
    EXPECT_NEAR(r.difference, 1.0, 1e-9);
    EXPECT_EQ(A.x, a.x);
    EXPECT_NE(r.message.find("differ"), std::string::npos);
}

TEST_F(SessionTest, SaveSessionWritesTheDocument) {
    rabbit(2);
    const std::string path = ::testing::TempDir() + "/session_test.plexas";
    ASSERT_TRUE(save_session(path).ok);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    Session s;
    std::string error;
    ASSERT_TRUE(parse_session(text.str(), s, error)) << error;
    EXPECT_EQ(s.lifts, 2);
    EXPECT_EQ(s.angle.den, 7);
    std::remove(path.c_str());
    EXPECT_FALSE(save_session("/nonexistent-dir/s.plexas").ok);
}

// Angles beyond 64 bits are not kept by sessions yet: saving one is refused
// rather than writing the last angles that fit, and a picture's parameters
// that say so are not opened as a session.
TEST_F(SessionTest, AnglesBeyondSixtyFourBitsAreNeverSavedWrong) {
    // The denominator needs 70 bits, so the angle is held through sp.big, which the next line
    // checks before the refusal is tested.
    ASSERT_TRUE(take_long_fraction("1", "1180591620717411303423", 2).ok);  // 1/(2^70 - 1)
    ASSERT_NE(sp.big, nullptr);
    const std::string path = ::testing::TempDir() + "/session_big.plexas";
    const FileOutcome saved = save_session(path);
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.reason.find("beyond 64 bits"), std::string::npos) << saved.reason;
    // The parameter text is still produced for such an angle, unlike the session file. It is the
    // parser that must turn it away.
    const std::string doc = picture_parameters_text(PictureCanvas::kMain);
    Session s;
    std::string error;
    EXPECT_FALSE(parse_session(doc, s, error));
    EXPECT_NE(error.find("beyond 64 bits"), std::string::npos) << error;
}

TEST_F(SessionTest, HostileDocumentsAreRefusedAndChangeNothing) {
    rabbit(3);
    const std::string good = picture_parameters(PictureCanvas::kMain).dump();
    // `what` labels a failure in the trace, and `says` is a piece of the message the parser must
    // give, so a document refused for the wrong reason fails too.
    struct Case {
        const char *what;
        std::string text;
        const char *says;
    };
    // Each call starts from a fresh parse of the good document, so a case has one wrong value and
    // its refusal can only come from that value.
    auto edited = [&](const char *pointer, const nlohmann::json &value) {
        nlohmann::json j = nlohmann::json::parse(good);
        j[nlohmann::json::json_pointer(pointer)] = value;
        return j.dump();
    };
    // This erases top-level keys only, which is why the nested explorer center is removed by hand
    // below.
    auto without = [&](const char *key) {
        nlohmann::json j = nlohmann::json::parse(good);
        j.erase(key);
        return j.dump();
    };
    // A number beyond any double, which no writer makes.
    std::string beyond_double = edited("/coefficients/C/0", 0.125);
    beyond_double.replace(beyond_double.find("0.125"), 5, "1e999");
    nlohmann::json centreless = nlohmann::json::parse(good);
    centreless["explorer"].erase("center");
    const std::string no_center = centreless.dump();
    // The lifts rows separate type from range: 1e15 is written as a floating-point number and
    // fails as not whole, while 2000000000 is an integer and fails only on its size. A new check
    // in the parser needs a row here with its message.
    const Case cases[] = {
        {"empty", "", "not complete JSON"},
        {"truncated", good.substr(0, good.size() / 2), "not complete JSON"},
        {"not an object", "[1, 2, 3]", "not a JSON object"},
        {"NaN", std::string("{\"lifts\": NaN}"), "not complete JSON"},
        {"another program", edited("/program", "Other"), "not a Plexas session"},
        {"another format", edited("/format", 2), "format 2"},
        {"format as text", edited("/format", "1"), "format"},
        {"no plexa", without("plexa"), "plexa is missing"},
        {"lifts as text", edited("/lifts", "12"), "lifts must be a whole number"},
        {"huge lifts", edited("/lifts", 1e15), "lifts must be a whole number"},
        {"too many lifts", edited("/lifts", 2000000000L), "lifts must lie from 0"},
        {"negative lifts", edited("/lifts", -1), "lifts must lie from 0"},
        {"a number beyond a double", beyond_double, "not complete JSON"},
        {"C not a pair", edited("/coefficients/C", nlohmann::json::array({1})), "coefficients.C"},
        {"degree too high", edited("/plexa/degree", 1001), "plexa.degree"},
        {"zero denominator", edited("/plexa/angle", nlohmann::json::array({1, 0})),
         "plexa.angle denominator"},
        {"huge julia depth", edited("/settings/julia_depth", 1e300), "settings.julia_depth"},
        {"scale out of range", edited("/settings/scale", 0), "settings.scale"},
        {"weed as text", edited("/settings/weed", "0.1"), "settings.weed"},
        {"bad space", edited("/explorer/space", "other"), "explorer.space"},
        {"negative radius", edited("/explorer/radius", -1.0), "explorer.radius"},
        {"radius without centre", no_center, "explorer.center is missing"},
        {"iterations too many", edited("/explorer/iterations", 2000000), "explorer.iterations"},
        {"julia points as text", edited("/julia", {{"points", "x"}, {"complete", true}}),
         "julia.points"},
    };
    const complex c = C;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Session s;
        // -7 is a marker that no accepted document could leave, since negative lifts are refused.
        // If it survives, the parser did not write into the session before finding the fault.
        s.lifts = -7;
        std::string error;
        EXPECT_FALSE(parse_session(k.text, s, error));
        EXPECT_NE(error.find(k.says), std::string::npos) << error;
        EXPECT_EQ(s.lifts, -7) << "the session is left as it was";
    }
    // The rabbit's own state is intact as well: refusing a document touches no globals.
    EXPECT_EQ(C.x, c.x);
    EXPECT_EQ(lifts_made, 3);
}

}  // namespace
