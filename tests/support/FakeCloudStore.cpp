/*
 * One catch-all route serves every GET, looking the path up in a table at request time, so Set can
 * add or change answers while the server is already running. The table, the counts and the last
 * account are shared between server threads and the test, all under one mutex.
 */
#include "FakeCloudStore.h"

namespace testsupport {

FakeCloudStore::FakeCloudStore() {
    server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        Answer answer{404, "{}"};
        {
            std::lock_guard lock(mutex_);
            ++requests_[request.path];
            account_ = {request.get_header_value("X-Client-Id"), request.get_header_value("X-Client-Token")};
            if (const auto found = answers_.find(request.path); found != answers_.end()) answer = found->second;
        }
        // Waits on a copy of the answer with the mutex released, so a slow path holds up neither
        // Set nor other requests.
        if (answer.delay.count() > 0) server_.Delay(answer.delay);
        response.status = answer.status;
        response.set_content(answer.body, answer.type);
    });
    server_.Start();
}

void FakeCloudStore::Set(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
}

int FakeCloudStore::Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = requests_.find(path);
    return found == requests_.end() ? 0 : found->second;
}

std::pair<std::string, std::string> FakeCloudStore::LastAccount() const {
    std::lock_guard lock(mutex_);
    return account_;
}

}  // namespace testsupport
