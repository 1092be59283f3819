// The computer driver: works the pedals and wheel of one car so that it
// follows a closed loop of path points, slows before bends, keeps to its
// speed limit and frees itself when blocked or overturned. Switched off it
// leaves the car's inputs as they are.
#pragma once
#include <optional>
#include <vector>

#include "platform/math.hpp"
#include "platform/vehicle/bend_table.hpp"
#include "platform/vehicle/car_model.hpp"
#include "platform/vehicle/loop_path.hpp"

namespace velkaro {

class PathDriver {
public:
    // The driver starts switched off. Fewer than two distinct path points
    // leave it idle, with one log line.
    PathDriver(CarModel& car, std::vector<Vec3> path, int first_point);

    void set_enabled(bool on);
    bool enabled() const { return enabled_; }

    // The driver keeps to the lower of this and the car's own top speed.
    void set_max_speed_kmh(float kmh);
    float max_speed_kmh() const { return max_speed_kmh_; }
    // The share of the speed it could carry anywhere that it does carry
    // (0.5..1): a gentler driver brakes earlier and keeps slower everywhere.
    void set_pace(float share);
    float pace() const { return pace_; }

    // Metres to the right of the path (left when negative) that the driver
    // aims for, as when it moves out to pass; 0 keeps to the path.
    void set_lane(float metres);
    float lane() const { return lane_; }

    // The path point the car is heading for.
    int target_point() const;
    void set_target_point(int index);

    // Distance driven along the path since the start, backwards negative.
    float progress() const { return progress_; }
    // How far the car is from the path on the ground plane.
    float distance_from_path() const { return offset_; }
    int path_resets() const { return path_resets_; }

    // Once per physics step, before the car's own step.
    void fixed_update(float dt);

private:
    enum class Mode { driving, reversing };

    void follow(float dt);
    void track_position();
    float pursuit_steer(float look_ahead) const;
    float planned_speed(float speed) const;
    void watch_for_trouble(float dt, float speed);
    void reset_onto_path();

    CarModel& car_;
    std::optional<LoopPath> path_;
    std::optional<BendTable> bends_;
    // By segment: how many segments from there the driver looks over to
    // find itself again, worked out once.
    std::vector<int> nearby_segments_;
    bool enabled_ = false;
    float max_speed_kmh_;
    float pace_ = 1.f;
    float lane_ = 0.f;

    int segment_ = 0;  // the segment the car is on ends at this point
    float along_ = 0;
    float offset_ = 0;
    float progress_ = 0;
    bool placed_ = false;

    Mode mode_ = Mode::driving;
    float stuck_seconds_ = 0;
    float reverse_seconds_ = 0;
    int tries_ = 0;  // reversals since the car last got going
    float progress_at_first_try_ = 0;
    int path_resets_ = 0;
};

}  // namespace velkaro
