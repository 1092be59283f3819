// Curves authored in scenes: held ends, passing through every key, and
// rejected when their keys do not rise.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/animation_curve.hpp"
#include "platform/scene_json.hpp"

namespace velkaro {
namespace {

// Goes through the same read_field call that scene fields use, so a bad curve surfaces as
// SceneError. The text must still be valid JSON, since a syntax error would throw the parser's own
// exception instead.
AnimationCurve read(const char* text) {
    AnimationCurve curve;
    LoadContext ctx;
    read_field(nlohmann::json::parse(text), curve, ctx);
    return curve;
}

TEST(AnimationCurve, AFreshCurveIsTheStraightLine) {
    const AnimationCurve line;
    EXPECT_FLOAT_EQ(line.evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(line.evaluate(-1.f), 0.f);
    EXPECT_FLOAT_EQ(line.evaluate(3.f), 1.f);
}

TEST(AnimationCurve, PassesThroughItsKeysAndOvershootsBetweenThem) {
    // The middle key stands above the last, so the way from 1.1 down to 1 stays above 1 at 0.8.
    // Time 0.35 is halfway to the 0.7 key, where a straight line gives 0.55; the bounds 0.3 and
    // 0.9 leave room for easing.
    const AnimationCurve spring = read("[[0, 0], [0.7, 1.1], [1, 1]]");
    EXPECT_FLOAT_EQ(spring.evaluate(0.7f), 1.1f);
    EXPECT_FLOAT_EQ(spring.evaluate(1.f), 1.f);
    EXPECT_GT(spring.evaluate(0.8f), 1.f);
    EXPECT_GT(spring.evaluate(0.35f), 0.3f);
    EXPECT_LT(spring.evaluate(0.35f), 0.9f);
}

TEST(AnimationCurve, KeysThatDoNotRiseOrAreNotPairsAreRejected) {
    // Equal times are refused as well as falling ones.
    EXPECT_THROW(read("[[0, 0], [0, 1]]"), SceneError);
    EXPECT_THROW(read("[[1, 0], [0.5, 1]]"), SceneError);
    EXPECT_THROW(read("[[0, 0, 1]]"), SceneError);
    EXPECT_THROW(read("[]"), SceneError);
    EXPECT_THROW(read("0.5"), SceneError);
}

TEST(AnimationCurve, TheConsoleFormRoundTrips) {
    const AnimationCurve spring = read("[[0, 0], [0.5, 1.2], [1, 1]]");
    AnimationCurve copy;
    ASSERT_TRUE(FieldCodec<AnimationCurve>::from_value(FieldCodec<AnimationCurve>::to_value(spring), copy));
    EXPECT_EQ(copy.keys, spring.keys);
    // A value of the wrong kind is reported by returning false, not by throwing as read_field
    // does.
    EXPECT_FALSE(FieldCodec<AnimationCurve>::from_value(Value(1.f), copy));
}

}  // namespace
}  // namespace velkaro
