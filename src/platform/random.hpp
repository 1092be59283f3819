// The seeded random source. Integer ranges are half-open: [low, high).
#pragma once
#include <cstdint>
#include <random>

namespace velkaro {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    // Uniform over [low, high); low when the range is empty.
    int range(int low, int high);
    // Uniform over [low, high] (floats include both ends).
    float range(float low, float high);
    float value() { return range(0.f, 1.f); }

private:
    std::mt19937 engine_;
};

}  // namespace velkaro
