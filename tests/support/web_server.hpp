// A small web server on the loopback interface for one test: fixed answers
// by path, served from its own thread until the test ends.
#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace velkaro::test {

class WebServer {
public:
    struct Answer {
        int status = 200;
        std::string text;
    };

    explicit WebServer(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
        for (const auto& [path, answer] : answers_)
            server_.Get(path, [this, answer](const httplib::Request&, httplib::Response& response) {
                ++served_;
                response.status = answer.status;
                response.set_content(answer.text, "application/json");
            });
        server_.set_keep_alive_max_count(1);  // one answer a connection: stopping does not wait on idle ones
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Serving before the test goes on (and before it can be stopped).
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~WebServer() {
        server_.stop();
        thread_.join();
    }
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Answers given so far.
    int served() const { return served_.load(); }

private:
    std::map<std::string, Answer> answers_;
    std::atomic<int> served_{0};
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace velkaro::test
