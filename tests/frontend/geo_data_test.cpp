// The country lookup: the stored country from the service's reply, "Pakistan"
// when the request fails, and the retries after scene loads.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "frontend/geo_data.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/prefs.hpp"
#include "platform/web_requests.hpp"
#include "support/fresh_run.hpp"
#include "support/web_server.hpp"

namespace velkaro::test {
namespace {

// Built from the source directory given at compile time, so the tests find their scenes whatever
// directory they are run from.
const std::filesystem::path fixtures = std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/frontend/fixtures";

// The country is found by position, not by its key. Quotes, colons and commas separate the pieces
// and the opening brace counts as the first: {, status, success, country, Norway. That is why a
// reply with the keys a and b yields Y just as well.
TEST(CountryReply, TheFifthPieceIsTheCountry) {
    struct Case {
        std::string reply;
        std::optional<std::string> country;
    };
    // The last two rows do have a fifth piece and still give no country: one is a mebibyte long,
    // the other has a line break in it.
    const Case cases[] = {
        {R"({"status":"success","country":"Norway","city":"Oslo"})", "Norway"},
        {R"({"a":"X","b":"Y"})", "Y"},
        {R"({"a":"X","b":"New Zealand"})", "New Zealand"},
        {R"({"a":"X",,"b"::"Y"})", "Y"},  // empty pieces are dropped
        {R"({"a":"X","b")", std::nullopt},
        {"", std::nullopt},
        {"{", std::nullopt},
        {R"({"a":"X","b":")" + std::string(1 << 20, 'x') + "\"}", std::nullopt},
        {"a,b,c,d,Line\nbreak", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GeoData::country_in_reply(c.reply), c.country) << c.reply;
}

class CountryLookup : public FreshRun {
protected:
    // The address must be in the settings before the Country scene loads, because that load sets
    // off the first request.
    void boot(const std::string& service) {
        engine.settings().set("country_lookup_url", service);
        engine.scenes().scan(fixtures / "scenes");
        ASSERT_TRUE(engine.scenes().load("Country"));
        settle();
    }
    // Frames until no request is under way.
    void settle() {
        // Each round sleeps a millisecond of real time so the server can answer. At least four
        // frames run, as i > 2 demands, so a request that starts a little after the load is not
        // missed. After 2000 rounds it gives up quietly and leaves the verdict to the test.
        for (int i = 0; i < 2000; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.scenes().wait_for_background_load();
            engine.tick(1.f / 60);
            if (engine.web().in_flight() == 0 && i > 2) return;
        }
    }
    void load_scene(const char* name) {
        ASSERT_TRUE(engine.scenes().load(name));
        settle();
    }
    std::string country() const { return prefs().get_string("which_country"); }

    Engine engine{fixtures};
};

TEST_F(CountryLookup, AnAnswerIsStoredAndNotAskedAgain) {
    WebServer service({{"/json/", {200, R"({"status":"success","country":"Norway"})"}}});
    boot(service.address());
    EXPECT_EQ(country(), "Norway");
    load_scene("Track");
    load_scene("Menu");
    // Three scenes were loaded in all, and the service was asked for the first one alone.
    EXPECT_EQ(service.served(), 1);
    EXPECT_NE(engine.find("Country Lookup"), nullptr) << "the lookup stays across scenes";
}

TEST_F(CountryLookup, AFailedLookupCountsAsPakistanAndIsRetriedAtEachLoad) {
    // A 503 is an answer but not a success, so the fallback is stored and yet does not count as
    // known: the loads of Track and Menu each ask again.
    WebServer service({{"/json/", {503, "busy"}}});
    boot(service.address());
    EXPECT_EQ(country(), "Pakistan");
    load_scene("Track");
    EXPECT_EQ(service.served(), 2);
    load_scene("Menu");
    EXPECT_EQ(service.served(), 3);
}

TEST_F(CountryLookup, AnUnreachableServiceCountsAsPakistan) {
    std::string address;
    {
        // The server lives just long enough to hand out a real address. Once the block ends
        // nothing listens there, and the connection fails.
        WebServer gone({});
        address = gone.address();
    }
    boot(address);
    EXPECT_EQ(country(), "Pakistan");
}

TEST_F(CountryLookup, AShortReplyLeavesTheStoredCountry) {
    prefs().set_string("which_country", "Chile");
    // This reply splits into four pieces, so there is no fifth, and a country stored earlier is
    // kept instead of being replaced by the fallback.
    WebServer service({{"/json/", {200, R"({"status":"fail"})"}}});
    boot(service.address());
    EXPECT_EQ(country(), "Chile");
}

// A reply without a country while none is known is no answer: the lookup
// is asked again at the next load.
TEST_F(CountryLookup, AnEmptyReplyWithNoCountryKnownIsRetried) {
    WebServer service({{"/json/", {200, ""}}});
    boot(service.address());
    EXPECT_EQ(country(), "Pakistan");
    load_scene("Track");
    EXPECT_EQ(service.served(), 2);
}

TEST_F(CountryLookup, AOneByteReplyWithNoCountryKnownIsRetried) {
    // One byte makes one piece and no country, though the body is not empty. It must end like the
    // empty reply: fallback stored, asked again.
    WebServer service({{"/json/", {200, "x"}}});
    boot(service.address());
    EXPECT_EQ(country(), "Pakistan");
    load_scene("Track");
    EXPECT_EQ(service.served(), 2);
}

TEST_F(CountryLookup, BootingAgainKeepsOneLookup) {
    WebServer service({{"/json/", {200, R"({"status":"success","country":"Norway"})"}}});
    boot(service.address());
    // The Country scene brings a lookup with it while the first one has stayed across the load, so
    // the newcomer has to go, and without sending a request.
    load_scene("Country");
    load_scene("Country");
    EXPECT_EQ(engine.find_objects_of_type<GeoData>().size(), 1u);
    load_scene("Track");
    EXPECT_EQ(engine.find_objects_of_type<GeoData>().size(), 1u);
    EXPECT_EQ(service.served(), 1);
}

}  // namespace
}  // namespace velkaro::test
