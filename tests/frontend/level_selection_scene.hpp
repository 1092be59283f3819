// A fixture scene of the level selection, on a fresh store and fresh statics,
// driven frame by frame.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "state/pref_keys.hpp"
#include "state/statics.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

// Inline, so the files that include this header share one object instead of breaking the
// one-definition rule.
inline const std::filesystem::path level_fixtures =
    std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/frontend/fixtures";
inline constexpr float level_frame = 1.f / 60.f;

class LevelSelectionScene : public FreshRun {
protected:
    // Runs one frame after loading, so a test starts with the scene's first update behind it.
    // Returns nothing because ASSERT_TRUE needs a void function.
    void load(const std::string& scene) {
        engine.scenes().scan(level_fixtures / "levels");
        ASSERT_TRUE(engine.scenes().load(scene));
        engine.tick(level_frame);
    }
    // Writes to the store and nothing else. Call it before showing the page, as the list plans its
    // move from this number.
    void unlock(int levels) { prefs().set_int(pref_keys::levels_unlocked, levels); }
    GameObject& object(const std::string& path) {
        GameObject* o = engine.find_any(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.tick(level_frame);
    }

    // Made anew for each test, so no scene or object carries over.
    Engine engine{level_fixtures};
};

}  // namespace velkaro::test
