#pragma once
#include <chrono>
#include <memory>

#include "engine/core/Future.h"
#include "engine/net/HttpClient.h"

// The network date: a GET of the page the setting network.dateUrl names, of which only the
// "Date" header counts. One request at a time: a new one cancels the one still pending, and
// a cancelled request never completes. An empty or unusable address fails at once (the
// response's error), so without a configured page there is never a date.
class NetworkDate {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{3000};

    eng::Future<eng::HttpResponse> Request(std::chrono::milliseconds timeout = DefaultTimeout);
    void Cancel();
    bool Pending() const;

private:
    std::unique_ptr<eng::HttpClient> http;
    eng::HttpRequestId pending = 0;
};
