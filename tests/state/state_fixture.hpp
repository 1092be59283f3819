// A fresh run for each test: its own engine on a temporary data folder, an
// empty in-memory store, statics at their initial values and an empty log.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "state/statics.hpp"
#include "support/fresh_run.hpp"
#include "support/temp_dir.hpp"

namespace velkaro::test {

class StateTest : public FreshRun {
protected:
    StateTest() : engine(dir.path()) {}

    // Writes scenes (name and JSON text) and makes them the scene list.
    void write_scenes(std::initializer_list<std::pair<std::string, std::string>> scenes) {
        const auto scenes_dir = dir.path() / "scenes";
        std::filesystem::create_directories(scenes_dir);
        for (auto& [name, json] : scenes) std::ofstream(scenes_dir / (name + ".json")) << json;
        engine.scenes().scan(scenes_dir);
    }

    TempDir dir;
    Engine engine;
};

// A registered static by its "Class.field" name; a name nobody registered
// fails the test that asks.
inline const StaticField& static_field(const std::string& name) {
    const StaticField* f = StaticsRegistry::instance().find(name);
    if (!f) throw std::runtime_error("no static " + name);
    return *f;
}

}  // namespace velkaro::test
