#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/net/HttpTransfer.h"

namespace eng {

HttpClient::HttpClient(Engine& engine) : engine_(&engine), alive_(std::make_shared<bool>(true)) {
    EnsureCurlInitialised();
    multi_ = curl_multi_init();
    // The engine runs a snapshot of its hooks, so this one may still be called once after the client is gone.
    pollHook_ = engine.AddHook(FramePhase::Input, [this, alive = alive_] {
        if (*alive) Poll();
    });
    busyQuery_ = engine.AddBusyQuery([this] { return PendingCount() > 0; });
}

HttpClient::~HttpClient() {
    *alive_ = false;
    if (Engine::Exists() && &Engine::Get() == engine_) {
        engine_->RemoveHook(pollHook_);
        engine_->RemoveHook(busyQuery_);
    }
    for (auto& [id, running] : running_) Detach(*running.transfer);
    running_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

HttpCall HttpClient::Get(const HttpRequest& request, Callback onDone) {
    return Start(request, Waiter{Promise<HttpResponse>(), std::move(onDone), std::nullopt, {}});
}

HttpCall HttpClient::Download(const HttpRequest& request, const std::filesystem::path& folder,
                              const std::string& fileName, Callback onDone, BodyCheck check) {
    std::string error;
    Waiter waiter{Promise<HttpResponse>(), std::move(onDone), DownloadTarget::Inside(folder, fileName, &error),
                  std::move(check)};
    if (waiter.target) return Start(request, std::move(waiter));
    const HttpCall call{nextId_++, waiter.promise.GetFuture()};
    ready_.push_back({call.id, HttpResponse::Failure(HttpError::InvalidRequest, error), std::move(waiter)});
    return call;
}

HttpCall HttpClient::Start(const HttpRequest& request, Waiter waiter) {
    const HttpCall call{nextId_++, waiter.promise.GetFuture()};
    auto transfer = std::make_unique<HttpTransfer>(request);
    HttpResponse refusal = transfer->SetupFailure();
    if (!refusal.Failed() && (!multi_ || curl_multi_add_handle(multi_, transfer->Handle()) != CURLM_OK))
        refusal = HttpResponse::Failure(HttpError::Other, "cannot start the request for " + request.url);
    if (refusal.Failed()) ready_.push_back({call.id, std::move(refusal), std::move(waiter)});
    else running_.emplace(call.id, Running{std::move(transfer), std::move(waiter)});
    return call;
}

bool HttpClient::Cancel(HttpRequestId id) {
    if (auto it = running_.find(id); it != running_.end()) {
        Detach(*it->second.transfer);
        running_.erase(it);
        return true;
    }
    return std::erase_if(ready_, [id](const Ready& r) { return r.id == id; }) > 0;
}

bool HttpClient::Pending(HttpRequestId id) const {
    return running_.contains(id) || std::ranges::any_of(ready_, [id](const Ready& r) { return r.id == id; });
}

void HttpClient::Poll() {
    if (!running_.empty()) {
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        CollectFinished();
    }
    Deliver();
}

void HttpClient::CollectFinished() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = std::ranges::find_if(running_, [easy = message->easy_handle](const auto& entry) {
            return entry.second.transfer->Handle() == easy;
        });
        if (it == running_.end()) continue;
        const CURLcode code = message->data.result;  // read before the handle leaves the multi
        HttpTransfer& transfer = *it->second.transfer;
        Detach(transfer);
        HttpResponse response = Settle(transfer.Finish(code), it->second.waiter);
        ready_.push_back({it->first, std::move(response), std::move(it->second.waiter)});
        running_.erase(it);
    }
}

// Completions run after all bookkeeping, so a callback may start or cancel requests. Only
// what was ready when delivery began is delivered now; a request cancelled by an earlier
// callback of the same batch is skipped, and so is the rest once a callback destroys the client.
void HttpClient::Deliver() {
    std::vector<HttpRequestId> batch;
    for (const Ready& r : ready_) batch.push_back(r.id);
    const std::shared_ptr<bool> alive = alive_;  // a callback may destroy this client
    for (HttpRequestId id : batch) {
        if (!*alive) return;
        const auto it = std::ranges::find_if(ready_, [id](const Ready& r) { return r.id == id; });
        if (it == ready_.end()) continue;
        Ready done = std::move(*it);
        ready_.erase(it);
        done.waiter.promise.SetValue(done.response);
        if (done.waiter.onDone) done.waiter.onDone(done.response);
    }
}

// For a download: a non-2xx answer or one its check refuses is a failure, and a good body
// goes into its file.
HttpResponse HttpClient::Settle(HttpResponse response, const Waiter& waiter) {
    if (!waiter.target || response.Failed()) return response;
    if (!response.Ok())
        return HttpResponse::Failure(HttpError::BadStatus,
                                     "the download answered with status " + std::to_string(response.status));
    std::string error;
    if (waiter.check && !waiter.check(response, &error)) return HttpResponse::Failure(HttpError::Refused, error);
    if (!waiter.target->Write(response.body, &error)) return HttpResponse::Failure(HttpError::FileError, error);
    return response;
}

void HttpClient::Detach(HttpTransfer& transfer) {
    if (multi_) curl_multi_remove_handle(multi_, transfer.Handle());
}

}  // namespace eng
