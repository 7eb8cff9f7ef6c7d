/*
 * Sends the date request through one HTTP client, made at the first Request, and keeps the latest
 * call's id for Cancel and Pending.
 */
#include "game/data/NetworkDate.h"

#include "engine/core/Engine.h"
#include "game/framework/GameSettings.h"

eng::Future<eng::HttpResponse> NetworkDate::Request(std::chrono::milliseconds timeout) {
    if (!http) http = std::make_unique<eng::HttpClient>(eng::Engine::Get());
    Cancel();
    eng::HttpRequest request;
    request.url = GameSettings::GetString("/network/dateUrl");
    request.connectTimeout = request.totalTimeout = timeout;
    eng::HttpCall call = http->Get(request);
    pending = call.id;
    return std::move(call.result);
}

void NetworkDate::Cancel() {
    if (http && pending) http->Cancel(pending);
    // Zero means no request, so a second Cancel does nothing.
    pending = 0;
}

bool NetworkDate::Pending() const { return http && pending && http->Pending(pending); }
