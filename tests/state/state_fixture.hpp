// A fresh run for each test: its own engine on a temporary data folder, an
// empty in-memory store, statics at their initial values and an empty log.
#pragma once
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "state/statics.hpp"

namespace velkaro::test {

class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("velkaro-state-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class StateTest : public ::testing::Test {
protected:
    StateTest() : engine(dir.path()) {
        install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
        StaticsRegistry::instance().reset_all();
        take_log_lines();
    }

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

}  // namespace velkaro::test
