// The game as a player or a packager installs it: into a prefix, moved as a
// whole and started from another folder; its desktop files pass the
// distribution's validators; and the Debian package holds and runs the game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

// The folder holding the built program is taken as the build tree: both `cmake --install` and the
// path of CPackConfig.cmake start from it, so the program must sit at the top of that tree.
const fs::path build_folder = fs::path(VELKARO_BINARY).parent_path();

// The status stays -1 when the pipe could not be opened or the command died from a signal, so a
// comparison with 0 fails in those cases too.
struct Ran {
    int status = -1;
    std::string out;  // standard output and error together
};

// The command goes through the shell, so pipes and `&&` work in it. The appended redirection
// belongs to the last command of a pipeline only.
Ran run(const std::string& command) {
    Ran ran;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        // A line longer than the buffer arrives in pieces, which the appending joins again.
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) ran.out += buffer;
        // pclose waits for the command to end and gives a wait status, not the exit code. An exit
        // with 1 usually arrives as 256 on Linux, and WEXITSTATUS turns it back into 1.
        const int status = ::pclose(pipe);
        ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return ran;
}

// Single quotes keep spaces and `$` in a path from the shell; the path itself must hold no single
// quote.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The shell's own `command -v` exits with 0 only when it finds the name.
bool have(const char* tool) { return run(std::string("command -v ") + tool).status == 0; }

// The installed game from another folder, headless, with its folders in a
// fresh home: the console's answers to loading the first scene.
Ran play_first_scene(const fs::path& program, const fs::path& home, const fs::path& working_folder) {
    // The folder must exist first: if `cd` fails, `&&` stops the chain and the game never starts.
    fs::create_directories(working_folder);
    // The pipe binds tighter than `&&`, so the game runs in the new folder, reads the three
    // console commands and supplies the exit status. Unsetting the XDG variables makes the folders
    // under HOME apply, whatever the tester's own session has set.
    return run("cd " + quoted(working_folder) + " && printf 'load #0\\nframes 1\\nactive \"Canvas/Consent\"\\n' | " +
               "env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME=" + quoted(home) + " " +
               quoted(program) + " --headless --console --set country_lookup_url=http://127.0.0.1:9");
}

// One installation serves the whole suite, so a test must leave the tree under `prefix()` as it
// found it.
class InstalledTree : public ::testing::Test {
protected:
    // Runs before the suite's first test. The output of a failed installation becomes the failure
    // message.
    static void SetUpTestSuite() {
        folder = new test::TempDir;
        const Ran installed = run("cmake --install " + quoted(build_folder) + " --prefix " + quoted(*folder / "first"));
        ASSERT_EQ(installed.status, 0) << installed.out;
    }
    // The null lets a repeated run of the suite set it up afresh without a stale pointer.
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    static fs::path prefix() { return *folder / "first"; }
    static test::TempDir* folder;
};

test::TempDir* InstalledTree::folder = nullptr;

TEST_F(InstalledTree, PutsEachFileWhereTheDistributionLooks) {
    // EXPECT rather than ASSERT, so one run names every missing path.
    for (const char* file :
         {"bin/velkaro", "share/velkaro/settings.json", "share/velkaro/scenes",
          "share/applications/io.velkaro.Velkaro.desktop", "share/metainfo/io.velkaro.Velkaro.metainfo.xml",
          "share/icons/hicolor/16x16/apps/io.velkaro.Velkaro.png",
          "share/icons/hicolor/48x48/apps/io.velkaro.Velkaro.png",
          "share/icons/hicolor/256x256/apps/io.velkaro.Velkaro.png", "share/man/man6/velkaro.6.gz",
          "share/doc/velkaro/LICENSE", "share/doc/velkaro/licences.md"})
        EXPECT_TRUE(fs::exists(prefix() / file)) << file;
    EXPECT_FALSE(fs::exists(prefix() / "share/velkaro/README.md")) << "the data's notes are for developers";
}

TEST_F(InstalledTree, AMovedTreePlaysFromAnyFolderAndKeepsThePlayersFilesInTheirXdgFolders) {
    const fs::path moved = *folder / "moved" / "elsewhere";
    // Only the parent is made here; the copy creates `elsewhere` itself but would fail without its
    // parent.
    fs::create_directories(moved.parent_path());
    // A copy and not a rename, because the other tests still use the first prefix.
    fs::copy(prefix(), moved, fs::copy_options::recursive);
    const fs::path home = *folder / "home";
    const Ran played = play_first_scene(moved / "bin/velkaro", home, *folder / "some" / "other" / "folder");
    ASSERT_EQ(played.status, 0) << played.out;
    EXPECT_NE(played.out.find("ok preloading\n"), std::string::npos) << played.out;
    // The newlines on both sides demand a line that is exactly `true`, the answer to the `active`
    // command.
    EXPECT_NE(played.out.find("\ntrue\n"), std::string::npos) << "the first-run question is up: " << played.out;
    // These are the XDG defaults for data and state, in force because play_first_scene unsets the
    // variables.
    EXPECT_TRUE(fs::exists(home / ".local/share/velkaro/prefs.sqlite"));
    EXPECT_TRUE(fs::exists(home / ".local/state/velkaro/velkaro.log"));
    EXPECT_FALSE(fs::exists(home / ".local/share/velkaro/velkaro.log")) << "the log is no progress";
}

