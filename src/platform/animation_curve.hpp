// A curve authored in a scene: keys of (time, value), smooth between them.
// Interface motions use one to shape their progress into a blend weight, so
// a key above 1 near the end gives a springy overshoot.
#pragma once
#include <vector>

#include "platform/field_codec.hpp"
#include "platform/math.hpp"

namespace velkaro {

struct AnimationCurve {
    // Times rising; a curve made without keys is the straight line 0 to 1.
    std::vector<Vec2> keys{{0.f, 0.f}, {1.f, 1.f}};

    // The first key's value before it, the last one's after it; in between a
    // cubic through the keys whose slopes follow the neighbouring keys.
    float evaluate(float time) const;
};

// Written as a list of [time, value] pairs with rising times.
template <>
struct FieldCodec<AnimationCurve> : PlainCopy<AnimationCurve> {
    static void read(const SceneValue& j, AnimationCurve& out, LoadContext& ctx);
    static Value to_value(const AnimationCurve& curve);
    static bool from_value(const Value& v, AnimationCurve& out);
};

}  // namespace velkaro
