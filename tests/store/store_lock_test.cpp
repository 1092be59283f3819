// The lock that keeps a second copy of the game off a store: one holder at a
// time, free again once the holder lets go, and a folder where no lock file
// can be made does not stop the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/log.hpp"
#include "platform/store/store_lock.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

TEST(StoreLock, OneHolderAtATimeAndFreeOnceLetGo) {
    test::TempDir dir;
    auto first = StoreLock::take(dir.path());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(StoreLock::take(dir.path()), nullptr) << "a second taker is refused";
    test::TempDir other;
    EXPECT_NE(StoreLock::take(other.path()), nullptr) << "another store is another lock";
    first.reset();
    EXPECT_NE(StoreLock::take(dir.path()), nullptr) << "free once the first has let go";
}

TEST(StoreLock, AFolderWithoutALockFileIsToldAndPlaysOn) {
    // A folder that is not there stands for one that cannot be written (root writes anywhere).
    test::TempDir dir;
    take_log_lines();
    EXPECT_NE(StoreLock::take(dir / "missing"), nullptr);
    const auto lines = take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("store lock: cannot make " + (dir / "missing" / "velkaro.lock").string(), 0), 0u)
        << lines[0];
}

}  // namespace
}  // namespace velkaro
