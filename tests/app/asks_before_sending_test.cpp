// Nothing leaves the machine before the player answers the first-run
// question, nothing after a "no", and nothing offline: a loopback server that
// stands in for every outside address counts what the game sends it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/temp_dir.hpp"

namespace velkaro {
namespace {

// Every request that reaches it counts, whatever its path.
class CountingServer {
public:
    // The handler runs before any route is looked up and reports the request as handled, so no
    // path can miss the count. The reply is a successful country lookup, which lets a test tell
    // Norway from the country of a failed one.
    CountingServer() {
        server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.set_content(R"({"status":"success","country":"Norway"})", "application/json");
            return httplib::Server::HandlerResponse::Handled;
        });
        // One request to a connection, so the server keeps no idle connection open.
        server_.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known to address() and the system
        // picks a free one. Listening blocks until stop(), hence the thread, and the constructor
        // waits until the server runs so that no early request is missed.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() must come first: it ends the listening call that join() waits for.
    ~CountingServer() {
        server_.stop();
        thread_.join();
    }
    CountingServer(const CountingServer&) = delete;
    CountingServer& operator=(const CountingServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_.load(); }

private:
    httplib::Server server_;
    // Raised on the server's threads and read on the test's, so it has to be atomic.
    std::atomic<int> requests_{0};
    std::thread thread_;
    int port_ = 0;
};

class AsksBeforeSending : public ::testing::Test {
protected:
    // Console commands on the game, every outside address pointed at the server.
    std::string play(const std::string& commands, const std::string& options = "") {
        const std::string address = server.address();
        // The commands sit inside a single-quoted printf format: a written \\n reaches the shell
        // as \n and printf makes it a line end, so commands must hold no single quote or stray
        // percent sign. The error stream is joined to the output, and both are compared.
        const std::string command =
            "printf '" + commands + "' | '" + VELKARO_BINARY + "' --headless --console --data-dir '" +
            (store / "store").string() + "' --set country_lookup_url=" + address +
            " --set remote_more_games_prefix=" + address +
            "/catalogue --set remote_more_games_global_prefix=" + address + "/global " + options + " 2>&1";
        // If the pipe cannot be opened the result stays empty, and the callers' checks for
        // expected text fail.
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[1024];
            while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
            ::pclose(pipe);
        }
        return out;
    }
    // The boot scene up to its question, then (when given) the answer and
    // on into the main menu and a second load of it.
    std::string boot(const char* answer, const std::string& options = "") {
        std::string commands = "load #0\\nframes 120\\nactive \"Canvas/Consent\"\\n";
        if (answer)
            commands += std::string("press \"Canvas/Consent/Card/") + answer +
                        "\"\\nseconds 8\\nscene\\nload Main_Menu\\nframes 120\\nscene\\n";
        return play(commands, options);
    }

    // Each test has its own server and store: counts start at 0, while several runs within one
    // test share what was saved.
    CountingServer server;
    test::TempDir store;
};

TEST_F(AsksBeforeSending, NothingGoesOutWhileTheQuestionWaits) {
    const std::string out = boot(nullptr);
    // Shows that the boot scene was reached; without it, zero requests would prove nothing.
    ASSERT_NE(out.find("ok preloading\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\ntrue\n"), std::string::npos) << "the question is up: " << out;
    EXPECT_EQ(server.requests(), 0) << out;
}

TEST_F(AsksBeforeSending, NothingGoesOutAfterANoAndTheCountryIsAFailedLookups) {
    const std::string out = boot("No");
    ASSERT_NE(out.find("main_menu\n"), std::string::npos) << out;
    EXPECT_EQ(server.requests(), 0) << out;
    // A second run on the same store reads the country saved by the first. The comparison is
    // exact, so any extra line printed would fail it too.
    EXPECT_EQ(play("prefs get which_country\\n"), "\"Pakistan\"\n") << "as a lookup that failed";
    // The count is never reset, so 0 here covers both runs.
    EXPECT_EQ(server.requests(), 0) << "nor on the next run";
}

TEST_F(AsksBeforeSending, AYesLetsTheCountryLookupGoOut) {
    const std::string out = boot("Yes");
    ASSERT_NE(out.find("main_menu\n"), std::string::npos) << out;
    // At least one rather than exactly one, because the catalogue addresses point at the same
    // counter.
    EXPECT_GE(server.requests(), 1) << out;
    EXPECT_EQ(play("prefs get which_country\\n"), "\"Norway\"\n");
}

TEST_F(AsksBeforeSending, OfflineNothingGoesOutEvenAfterAYes) {
    const std::string out = boot("Yes", "--offline");
    ASSERT_NE(out.find("main_menu\n"), std::string::npos) << out;
    EXPECT_EQ(server.requests(), 0) << out;
}

TEST_F(AsksBeforeSending, TheSettingsFileKeepsTheGameOffline) {
    // The folder has to exist before the first run, as opening the file in a missing folder would
    // fail silently. No --offline is passed here, so only the settings file can keep the game
    // offline.
    std::filesystem::create_directories(store / "store");
    std::ofstream(store / "store" / "settings.conf") << "# the player's own\noffline = true\n";
    const std::string out = boot("Yes");
    ASSERT_NE(out.find("main_menu\n"), std::string::npos) << out;
    EXPECT_EQ(server.requests(), 0) << out;
}

}  // namespace
}  // namespace velkaro
