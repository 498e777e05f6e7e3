#pragma once
// Serves a ViewerApi over HTTP on one address (127.0.0.1 unless told otherwise). Requests are
// taken on several connections at once; the API lets one at a time reach the session.

#include <memory>
#include <string>

#include "viewer/ViewerApi.h"

namespace viewer {

class ViewerServer {
public:
    explicit ViewerServer(ViewerApi& api);
    ~ViewerServer();
    ViewerServer(const ViewerServer&) = delete;
    ViewerServer& operator=(const ViewerServer&) = delete;

    /// Binds `address` at `port` (0: a free port); false when it cannot.
    bool bind(const std::string& address, int port);
    int port() const { return port_; }
    /// The page's address with its token.
    std::string pageUrl() const;
    /// Serves until stop(); false when it could not.
    bool listen();
    /// Makes listen() return; callable from any thread.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string address_;
    int port_ = 0;
};

}  // namespace viewer
