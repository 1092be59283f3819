// The generated test circuit loaded from the game's data folder, with the
// physics running, and its centre line as the computer cars see it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/collision/physics_system.hpp"
#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "platform/vehicle/loop_path.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

class TestTrack : public FreshRun {
protected:
    static constexpr float road_width = 16.f;
    Engine engine{std::filesystem::path(VELKARO_SOURCE_DIR) / "data"};
    PhysicsSystem physics{engine};
    std::optional<LoopPath> path;

    void SetUp() override {
        engine.scenes().scan(engine.assets().data_dir() / "scenes");
        ASSERT_TRUE(engine.scenes().load("test_track"));
        GameObject* container = engine.find_with_tag("ai_path");
        ASSERT_NE(container, nullptr);
        std::vector<Vec3> points;
        for (auto& child : container->children()) points.push_back(child->position());
        ASSERT_TRUE(LoopPath::usable(points));
        path.emplace(std::move(points));
    }
    LoopPath::Place place_of(const Vec3& p) const { return path->nearest(p, 0, path->size()); }
    GameObject* find(const char* where) const { return engine.find_any(where); }
};

}  // namespace velkaro::test
