// What happens around the start of a race: the standings bars, the
// countdown steps and the simple path follower.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio_source.hpp"
#include "platform/cars/vehicle_controller.hpp"
#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "racing/cars_position_bars.hpp"
#include "racing/custom_ai_car.hpp"
#include "racing/level_start_countdown.hpp"
#include "scene/car_status.hpp"
#include "scene/game_starter.hpp"
#include "support/fresh_run.hpp"
#include "support/message_spy.hpp"

namespace velkaro::test {
namespace {

using ::testing::ElementsAre;

// A data folder of its own holding the four countdown voice lines.
class VoiceLines {
public:
    VoiceLines() {
        // The process id in the name keeps test processes running side by side from writing to, or
        // removing, each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("velkaro-countdown-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "audio");
        for (const char* name : {"three", "two", "one", "go"})
            write_silence(dir_ / "audio" / (std::string(name) + ".wav"));
    }
    ~VoiceLines() {
        std::error_code ec;
        // The error code overload reports a failure without throwing, which matters in a
        // destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    // Half a second of 16-bit mono silence at 8 kHz.
    static void write_silence(const std::filesystem::path& file) {
        const std::uint32_t rate = 8000, samples = 4000, bytes = samples * 2;
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36, plus 8000 bytes of samples.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        // Format 1 is plain PCM, followed by the channel count of one.
        u16(1);
        u16(1);
        u32(rate);
        // Bytes per second: 8000 samples of 2 bytes each make 16000. The next field is the size of
        // one sample frame, 2 bytes.
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        std::vector<char> zeros(bytes, 0);
        out.write(zeros.data(), bytes);
    }
    std::filesystem::path dir_;
};

class RaceStart : public FreshRun {
protected:
    RaceStart() : engine(voices.dir()) {}
    // Must stay declared before the engine. Members are built in this order, so the folder and its
    // clips exist when the engine receives the path, and the folder is removed only after the
    // engine is gone.
    VoiceLines voices;
    Engine engine;
};

// Two computer cars and the player make three bars, so the fourth one stays hidden.
TEST_F(RaceStart, OneBarForThePlayerAndOnePerComputerCar) {
    GameObject* controller = engine.create_object("game_starter");
    controller->set_active(false);
    controller->add_component<game_starter>()->AI_CarsInThisRace = 2;
    GameObject* panel = engine.create_object("Bars");
    // The panel is switched on only once the controller and the bars are attached, so the
    // component finds both when it comes up.
    panel->set_active(false);
    auto* bars = panel->add_component<carsPositionBars>();
    bars->game_Starter = controller;
    for (int i = 0; i < 4; ++i) {
        GameObject* bar = engine.create_object("Bar_" + std::to_string(i), panel);
        // Bars begin hidden, so each one found active was switched on by the component.
        bar->set_active(false);
        bars->position_Bars.push_back(bar);
    }
    panel->set_active(true);
    engine.tick(1.f / 60);
    std::vector<bool> shown;
    for (auto& bar : bars->position_Bars) shown.push_back(bar->active_self());
    EXPECT_THAT(shown, ElementsAre(true, true, true, false));
}

// Puts a player's car with four cameras and a countdown display side by side. The fixture never
// hands the car or the audio source to the steps component, which has to find them itself.
class Countdown : public RaceStart {
protected:
    Countdown() {
        car = engine.create_object("Player_Car");
        car->set_tag("car");
        car->set_active(false);
        status = car->add_component<CarStatus>();
        status->_is_Player_Car = true;
        for (int i = 0; i < 4; ++i) {
            GameObject* cam = engine.create_object("Cam_" + std::to_string(i), car);
            // Cameras begin switched off, so cameras() shows just what the countdown steps turned
            // on.
            cam->set_active(false);
            status->animation_Cameras.push_back(cam);
        }
        car->set_active(true);

        display = engine.create_object("Countdown_Display");
        // The steps sit on a child of the display, and putting the countdown away must reach up to
        // this parent.
        GameObject* steps_object = engine.create_object("Steps", display);
        source = steps_object->add_component<AudioSource>();
        steps = steps_object->add_component<Level_Start_Countdown>();
        steps->three = engine.assets().audio_clip("three");
        steps->two = engine.assets().audio_clip("two");
        steps->one = engine.assets().audio_clip("one");
        steps->go_go = engine.assets().audio_clip("go");
        engine.tick(1.f / 60);
    }
    std::vector<bool> cameras() const {
        std::vector<bool> on;
        for (auto& cam : status->animation_Cameras) on.push_back(cam->active_self());
        return on;
    }
    GameObject* car;
    CarStatus* status;
    GameObject* display;
    AudioSource* source;
    Level_Start_Countdown* steps;
};

// Steps 3, 2 and 1 light the camera with the same index and turn off the one before. Step 4 leaves
// all four dark, which hands the view back from the countdown cameras.
TEST_F(Countdown, EachStepShowsItsCameraAndSaysItsLine) {
    // Without a clip of some length the later check that the source is playing would say nothing
    // about the step.
    ASSERT_GT(steps->three->length(), 0.f);
    EXPECT_EQ(steps->audio_player.get(), source);
    steps->PlaySFX(3);
    EXPECT_EQ(steps->player_obj.get(), car);
    EXPECT_THAT(cameras(), ElementsAre(false, false, false, true));
    EXPECT_TRUE(source->is_playing());
    steps->PlaySFX(2);
    EXPECT_THAT(cameras(), ElementsAre(false, false, true, false));
    steps->PlaySFX(1);
    EXPECT_THAT(cameras(), ElementsAre(false, true, false, false));
    steps->PlaySFX(4);
    EXPECT_THAT(cameras(), ElementsAre(false, false, false, false));
}

TEST_F(Countdown, AnUnknownStepChangesNoCameraAndSaysNothing) {
    steps->PlaySFX(2);
    // Sixty frames make one second, twice the length of the half-second clip.
    for (int i = 0; i < 60; ++i) engine.tick(1.f / 60);  // the line has ended
    ASSERT_FALSE(source->is_playing());
    // Cleared on purpose: finding the car here again afterwards shows that the player is looked up
    // even for a step that does nothing else.
    steps->player_obj = nullptr;
    steps->PlaySFX(5);
    EXPECT_EQ(steps->player_obj.get(), car);
    // Camera 2 is still on from the step before, so an unknown step does not turn cameras off
    // either.
    EXPECT_THAT(cameras(), ElementsAre(false, false, true, false));
    EXPECT_FALSE(source->is_playing());
}

TEST_F(Countdown, TheLastStepsReleaseTheCarsAndPutTheDisplayAway) {
    GameObject* controller = engine.create_object("game_starter");
    // The spy stands in for the scene controller, under the same object name, and writes down the
    // message that releases the cars.
    auto* heard = controller->add_component<MessageSpy>();
    steps->Start_Race();
    EXPECT_THAT(heard->heard, ElementsAre("start_Engine"));
    // Despite its name, the call leaves the display object in place and only makes it inactive.
    steps->destroy();
    EXPECT_FALSE(display->active_self());
}

class PathFollower : public RaceStart {
protected:
    PathFollower() {
        follower_object = engine.create_object("Follower");
        follower_object->set_active(false);
        follower = follower_object->add_component<Custom_AI_Car>();
        controller = follower_object->add_component<VehicleController>();
        // Three corners of a square with sides of 10. The follower starts at the fourth, the
        // origin, so its first leg runs straight along z.
        for (Vec3 at : {Vec3(0, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, 0)}) {
            GameObject* p = engine.create_object("Point");
            p->set_position(at);
            follower->points.push_back(p);
        }
        follower_object->set_active(true);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.tick(1.f / 60);
    }
    GameObject* follower_object;
    Custom_AI_Car* follower;
    VehicleController* controller;
};

TEST_F(PathFollower, ItStaysIdleUntilItIsToldToRun) {
    frames(30);
    EXPECT_EQ(follower_object->position(), Vec3(0));
    EXPECT_EQ(controller->throttle_input, 0.f);
}

TEST_F(PathFollower, ItDrivesStraightAtItsSpeedAndTurnsTowardsThePoint) {
    follower->can_run = true;
    // One second at 5 units a second ends halfway to the first point at z = 10, so the index has
    // not moved yet.
    frames(60);
    EXPECT_NEAR(follower_object->position().z, 5.f, 0.01f);  // 5 units a second
    EXPECT_NEAR(follower_object->position().x, 0.f, 1e-4f);
    EXPECT_EQ(controller->throttle_input, 1.f);
    EXPECT_NEAR(follower_object->forward().z, 1.f, 1e-3f);
    EXPECT_EQ(follower->index, 0);
}

TEST_F(PathFollower, AfterTheLastPointItGoesBackToTheFirst) {
    follower->can_run = true;
    // At 30 units a second a frame covers half a unit, so a straight leg of 10 takes about 20
    // frames. The limit of 600 frames only stops the loop if the follower never arrives.
    follower->speed = 30.f;
    std::vector<int> visited;
    for (int i = 0; i < 600 && visited.size() < 4; ++i) {
        const int before = follower->index;
        frames(1);
        // Only changes of the index are noted. The sequence 1, 2, 0, 1 shows the wrap after the
        // last point and that the route carries on from there.
        if (follower->index != before) visited.push_back(follower->index);
    }
    EXPECT_THAT(visited, ElementsAre(1, 2, 0, 1));
}

TEST_F(PathFollower, APointWhereItStandsIsLeftOneFrameLaterWithoutATurn) {
    // With the point at the follower's own position there is no direction to turn to. The 45
    // degree heading is set so that an unwanted turn would show.
    follower->points[0]->set_position(Vec3(0));
    follower_object->set_euler_angles({0, 45, 0});
    follower->can_run = true;
    frames(1);
    // Arriving takes two frames: the first clears can_run and keeps the index, the second moves
    // the index on and sets can_run again.
    EXPECT_FALSE(follower->can_run);
    EXPECT_NEAR(follower_object->euler_angles().y, 45.f, 1e-3f);
    EXPECT_EQ(follower->index, 0);
    frames(1);
    EXPECT_EQ(follower->index, 1);
    EXPECT_TRUE(follower->can_run);
}

}  // namespace
}  // namespace velkaro::test
