/*
 * Carries one GET through a libcurl easy handle. The constructor sets the options, curl passes
 * header lines and body blocks to the static callbacks while the caller drives the handle, and
 * Finish turns curl's result code into a response. The callbacks gather into response_, which
 * Finish moves out on success, so call it once, after the transfer has ended. A setup problem is
 * kept in setupFailure_ instead of being thrown, so read that before starting the handle.
 */
#include "engine/net/HttpTransfer.h"

#include <mutex>
#include <string_view>

namespace eng {

namespace {

constexpr const char* kAllowedSchemes = "http,https";

// The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
bool HasLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// A header that could smuggle a second header or line into the request is refused.
bool IsSafeHeader(const std::string& name, const std::string& value) {
    // A colon or blank inside the name would move the point where the name ends.
    return !name.empty() && name.find_first_of(": \t") == std::string::npos && !HasLineBreakOrNul(name) &&
           !HasLineBreakOrNul(value);
}

// The result points into `text` and lives no longer than it does; text made only of blanks gives
// an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void EnsureCurlInitialised() {
    static std::once_flag once;
    // Callers arriving during the first call wait for it to end, so none goes on to create a
    // handle too early.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpTransfer::HttpTransfer(const HttpRequest& request) : maxBodyBytes_(request.maxBodyBytes) {
    EnsureCurlInitialised();
    easy_ = curl_easy_init();
    if (!easy_) setupFailure_ = HttpResponse::Failure(HttpError::Other, "cannot create an HTTP transfer");
    else Configure(request);
}

HttpTransfer::~HttpTransfer() {
    // The handle goes first because it still refers to the header list. Freeing a null list does
    // nothing.
    if (easy_) curl_easy_cleanup(easy_);
    curl_slist_free_all(requestHeaders_);
}

bool HttpTransfer::Configure(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (!IsSafeHeader(name, value)) {
            setupFailure_ = HttpResponse::Failure(HttpError::InvalidRequest, "refused request header \"" + name + "\"");
            return false;
        }
        // curl copies the string, so a temporary is fine here. On failure it returns null and
        // leaves the old list intact, which is why the result is checked before it replaces
        // requestHeaders_; the destructor then frees what was built so far.
        curl_slist* grown = curl_slist_append(requestHeaders_, (name + ": " + value).c_str());
        if (!grown) {
            setupFailure_ = HttpResponse::Failure(HttpError::Other, "out of memory for request headers");
            return false;
        }
        requestHeaders_ = grown;
    }
    // The chain stops at the first option curl rejects. The error buffer, header list and callback
    // data are handed over as pointers, so they must stay valid for as long as the handle is in
    // use.
    const bool ok =
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kAllowedSchemes) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str()) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, request.maxRedirects) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count())) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count())) == CURLE_OK &&
        // Refuses at once a body whose announced length is over the cap; OnBody catches the rest.
        curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes)) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, requestHeaders_) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader) == CURLE_OK &&
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this) == CURLE_OK;
    if (!ok) setupFailure_ = HttpResponse::Failure(HttpError::InvalidRequest, "cannot set up a request for " + request.url);
    return ok;
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t bytes = size * count;
    // A body exactly at the cap passes: with a cap of 10 and 8 bytes stored, a block of 2 is
    // appended and a block of 3 aborts.
    if (transfer.response_.body.size() + bytes > transfer.maxBodyBytes_) {
        // curl reports the abort as a plain write error, so this flag is what lets FailureFor name
        // the real cause.
        transfer.overCap_ = true;
        return 0;  // aborts the transfer
    }
    transfer.response_.body.append(data, bytes);
    return bytes;
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& headers = static_cast<HttpTransfer*>(self)->response_.headers;
    // curl's data has no terminating NUL, hence the explicit length. Splitting at the first colon
    // keeps later ones in the value: "Host: a:80" gives "Host" and "a:80". The blank line that
    // ends the headers has no colon and is dropped.
    const std::string_view line(data, size * count);
    // Each status line starts a new response (a redirect, an interim 1xx): keep only the last one's headers.
    if (line.starts_with("HTTP/")) headers.clear();
    else if (const auto colon = line.find(':'); colon != std::string_view::npos)
        headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    // Any other count would make curl abort the transfer.
    return size * count;
}

HttpResponse HttpTransfer::Finish(CURLcode code) {
    if (code != CURLE_OK) return FailureFor(code);
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    return std::move(response_);
}

HttpResponse HttpTransfer::FailureFor(CURLcode code) const {
    if (overCap_ || code == CURLE_FILESIZE_EXCEEDED)
        return HttpResponse::Failure(HttpError::BodyTooLarge,
                                     "the response body is larger than " + std::to_string(maxBodyBytes_) + " bytes");
    // curl may leave the buffer empty, in which case its general text for the code is used.
    const std::string detail = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpResponse::Failure(HttpError::UnsupportedScheme, "only http and https are allowed: " + detail);
        case CURLE_URL_MALFORMAT:
            return HttpResponse::Failure(HttpError::InvalidRequest, detail);
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return HttpResponse::Failure(HttpError::ConnectFailed, detail);
        case CURLE_OPERATION_TIMEDOUT:
            return HttpResponse::Failure(HttpError::Timeout, detail);
        default:
            return HttpResponse::Failure(HttpError::Other, detail);
    }
}

}  // namespace eng
