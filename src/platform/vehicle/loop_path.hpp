// A closed loop of points that computer cars drive round, measured along its
// length. Heights are kept but distances and bends are taken on the ground
// plane.
#pragma once
#include <vector>

#include "platform/math.hpp"

namespace velkaro {

class LoopPath {
public:
    // Needs at least two points that are not all in one place.
    static bool usable(const std::vector<Vec3>& points);
    explicit LoopPath(std::vector<Vec3> points);

    int size() const { return static_cast<int>(points_.size()); }
    const Vec3& point(int index) const { return points_[wrap(index)]; }
    float length() const { return length_; }
    // Distance along the loop at which a point lies.
    float distance_at_point(int index) const { return distance_[wrap(index)]; }

    // The nearest place to a position on the segments ending at points
    // first .. first + count - 1 (segment i runs from point i - 1 to point i).
    struct Place {
        int segment = 0;
        float along = 0;   // distance along the loop
        float offset = 0;  // distance from the loop on the ground plane
    };
    Place nearest(const Vec3& position, int first, int count) const;
    // How many segments from the one ending at point first it takes to
    // cover a distance (at least one, at most all of them).
    int segments_covering(int first, float distance) const;

    Vec3 position_at(float along) const;
    Vec3 direction_at(float along) const;  // along the loop, flat and of unit length
    // How sharply the loop bends around a distance along it (1 / radius),
    // judged over a stretch either side, at least as long as the segment
    // there, so that sparse and dense points agree.
    float bend_at(float along, float min_stretch) const;

    int wrap(int index) const;
    float wrap_distance(float along) const;

private:
    int segment_at(float along) const;

    std::vector<Vec3> points_;
    std::vector<float> distance_;  // along the loop to each point, from point 0
    float length_ = 0;
};

}  // namespace velkaro
