#pragma once

#include <string>

namespace test {

/// A port on 127.0.0.1 that refuses connections. It stays reserved, so no parallel test can start listening there.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    /// "http://127.0.0.1:<port>" followed by `path`.
    [[nodiscard]] std::string url(const std::string& path = {}) const;

private:
    int socket_;
    int port_ = 0;
};

}  // namespace test
