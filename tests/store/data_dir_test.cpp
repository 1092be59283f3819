/*
 * Checks that default_data_dir() picks and creates the velkaro folder under XDG_DATA_HOME, or
 * under .local/share in HOME when that variable is unusable. Scoped overrides point both variables
 * into a temporary folder and restore them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/store/prefs_store.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

// Sets or clears an environment variable for one scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        // Copied before the change, since setenv may invalidate the pointer from getenv. An empty
        // optional records that the variable was unset.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvOverride() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataDir, UsesXdgDataHomeAndCreatesTheFolder) {
    test::TempDir dir;
    const auto xdg = dir / "xdg";
    EnvOverride e("XDG_DATA_HOME", xdg.c_str());
    EnvOverride h("HOME", (dir / "home").c_str());
    EXPECT_EQ(default_data_dir(), xdg / "velkaro");
    EXPECT_TRUE(std::filesystem::is_directory(xdg / "velkaro"));
    EXPECT_FALSE(std::filesystem::exists(dir / "home"));
}

TEST(DefaultDataDir, FallsBackToHomeLocalShare) {
    test::TempDir dir;
    EnvOverride h("HOME", dir.path().c_str());
    // Unset, empty and relative values all count as no value.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        SCOPED_TRACE(xdg ? xdg : "(unset)");
        EnvOverride e("XDG_DATA_HOME", xdg);
        EXPECT_EQ(default_data_dir(), dir / ".local" / "share" / "velkaro");
        EXPECT_TRUE(std::filesystem::is_directory(dir / ".local" / "share" / "velkaro"));
        EXPECT_FALSE(std::filesystem::exists("relative"));
    }
}

}  // namespace
}  // namespace velkaro
