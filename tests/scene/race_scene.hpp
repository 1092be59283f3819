// A fresh run for each test on the small gameplay scenes of fixtures/data:
// an empty in-memory store, statics at their starting values, a quiet log.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "scene/game_starter.hpp"
#include "support/fresh_run.hpp"
#include "support/message_spy.hpp"

namespace velkaro::test {

inline std::filesystem::path race_fixture_data() {
    return std::filesystem::path(VELKARO_SOURCE_DIR) / "tests" / "scene" / "fixtures" / "data";
}

class RaceSceneTest : public FreshRun {
protected:
    RaceSceneTest() : engine(race_fixture_data()) { engine.scenes().scan(race_fixture_data() / "scenes"); }

    void load(const std::string& scene) { ASSERT_TRUE(engine.scenes().load(scene)); }

    GameObject* object(const std::string& path) const { return engine.find_any(path); }
    game_starter& starter() const { return *object("game_starter")->get_component<game_starter>(); }
    MessageSpy& probe(const std::string& path) const { return *object(path)->get_component<MessageSpy>(); }

    void run_seconds(float seconds, float dt = 1.f / 60.f) {
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) engine.tick(dt);
    }

    Engine engine;
};

}  // namespace velkaro::test
