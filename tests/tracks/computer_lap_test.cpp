// A computer car laps the generated circuit alone at each of the standings'
// speed limits: it never leaves the road and never runs more than 3% over
// its limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/cars/ai_driver_component.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "test_track_fixture.hpp"

namespace velkaro {
namespace {

class ComputerLap : public test::TestTrack, public ::testing::WithParamInterface<float> {};

TEST_P(ComputerLap, StaysOnTheRoadAndUnderItsLimit) {
    const float limit = GetParam();
    // The other cars are switched off so that none can block or push the one measured.
    for (const char* other : {"Player Car", "AI Car 2", "AI Car 3"}) find(other)->set_active(false);
    GameObject* car = find("AI Car 1");
    auto* ai = car->get_component<AiDriverComponent>();
    auto* controller = car->get_component<VehicleController>();
    ai->max_speed = limit;
    ai->set_enabled(true);

    auto place = place_of(car->position());
    float driven = 0, fastest = 0, widest = 0;
    const auto seconds = [](int steps) { return static_cast<float>(steps) * 0.02f; };
    // The time allowed is a lap at 30% of the limit plus 30 s, at 50 ticks a second. For a 1700 m
    // path at 80 km/h that is 255 + 30 = 285 s, or 14250 ticks.
    const int most_ticks = int((path->length() / (limit / 3.6f * 0.3f) + 30) * 50);
    int ticks = 0;
    for (; ticks < most_ticks && driven < path->length(); ++ticks) {
        engine.tick(0.02f);
        // Searches only near the last place, unlike place_of(), so another stretch of road passing
        // close by is not mistaken for progress.
        const auto now =
            path->nearest(car->position(), place.segment - 1, 1 + path->segments_covering(place.segment, 60));
        float moved = now.along - place.along;
        // Crossing the start of the loop makes the difference jump by a whole length: from 1695 to
        // 5 on a 1700 m path gives -1690, corrected to 10. Rolling backwards over it is corrected
        // the other way.
        if (moved > path->length() / 2) moved -= path->length();
        if (moved < -path->length() / 2) moved += path->length();
        driven += moved;
        place = now;
        fastest = std::max(fastest, controller->speed_kmh());
        widest = std::max(widest, now.offset);
        ASSERT_LT(now.offset, road_width / 2) << "off the road after " << seconds(ticks) << " s";
        ASSERT_LE(controller->speed_kmh(), limit * 1.03f) << "after " << seconds(ticks) << " s";
    }
    EXPECT_GE(driven, path->length()) << "a whole lap in " << seconds(ticks) << " s";
    // The cap of 150 keeps the demand within reach of the track: a limit of 80 asks for 72 km/h,
    // while 220 and 350 both ask for 135.
    EXPECT_GT(fastest, std::min(limit, 150.f) * 0.9f) << "it races, near its limit where the track allows";
    RecordProperty("lap_seconds", std::to_string(seconds(ticks)));
    RecordProperty("widest_metres", std::to_string(widest));
    RecordProperty("fastest_kmh", std::to_string(fastest));
}

// Test names allow only letters, digits and underscores, so the limit is written as a whole
// number, as in 80_kmh.
INSTANTIATE_TEST_SUITE_P(SpeedLimits, ComputerLap, ::testing::Values(80.f, 140.f, 220.f, 350.f),
                         [](const auto& instance) { return std::to_string(int(instance.param)) + "_kmh"; });

}  // namespace
}  // namespace velkaro
