// How sharply a loop bends (1 / radius) at every metre along it, judged over
// one stretch either side: the loop's bend_at worked out once when a driver
// takes the path, so that planning ahead is a look-up, not a walk.
#pragma once
#include <vector>

#include "platform/vehicle/loop_path.hpp"

namespace velkaro {

class BendTable {
public:
    BendTable(const LoopPath& path, float min_stretch);

    // Between the samples either side, taken in a straight line; any
    // distance wraps round the loop.
    float at(float along) const;

private:
    std::vector<float> bends_;  // sample i lies i * spacing_ along the loop
    float spacing_ = 1;
};

}  // namespace velkaro
