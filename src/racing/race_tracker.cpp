/*
 * Works out a car's rank, laps and place between sensors every frame. Cars are compared by lap,
 * then by sensor number, then by percentage, and each tracker reads these directly from its
 * rivals. As trackers update one after another, a rank can mix values from this frame and the
 * last. Derived classes supply the rivals and may show the rank.
 */
#include "racing/race_tracker.hpp"

#include <cmath>
#include <functional>
#include <limits>

#include "platform/engine.hpp"
#include "racing/position_sensor.hpp"

namespace velkaro {

void RaceTracker::describe(Description<RaceTracker>& d) {
    using T = RaceTracker;
    d.field("raceposition", &T::raceposition)
        .field("positionn", &T::positionn)
        .field("lastposition", &T::lastposition)
        .field("positionpercenage", &T::positionpercenage)
        .field("positionobjectarray", &T::positionobjectarray)
        .field("closest", &T::closest)
        .field("script", &T::script)
        .field("currentlap", &T::currentlap)
        .field("numbergoneback", &T::numbergoneback)
        .field("numberofpositions", &T::numberofpositions);
}

namespace {

float squared_distance(const GameObject& a, const GameObject& b) {
    const Vec3 d = a.position() - b.position();
    return glm::dot(d, d);
}

int number_of(const GameObject& sensor) {
    const auto* s = sensor.get_component<position_sensor>();
    // -1 matches no real sensor number, so an object without the component never counts as a
    // neighbour.
    return s ? s->positionnumber : -1;
}

}  // namespace

void RaceTracker::on_start() {
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        // An inactive object hides its whole subtree, and sensors activated after the start are
        // not picked up.
        if (!o.active_self()) return;
        if (o.name() == "PositionSensor") positionobjectarray.push_back(&o);
        for (auto& child : o.children()) collect(*child);
    };
    for (auto& root : engine().roots()) collect(*root);
}

// Laps are counted before the new search, so they use the previous frame's sensor; the progress is
// measured last because it needs the new one.
void RaceTracker::on_update() {
    rank();
    show_rank();
    count_laps();
    find_nearest_sensor();
    measure_progress();
}

bool RaceTracker::is_ahead(const RaceTracker& other, const RaceTracker& self) {
    // Net laps: a car that backs over the line gets the highest sensor number again, and without
    // the subtraction it would seem almost a lap ahead.
    const int other_lap = other.currentlap - other.numbergoneback;
    const int own_lap = self.currentlap - self.numbergoneback;
    if (other_lap != own_lap) return other_lap > own_lap;
    if (other.positionn != self.positionn) return other.positionn > self.positionn;
    // Not the same as a plain "greater than": a comparison with NaN is false, so its negation is
    // true. Two cars both at 40 are not ahead of each other and share a rank.
    return !(self.positionpercenage >= other.positionpercenage);
}

void RaceTracker::rank() {
    raceposition = 0;
    for (const RaceTracker* other : rivals())
        if (other && is_ahead(*other, *this)) ++raceposition;
}

// Reads the sensor found in the previous frame.
void RaceTracker::count_laps() {
    if (!closest) return;
    lastposition = positionn;
    positionn = number_of(*closest);
    // With highest number 12, going 12 to 0 adds a lap, and 0 to 12 adds a backward crossing that
    // the next 12 to 0 cancels. positionn starts at 0, so a car gridded nearest to sensor 12
    // begins with one backward crossing, and its first pass over the line leaves it on lap 1.
    // numberofpositions must be above 0, or staying at sensor 0 would count as crossing.
    if (lastposition == numberofpositions && positionn == 0) {
        if (numbergoneback < 1) ++currentlap;
        else --numbergoneback;
    } else if (lastposition == 0 && positionn == numberofpositions) {
        ++numbergoneback;
    }
}

void RaceTracker::find_nearest_sensor() {
    GameObject* nearest = nullptr;
    float best = 0.f;
    for (const Ref<GameObject>& sensor : positionobjectarray) {
        GameObject* s = sensor.get();
        if (!s) continue;
        const float d = squared_distance(*s, object());
        // Squared distances order the same way as real ones and save the root; on a tie the
        // earlier sensor in the list wins.
        if (!nearest || d < best) {
            nearest = s;
            best = d;
        }
    }
    // With no sensor left, closest and script keep their last values.
    if (!nearest) return;
    closest = nearest;
    script = nearest->get_component<position_sensor>();
}

// Several sensors may share a number, so the one closest to the car is taken; null when none has
// it.
GameObject* RaceTracker::nearest_numbered(int number) const {
    GameObject* nearest = nullptr;
    float best = 0.f;
    for (const Ref<GameObject>& sensor : positionobjectarray) {
        GameObject* s = sensor.get();
        if (!s || number_of(*s) != number) continue;
        const float d = squared_distance(*s, object());
        if (!nearest || d < best) {
            nearest = s;
            best = d;
        }
    }
    return nearest;
}

// A track missing a neighbouring number leaves the progress undefined instead of failing.
void RaceTracker::measure_progress() {
    if (!closest) return;
    const int n = number_of(*closest);
    // Neighbours wrap at the line: with highest number 12, sensor 12 is followed by 0, and sensor
    // 0 is preceded by 12.
    const int next_number = n == numberofpositions ? 0 : n + 1;
    const int previous_number = n == 0 ? numberofpositions : n - 1;
    GameObject* next = nearest_numbered(next_number);
    GameObject* previous = nearest_numbered(previous_number);
    if (!next || !previous) {
        positionpercenage = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    const float span = glm::distance(next->position(), previous->position());
    // Straight-line distances: 30 units from the previous sensor over a span of 60 gives 50. The
    // value is not clamped and can pass 100; it only decides between cars level on lap and sensor
    // number.
    positionpercenage = glm::distance(previous->position(), object().position()) / span * 100.f;
}

}  // namespace velkaro
