#pragma once
#include <chrono>
#include <optional>
#include <string>

struct ifaddrs;

namespace eng {

// A quick answer to "is the network reachable". Without a probe it looks at the network
// interfaces: reachable when one other than loopback is up, running and has an address
// (IPv6 link-local ones do not count). With a probe address set (http or https) it is
// reachable when a connection to that host opens within the probe's time-out; the check
// then blocks for at most that long.
class Reachability {
public:
    void SetProbe(std::string url, std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));
    void ClearProbe() { probe_.reset(); }

    bool IsReachable() const;

    // The interface rule over a list in the form getifaddrs gives it.
    static bool HasActiveInterface(const ifaddrs* list);
    static bool ProbeAnswers(const std::string& url, std::chrono::milliseconds timeout);

private:
    struct Probe {
        std::string url;
        std::chrono::milliseconds timeout;
    };
    std::optional<Probe> probe_;
};

}  // namespace eng
