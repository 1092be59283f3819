// Helpers of the engine tests: a journal of hook calls, temporary data
// folders, the fixture folder and the log lines a step wrote.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "support/temp_dir.hpp"

namespace velkaro::test {

// What the test components did, in order ("A.on_start", "B.ping(3)").
struct Journal {
    static std::vector<std::string>& entries() {
        static std::vector<std::string> e;
        return e;
    }
    static void add(std::string entry) { entries().push_back(std::move(entry)); }
    static void clear() { entries().clear(); }
    // Entries that start with `prefix`, in order.
    static std::vector<std::string> with_prefix(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& e : entries())
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    // Entries that start with `prefix`, leaving out physics steps.
    static std::vector<std::string> without_fixed(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& e : with_prefix(prefix))
            if (e.find("on_fixed_update") == std::string::npos) out.push_back(e);
        return out;
    }
    static int count(const std::string& entry) {
        int n = 0;
        for (auto& e : entries()) n += e == entry;
        return n;
    }
};

// The committed data folder of these tests (scenes, templates, a material).
inline std::filesystem::path fixture_data() {
    return std::filesystem::path(VELKARO_SOURCE_DIR) / "tests" / "engine" / "fixtures" / "data";
}

// Runs frames of 1/60 s.
inline void run_frames(Engine& engine, int frames, float dt = 1.f / 60.f) {
    for (int i = 0; i < frames; ++i) engine.tick(dt);
}

// Forgets earlier log lines and keeps stderr quiet while a test runs.
class LogCapture {
public:
    LogCapture() {
        log_to_stderr(false);
        take_log_lines();
    }
    ~LogCapture() { log_to_stderr(true); }
    std::vector<std::string> take() { return take_log_lines(); }
};

// The child's side of in_child_process: its failures reach the parent
// through its error output, and its exit code tells whether there were any.
[[noreturn]] inline void run_and_report(const std::function<void()>& body) {
    body();
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result->total_part_count(); ++i) {
        const ::testing::TestPartResult& part = result->GetTestPartResult(i);
        if (part.failed())
            std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?", part.line_number(),
                         part.message());
    }
    std::exit(::testing::Test::HasFailure() ? 1 : 0);
}

// Runs `body` in a child process, so that a crash fails this test alone
// instead of ending the whole program.
inline void in_child_process(const std::function<void()>& body) {
    EXPECT_EXIT(run_and_report(body), ::testing::ExitedWithCode(0), "");
}

// A fresh engine on an empty temporary data folder, and an empty journal.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { Journal::clear(); }
    TempDir dir;
    Engine engine{dir.path()};
};

}  // namespace velkaro::test
