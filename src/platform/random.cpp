/*
 * Draws integers and floats from one shared engine, so each draw that advances it shifts the later
 * ones.
 */
#include "platform/random.hpp"

namespace velkaro {

int Random::range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(engine_);
}

float Random::range(float low, float high) {
    if (high <= low) return low;
    // Dividing by the engine's full span lets u reach exactly 1.
    const float u = float(engine_() - engine_.min()) / float(engine_.max() - engine_.min());
    return low + (high - low) * u;
}

}  // namespace velkaro
