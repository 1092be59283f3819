/*
 * Runs GET requests without blocking: each becomes an easy handle on one shared multi handle, and
 * poll moves them all on and settles those that have ended. running_ shares ownership with the
 * caller, so a request outlives its transfer even when the caller lets go, while libcurl writes to
 * it through a raw pointer. Every path that settles a request sets done_ after its error, and a
 * settled request holds no easy handle.
 */
#include "platform/web_requests.hpp"

#include <algorithm>

#include <curl/curl.h>

#include "platform/log.hpp"
#include "platform/settings.hpp"

namespace velkaro {
namespace {

constexpr long connect_timeout_seconds = 10;
constexpr long whole_timeout_seconds = 20;

}  // namespace

// Keeps the reply up to the request's limit; past it the transfer stops
// (returning less than was given makes libcurl end it with a write error).
size_t WebRequests::keep_text(char* data, size_t size, size_t count, void* user) {
    auto& request = *static_cast<WebRequest*>(user);
    const size_t bytes = size * count;
    // A chunk that would cross the limit is dropped whole: with 60000 of 65536 bytes held, 8000
    // more would make 68000 and end the transfer, while a reply of exactly 65536 passes. The flag
    // lets poll tell this from other write errors.
    if (request.text_.size() + bytes > request.limit_) {
        request.over_limit_ = true;
        return 0;
    }
    request.text_.append(data, bytes);
    return bytes;
}

WebRequests::WebRequests(const Settings& settings) : settings_(settings) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

// Callers may still hold these requests, so each is settled as "cancelled" rather than left
// waiting. The easy handles must leave the multi handle before it is cleaned up.
WebRequests::~WebRequests() {
    for (auto& request : running_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
        curl_easy_cleanup(static_cast<CURL*>(request->easy_));
        request->easy_ = nullptr;
        request->error_ = "cancelled";
        request->done_ = true;
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

std::shared_ptr<WebRequest> WebRequests::get(const std::string& url) {
    auto request = std::make_shared<WebRequest>();
    request->url_ = url;
    if (const std::string refused = gate_ ? gate_() : ""; !refused.empty()) {
        log_line("web: not sent (" + refused + "): " + url);
        request->error_ = "not sent: " + refused;
        request->done_ = true;
        return request;
    }
    CURL* easy = curl_easy_init();
    // Either handle may be the missing one, so an easy handle that was made is still released.
    if (!easy || !multi_) {
        request->error_ = "web requests are not available";
        request->done_ = true;
        if (easy) curl_easy_cleanup(easy);
        return request;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    const int limit = settings_.get_int("web_reply_limit", default_reply_limit);
    // Zero or a negative setting falls back to the default; a negative number cast to size_t would
    // become a huge limit.
    request->limit_ = static_cast<size_t>(limit > 0 ? limit : default_reply_limit);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keep_text);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    // Ends the transfer early when the server announces too long a reply; keep_text catches the
    // replies whose length is not known beforehand.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->limit_));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The first address may be plain http, but a redirect is followed only to https.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connect_timeout_seconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, whole_timeout_seconds);
    // Keeps libcurl from using signals for its timeouts, which would act on the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    request->easy_ = easy;
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    // Must come before poll, which finds a finished request by its handle in this list and skips
    // handles it does not find there.
    running_.push_back(request);
    poll();  // under way at once
    return request;
}

void WebRequests::poll() {
    if (running_.empty()) return;
    CURLM* multi = static_cast<CURLM*>(multi_);
    int still_running = 0;
    curl_multi_perform(multi, &still_running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        auto it = std::find_if(running_.begin(), running_.end(), [easy](const auto& r) { return r->easy_ == easy; });
        if (it == running_.end()) continue;
        WebRequest& request = **it;
        if (request.over_limit_ || message->data.result == CURLE_FILESIZE_EXCEEDED) {
            request.error_ = "reply longer than " + std::to_string(request.limit_) + " bytes";
            request.text_.clear();
        } else if (message->data.result != CURLE_OK) {
            request.error_ = curl_easy_strerror(message->data.result);
        }
        // The result and the status are read before the handle is removed and cleaned up, as both
        // are gone afterwards. An HTTP error status sets no error text; failed() judges it by the
        // number.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &request.status_);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        request.easy_ = nullptr;
        request.done_ = true;
        // Comes last, since this may drop the final owner and end the life of `request`.
        running_.erase(it);
    }
}

}  // namespace velkaro
