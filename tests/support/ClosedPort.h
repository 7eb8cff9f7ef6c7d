#pragma once

namespace testsupport {

// A port on 127.0.0.1 that refuses every connection: bound, never listening, and held for
// the object's life so that nothing else takes it meanwhile.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
