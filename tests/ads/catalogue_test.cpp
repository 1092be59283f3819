// The more-games catalogue fetched from a real HTTP server on the loopback
// address: a reply becomes the second more-games link exactly as it came,
// an HTTP error or a refused connection leaves the link and makes the next
// scene load try again, and a reply that never ends holds no frame.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "ad_world.hpp"
#include "ads/catalogue_fetch.hpp"
#include "ads/links.hpp"
#include "ads/remote_more_games.hpp"
#include "ads/remote_more_games_global.hpp"
#include "platform/scene_manager.hpp"
#include "platform/web_requests.hpp"
#include "support/web_server.hpp"

namespace velkaro::test {
namespace {

const std::filesystem::path fixtures = std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/ads/fixtures";

// Sets up an Android game with a known link and drives frames by hand. fetcher() writes the
// address prefix before it adds the component, then settle() runs frames until the request has
// ended, so a test can look at the link and the server's count straight away.
class Catalogue : public AdWorld {
protected:
    void SetUp() override {
        AdWorld::SetUp();
        engine.app().set_platform(Application::Platform::Android);
        // The link is static and would carry over from the test before, so it is set here to a
        // value the failure tests can recognise.
        links::more_games_link1 = "https://play.example/developer?id=Velkaro";
        engine.scenes().scan(fixtures / "scenes");
    }
    // Frames until no request is under way.
    void settle() {
        // The sleep gives the server's thread real time to answer, as a tick moves the game's
        // clock by 1/60 second however fast it returns. With 3000 rounds of at least 1 ms, the
        // wait gives up after three seconds or more.
        for (int i = 0; i < 3000; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.tick(1.f / 60);
            // Zero requests in flight also describes the moment before a request has begun, so
            // ticks 0, 1 and 2 cannot end the wait and the fourth is the first that can.
            if (engine.web().in_flight() == 0 && i > 2) return;
        }
        FAIL() << "a request never ended";
    }
    remote_more_games& fetcher(const std::string& prefix) {
        engine.settings().set("remote_more_games_prefix", prefix);
        auto* f = object("Catalogue")->add_component<remote_more_games>();
        settle();
        return *f;
    }
    void load_scene() {
        ASSERT_TRUE(engine.scenes().load("Empty"));
        settle();
    }
};

TEST_F(Catalogue, TheNumberRunsFromOneToThree) {
    std::set<std::string> addresses;
    for (int i = 0; i < 300; ++i) addresses.insert(catalogue_address("https://c.example/games_"));
    EXPECT_EQ(addresses, (std::set<std::string>{"https://c.example/games_1.html", "https://c.example/games_2.html",
                                                "https://c.example/games_3.html"}));
}

TEST_F(Catalogue, AReplyBecomesTheLinkUnchangedLineBreakIncluded) {
    // The number in the address is random, so there is a reply for each of the three, and the
    // checks below look at what the replies have in common.
    WebServer server({{"/games_1.html", {200, "https://play.example/store/apps/dev?id=One\n"}},
                      {"/games_2.html", {200, "https://play.example/store/apps/dev?id=Two\n"}},
                      {"/games_3.html", {200, "https://play.example/store/apps/dev?id=Three\n"}}});
    remote_more_games& f = fetcher(server.address() + "/games_");
    EXPECT_EQ(server.served(), 1);
    EXPECT_FALSE(f.once_in_life);
    EXPECT_FALSE(f.can_fetch_url);
    ASSERT_EQ(links::more_games_link1.back(), '\n');
    EXPECT_EQ(links::more_games_link1.rfind("https://play.example/store/apps/dev?id=", 0), 0u);
    EXPECT_EQ(f.serverUrl.rfind(server.address() + "/games_", 0), 0u);
    load_scene();
    EXPECT_EQ(server.served(), 1) << "a fetch that worked is not repeated";
}

TEST_F(Catalogue, AnHttpErrorKeepsTheLinkAndTheNextSceneLoadTriesAgain) {
    WebServer server(
        {{"/games_1.html", {500, "oops"}}, {"/games_2.html", {404, "gone"}}, {"/games_3.html", {503, "busy"}}});
    remote_more_games& f = fetcher(server.address() + "/games_");
    EXPECT_EQ(links::more_games_link1, "https://play.example/developer?id=Velkaro");
    EXPECT_TRUE(f.can_fetch_url);
    load_scene();
    load_scene();
    // One request when the component was added and one for each of the two scene loads.
    EXPECT_EQ(server.served(), 3);
    EXPECT_EQ(links::more_games_link1, "https://play.example/developer?id=Velkaro");
}

TEST_F(Catalogue, ARefusedConnectionKeepsTheLink) {
    // Relies on nothing listening at port 9 of this machine.
    remote_more_games& f = fetcher("http://127.0.0.1:9/games_");
    EXPECT_TRUE(f.can_fetch_url);
    EXPECT_EQ(links::more_games_link1, "https://play.example/developer?id=Velkaro");
}

TEST_F(Catalogue, TheGlobalFetcherFetchesAfterEverySceneLoad) {
    WebServer server({{"/all_1.html", {200, "https://a.example/1"}},
                      {"/all_2.html", {200, "https://a.example/2"}},
                      {"/all_3.html", {200, "https://a.example/3"}}});
    engine.settings().set("remote_more_games_global_prefix", server.address() + "/all_");
    object("Catalogue")->add_component<remote_more_games_global>();
    settle();
    load_scene();
    load_scene();
    // The first fetch and one after each of the two loads make 3, although the earlier ones
    // succeeded; remote_more_games would have stopped at 1.
    EXPECT_EQ(server.served(), 3);
    EXPECT_EQ(links::more_games_link1.rfind("https://a.example/", 0), 0u);
}

TEST_F(Catalogue, OffAndroidNothingIsFetched) {
    WebServer server({{"/games_1.html", {200, "x"}}, {"/games_2.html", {200, "x"}}, {"/games_3.html", {200, "x"}}});
    // The platform has to change before the component is added, because fetcher() runs the frames
    // in which a request would start.
    engine.app().set_platform(Application::Platform::Desktop);
    fetcher(server.address() + "/games_");
    EXPECT_EQ(server.served(), 0);
}

TEST_F(Catalogue, AReplyThatNeverEndsHoldsNoFrame) {
    httplib::Server server;
    std::atomic<bool> stop{false};
    server.Get(R"(/slow_\d\.html)", [&](const httplib::Request&, httplib::Response& response) {
        // The library calls the provider again as long as it returns true, so the reply goes on
        // until stop is set.
        response.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
            sink.write("h", 1);  // a trickle, never the end
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return !stop.load();
        });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    engine.settings().set("remote_more_games_prefix", "http://127.0.0.1:" + std::to_string(port) + "/slow_");
    // Added directly, not through fetcher(), whose settle() would wait for this endless request
    // and fail the test.
    auto* f = object("Catalogue")->add_component<remote_more_games>();
    const auto frame = engine.time().frame;
    for (int i = 0; i < 60; ++i) engine.tick(1.f / 60);
    // Each frame came back while the reply was still arriving.
    EXPECT_EQ(engine.time().frame, frame + 60);
    EXPECT_EQ(engine.web().in_flight(), 1);
    EXPECT_TRUE(f->sequence_running("WaitForRequest"));
    EXPECT_EQ(links::more_games_link1, "https://play.example/developer?id=Velkaro");

    // The flag goes first so that the provider returns false and lets go of its thread, then
    // stop() ends the listening loop and join() waits for it. A std::thread destroyed while still
    // joinable would terminate the program.
    stop = true;
    server.stop();
    serving.join();
}

}  // namespace
}  // namespace velkaro::test
