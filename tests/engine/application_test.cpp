/*
 * Checks which addresses may leave the game, what a refusal writes to the log, and that the
 * processes started for accepted ones are cleaned up. The tables ask Application::allowed_address
 * directly, while the later tests go through open_url. The refusal tests install an opener that
 * fails when called, and the last test leaves the default one in place and puts a stub xdg-open
 * first on PATH. That test counts dead children through /proc, so it needs Linux.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine_test_support.hpp"
#include "platform/application.hpp"

namespace velkaro::test {
namespace {

struct AddressCase {
    std::string address;
    bool allowed;
};

TEST(OpenAddress, OnlyPlainWebStoreAndMailAddressesLeaveTheGame) {
    const AddressCase cases[] = {
        {"https://velkaro.example/privacy", true},
        {"http://velkaro.example", true},
        {"market://details?id=com.velkaro", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"mailto:help@velkaro.example", true},
        {"mailto:help@velkaro.example?subject=Hi&body=Thanks", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"$(touch /tmp/x)", false},
        {"mailto:?attach=/etc/passwd", false},
        {"mailto:a@b.example?subject=x&Attachment=/etc/passwd", false},
        {"https://velkaro.example/a b", false},
        {"https://velkaro.example/\n--help", false},
        {"https://velkaro.example/\t", false},
        {"https://velkaro.example/" + std::string(4096, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Application::allowed_address(c.address), c.allowed) << c.address;
}

// Beyond ASCII: every control, space, separator and invisible format
// character, the direction marks and overrides that make an address read
// other than it goes, and every byte that is not well-formed UTF-8.
TEST(OpenAddress, UnicodeControlsSpacesAndDirectionMarksAreRefused) {
    // The three accepted entries show that non-ASCII text by itself is no reason to refuse.
    const AddressCase cases[] = {
        {"https://velkaro.example/caf\u00e9", true},
        {"https://velkaro.example/\u0645\u0631\u062d\u0628\u0627", true},
        {"https://velkaro.example/\U0001F697", true},
        {"https://velkaro.example/\u202Egnp.exe", false},  // right-to-left override
        {"https://velkaro.example/\u0085", false},         // next line, a C1 control
        {"https://velkaro.example/\u200F", false},         // right-to-left mark
        {"https://velkaro.example/\u2066x\u2069", false},  // isolates
        {"https://velkaro.example/\u061C", false},         // Arabic letter mark
        {"https://velkaro.example/\u200B", false},         // zero width space
        {"https://velkaro.example/\uFEFF", false},
        {"https://velkaro.example/\u00A0", false},  // no-break space
        {"https://velkaro.example/\u3000", false},
        {"https://velkaro.example/\u2028", false},      // line separator
        {"https://velkaro.example/\U000E0041", false},  // a tag character
        {"https://velkaro.example/\xff", false},
        {"https://velkaro.example/\xc0\xaf", false},      // an overlong '/'
        {"https://velkaro.example/\xed\xa0\x80", false},  // a surrogate
        {"https://velkaro.example/\xe2\x80", false},      // cut short
    };
    for (const auto& c : cases) EXPECT_EQ(Application::allowed_address(c.address), c.allowed) << c.address;
}

// Every '?' of a mail address starts a field a mailer may read: each one is checked.
TEST(OpenAddress, EveryQuestionMarkPartOfAMailAddressIsChecked) {
    // Split on '&' alone, "subject=hi?attach=/etc/passwd" would pass as one harmless subject. The
    // accepted entries show that a second '?' is fine as long as the field after it is.
    const AddressCase cases[] = {
        {"mailto:a@b.example?subject=hi?attach=/etc/passwd", false},
        {"mailto:a@b.example?subject=hi&body=x?Attach=/etc/passwd", false},
        {"mailto:a@b.example??attach=x", false},
        {"mailto:a@b.example?subject=hi?body=there", true},
        {"mailto:a@b.example?body=a?cc=c@d.example&bcc=e@f.example", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Application::allowed_address(c.address), c.allowed) << c.address;
}

TEST(OpenAddress, ARefusedAddressIsLoggedWithoutItsHiddenCharacters) {
    LogCapture log;
    Application app;
    // FAIL returns from the function it stands in, so it needs a lambda that returns void.
    app.set_url_opener([](const std::string&) { FAIL() << "a refused address reached the opener"; });
    app.open_url("https://velkaro.example/\u202Egnp.exe\u0085\xff");
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    // Each hidden character becomes one '?', however many bytes it takes: U+202E is three bytes
    // and gives one mark before "gnp.exe", then U+0085 and the stray byte 0xff give one each. The
    // closing quote in the pattern proves nothing else follows.
    EXPECT_NE(lines[0].find("velkaro.example/?gnp.exe??\""), std::string::npos) << lines[0];
}

TEST(OpenAddress, ARefusedLongAddressLogsAShortLine) {
    LogCapture log;
    Application app;
    app.set_url_opener([](const std::string&) { FAIL() << "a refused address reached the opener"; });
    app.open_url("file:///" + std::string(128 * 1024, 'x'));
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    // The address is 128 KiB long, so a line under 300 characters can hold only a piece of it.
    EXPECT_LT(lines[0].size(), 300u);
    EXPECT_NE(lines[0].find("refused"), std::string::npos);
    EXPECT_TRUE(app.opened_urls().empty());
}

// Children of this process that have ended and nobody has reaped.
int zombie_children() {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state;
        long parent = 0;
        // The fields of a stat file begin with pid, name in brackets, state and parent pid.
        // Entries of /proc that are not processes, and processes that vanish during the walk, fail
        // to read and are skipped. A name with a space shifts the fields and is skipped too, which
        // the stub's name avoids.
        if (stat >> pid >> name >> state >> parent && parent == getpid() && state == "Z") ++zombies;
    }
    return zombies;
}

// An ended child stays a zombie until its parent waits for it, so a long session would otherwise
// gather one for each link opened.
TEST(OpenAddress, TheOpenerIsReapedWhenItEnds) {
    TempDir bin;
    const auto opener = bin.write("xdg-open", "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The stub's folder goes first, so it is found before any real xdg-open and no browser starts.
    setenv("PATH", (bin.path().string() + ":" + old_path).c_str(), 1);

    Application app;
    for (int i = 0; i < 3; ++i) app.open_url("https://velkaro.example/" + std::to_string(i));
    setenv("PATH", old_path.c_str(), 1);

    // The openers end at once; give the reaper a moment.
    int zombies = 0;
    for (int wait = 0; wait < 100; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        zombies = zombie_children();
        // A zero on an early look may only mean that the children have not ended yet, so the loop
        // looks at least 12 times, about 240 ms, before it believes one. It gives up after 100
        // looks, about two seconds.
        if (zombies == 0 && wait > 10) break;
    }
    EXPECT_EQ(zombies, 0);
    // Without this, a run that opened nothing would also leave no zombies and pass.
    EXPECT_EQ(app.opened_urls().size(), 3u);
}

}  // namespace
}  // namespace velkaro::test
