// The windows and plexa-batch run the same commands: a sequence of window
// actions and the plexa-batch arguments that name the same commands give the
// same Goings on text, line for line.
#include <nlohmann/json.hpp>

#include <QSpinBox>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/commands_fixture.h"
#include "tests/ui/plexa_windows_fixture.h"
#include "tools/batch_options.h"
#include "tools/batch_run.h"

namespace {

using FrontEndsAgree = PlexaWindowsTest;

// "Many Lifts" with "N lifts:" at lifts + 1, which lifts `lifts` times.
void many_lifts(int lifts) {
    set_number("param_Nlifts", lifts + 1);
    press("liftN_proc");
}

void new2_angle(int num, int den, int deg) {
    set_number("new2_deg", deg);
    set_number("new2_num", num);
    set_number("new2_den", den);
    press("new2_set_rb");
}

void new2_expansion(const char *leading, const char *repeating, int deg) {
    set_number("new2_deg", deg);
    type_into("new2_leading", QString::fromLatin1(leading));
    type_into("new2_repeating", QString::fromLatin1(repeating));
    press("new2_set_angles");
}

// New 3: both angles typed in, then each point's "Set 1/3 or 2/3" pressed
// the given number of times, and "Set Angles".
void new3_angles(int num1, int den1, int presses1, int num2, int den2, int presses2) {
    press("new3_item");
    set_number("new3_num1", num1);
    set_number("new3_den1", den1);
    set_number("new3_num2", num2);
    set_number("new3_den2", den2);
    for (int i = 0; i < presses1; ++i) press("new3_toggle_angle1");
    for (int i = 0; i < presses2; ++i) press("new3_toggle_angle2");
    press("new3_set_item");
}

void extra_ray(int num, int den, int lifts) {
    set_number("xplexa_num", num);
    set_number("xplexa_den", den);
    press("xplexa_set_angles");
    for (int i = 0; i < lifts; ++i) press("xplexa_lift_item");
}

// The log plexa-batch writes for these arguments (its --json "log").
std::string batch_log(std::vector<const char *> args) {
    args.insert(args.begin(), "plexa-batch");
    args.push_back("--json");
    BatchOptions options;
    std::string error;
    EXPECT_TRUE(parse_batch_options(static_cast<int>(args.size()), args.data(), options, error))
        << error;
    std::string out, err;
    // A portrait whose chords cross is run in full and fails with status 1.
    const int status = run_batch_to(options, out, err);
    EXPECT_TRUE(status == 0 || (status == 1 && err.find("chords") != std::string::npos)) << err;
    return nlohmann::json::parse(out).at("log").get<std::string>();
}

struct Case {
    const char *name;
    std::function<void()> in_windows;
    std::vector<const char *> batch_args;
};

TEST_F(FrontEndsAgree, SameCommandsWriteTheSameLog) {
    const Case cases[] = {
        {"angle", [] { new2_angle(1, 7, 2), many_lifts(3); }, {"1/7", "--lifts", "3"}},
        {"angle reduced modulo 1",
         [] { new2_angle(14, 10, 3), many_lifts(2); },
         {"--degree", "3", "14/10", "--lifts", "2"}},
        {"no lifts", [] { new2_angle(1, 3, 2), many_lifts(0); }, {"1/3"}},
        {"expansion",
         [] { new2_expansion("0", "011", 2), many_lifts(2); },
         {"--expansion", "0", "011", "--lifts", "2"}},
        {"expansion of degree 3 with a leading part",
         [] { new2_expansion("1", "02", 3), many_lifts(1); },
         {"--degree", "3", "--expansion", "1", "02", "--lifts", "1"}},
        {"cubic, the other angle two thirds on",
         [] { new3_angles(1, 6, 1, 1, 4, 1), many_lifts(2); },
         {"--cubic", "1/6", "5/6", "1/4", "7/12", "--lifts", "2"}},
        {"cubic, the other angle back a third on after two presses",
         [] { new3_angles(1, 6, 2, 2, 9, 1), many_lifts(1); },
         {"--cubic", "1/6", "1/2", "2/9", "5/9", "--lifts", "1"}},
        {"extra plexa",
         [] { new2_angle(1, 7, 2), many_lifts(4), extra_ray(2, 14, 3); },
         {"1/7", "--lifts", "4", "--ray", "2/14", "--ray-lifts", "3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LogMark mark;
        c.in_windows();
        const std::string windows = mark.added();
        EXPECT_EQ(windows, batch_log(c.batch_args));
        EXPECT_NE(windows.find("Orbit 0:"), std::string::npos) << windows;
    }
}

}  // namespace
