/*
 * Measures a closed loop by running distance on the ground plane and answers questions about
 * places on it. The constructor sums the distances once; queries wrap the index or distance asked
 * for, find the segment there and interpolate. Points must pass usable() before a loop is built
 * from them, since the constructor does not check.
 */
#include "platform/vehicle/loop_path.hpp"

#include <algorithm>
#include <cmath>

namespace velkaro {
namespace {

float flat_distance(const Vec3& a, const Vec3& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);  // hypot guards against overflow that metres never reach, at a cost
}

}  // namespace

bool LoopPath::usable(const std::vector<Vec3>& points) {
    if (points.size() < 2) return false;
    for (const Vec3& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    // Points that differ only in height do not count: the loop's flat length must be above zero,
    // because wrap_distance divides by it.
    for (size_t i = 1; i < points.size(); ++i)
        if (flat_distance(points[0], points[i]) > 1e-3f) return true;
    return false;
}

LoopPath::LoopPath(std::vector<Vec3> points) : points_(std::move(points)) {
    distance_.resize(points_.size());
    for (size_t i = 1; i < points_.size(); ++i)
        distance_[i] = distance_[i - 1] + flat_distance(points_[i - 1], points_[i]);
    // The closing segment belongs to no entry of distance_, so its length is added here.
    length_ = distance_.back() + flat_distance(points_.back(), points_.front());
}

int LoopPath::wrap(int index) const {
    const int n = size();
    // The remainder of a negative index is negative, hence the second round: with 4 points, -1
    // gives -1, then 3.
    return ((index % n) + n) % n;
}

float LoopPath::wrap_distance(float along) const {
    const float d = std::fmod(along, length_);
    return d < 0 ? d + length_ : d;
}

int LoopPath::segment_at(float along) const {
    const float d = wrap_distance(along);
    // Segment i ends at point i; the closing segment ends at point 0.
    const auto after = std::upper_bound(distance_.begin(), distance_.end(), d);
    // On a square with 10 m sides, 10 falls in the segment ending at point 2, as a point belongs
    // to the segment it starts; 35 lies past the last entry, so in the closing one.
    return after == distance_.end() ? 0 : static_cast<int>(after - distance_.begin());
}

Vec3 LoopPath::position_at(float along) const {
    const int end = segment_at(along);
    const Vec3& a = point(end - 1);
    const Vec3& b = point(end);
    const float start = distance_at_point(end - 1);
    const float span = flat_distance(a, b);
    const float t = span > 0 ? std::clamp((wrap_distance(along) - start) / span, 0.f, 1.f) : 0.f;
    return a + (b - a) * t;
}

Vec3 LoopPath::direction_at(float along) const {
    const int end = segment_at(along);
    Vec3 d = point(end) - point(end - 1);
    d.y = 0;
    const float l = glm::length(d);
    return l > 0 ? d / l : Vec3(0, 0, 1);
}

LoopPath::Place LoopPath::nearest(const Vec3& position, int first, int count) const {
    Place best;
    float best_distance = INFINITY;  // squared
    for (int k = 0; k < count; ++k) {
        const int end = wrap(first + k);
        const Vec3& a = point(end - 1);
        const Vec3& b = point(end);
        const Vec3 ab(b.x - a.x, 0, b.z - a.z);
        const Vec3 ap(position.x - a.x, 0, position.z - a.z);
        const float span2 = glm::dot(ab, ab);
        const float t = span2 > 0 ? std::clamp(glm::dot(ap, ab) / span2, 0.f, 1.f) : 0.f;
        const Vec3 gap = ap - ab * t;
        // Squared distances: one root for the nearest instead of one a segment.
        const float d2 = glm::dot(gap, gap);
        // On a tie the segment searched first wins, so the choice depends on where the search
        // starts.
        if (d2 < best_distance) {
            best_distance = d2;
            best = {end, wrap_distance(distance_at_point(end - 1) + std::sqrt(span2) * t), 0};
        }
    }
    // With a count of 0 or a position that is not finite no segment wins, and the default place is
    // returned.
    if (std::isfinite(best_distance)) best.offset = std::sqrt(best_distance);
    return best;
}

int LoopPath::segments_covering(int first, float distance) const {
    int count = 0;
    float covered = 0;
    while (count < size() && covered < distance) {
        const int end = wrap(first + count);
        covered += flat_distance(point(end - 1), point(end));
        ++count;
    }
    return std::max(count, 1);
}

float LoopPath::bend_at(float along, float min_stretch) const {
    const int end = segment_at(along);
    const float stretch = std::max(min_stretch, flat_distance(point(end - 1), point(end)));
    const Vec3 a = position_at(along - stretch), b = position_at(along), c = position_at(along + stretch);
    // Curvature of the circle through three points: 4 · area / product of sides.
    const float ab = flat_distance(a, b), bc = flat_distance(b, c), ca = flat_distance(c, a);
    const float cross = (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
    const float sides = ab * bc * ca;
    // The cross product is twice the triangle's area, hence 2 and not 4. At a corner of a square
    // with 10 m sides it is 100, giving 200 / 1414 = 0.141, a radius of 7.07 m. Points that nearly
    // coincide count as straight.
    return sides > 1e-6f ? 2 * std::abs(cross) / sides : 0.f;
}

}  // namespace velkaro
