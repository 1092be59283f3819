/*
 * Sets up a race of computer-driven cars and steps the engine without waiting for real time, then
 * compares simulated with wall-clock seconds. run_race_bench calls race_cars, which has
 * line_up_race load the scene and field the cars, then ticks until the LapCounters report enough
 * laps or the time limit passes. The path comes from a tagged scene object, so it can be read only
 * after the scene is loaded. A failed set-up travels up as an empty car list, then as a timing
 * with zero cars, then as status 1.
 */
#include "app/race_bench.hpp"

#include "platform/cars/circuit_path.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "platform/cars/ai_driver_component.hpp"
#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"
#include "platform/vehicle/loop_path.hpp"
#include "state/tags.hpp"

namespace velkaro {
namespace {

constexpr float tick_seconds = 0.02f;
constexpr float extra_row_metres = 8.f;
constexpr float extra_side_metres = 3.5f;
// A car slower than this on average has not raced: the run gives up.
constexpr float slowest_average_ms = 10.f;

std::optional<LoopPath> race_path(Engine& engine) {
    std::vector<Vec3> points = circuit_path_points(engine.find_with_tag(tags::ai_path));
    if (!LoopPath::usable(points)) return std::nullopt;
    return LoopPath(std::move(points));
}

// Distance driven along the path, followed step by step near the last place.
class LapCounter {
public:
    LapCounter(const LoopPath& path, GameObject& car) : path_(path), car_(&car) {
        const auto place = path_.nearest(car.position(), 0, path_.size());
        segment_ = place.segment;
        along_ = place.along;
        nearby_segments_.resize(path_.size());
        for (int i = 0; i < path_.size(); ++i) nearby_segments_[i] = path_.segments_covering(i, 60);
    }
    void update() {
        GameObject* car = car_.get();
        if (!car) return;
        // The search starts one segment back and covers only the stretch ahead that a car can
        // reach between looks, so another part of the circuit passing close by is not mistaken for
        // progress.
        const auto place = path_.nearest(car->position(), segment_ - 1, 1 + nearby_segments_[segment_]);
        float moved = place.along - along_;
        // A jump of more than half the path means the seam was crossed. On a 1000 m path, going
        // from 995 to 3 gives -992, which becomes 8 m forward; the opposite jump becomes 8 m
        // backward.
        if (moved > path_.length() / 2) moved -= path_.length();
        if (moved < -path_.length() / 2) moved += path_.length();
        driven_ += moved;
        segment_ = place.segment;
        along_ = place.along;
    }
    // Counted from where the car stood when the counter was made, not from a start line; driving
    // backward lowers it.
    float laps() const { return driven_ / path_.length(); }

private:
    // Held by reference, so the path must outlive the counter.
    const LoopPath& path_;
    Ref<GameObject> car_;
    std::vector<int> nearby_segments_;  // by segment, as far as a car goes between looks
    int segment_ = 0;
    float along_ = 0;
    float driven_ = 0;
};

// Copies of a computer car join in rows behind the last slot of the grid.
void add_cars_behind(Engine& engine, const LoopPath& path, std::vector<GameObject*>& cars, int wanted) {
    GameObject* model = cars.back();
    const float start = path.nearest(model->position(), 0, path.size()).along;
    for (int k = 1; int(cars.size()) < wanted; ++k) {
        // With a start at 100 m, the first copy stands at 92 m and 3.5 m to the left, the second
        // at 84 m and 3.5 m to the right.
        const float along = start - extra_row_metres * float(k);
        const Vec3 ahead = path.direction_at(along);
        // The heading turned a quarter round the vertical: ahead (0, 0, 1) gives right (1, 0, 0).
        const Vec3 right(ahead.z, 0, -ahead.x);
        const float side = k % 2 ? -extra_side_metres : extra_side_metres;
        const Vec3 at = path.position_at(along) + right * side + Vec3(0, 1, 0);
        GameObject* copy =
            engine.scenes().instantiate(*model, at, quat_from_euler_degrees({0, heading_degrees(ahead), 0}));
        copy->set_name(model->name() + " copy " + std::to_string(k));
        // The copy would otherwise carry the model's path point, which belongs to another place on
        // the circuit.
        if (auto* ai = copy->get_component<AiDriverComponent>())
            ai->first_path_point = path.nearest(at, 0, path.size()).segment;
        cars.push_back(copy);
    }
}

}  // namespace

std::vector<GameObject*> line_up_race(Engine& engine, int wanted) {
    if (engine.scenes().build_index("test_track") < 0) engine.scenes().scan(engine.assets().data_dir() / "scenes");
    if (!PhysicsSystem::current() || !engine.scenes().load("test_track")) return {};
    const auto path = race_path(engine);
    std::vector<GameObject*> cars = engine.find_all_with_tag(tags::car);
    if (!path || cars.empty() || wanted < 1) return {};
    while (int(cars.size()) > wanted) {
        engine.destroy(cars.back());
        cars.pop_back();
    }
    add_cars_behind(engine, *path, cars, wanted);
    for (GameObject* car : cars) {
        auto* ai = car->get_component<AiDriverComponent>();
        if (!ai) return {};
        ai->set_enabled(true);
    }
    engine.tick(tick_seconds);  // removed cars go, copies wake
    return cars;
}

RaceTiming race_cars(Engine& engine, int car_count, int laps) {
    RaceTiming timing;
    timing.laps = laps;
    const std::vector<GameObject*> cars = line_up_race(engine, car_count);
    const auto path = race_path(engine);
    if (cars.empty() || !path) return timing;
    timing.cars = int(cars.size());
    std::vector<LapCounter> counters;
    counters.reserve(cars.size());
    for (GameObject* car : cars) counters.emplace_back(*path, *car);
    timing.finish_seconds.assign(cars.size(), 0.0);

    // Three laps of a 1000 m path allow 3000 / 10 + 60 = 360 simulated seconds.
    const double give_up_after = double(laps) * path->length() / slowest_average_ms + 60;
    const auto started = std::chrono::steady_clock::now();
    while (!timing.finished && timing.simulated_seconds < give_up_after) {
        engine.tick(tick_seconds);
        timing.simulated_seconds += tick_seconds;
        // Assumed true afresh after each tick; a single car short of its laps turns it false
        // again.
        timing.finished = true;
        for (size_t i = 0; i < counters.size(); ++i) {
            counters[i].update();
            const bool done = counters[i].laps() >= float(laps);
            // Zero marks a time not yet set, which works because the clock has already advanced by
            // a tick here. The first time stays even if the car rolls back.
            if (done && timing.finish_seconds[i] == 0) timing.finish_seconds[i] = timing.simulated_seconds;
            timing.finished = timing.finished && done;
        }
    }
    timing.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return timing;
}

int run_race_bench(Engine& engine, int car_count, int laps) {
    const RaceTiming t = race_cars(engine, car_count, laps);
    if (t.cars == 0) {
        std::cerr << "race-bench: the scene \"test_track\" with its cars and path could not be set up\n";
        return 1;
    }
    if (!t.finished) {
        std::cerr << "race-bench: not every car covered " << laps << " laps in " << t.simulated_seconds
                  << " simulated seconds\n";
        return 1;
    }
    char line[160];
    std::snprintf(line, sizeof line, "race-bench: cars=%d laps=%d simulated=%.1f wall=%.3f speedup=%.0f", t.cars,
                  t.laps, t.simulated_seconds, t.wall_seconds,
                  t.wall_seconds > 0 ? t.simulated_seconds / t.wall_seconds : 0.0);
    std::cout << line << std::endl;
    return 0;
}

}  // namespace velkaro
