// Car files: any bytes either read as a car or are refused with a reason;
// a car that reads, fully upgraded too, drives a second on flat ground and
// stays where numbers can say.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/log.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/vehicle/car_file.hpp"
#include "platform/vehicle/car_model.hpp"

using namespace velkaro;

namespace {

// A folder with the file under test and a base it may start from.
std::filesystem::path folder() {
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() / ("velkaro-fuzz-cars-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        std::ofstream(p / "base.json") << R"({"name": "Base", "tuning": {"mass_kg": 900, "driven": "rear"}})";
        return p;
    }();
    return path;
}

void drive(const CarTuning& tuning) {
    PhysicsWorld world;
    BodyDesc ground;
    ShapeDesc box;
    box.half_extents = {200, 1, 200};
    ground.shapes.push_back(box);
    ground.position = {0, -1, 0};
    world.add_body(ground);
    const BodyId body = world.add_body(chassis_body(tuning, {0, 2, 0}, 0));
    CarModel car(world, body, tuning);
    car.set_throttle(1);
    car.set_steer(0.5f);
    car.set_nitro(true);
    for (int step = 0; step < 50; ++step) {
        car.fixed_update(0.02f);
        world.step(0.02f);
    }
    car.fixed_update(0.02f);
    const Vec3 p = car.position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || !std::isfinite(car.rpm())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        log_to_stderr(false);
        return true;
    }();
    (void)quiet;
    {
        std::ofstream out(folder() / "car.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string error;
    const auto car = read_car_file(folder(), "car", error);
    if (!car && error.empty()) std::abort();  // a refusal always says why
    if (car) {
        drive(car->tuning);
        std::map<std::string, int> top;
        for (const std::string& stat : car->upgrade_stats()) top[stat] = 99;
        drive(car->upgraded(top));
    }
    take_log_lines();
    return 0;
}
