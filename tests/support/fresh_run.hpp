// The base of every test that starts like a fresh run of the game: an empty
// in-memory store, the default control bindings and accessibility settings, every cross-scene static at
// its first value, and the log emptied and kept off the terminal (a test
// reads it with take_log_lines()).
// It does so before the fixture's own members are built, so a fixture may
// build its scene in its constructor.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/accessibility.hpp"
#include "platform/control_bindings.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "state/statics.hpp"

namespace velkaro::test {

class FreshRun : public ::testing::Test {
protected:
    FreshRun() { start_afresh(); }
    ~FreshRun() override { log_to_stderr(true); }

    // Again, for a test that plays several first runs in a row.
    static void start_afresh() {
        install_prefs(std::make_unique<PrefsStore>(PrefsStore::in_memory()));
        control_bindings().reset();
        accessibility() = Accessibility{};
        StaticsRegistry::instance().reset_all();
        log_to_stderr(false);
        take_log_lines();
    }
};

}  // namespace velkaro::test
