// A fresh run on the game's own data: its settings, the scene list of its
// scene folder, and an engine with physics, before any scene is loaded.
#pragma once
#include <filesystem>

#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/render/windowed_game.hpp"
#include "platform/scene_manager.hpp"
#include "platform/settings.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

class GameScenes : public FreshRun {
protected:
    static constexpr float kStep = 1.f / 60.f;

    GameScenes() {
        engine.settings().load(data() / "settings.json");
        engine.scenes().scan(data() / "scenes");
    }
    static std::filesystem::path data() { return std::filesystem::path(VELKARO_SOURCE_DIR) / "data"; }

    // Headless frames of 1/60 s, or shown ones in a window.
    void run(float seconds) {
        for (float t = 0.f; t < seconds; t += kStep) engine.tick(kStep);
    }
    void run(render::WindowedGame& game, float seconds) {
        for (float t = 0.f; t < seconds; t += kStep) game.step(kStep);
    }

    Engine engine{data()};
    PhysicsSystem physics{engine};
};

}  // namespace velkaro::test
