/*
 * Answers whether the network is reachable in one of two ways: if a probe is set, by opening a
 * connection with libcurl, otherwise by scanning the system's interface list. The probe replaces
 * the scan, so a failed probe is not followed by a look at the interfaces.
 */
#include "engine/net/Reachability.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/net/HttpTransfer.h"

namespace eng {

namespace {

bool IsUsableAddress(const sockaddr* address) {
    // An interface entry may carry no address at all.
    if (!address) return false;
    if (address->sa_family == AF_INET) return true;
    if (address->sa_family != AF_INET6) return false;
    const auto& ip6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ip6);
}

}  // namespace

void Reachability::SetProbe(std::string url, std::chrono::milliseconds timeout) {
    probe_ = Probe{std::move(url), timeout};
}

bool Reachability::IsReachable() const {
    if (probe_) return ProbeAnswers(probe_->url, probe_->timeout);
    ifaddrs* list = nullptr;
    // A failure to read the list counts as unreachable.
    if (getifaddrs(&list) != 0) return false;
    const bool reachable = HasActiveInterface(list);
    freeifaddrs(list);
    return reachable;
}

bool Reachability::HasActiveInterface(const ifaddrs* list) {
    constexpr unsigned kUpAndRunning = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // Comparing with the full mask demands both bits; testing for nonzero would accept an
        // interface that is up but not running.
        const bool active = (entry->ifa_flags & kUpAndRunning) == kUpAndRunning && !(entry->ifa_flags & IFF_LOOPBACK);
        if (active && IsUsableAddress(entry->ifa_addr)) return true;
    }
    return false;
}

// Opens the connection only (and TLS for https), sending no request.
bool Reachability::ProbeAnswers(const std::string& url, std::chrono::milliseconds timeout) {
    EnsureCurlInitialised();
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    const long limit = static_cast<long>(timeout.count());
    // The connection attempt comes last in the chain, so it is made only if curl accepted every
    // option before it.
    const bool answered = curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                          curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                          curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                          curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L) == CURLE_OK &&
                          curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limit) == CURLE_OK &&
                          curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limit) == CURLE_OK &&
                          curl_easy_perform(easy) == CURLE_OK;
    // Also closes the connection that the connect-only option left open.
    curl_easy_cleanup(easy);
    return answered;
}

}  // namespace eng
