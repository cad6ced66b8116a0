/*
 * Checks the engine's text log: appended and formatted texts go to the current sink, which by
 * default collects them in memory. Formatted text also passes through the shared buffer strng, so
 * the tests cover its size limit, its reuse as an argument and its restoration after muting.
 */
#include "engine/goingson.h"

#include <cstring>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

using GoingsOn = EngineTest;

TEST_F(GoingsOn, MemorySinkKeepsTextsInOrderAndIgnoresNull) {
    goingson_append("\nfirst");
    goingson_append(nullptr);
    goingson_printf("\n%ld/%ld", 1L, 7L);
    EXPECT_EQ(log(), "\nfirst\n1/7");
    EXPECT_STREQ(strng, "\n1/7");
}

TEST_F(GoingsOn, PrintfIsBoundedByTheSharedBuffer) {
    std::string long_text(1000, 'x');
    goingson_printf("\n%s", long_text.c_str());
    // The newline and the x's are cut together to leave room for the terminating null, and the
    // sink gets the same cut text as strng.
    EXPECT_EQ(log().size(), static_cast<size_t>(kStrngSize - 1));
    EXPECT_EQ(strlen(strng), static_cast<size_t>(kStrngSize - 1));
}

TEST_F(GoingsOn, PrintfMayFormatTheSharedBufferItself) {
    goingson_printf("abc");
    // The argument is the buffer that receives the result, so the text must be formatted elsewhere
    // before strng is overwritten.
    goingson_printf("[%s]", strng);
    EXPECT_EQ(log(), "abc[abc]");
}

TEST_F(GoingsOn, SinksReceiveEveryTextWithTheirContext) {
    std::vector<std::string> seen;
    goingson_set_sink(
        [](const char *text, void *context) {
            static_cast<std::vector<std::string> *>(context)->push_back(text);
        },
        &seen);
    goingson_append("\none");
    goingson_printf("\ntwo %d", 2);
    // A null sink selects the memory sink again. The log then holds only the later text, because
    // the two before it went to the vector alone.
    goingson_set_sink(nullptr, nullptr);
    goingson_append("\nback");
    EXPECT_EQ(seen, (std::vector<std::string>{"\none", "\ntwo 2"}));
    EXPECT_EQ(log(), "\nback");
    goingson_reset();
    EXPECT_EQ(log(), "");
    EXPECT_STREQ(strng, "");
}

TEST_F(GoingsOn, LineStartFollowsTheLastCharacterAppended) {
    goingson_reset();
    EXPECT_TRUE(goingson_at_line_start());
    goingson_append("\nC = 0.5");
    EXPECT_FALSE(goingson_at_line_start());
    // An empty text has no last character, so it must leave the earlier answer standing.
    goingson_append("");
    EXPECT_FALSE(goingson_at_line_start());
    goingson_printf("%s\n", "1/12");
    EXPECT_TRUE(goingson_at_line_start());
    goingson_append("\n\nplexa");
    goingson_reset();
    EXPECT_TRUE(goingson_at_line_start());
}

TEST(GoingsOnMuteTest, DropsTextAndRestoresTheSinkAndStrng) {
    goingson_reset();
    goingson_printf("\nbefore %d", 1);
    {
        // The scope matters: the mute ends when this object is destroyed. Until then formatting
        // still writes strng, and only the sink is cut off.
        GoingsOnMute mute;
        goingson_printf("\nhidden %d", 2);
        EXPECT_STREQ(strng, "\nhidden 2");
    }
    EXPECT_STREQ(strng, "\nbefore 1");
    goingson_append("\nafter");
    EXPECT_EQ(goingson_memory(), "\nbefore 1\nafter");
    goingson_reset();
}
