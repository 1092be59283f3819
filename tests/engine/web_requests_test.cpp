// Web requests: answers, HTTP errors and unreachable servers, each arriving
// over the frames after the request.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine_test_support.hpp"
#include "platform/engine.hpp"
#include "platform/web_requests.hpp"
#include "support/web_server.hpp"

namespace velkaro::test {
namespace {

// Frames (with a little wall time each) until the request is done.
int frames_until_done(Engine& engine, const WebRequest& request) {
    // Gives up after 2000 frames, at least four seconds of sleep, so a request that never ends
    // fails the caller's check instead of hanging the test.
    int frames = 0;
    for (; !request.is_done() && frames < 2000; ++frames) {
        // The reply takes real time to come back. Without the pause all the frames could pass
        // before it arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine.tick(1.f / 60);
    }
    return frames;
}

TEST(WebRequests, AnswersAndErrorsArriveInLaterFrames) {
    WebServer server({{"/json/", {200, R"({"status":"success","country":"Norway"})"}},
                      {"/gone", {404, "not here"}},
                      {"/broken", {500, "oops"}}});
    Engine engine(fixture_data());
    struct Case {
        const char* path;
        long status;
        bool failed;
        const char* text;
    };
    // An HTTP error is still an answer: the request counts as failed, yet its status and body are
    // kept and error() stays empty.
    for (const Case c : {Case{"/json/", 200, false, R"({"status":"success","country":"Norway"})"},
                         Case{"/gone", 404, true, "not here"}, Case{"/broken", 500, true, "oops"}}) {
        SCOPED_TRACE(c.path);
        auto request = engine.web().get(server.address() + c.path);
        // Not done right after get(), even with a server on the same machine. The frames below
        // bring the result.
        EXPECT_FALSE(request->is_done());
        frames_until_done(engine, *request);
        ASSERT_TRUE(request->is_done());
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->failed(), c.failed);
        EXPECT_EQ(request->text(), c.text);
        EXPECT_TRUE(request->error().empty()) << request->error();
    }
    EXPECT_EQ(engine.web().in_flight(), 0);
}

TEST(WebRequests, AClosedGateSendsNothingAndFailsAtOnce) {
    WebServer server({{"/json/", {200, "{}"}}});
    Engine engine(fixture_data());
    // The gate holds a reference to this text, so changing it later changes the gate's answer.
    // Text means closed and serves as the reason in the error; empty means open.
    std::string why = "offline";
    engine.web().set_gate([&why] { return why; });
    auto refused = engine.web().get(server.address() + "/json/");
    ASSERT_TRUE(refused->is_done()) << "no frame is waited for";
    EXPECT_TRUE(refused->failed());
    EXPECT_EQ(refused->error(), "not sent: offline");
    EXPECT_EQ(engine.web().in_flight(), 0);
    // Frames run after the refusal so that a request merely put off to a later frame would show up
    // in served().
    for (int i = 0; i < 20; ++i) engine.tick(1.f / 60);
    EXPECT_EQ(server.served(), 0);

    why.clear();  // the gate opens: the next request goes out
    auto sent = engine.web().get(server.address() + "/json/");
    frames_until_done(engine, *sent);
    EXPECT_FALSE(sent->failed()) << sent->error();
    EXPECT_EQ(server.served(), 1);
}

TEST(WebRequests, AnUnreachableServerIsANetworkError) {
    std::string address;
    {
        // The server is gone at the end of this block. What stays is a well-formed address with a
        // port it no longer listens on.
        WebServer closed({});
        address = closed.address();
    }
    Engine engine(fixture_data());
    auto request = engine.web().get(address + "/json/");
    frames_until_done(engine, *request);
    ASSERT_TRUE(request->is_done());
    EXPECT_TRUE(request->failed());
    // Unlike a 404, no answer came at all, so the reason must be in error().
    EXPECT_FALSE(request->error().empty());
}

TEST(WebRequests, OnlyWebAddressesAreFetched) {
    Engine engine(fixture_data());
    auto request = engine.web().get("file:///etc/hostname");
    frames_until_done(engine, *request);
    EXPECT_TRUE(request->failed());
    // Failing is not enough: nothing of the local file may turn up as the text.
    EXPECT_TRUE(request->text().empty());
}

// A server whose one answer is a body of `bytes` (chunked: no length known
// ahead), cut off after `bytes` so a reader without a limit still ends.
class LongReplyServer {
public:
    // Once the constructor returns, the port is known and the server is running, so a test can
    // send its request at once. The handlers run later on server threads and therefore hold their
    // own copy of the byte count.
    explicit LongReplyServer(size_t bytes) {
        server_.Get("/json/", [bytes](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/json", [bytes](size_t offset, httplib::DataSink& sink) {
                // The offset is the number of body bytes sent so far. With 1001 bytes the first
                // call writes 1001, and the second arrives with offset 1001 and ends the body.
                if (offset >= bytes) {
                    sink.done();
                    return true;
                }
                const std::string block(16 * 1024, 'x');
                // The last block is trimmed to what is left, so the body has exactly the size
                // asked for. A failed write returns false, which ends the sending when the reader
                // has hung up.
                return sink.write(block.data(), std::min(block.size(), bytes - offset));
            });
        });
        // Binding comes before the thread starts, so the port is set before anything reads it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LongReplyServer() {
        // Stopping first makes the listening call return. Joining first would wait forever, and
        // destroying a thread that was not joined ends the program.
        server_.stop();
        thread_.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

TEST(WebRequests, AReplyOverTheLimitIsAFailedRequest) {
    // One byte over the limit, and 64 MiB sent in 4096 blocks: both must end with the same error
    // and no partial text.
    for (const size_t bytes : {size_t{1001}, size_t{64} * 1024 * 1024}) {
        SCOPED_TRACE(bytes);
        LongReplyServer server(bytes);
        Engine engine(fixture_data());
        engine.settings().set("web_reply_limit", "1000");
        auto request = engine.web().get(server.address() + "/json/");
        frames_until_done(engine, *request);
        ASSERT_TRUE(request->is_done());
        EXPECT_TRUE(request->failed());
        EXPECT_EQ(request->error(), "reply longer than 1000 bytes");
        EXPECT_TRUE(request->text().empty());
    }
}

TEST(WebRequests, AReplyWithinTheLimitArrivesWhole) {
    // Exactly the limit, which still passes: 1000 bytes arrive whole, while 1001 fail in the test
    // above.
    LongReplyServer server(1000);
    Engine engine(fixture_data());
    engine.settings().set("web_reply_limit", "1000");
    auto request = engine.web().get(server.address() + "/json/");
    frames_until_done(engine, *request);
    EXPECT_FALSE(request->failed()) << request->error();
    EXPECT_EQ(request->text().size(), 1000u);
}

}  // namespace
}  // namespace velkaro::test
