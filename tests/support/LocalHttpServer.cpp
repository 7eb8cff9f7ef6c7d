#include "LocalHttpServer.h"

#include <sys/socket.h>

#include <stdexcept>

namespace testsupport {

LocalHttpServer::~LocalHttpServer() { Stop(); }

void LocalHttpServer::Get(const std::string& path, Handler handler) {
    server_.Get(path, [this, path, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(mutex_);
            ++counts_[path];
        }
        handler(request, response);
    });
}

void LocalHttpServer::Start() {
    int listening = -1;
    server_.set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the local HTTP server cannot bind a port on 127.0.0.1");
    // The library listens with a backlog of 5; a test that starts a dozen requests at once would
    // see connections dropped and retried a second later, so the queue is made longer.
    ::listen(listening, SOMAXCONN);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // The library's stop does nothing until its loop runs, so Stop could otherwise miss it.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LocalHttpServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

void LocalHttpServer::Delay(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    stopping_.wait_for(lock, duration, [this] { return stopped_; });
}

}  // namespace testsupport
