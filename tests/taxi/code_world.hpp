// A world built in code for the timer and the minimap: a fresh engine, an
// empty in-memory store, statics at their starting values, a quiet log.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/engine.hpp"
#include "platform/store/prefs.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

class CodeWorld : public FreshRun {
protected:
    CodeWorld() : engine(std::filesystem::temp_directory_path()) {}

    void frames(int n, float dt = 1.f / 60) {
        for (int i = 0; i < n; ++i) engine.tick(dt);
    }
    void run_seconds(float seconds, float dt = 1.f / 60) { frames(int(seconds / dt + 0.5f), dt); }

    Engine engine;
};

}  // namespace velkaro::test
