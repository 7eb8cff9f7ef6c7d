#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// An HTTP server on 127.0.0.1 at a free port, for tests that talk to a service. Register
// the routes, Start, point the client at Url(path); Stop (or the destructor) ends it.
// Paths without a route answer 404.
class LocalHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LocalHttpServer() = default;
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Routes are registered before Start. The handler runs on a server thread.
    void Get(const std::string& path, Handler handler);
    // Throws when no port can be bound.
    void Start();
    void Stop();

    int Port() const { return port_; }
    std::string Url(const std::string& path) const;
    // How many requests reached the route so far.
    int RequestCount(const std::string& path) const;

    // For a slow reply: waits `duration` inside a handler, or less when the server stops,
    // so Stop never waits for a slow handler.
    void Delay(std::chrono::milliseconds duration);

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::string, int> counts_;
};

}  // namespace testsupport
