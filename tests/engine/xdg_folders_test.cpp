// The player's folders follow the XDG base-directory rules, each variable on
// its own, and a variable that is empty or relative is as good as unset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/xdg_folders.hpp"
#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

// Sets or clears an environment variable for one scope.
class EnvOverride {
public:
    // A null value clears the variable. The old value is copied because the pointer from getenv
    // may no longer hold after setenv.
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // A variable that was unset becomes unset again rather than empty; the optional keeps those
    // two apart.
    ~EnvOverride() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly in the middle of another override.
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object. String literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(XdgFolders, EachVariableNamesItsOwnFolder) {
    test::TempDir dir;
    // The temporary path lives until the end of this statement, and setenv makes its own copy of
    // the text.
    EnvOverride home("HOME", (dir / "home").c_str());
    EnvOverride config("XDG_CONFIG_HOME", (dir / "cfg").c_str());
    EnvOverride data("XDG_DATA_HOME", (dir / "dat").c_str());
    EnvOverride state("XDG_STATE_HOME", (dir / "sta").c_str());
    const UserFolders folders = xdg_user_folders();
    EXPECT_EQ(folders.config, dir / "cfg" / "velkaro");
    EXPECT_EQ(folders.data, dir / "dat" / "velkaro");
    EXPECT_EQ(folders.state, dir / "sta" / "velkaro");
    EXPECT_FALSE(std::filesystem::exists(dir / "dat")) << "naming a folder does not make it";
    ASSERT_TRUE(folders.create());
    for (const auto& folder : {folders.config, folders.data, folders.state})
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    // With all three variables set, the home folder is not touched.
    EXPECT_FALSE(std::filesystem::exists(dir / "home"));
}

TEST(XdgFolders, UnsetEmptyOrRelativeFallsBackToTheHomeFolder) {
    test::TempDir dir;
    EnvOverride home("HOME", dir.path().c_str());
    // The cast gives the null entry the same type as the two texts, which the list needs. Each
    // round's overrides are undone before the next begins.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        SCOPED_TRACE(value ? value : "(unset)");
        EnvOverride config("XDG_CONFIG_HOME", value);
        EnvOverride data("XDG_DATA_HOME", value);
        EnvOverride state("XDG_STATE_HOME", value);
        const UserFolders folders = xdg_user_folders();
        EXPECT_EQ(folders.config, dir / ".config" / "velkaro");
        EXPECT_EQ(folders.data, dir / ".local" / "share" / "velkaro");
        EXPECT_EQ(folders.state, dir / ".local" / "state" / "velkaro");
    }
}

TEST(XdgFolders, OneFolderForAllOnTheCommandLine) {
    // The path is taken as given: no "velkaro" is added below it.
    const UserFolders folders = UserFolders::all_in("/some/where");
    EXPECT_EQ(folders.config, "/some/where");
    EXPECT_EQ(folders.data, "/some/where");
    EXPECT_EQ(folders.state, "/some/where");
}

}  // namespace
}  // namespace velkaro
