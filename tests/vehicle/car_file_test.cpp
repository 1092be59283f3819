// Cars as data files: the presets and the player's vehicles read and drive,
// upgrade levels change the tuning by their factors, faulty files are
// refused with a reason, and a fully upgraded car laps faster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/vehicle/car_file.hpp"
#include "support/temp_dir.hpp"
#include "vehicle_track.hpp"

namespace velkaro {
namespace {

// The folder is found from the source directory given by the build, so the tests do not depend on
// where they are started.
const std::filesystem::path cars = std::filesystem::path(VELKARO_SOURCE_DIR) / "data/cars";
constexpr int vehicles = 6;

// A failed read is reported here with its reason and an empty car is returned, so the calling test
// carries on. ASSERT_TRUE cannot be used, as it needs a function that returns void.
CarFile read(const std::string& name) {
    std::string error;
    std::optional<CarFile> car = read_car_file(cars, name, error);
    EXPECT_TRUE(car) << name << ": " << error;
    return car ? *car : CarFile{};
}

TEST(CarFile, EveryVehicleReadsDrivesAndHasThreeUpgrades) {
    // A set drops duplicates, so two vehicles sharing a title leave it smaller than the number of
    // vehicles.
    std::set<std::string> titles;
    for (int n = 1; n <= vehicles; ++n) {
        const CarFile car = read("vehicle_" + std::to_string(n));
        EXPECT_EQ(car.tuning.problem(), std::nullopt) << n;
        // The lists are compared as vectors, so the order of the stats counts as well as their
        // names.
        EXPECT_EQ(car.upgrade_stats(), (std::vector<std::string>{"engine", "grip", "nitro"})) << n;
        titles.insert(car.title);
    }
    EXPECT_EQ(titles.size(), size_t(vehicles)) << "every vehicle has its own name";
}

TEST(CarFile, AVehicleStartsFromItsBaseAndOverridesItsOwnValues) {
    const CarFile sports = read("sports");
    const CarFile prototype = read("vehicle_5");
    EXPECT_EQ(prototype.tuning.driven, DrivenWheels::all);
    // The inherited value is compared with the base file and not with a number, so retuning the
    // sports car does not break this test; the vehicle's own values are given outright.
    EXPECT_FLOAT_EQ(prototype.tuning.turbo_boost, sports.tuning.turbo_boost);
    EXPECT_FLOAT_EQ(prototype.tuning.max_speed_kmh, 290);
    EXPECT_FLOAT_EQ(prototype.tuning.mass_kg, 1250);
    // The tuning carries the name of the vehicle's own file, not the one it inherited from its
    // base.
    EXPECT_EQ(prototype.tuning.name, "vehicle_5");
}

TEST(CarFile, UpgradeLevelsPutTheirFactorsOnTheTuning) {
    const CarFile car = read("vehicle_1");
    // A stat missing from the map counts as level 1, so an empty map must give the car back
    // unchanged.
    const CarTuning base = car.upgraded({});
    EXPECT_FLOAT_EQ(base.max_speed_kmh, car.tuning.max_speed_kmh) << "level 1 is the car as it comes";
    const CarTuning engine = car.upgraded({{"engine", 5}});
    EXPECT_FLOAT_EQ(engine.max_speed_kmh, car.tuning.max_speed_kmh * 1.12f);
    // Torque is a curve over engine speed, so the factor is checked by reading both curves at the
    // same 4000 rpm.
    EXPECT_FLOAT_EQ(engine.torque_at(4000), car.tuning.torque_at(4000) * 1.26f);
    EXPECT_FLOAT_EQ(engine.front_grip, car.tuning.front_grip) << "other stats untouched";
    const CarTuning grip = car.upgraded({{"grip", 3}});
    EXPECT_FLOAT_EQ(grip.rear_grip, car.tuning.rear_grip * 1.08f);
    // Levels outside the list are held to its ends instead of reading past them: 9 takes the last
    // factor, 1.6, and -4 further down leaves the nitro force as it was.
    const CarTuning beyond = car.upgraded({{"nitro", 9}});
    EXPECT_FLOAT_EQ(beyond.nitro_force, car.tuning.nitro_force * 1.6f) << "past the list: its last factor";
    const CarTuning below = car.upgraded({{"nitro", -4}});
    EXPECT_FLOAT_EQ(below.nitro_force, car.tuning.nitro_force);
}

struct BadFile {
    const char* what;
    const char* text;
    const char* reason;  // a piece of the message
};

TEST(CarFile, AFaultyFileIsRefusedWithItsReason) {
    test::TempDir dir;
    dir.write("base.json", R"({"tuning": {"mass_kg": 900}})");
    // These two name each other as base, so reading a file based on loop_a would go round for ever
    // unless the reader notices a name it has already visited.
    dir.write("loop_a.json", R"({"based_on": "loop_b"})");
    dir.write("loop_b.json", R"({"based_on": "loop_a"})");
    // The case table keeps just a pointer to this text, so the string has to outlive the loop over
    // the cases.
    const std::string deep(5000, '[');
    // The number cases differ in kind: 1e39 and 1e300 are beyond the largest float, about 3.4e38,
    // and turn into inf, while 1e20 fits a float and must be caught by a range check.
    const BadFile cases[] = {
        {"not json", "{mass", "parse error"},
        {"unknown value", R"({"tuning": {"horsepower": 300}})", "horsepower"},
        {"text for a number", R"({"tuning": {"mass_kg": "heavy"}})", "mass_kg"},
        {"undrivable", R"({"tuning": {"mass_kg": 0}})", "cannot be driven"},
        {"missing base", R"({"based_on": "nowhere"})", "nowhere"},
        {"circular bases", R"({"based_on": "loop_a"})", "circle"},
        {"upgrade of an unknown value", R"({"upgrades": {"engine": {"wings": [1, 2]}}})", "wings"},
        {"upgrade without factors", R"({"upgrades": {"engine": {"torque": []}}})", "no factors"},
        {"bad wheels", R"({"tuning": {"driven": "middle"}})", "driven"},
        {"torque of a rocket", R"({"tuning": {"torque_curve": [[1000, 1e20], [4000, 150]]}})",
         "\"torque_curve\" point 1 torque is 1e+20"},
        {"mass past a float", R"({"tuning": {"mass_kg": 1e300}})", "\"mass_kg\" is inf"},
        {"gear past a float", R"({"tuning": {"gear_ratios": [1e39, 2]}})", "\"gear_ratios\" gear 1 is inf"},
        {"upgrade to a rocket", R"({"upgrades": {"engine": {"torque": [1, 1e20]}}})", "factor outside 0.1 to 10"},
        {"nested without end", deep.c_str(), "nested more than"},
    };
    for (const BadFile& c : cases) {
        // The same file is overwritten for each case, so the name looked for in the message stays
        // the same throughout.
        dir.write("bad.json", c.text);
        std::string error;
        EXPECT_EQ(read_car_file(dir.path(), "bad", error), std::nullopt) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find("bad.json"), std::string::npos) << c.what << ": the file is named: " << error;
    }
    // The path exists but cannot be read as text, which must end in a refusal that names it, as
    // for a faulty file.
    std::filesystem::create_directories(dir / "folder.json");  // a folder where the file belongs
    std::string folder_error;
    EXPECT_EQ(read_car_file(dir.path(), "folder", folder_error), std::nullopt);
    EXPECT_NE(folder_error.find("folder.json"), std::string::npos) << folder_error;
    std::string error;
    // A sound file in the same directory must still read, which shows the refusals came from the
    // contents. It has no tuning of its own, so the 900 kg come from base.json.
    dir.write("good.json", R"({"based_on": "base", "name": "Good"})");
    const std::optional<CarFile> good = read_car_file(dir.path(), "good", error);
    ASSERT_TRUE(good) << error;
    EXPECT_FLOAT_EQ(good->tuning.mass_kg, 900);
    EXPECT_EQ(good->title, "Good");
}

// Seconds for one lap of the test circuit at full speed, or 0 when the lap
// was not finished in three minutes.
float lap_seconds(const CarTuning& tuning) {
    PhysicsWorld world;
    test::add_ground(world);
    const std::vector<Vec3> path = test::rounded_circuit(300, 150, 35, 5);
    test::TestCar car(world, tuning, {-150, 0, -6});
    PathDriver driver(car.model, path, 1);
    // The driver's limit follows the tuning, so a higher top speed from an upgrade can count
    // towards the lap.
    driver.set_max_speed_kmh(tuning.max_speed_kmh);
    driver.set_enabled(true);
    const float lap = test::loop_length(path);
    // 9000 steps of 0.02 s are the three minutes allowed.
    for (int steps = 0; steps < 9000; ++steps) {
        test::step(world, {&car.model}, {&driver});
        // Progress is read after the step, so the step just made counts too: finishing in the pass
        // where steps is 2499 gives 2500 steps, or 50 s.
        if (driver.progress() >= lap) return static_cast<float>(steps + 1) * test::step_seconds;
    }
    return 0.f;
}

TEST(CarFile, AFullyUpgradedCarLapsFasterThanTheSameCarAtLevelOne) {
    for (const char* name : {"vehicle_1", "vehicle_2"}) {
        const CarFile car = read(name);
        const float stock = lap_seconds(car.upgraded({}));
        const float upgraded = lap_seconds(car.upgraded({{"engine", 5}, {"grip", 5}, {"nitro", 5}}));
        std::printf("%s: lap %.2f s at level 1, %.2f s fully upgraded\n", name, double(stock), double(upgraded));
        // An unfinished lap comes back as 0, and an upgraded time of 0 would pass the comparison
        // below as the faster one, so both laps must be complete first.
        ASSERT_GT(stock, 0.f) << name;
        ASSERT_GT(upgraded, 0.f) << name;
        // Two percent is the least gain accepted: a 50 s lap must drop below 49 s.
        EXPECT_LT(upgraded, stock * 0.98f) << name << ": upgrades must be felt on the road";
    }
}

}  // namespace
}  // namespace velkaro
