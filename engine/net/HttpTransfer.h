#pragma once
#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace eng {

// Initialises libcurl once for the process (thread-safe; every curl user here calls it).
void EnsureCurlInitialised();

// One GET on a libcurl easy handle: configured from an HttpRequest, it collects the
// final response's headers and a body up to the cap, and turns curl's result into an
// HttpResponse. It is pinned in memory, since curl's callbacks point at it.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return easy_; }
    // Set when the request could not be configured; the transfer must not be started.
    const HttpResponse& SetupFailure() const { return setupFailure_; }
    HttpResponse Finish(CURLcode code);

private:
    bool Configure(const HttpRequest& request);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    HttpResponse FailureFor(CURLcode code) const;

    CURL* easy_ = nullptr;
    curl_slist* requestHeaders_ = nullptr;
    std::size_t maxBodyBytes_ = 0;
    bool overCap_ = false;
    HttpResponse response_;
    HttpResponse setupFailure_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace eng
