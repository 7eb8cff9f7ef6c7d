#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Future.h"
#include "engine/net/DownloadTarget.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

typedef void CURLM;

namespace eng {

class HttpTransfer;

using HttpRequestId = uint64_t;

// A started request: its id (for Cancel) and its result.
struct HttpCall {
    HttpRequestId id = 0;
    Future<HttpResponse> result;
};

// An HTTP client on libcurl's multi interface. It is polled once a frame in the engine's
// input phase, so every completion (future and callback) runs on the main thread, never
// inside Get itself. The engine must outlive the client; destroying the client cancels
// whatever is still pending.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Decides whether a download's 2xx answer may replace its file; false with the reason in
    // `why` keeps the old file and ends the download as Refused.
    using BodyCheck = std::function<bool(const HttpResponse&, std::string* why)>;

    explicit HttpClient(Engine& engine);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpCall Get(const HttpRequest& request, Callback onDone = {});
    // A GET whose body replaces the file `fileName` inside `folder` (see DownloadTarget);
    // any status but 2xx, or an answer `check` refuses, is a failure and leaves an existing
    // file as it was.
    HttpCall Download(const HttpRequest& request, const std::filesystem::path& folder, const std::string& fileName,
                      Callback onDone = {}, BodyCheck check = {});

    // A cancelled request completes nothing: its callback never runs and its future stays
    // unready. False when the request is unknown or already delivered.
    bool Cancel(HttpRequestId id);
    bool Pending(HttpRequestId id) const;
    std::size_t PendingCount() const { return running_.size() + ready_.size(); }

private:
    struct Waiter {
        Promise<HttpResponse> promise;
        Callback onDone;
        std::optional<DownloadTarget> target;
        BodyCheck check;
    };
    struct Running {
        std::unique_ptr<HttpTransfer> transfer;
        Waiter waiter;
    };
    struct Ready {
        HttpRequestId id;
        HttpResponse response;
        Waiter waiter;
    };

    HttpCall Start(const HttpRequest& request, Waiter waiter);
    void Poll();
    void CollectFinished();
    void Deliver();
    static HttpResponse Settle(HttpResponse response, const Waiter& waiter);
    void Detach(HttpTransfer& transfer);

    Engine* engine_;
    std::shared_ptr<bool> alive_;
    CURLM* multi_;
    Engine::HookId pollHook_ = 0;
    Engine::HookId busyQuery_ = 0;
    HttpRequestId nextId_ = 1;
    std::unordered_map<HttpRequestId, Running> running_;
    // Finished (or refused before starting), waiting for delivery at the next poll.
    std::vector<Ready> ready_;
};

}  // namespace eng
