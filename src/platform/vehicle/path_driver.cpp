/*
 * Drives one car round a loop by setting its steering, throttle, brake, handbrake and nitro each
 * step. A step first finds the car on the path, then checks for trouble, then steers at a point
 * ahead and works the pedals towards a planned speed. The place found (segment, distance along,
 * offset) feeds all the later stages, so tracking has to come first. Without a usable path the
 * driver does nothing.
 */
#include "platform/vehicle/path_driver.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/log.hpp"
#include "platform/vehicle/car_units.hpp"

namespace velkaro {
namespace {

// The driver keeps this much grip in hand in bends and under braking.
constexpr float cornering_share = 0.85f;
constexpr float braking_share = 0.7f;
// It aims a little under its speed limit so that it never runs over it.
constexpr float limit_share = 0.985f;
// Bends are judged over this stretch either side, in metres.
constexpr float bend_stretch = 8;
// Metres between the places ahead at which planned_speed looks at the bend.
constexpr float plan_step = 4;
// From one step to the next the car is looked for this far along.
constexpr float tracking_metres = 80;

// Trouble: pressing on but going nowhere for this long means blocked.
constexpr float stuck_after_seconds = 1.5f;
constexpr float reverse_for_seconds = 1.5f;
constexpr int tries_before_reset = 3;
constexpr float freed_after_metres = 20;
constexpr float overturned_after_seconds = 1.5f;
constexpr float reset_lift = 3;

// Stream formatting prints 120 as "120", where std::to_string would give "120.000000".
std::string shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

PathDriver::PathDriver(CarModel& car, std::vector<Vec3> path, int first_point)
    : car_(car), max_speed_kmh_(car.max_speed_kmh()) {
    if (!LoopPath::usable(path)) {
        log_line("computer driver needs at least two distinct path points; it stays idle");
        // path_ stays empty here, which is why the methods that can be called from outside test it
        // before use.
        return;
    }
    path_.emplace(std::move(path));
    bends_.emplace(*path_, bend_stretch);
    nearby_segments_.resize(path_->size());
    for (int i = 0; i < path_->size(); ++i) nearby_segments_[i] = path_->segments_covering(i, tracking_metres);
    set_target_point(first_point);
}

void PathDriver::set_enabled(bool on) {
    // Only the change from off to on clears the trouble state, so switching on a driver that is
    // already on does not cut a reversal short.
    if (on && !enabled_) {
        mode_ = Mode::driving;
        stuck_seconds_ = 0;
        tries_ = 0;
    }
    enabled_ = on;
}

void PathDriver::set_max_speed_kmh(float kmh) {
    // Written as a negation so that NaN is refused too; the old limit then stays.
    if (!(kmh > 0) || !std::isfinite(kmh))
        return log_line("computer driver max speed must be above 0 km/h, got " + shown(kmh));
    max_speed_kmh_ = kmh;
}

int PathDriver::target_point() const { return path_ ? segment_ : 0; }

void PathDriver::set_target_point(int index) {
    if (!path_) return;
    if (index < 0 || index >= path_->size())
        log_line("computer driver has no path point " + std::to_string(index) + "; it heads for point " +
                 std::to_string(path_->wrap(index)));
    segment_ = path_->wrap(index);
    // The next step then searches only the segment ending at this point and adds nothing to
    // progress_, so the jump is not counted as distance driven.
    placed_ = false;
}

void PathDriver::fixed_update(float dt) {
    if (!enabled_ || !path_) return;
    track_position();
    follow(dt);
}

void PathDriver::track_position() {
    // Fresh on the grid the car is on the way to its first point; thrown far
    // off, it may be nearest anywhere on the loop.
    int first = segment_, count = 1;
    if (placed_ && offset_ > 30) {
        first = 0;
        count = path_->size();
    } else if (placed_) {
        // One segment back allows for a car rolling backwards. The bounded window also keeps the
        // car from being matched to a distant part of the loop that passes close by.
        first = segment_ - 1;
        count = 1 + nearby_segments_[segment_];
    }
    const LoopPath::Place place = path_->nearest(car_.position(), first, count);
    if (placed_) {
        float moved = place.along - along_;
        // Takes the shorter way round across the start: on a 1000 m loop, going from 995 to 3
        // gives -992, corrected to 8 m forward.
        if (moved > path_->length() / 2) moved -= path_->length();
        if (moved < -path_->length() / 2) moved += path_->length();
        progress_ += moved;
    }
    placed_ = true;
    segment_ = place.segment;
    along_ = place.along;
    offset_ = place.offset;
}

float PathDriver::pursuit_steer(float look_ahead) const {
    const Vec3 along_path = path_->direction_at(along_ + look_ahead);
    const Vec3 aim = path_->position_at(along_ + look_ahead) + lane_ * Vec3(along_path.z, 0, -along_path.x);
    const float heading = car_.heading_degrees() / degrees_per_radian;
    const Vec3 forward(std::sin(heading), 0, std::cos(heading));
    const Vec3 right(std::cos(heading), 0, -std::sin(heading));
    Vec3 to_aim = aim - car_.position();
    to_aim.y = 0;
    const float x = glm::dot(to_aim, right), z = glm::dot(to_aim, forward);
    // An aim point beside or behind the car has no useful arc, so the wheel goes to full lock
    // towards it.
    if (z <= 0.5f) return x >= 0 ? 1.f : -1.f;
    // Pure pursuit: the arc through the aim point, turned into a wheel angle.
    const float curvature = 2 * x / (x * x + z * z);
    // An aim point 2 m right and 10 m ahead gives a curvature of 4 / 104; with a 2.6 m wheelbase
    // that is 5.7 degrees, or 0.16 of a 35 degree limit.
    const float wheel_degrees = std::atan(curvature * car_.tuning().wheelbase()) * degrees_per_radian;
    return std::clamp(wheel_degrees / std::max(1.f, car_.steer_limit_degrees()), -1.f, 1.f);
}

// Finds the highest speed from which each bend ahead can still be met at its cornering speed,
// looking as far as the car needs to stop plus 30 m, at most 300 m.
float PathDriver::planned_speed(float speed) const {
    const CarTuning& t = car_.tuning();
    const float grip = std::min(t.front_grip, t.rear_grip) * gravity;
    const float cornering = cornering_share * grip;
    const float braking = braking_share * std::min(t.brake_force / car_.mass_kg(), grip);
    float planned = std::min(max_speed_kmh_, car_.max_speed_kmh()) * limit_share / kmh_per_ms;
    const float horizon = std::min(300.f, speed * speed / (2 * braking) + 30);
    // Squared speeds: one root at the end instead of one a sample.
    float planned_squared = planned * planned;
    for (float ahead = 0; ahead <= horizon; ahead += plan_step) {
        const float bend = bends_->at(along_ + ahead);
        if (bend < 1e-4f) continue;
        // A bend may begin up to one step before its sample, so that step is not counted as
        // braking room. With grip 1.3, a 50 m radius allows 23 m/s; seen 40 m ahead with braking
        // of 8.17 m/s², it allows 33.6 m/s now.
        planned_squared = std::min(planned_squared, cornering / bend + 2 * braking * std::max(0.f, ahead - plan_step));
    }
    return std::sqrt(planned_squared) * pace_;
}

void PathDriver::set_lane(float metres) {
    if (!std::isfinite(metres)) return log_line("computer driver lane must be a number");
    lane_ = metres;
}

void PathDriver::set_pace(float share) {
    if (!std::isfinite(share)) return log_line("computer driver pace must be a number");
    pace_ = std::clamp(share, 0.5f, 1.f);
}

void PathDriver::follow(float dt) {
    const float speed = car_.speed_kmh() / kmh_per_ms;
    // Runs before the pedals are set, because it judges by the throttle left from the previous
    // step and may change the mode used below.
    watch_for_trouble(dt, speed);
    const float steer = pursuit_steer(6 + 0.4f * std::abs(speed));
    car_.set_handbrake(0);
    car_.set_nitro(false);
    if (mode_ == Mode::reversing) {
        car_.set_throttle(0);
        car_.set_brake(1);
        // Rolling backwards, the same wheel angle swings the nose the other way, so the flip still
        // turns it towards the aim point.
        car_.set_steer(-steer);
        return;
    }
    const float gap = planned_speed(std::max(speed, 0.f)) - speed;
    car_.set_steer(steer);
    // Spinning wheels or a sliding tail: ease off until the tyres bite again.
    const float easing = 1 - 0.7f * std::clamp((car_.skid() - 0.2f) / 0.4f, 0.f, 1.f);
    car_.set_throttle(std::clamp(gap / 2.5f, 0.f, 1.f) * easing);
    // Between 0 and 0.4 m/s too fast the car coasts, which keeps it from switching between
    // throttle and brake around the planned speed.
    car_.set_brake(gap < -0.4f && speed > 1 ? std::clamp(-gap / 3, 0.f, 1.f) : 0.f);
}

void PathDriver::watch_for_trouble(float dt, float speed) {
    if (car_.reset_timer() > overturned_after_seconds) return reset_onto_path();
    if (mode_ == Mode::reversing) {
        reverse_seconds_ -= dt;
        if (reverse_seconds_ <= 0) {
            mode_ = Mode::driving;
            stuck_seconds_ = 0;
        }
        return;
    }
    // Progress is measured from the first try, so shuffling to and fro at an obstacle does not
    // clear the count.
    if (tries_ > 0 && progress_ - progress_at_first_try_ > freed_after_metres) tries_ = 0;
    const bool pressing_on = car_.throttle() > 0.3f && std::abs(speed) < 1;
    stuck_seconds_ = pressing_on ? stuck_seconds_ + dt : 0;
    if (stuck_seconds_ < stuck_after_seconds) return;
    stuck_seconds_ = 0;
    if (tries_ == 0) progress_at_first_try_ = progress_;
    // Three blockages lead to a reversal each; the fourth puts the car back on the path.
    if (++tries_ > tries_before_reset) return reset_onto_path();
    mode_ = Mode::reversing;
    reverse_seconds_ = reverse_for_seconds;
}

void PathDriver::reset_onto_path() {
    const Vec3 direction = path_->direction_at(along_);
    // The car returns to the path's own line, ignoring the lane, at the last tracked place, so
    // progress_ carries on without a jump.
    car_.reset_at(path_->position_at(along_) + Vec3(0, reset_lift, 0), heading_degrees(direction));
    mode_ = Mode::driving;
    stuck_seconds_ = 0;
    tries_ = 0;
    ++path_resets_;
}

}  // namespace velkaro
