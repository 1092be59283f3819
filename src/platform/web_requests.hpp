// Web requests over libcurl's multi interface, moved on once a frame by the
// engine: no threads of ours. HTTPS certificates are checked; a request that
// cannot connect in 10 s or finish in 20 s fails, and so does a reply longer
// than the "web_reply_limit" setting (bytes; 64 KiB when unset, a hundred
// times the longest reply the game asks for).
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velkaro {

class WebRequest {
public:
    bool is_done() const { return done_; }
    // Done with a network error or an HTTP error status (400 and above).
    bool failed() const { return done_ && (!error_.empty() || status_ >= 400); }
    long status() const { return status_; }
    const std::string& text() const { return text_; }
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }

private:
    friend class WebRequests;
    std::string url_;
    std::string text_;
    std::string error_;
    size_t limit_ = 0;
    bool over_limit_ = false;
    long status_ = 0;
    bool done_ = false;
    void* easy_ = nullptr;
};

class Settings;

class WebRequests {
public:
    static constexpr int default_reply_limit = 64 * 1024;

    explicit WebRequests(const Settings& settings);
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // Why no request may go out now ("" when they may): the game asks the
    // player first. A refused request is done at once and failed, its error
    // "not sent: <why>", and never leaves the machine. None is set by default.
    using Gate = std::function<std::string()>;
    void set_gate(Gate gate) { gate_ = std::move(gate); }

    // Starts a GET; the answer arrives in later frames.
    std::shared_ptr<WebRequest> get(const std::string& url);
    // Moves every request on without waiting; the engine calls it once a frame.
    void poll();
    int in_flight() const { return int(running_.size()); }

private:
    static size_t keep_text(char* data, size_t size, size_t count, void* request);

    const Settings& settings_;
    Gate gate_;
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> running_;
};

}  // namespace velkaro
