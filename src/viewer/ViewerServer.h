#pragma once
// Serves a ViewerApi over HTTP/1.1 on one address (127.0.0.1 unless told otherwise). Requests are
// read on every connection at once by one thread that waits on none of them, each within a
// deadline and a bound on open connections, so that a slow or silent peer can delay nobody;
// complete requests are answered by a few workers (the API lets one at a time reach the session),
// and every connection closes after its answer.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "viewer/ViewerApi.h"

namespace viewer {

class ViewerServer {
public:
    /// A request must arrive whole (headers and body) within this time of its connection.
    static constexpr std::chrono::milliseconds REQUEST_DEADLINE{5000};
    /// An answer must be taken by the peer within this time, or the connection is closed.
    static constexpr std::chrono::milliseconds WRITE_DEADLINE{10000};
    /// Connections open at once; past it the oldest one still sending its request is closed.
    static constexpr std::size_t MAX_CONNECTIONS = 64;
    /// The request line and headers, in bytes.
    static constexpr std::size_t MAX_HEADER_BYTES = 16 * 1024;

    explicit ViewerServer(ViewerApi& api);
    ~ViewerServer();
    ViewerServer(const ViewerServer&) = delete;
    ViewerServer& operator=(const ViewerServer&) = delete;

    /// Binds `address` (numeric, IPv4 or IPv6) at `port` (0: a free port); false when it cannot.
    bool bind(const std::string& address, int port);
    int port() const { return port_; }
    /// The page's address with its token.
    std::string pageUrl() const;
    /// Serves until stop(); false when it could not.
    bool listen();
    /// Makes listen() return; callable from any thread, before or during listen().
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string address_;
    int port_ = 0;
};

}  // namespace viewer
