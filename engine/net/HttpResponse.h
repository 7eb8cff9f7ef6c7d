#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// Why a request produced no usable response.
enum class HttpError {
    None,
    InvalidRequest,     // malformed address or header, or a download name outside its folder
    UnsupportedScheme,  // anything but http and https, redirects included
    ConnectFailed,      // no connection (refused, unknown host, no route)
    Timeout,            // the connect or total time-out passed
    BodyTooLarge,       // the body went over the request's cap; the transfer was aborted
    BadStatus,          // a download answered with a status other than 2xx
    Refused,            // a download's body check refused the answer
    FileError,          // a download could not be written
    Other,
};

// The outcome of one request. A failed request carries no status, headers or body.
struct HttpResponse {
    int status = 0;
    // The final response's headers (after redirects), in arrival order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // raw bytes
    HttpError error = HttpError::None;
    std::string errorText;

    bool Failed() const { return error != HttpError::None; }
    // Arrived with a 2xx status.
    bool Ok() const { return !Failed() && status >= 200 && status < 300; }
    // The first header of that name, compared without regard to ASCII case.
    std::optional<std::string> Header(std::string_view name) const;

    static HttpResponse Failure(HttpError error, std::string text);
};

}  // namespace eng
