// Arabic shaping: letters take the forms their neighbours call for, lam and
// alef join, and the line comes in drawing order; other text is left alone.
#include <gtest/gtest.h>

#include "platform/arabic_shaping.hpp"

namespace velkaro::test {
namespace {

TEST(ArabicShaping, LettersJoinAndTheLineTurnsForDrawing) {
    struct Case {
        const char* logical;
        const char* shown;
    };
    const Case cases[] = {
        // seen (initial), lam-alef (final ligature), meem (alone), drawn right to left
        {"\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},
        // beh alone
        {"\u0628", "\uFE8F"},
        // beh (initial), beh (final): two joined letters
        {"\u0628\u0628", "\uFE90\uFE91"},
        // a number inside Arabic keeps its own left-to-right order
        {"\u0628 100", "100 \uFE8F"},
        {"GO!", "GO!"},
        {"LAP 1/3", "LAP 1/3"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(shape_arabic(c.logical), c.shown) << c.logical;
}

}  // namespace
}  // namespace velkaro::test
