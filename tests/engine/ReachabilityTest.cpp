/*
 * Tests both ways of telling whether the network is reachable: scanning a list of interfaces, and
 * connecting to a probe host. The interface lists are built by hand, so the results do not depend
 * on the machine's own network. The probe cases use a local server and a closed port on the
 * loopback address.
 */
#include "engine/net/Reachability.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>
#include <vector>

#include "support/ClosedPort.h"
#include "support/LocalHttpServer.h"

namespace {

// A hand-made interface list in getifaddrs' shape.
class InterfaceList {
public:
    // Keeps an entry and its address at the same index of two vectors. AF_UNSPEC stands for an
    // interface without an address. The name is stored as a bare pointer, so it must outlive the
    // list.
    void Add(const char* name, unsigned flags, int family, const char* ip6 = nullptr) {
        sockaddr_storage& address = addresses_.emplace_back();
        address.ss_family = static_cast<sa_family_t>(family);
        if (ip6) inet_pton(AF_INET6, ip6, &reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr);
        ifaddrs& entry = entries_.emplace_back();
        entry.ifa_name = const_cast<char*>(name);
        entry.ifa_flags = flags;
    }
    // Links the entries once they no longer move.
    const ifaddrs* Head() {
        // Another Add may reallocate both vectors, so the pointers set here hold only until then.
        // An entry without an address gets a null ifa_addr, as getifaddrs reports it.
        for (size_t i = 0; i < entries_.size(); ++i) {
            const bool hasAddress = addresses_[i].ss_family != AF_UNSPEC;
            entries_[i].ifa_addr = hasAddress ? reinterpret_cast<sockaddr*>(&addresses_[i]) : nullptr;
            entries_[i].ifa_next = i + 1 < entries_.size() ? &entries_[i + 1] : nullptr;
        }
        return entries_.empty() ? nullptr : &entries_.front();
    }

private:
    std::vector<ifaddrs> entries_;
    std::vector<sockaddr_storage> addresses_;
};

TEST(Reachability, CountsOnlyAnInterfaceOtherThanLoopbackThatIsUpWithAnAddress) {
    // IFF_UP means the interface is enabled, IFF_RUNNING that its link is working; the no-carrier
    // case sets just the first.
    constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
    const struct {
        const char* name;
        unsigned flags;
        int family;
        const char* ip6;
        bool reachable;
    } cases[] = {
        {"loopback", kUp | IFF_LOOPBACK, AF_INET, nullptr, false},
        {"ethernet up with IPv4", kUp, AF_INET, nullptr, true},
        {"ethernet up with global IPv6", kUp, AF_INET6, "2001:db8::7", true},
        {"ethernet up with link-local IPv6 only", kUp, AF_INET6, "fe80::1", false},
        {"ethernet up without an address", kUp, AF_UNSPEC, nullptr, false},
        {"ethernet up but no carrier", IFF_UP, AF_INET, nullptr, false},
        {"ethernet down", 0, AF_INET, nullptr, false},
    };
    EXPECT_FALSE(eng::Reachability::HasActiveInterface(nullptr));
    for (const auto& c : cases) {
        InterfaceList list;
        // A loopback that is up with an address leads each list, so a true result has to come from
        // eth0.
        list.Add("lo", kUp | IFF_LOOPBACK, AF_INET);
        list.Add("eth0", c.flags, c.family, c.ip6);
        EXPECT_EQ(eng::Reachability::HasActiveInterface(list.Head()), c.reachable) << c.name;
    }
}

TEST(Reachability, AProbeHostDecidesWhenOneIsSet) {
    testsupport::LocalHttpServer server;
    server.Start();
    testsupport::ClosedPort closed;
    const std::string port = std::to_string(server.Port());
    eng::Reachability reachability;
    // The ftp case uses the port that answers for http, so its scheme alone makes it unreachable.
    const struct {
        std::string url;
        bool reachable;
    } cases[] = {
        {"http://127.0.0.1:" + port + "/", true},
        {"http://127.0.0.1:" + std::to_string(closed.Port()) + "/", false},
        {"ftp://127.0.0.1:" + port + "/", false},
    };
    for (const auto& c : cases) {
        reachability.SetProbe(c.url, std::chrono::milliseconds(1000));
        EXPECT_EQ(reachability.IsReachable(), c.reachable) << c.url;
    }
    EXPECT_EQ(server.RequestCount("/"), 0);  // the probe only connects
}

}  // namespace
