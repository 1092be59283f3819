// A fresh run with its own engine on the game's data for the presentation components: objects
// are made asleep, given their components, then woken, and frames of a fixed
// length are run on the real engine clock.
#pragma once
#include <filesystem>
#include <string>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

class PresentationWorld : public FreshRun {
protected:
    PresentationWorld() : engine(std::filesystem::path(VELKARO_SOURCE_DIR) / "data") {}

    GameObject* asleep(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = engine.create_object(name, parent);
        o->set_active(false);
        return o;
    }
    void frames(int count, float seconds = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) engine.tick(seconds);
    }
    void run_for(float seconds, float frame = 1.f / 60.f) { frames(int(seconds / frame + 0.5f), frame); }

    Engine engine;
};

}  // namespace velkaro::test
