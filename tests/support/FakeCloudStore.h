#pragma once
#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "LocalHttpServer.h"

namespace testsupport {

// A cloud store on 127.0.0.1 that answers each path with what the test set for it (any path
// without an answer gets 404), and remembers how often each path was asked and the account
// headers of the last request.
class FakeCloudStore {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        std::string type = "application/json";
    };

    FakeCloudStore();
    FakeCloudStore(const FakeCloudStore&) = delete;
    FakeCloudStore& operator=(const FakeCloudStore&) = delete;

    void Set(const std::string& path, Answer answer);
    // The server address to configure ("http://127.0.0.1:port").
    std::string Address() const { return server_.Url(""); }
    std::string Url(const std::string& path) const { return server_.Url(path); }
    int Requests(const std::string& path) const;
    // "X-Client-Id" and "X-Client-Token" of the last request.
    std::pair<std::string, std::string> LastAccount() const;

private:
    LocalHttpServer server_;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> requests_;
    std::pair<std::string, std::string> account_;
};

}  // namespace testsupport
