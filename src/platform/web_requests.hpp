// Web requests over libcurl's multi interface, moved on once a frame by the
// engine: no threads of ours. HTTPS certificates are checked; a request that
// cannot connect in 10 s or finish in 20 s fails.
#pragma once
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
    long status_ = 0;
    bool done_ = false;
    void* easy_ = nullptr;
};

class WebRequests {
public:
    WebRequests();
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    // Starts a GET; the answer arrives in later frames.
    std::shared_ptr<WebRequest> get(const std::string& url);
    // Moves every request on without waiting; the engine calls it once a frame.
    void poll();
    int in_flight() const { return int(running_.size()); }

private:
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> running_;
};

}  // namespace velkaro
