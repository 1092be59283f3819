// A test that starts like a fresh run of the game: an empty in-memory store,
// every cross-scene static at its first value, and the log kept off the
// terminal (a test reads it with take_log_lines()).
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "state/statics.hpp"

namespace velkaro::test {

class FreshRun : public ::testing::Test {
protected:
    void SetUp() override {
        install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
        StaticsRegistry::instance().reset_all();
        log_to_stderr(false);
        take_log_lines();
    }
    void TearDown() override { log_to_stderr(true); }
};

}  // namespace velkaro::test
