// How values are written for the console and read as operation arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine_test_support.hpp"
#include "platform/value.hpp"

namespace velkaro::test {
namespace {

// Objects are shown by their path from the root, so the test needs an engine with a parent and a
// child: the panel reads "Canvas/Panel".
TEST(FormatValue, EachKind) {
    TempDir dir;
    Engine engine(dir.path());
    GameObject* canvas = engine.create_object("Canvas");
    GameObject* panel = engine.create_object("Panel", canvas);
    struct Case {
        Value value;
        const char* shown;
    };
    // Strings are quoted, with inner quotes and backslashes escaped. Vectors and colors join their
    // parts with a bare comma while a list uses a comma and a space, so the vector in [1, "a",
    // 0,1,0] still stands apart. A third needs all eight digits, because 0.3333333 reads back as a
    // neighbouring float.
    const Case cases[] = {
        {Value(), "none"},
        {true, "true"},
        {false, "false"},
        {42, "42"},
        {-7, "-7"},
        {0.1f, "0.1"},
        {1.f, "1"},
        {2.5f, "2.5"},
        {-0.25f, "-0.25"},
        {1.f / 3, "0.33333334"},
        {0.3, "0.3"},  // a double is kept as a float
        {"taxi", "\"taxi\""},
        {"", "\"\""},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {Vec3(1, 0.5f, -2), "1,0.5,-2"},
        {Vec3(0.1f, 0.2f, 0.3f), "0.1,0.2,0.3"},
        {Color(1, 0, 0, 0.5f), "1,0,0,0.5"},
        {panel, "Canvas/Panel"},
        {static_cast<GameObject*>(nullptr), "none"},
        {ValueList{1, "a", Vec3(0, 1, 0)}, R"([1, "a", 0,1,0])"},
        {ValueList{}, "[]"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_value(c.value), c.shown);
}

// The shortest decimal that reads back to the same float.
TEST(FormatValue, NumbersAreShortestAndExact) {
    // Chosen by hand for the edges: zero, both signs, very small and very large exponents, and the
    // ends of the float range.
    std::vector<float> samples = {0.f,
                                  1.f,
                                  -1.f,
                                  0.1f,
                                  0.2f,
                                  0.7f,
                                  1e-7f,
                                  3.14159265f,
                                  100.f,
                                  1234.5f,
                                  1e20f,
                                  -2.5e-3f,
                                  16777216.f,
                                  std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::denorm_min()};
    // The fixed start makes every run test the same samples. The arithmetic is unsigned, so it
    // wraps on overflow instead of being undefined.
    std::uint32_t bits = 0x3f800000;
    for (int i = 0; i < 2000; ++i) {
        bits = bits * 1664525u + 1013904223u;
        float f;
        // Copying the bytes turns the pattern into a float without breaking the aliasing rules, as
        // a pointer cast would.
        std::memcpy(&f, &bits, sizeof f);
        // NaN never equals itself, so it would fail the round trip whatever the text.
        if (std::isfinite(f)) samples.push_back(f);
    }
    for (float f : samples) {
        const std::string text = format_number(f);
        SCOPED_TRACE(text);
        // Exact equality is meant here: the text must give back the same float, not a near one.
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), f);
        // No %g form with fewer significant digits reads back exactly.
        for (int digits = 1; digits < 9; ++digits) {
            char buf[64];
            // Tries one to eight digits and stops at the first that reads back. Nine always
            // suffice for a float, so a sample that needs nine gets no length check.
            std::snprintf(buf, sizeof buf, "%.*g", digits, double(f));
            if (std::strtof(buf, nullptr) == f) {
                // At most as long, not equal: for 100 the one-digit form is "1e+02", five
                // characters, and a plain "100" is shorter.
                EXPECT_LE(text.size(), std::string(buf).size()) << buf;
                break;
            }
        }
    }
}

TEST(ValueConversions, ArgumentsConvertAsOperationsNeed) {
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(Value(2.9f).as_int(), 2);
    EXPECT_EQ(Value(true).as_int(), 1);
    EXPECT_EQ(Value("12").as_int(), 12);
    EXPECT_EQ(Value(3).as_float(), 3.f);
    EXPECT_EQ(Value("0.5").as_float(), 0.5f);
    EXPECT_TRUE(Value(1).as_bool());
    EXPECT_FALSE(Value(0.f).as_bool());
    EXPECT_TRUE(Value("true").as_bool());
    EXPECT_EQ(Value("go").as_string(), "go");
    EXPECT_EQ(Value(5).as_string(), "5");
    EXPECT_EQ(Value(0.25f).as_string(), "0.25");
    // A missing argument reads 0, false, "".
    EXPECT_EQ(Value().as_int(), 0);
    EXPECT_EQ(Value().as_float(), 0.f);
    EXPECT_FALSE(Value().as_bool());
    EXPECT_EQ(Value().as_string(), "");
    EXPECT_EQ(Value().as_object(), nullptr);
}

}  // namespace
}  // namespace velkaro::test
