// The seeded random source.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine_test_support.hpp"
#include "platform/random.hpp"

namespace velkaro::test {
namespace {

// The upper end is left out, as for an index into a list: {3, 4} can only give 3. A fixed seed
// makes a failure repeatable.
TEST(Random, WholeNumbersStayInTheHalfOpenRange) {
    struct Case {
        int low, high;
    };
    const Case cases[] = {{0, 10}, {-5, 5}, {0, 2}, {3, 4}, {-100, -90}, {0, 1000000}};
    Random r(12345);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
        // Gathers the distinct values, so that its size tells how much of a small range was hit.
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int v = r.range(c.low, c.high);
            ASSERT_GE(v, c.low);
            ASSERT_LT(v, c.high);
            seen.insert(v);
        }
        // Small ranges are covered end to end: the top is high - 1.
        if (c.high - c.low <= 20) {
            EXPECT_EQ(int(seen.size()), c.high - c.low);
            EXPECT_EQ(*seen.rbegin(), c.high - 1);
        }
    }
}

// An empty or reversed range is no error: range(9, 2) gives 9.
TEST(Random, AnEmptyRangeGivesItsLowEnd) {
    Random r(7);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(9, 2), 9);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

// Unlike whole numbers, fractions may equal the upper end, hence the check with "less or equal".
TEST(Random, FractionsStayInRange) {
    struct Case {
        float low, high;
    };
    const Case cases[] = {{0.f, 1.f}, {-3.f, 3.f}, {0.1f, 0.7f}, {100.f, 100.5f}};
    Random r(99);
    for (const Case& c : cases) {
        // Begun at the opposite ends, so that the first draw replaces both.
        float lowest = c.high, highest = c.low;
        for (int i = 0; i < 20000; ++i) {
            const float v = r.range(c.low, c.high);
            ASSERT_GE(v, c.low);
            ASSERT_LE(v, c.high);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // Spread over the whole range, not bunched at one end.
        EXPECT_LT(lowest, c.low + (c.high - c.low) * 0.01f);
        // For -3 to 3 the margin is 0.06, so some draw must lie above 2.94 and, by the check
        // before, some below -2.94.
        EXPECT_GT(highest, c.high - (c.high - c.low) * 0.01f);
    }
    for (int i = 0; i < 1000; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
    }
}

// Mixes whole numbers and fractions, so that equal results also mean both kinds advance the source
// alike.
std::vector<float> draws(Random& r) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(float(r.range(0, 1000)));
        out.push_back(r.range(-1.f, 1.f));
    }
    return out;
}

TEST(Random, ASeedRepeatsItsSequence) {
    Random a(2024), b(2024), c(2025);
    const auto first = draws(a);
    EXPECT_EQ(draws(b), first);
    EXPECT_NE(draws(c), first);
    // By now a has given 100 numbers; seeding again must take it back to the beginning.
    a.seed(2024);
    EXPECT_EQ(draws(a), first);

    // The engine's source is one of these.
    TempDir dir;
    Engine engine(dir.path());
    engine.random().seed(2024);
    EXPECT_EQ(draws(engine.random()), first);
}

}  // namespace
}  // namespace velkaro::test
