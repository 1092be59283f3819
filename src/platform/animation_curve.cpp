/*
 * Evaluates a smooth curve through [time, value] keys and converts such curves from scene JSON and
 * to and from reflected values. Both ways in require strictly rising times, because evaluation
 * divides by the gap between neighbouring keys.
 */
#include "platform/animation_curve.hpp"

#include "platform/scene_json.hpp"

#include <nlohmann/json.hpp>

namespace velkaro {
namespace {

bool rising(const std::vector<Vec2>& keys) {
    for (size_t i = 1; i < keys.size(); ++i)
        if (!(keys[i].x > keys[i - 1].x)) return false;
    return !keys.empty();
}

// Slope at key i: towards its neighbours (one-sided at the ends).
float slope(const std::vector<Vec2>& keys, size_t i) {
    const size_t before = i == 0 ? 0 : i - 1;
    const size_t after = i + 1 < keys.size() ? i + 1 : i;
    const float run = keys[after].x - keys[before].x;
    // For keys (0,0), (1,2) and (3,3) the middle slope is (3 - 0) / (3 - 0) = 1. A lone key has no
    // run and gets 0.
    return run > 0.f ? (keys[after].y - keys[before].y) / run : 0.f;
}

}  // namespace

float AnimationCurve::evaluate(float time) const {
    if (keys.empty()) return 0.f;
    // Times outside the keys hold the end values, and NaN takes the first. A single key is fully
    // answered by these two tests, so the search below has at least two.
    if (!(time > keys.front().x)) return keys.front().y;
    if (!(time < keys.back().x)) return keys.back().y;
    size_t i = 1;
    while (keys[i].x < time) ++i;
    const Vec2 a = keys[i - 1], b = keys[i];
    const float span = b.x - a.x;
    const float s = (time - a.x) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite blend; slopes are multiplied by the span because s runs from 0 to 1. Keys
    // (0,0) and (2,4) at time 1 give 0 + 0.5 + 2 - 0.5 = 2.
    return (2 * s3 - 3 * s2 + 1) * a.y + (s3 - 2 * s2 + s) * span * slope(keys, i - 1) + (-2 * s3 + 3 * s2) * b.y +
           (s3 - s2) * span * slope(keys, i);
}

void FieldCodec<AnimationCurve>::read(const SceneValue& scene, AnimationCurve& out, LoadContext& ctx) {
    const nlohmann::json& j = json_of(scene);
    if (!j.is_array()) ctx.fail("expected a list of [time, value] keys");
    std::vector<Vec2> keys;
    for (const auto& key : j) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
            ctx.fail("expected a curve key [time, value]");
        keys.emplace_back(key[0].get<float>(), key[1].get<float>());
    }
    if (!rising(keys)) ctx.fail("curve keys must be given with rising times");
    out.keys = std::move(keys);
}

Value FieldCodec<AnimationCurve>::to_value(const AnimationCurve& curve) {
    ValueList list;
    list.reserve(curve.keys.size());
    // Each key travels as (time, value, 0); from_value drops the third number.
    for (const Vec2& key : curve.keys) list.emplace_back(Vec3(key, 0.f));
    return list;
}

bool FieldCodec<AnimationCurve>::from_value(const Value& v, AnimationCurve& out) {
    if (!v.is<ValueList>()) return false;
    // Gathered aside, so a refused value leaves the curve in out unchanged.
    std::vector<Vec2> keys;
    for (const Value& key : v.as_list()) {
        if (!key.is<Vec3>()) return false;
        keys.emplace_back(key.as_vec3());
    }
    if (!rising(keys)) return false;
    out.keys = std::move(keys);
    return true;
}

}  // namespace velkaro