TEST_F(InstalledTree, TellsItsVersion) {
    const Ran version = run(quoted(prefix() / "bin/velkaro") + " --version");
    EXPECT_EQ(version.status, 0);
    // Standard error is in the output too, so a stray warning fails this comparison.
    EXPECT_EQ(version.out, "velkaro 1.0.0\n");
}

TEST_F(InstalledTree, TheDesktopEntryAndMetainfoPassTheValidators) {
    if (!have("desktop-file-validate") || !have("appstreamcli"))
        GTEST_SKIP() << "desktop-file-validate or appstreamcli is missing: scripts/install-deps installs them";
    const Ran entry =
        run("desktop-file-validate " + quoted(prefix() / "share/applications/io.velkaro.Velkaro.desktop"));
    EXPECT_EQ(entry.status, 0) << entry.out;
    // The validator can print hints and still exit with 0, hence the separate check of its output.
    EXPECT_EQ(entry.out, "") << "no hint either";
    const Ran metainfo = run("appstreamcli validate --no-net --explain " +
                             quoted(prefix() / "share/metainfo/io.velkaro.Velkaro.metainfo.xml"));
    EXPECT_EQ(metainfo.status, 0) << metainfo.out;
    // Warnings are tagged `W:` in the report, so they fail the test whatever the exit status says.
    EXPECT_EQ(metainfo.out.find("W:"), std::string::npos) << metainfo.out;
    if (have("man")) {
        const Ran manual = run("man -l " + quoted(prefix() / "share/man/man6/velkaro.6.gz") + " >/dev/null");
        EXPECT_EQ(manual.status, 0) << manual.out;
        EXPECT_EQ(manual.out, "") << "the manual page reads without a warning";
    }
}

TEST(DebianPackage, HoldsTheGameItsDataAndDesktopEntryAndRunsOnceUnpacked) {
    if (!have("cpack") || !have("dpkg-deb")) GTEST_SKIP() << "cpack or dpkg-deb is missing";
    test::TempDir folder;
    const Ran packed =
        run("cpack -G DEB --config " + quoted(build_folder / "CPackConfig.cmake") + " -B " + quoted(folder.path()));
    ASSERT_EQ(packed.status, 0) << packed.out;
    fs::path package;
    // Other files that cpack leaves in the folder are passed over by their extension.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path().extension() == ".deb") package = entry.path();
    ASSERT_FALSE(package.empty()) << packed.out;

    const Ran contents = run("dpkg-deb -c " + quoted(package));
    ASSERT_EQ(contents.status, 0) << contents.out;
    // The newline at the end of an entry makes the path end there, so a longer name does not
    // match; the scenes entry ends in a slash because it is a folder.
    for (const char* file :
         {"./usr/bin/velkaro\n", "./usr/share/velkaro/settings.json\n", "./usr/share/velkaro/scenes/",
          "./usr/share/applications/io.velkaro.Velkaro.desktop\n",
          "./usr/share/metainfo/io.velkaro.Velkaro.metainfo.xml\n", "./usr/share/man/man6/velkaro.6.gz\n"})
        EXPECT_NE(contents.out.find(file), std::string::npos) << file;
    const Ran depends = run("dpkg-deb -f " + quoted(package) + " Depends");
    // Parts of names are enough, so a package name with a version suffix, such as one beginning
    // with libsdl2, still matches.
    for (const char* needed : {"libsdl2", "libbullet", "fonts-lato", "fonts-bebas-neue"})
        EXPECT_NE(depends.out.find(needed), std::string::npos) << needed << " in " << depends.out;

    // `-x` only unpacks the files: nothing is installed on the system and no package script runs.
    const Ran unpacked = run("dpkg-deb -x " + quoted(package) + " " + quoted(folder / "root"));
    ASSERT_EQ(unpacked.status, 0) << unpacked.out;
    const Ran played = play_first_scene(folder / "root/usr/bin/velkaro", folder / "home", folder / "work");
    EXPECT_EQ(played.status, 0) << played.out;
    EXPECT_NE(played.out.find("ok preloading\n"), std::string::npos) << played.out;
}

}  // namespace
}  // namespace velkaro
