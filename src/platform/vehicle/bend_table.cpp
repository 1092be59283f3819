#include "platform/vehicle/bend_table.hpp"

#include <algorithm>
#include <cmath>

namespace velkaro {
namespace {

// A metre apart: bends are judged over several metres, so they change little in between.
constexpr float wanted_spacing = 0.25f;

}  // namespace

BendTable::BendTable(const LoopPath& path, float min_stretch) {
    const int samples = std::max(2, int(std::ceil(path.length() / wanted_spacing)));
    spacing_ = path.length() / float(samples);
    bends_.resize(samples);
    for (int i = 0; i < samples; ++i) bends_[i] = path.bend_at(float(i) * spacing_, min_stretch);
}

float BendTable::at(float along) const {
    const int n = int(bends_.size());
    const float place = along / spacing_;
    const float below = std::floor(place);
    const float t = place - below;
    int i = int(below) % n;
    if (i < 0) i += n;
    const int next = i + 1 == n ? 0 : i + 1;
    return bends_[i] + (bends_[next] - bends_[i]) * t;
}

}  // namespace velkaro
