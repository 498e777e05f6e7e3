#include "viewer/ViewerServer.h"

#include <httplib.h>

#include <cctype>

namespace viewer {

struct ViewerServer::Impl {
    ViewerApi* api;
    httplib::Server server;
};

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void setHeaders(httplib::Response& res) {
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    // The token is in the page's address; it must not travel further.
    res.set_header("Referrer-Policy", "no-referrer");
}

}  // namespace

ViewerServer::ViewerServer(ViewerApi& api) : impl_(std::make_unique<Impl>()) {
    impl_->api = &api;
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        ApiRequest request;
        request.method = req.method;
        request.path = req.path;
        for (const auto& [key, value] : req.params) request.query.emplace(key, value);
        for (const auto& [key, value] : req.headers) request.headers.emplace(lower(key), value);
        request.body = req.body;
        const ApiResponse response = impl_->api->handle(request);
        res.status = response.status;
        setHeaders(res);
        res.set_content(response.body, response.contentType.c_str());
    };
    httplib::Server& s = impl_->server;
    s.Get(".*", handler);
    s.Post(".*", handler);
    s.Put(".*", handler);
    s.Delete(".*", handler);
    s.Patch(".*", handler);
    // Bodies a little past the API's limit reach it, so it answers them in its own words.
    s.set_payload_max_length(ViewerApi::MAX_BODY_BYTES + 1);
    s.set_read_timeout(10, 0);
    // What the library refuses itself (a malformed request, a body far too large) answers in
    // JSON too.
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        setHeaders(res);
        const std::string message = res.status == 413 ? "a request's body holds at most 1 MiB" : "a malformed request";
        res.set_content("{\"error\":\"" + message + "\"}", "application/json");
    });
}

ViewerServer::~ViewerServer() = default;

bool ViewerServer::bind(const std::string& address, int port) {
    httplib::Server& s = impl_->server;
    address_ = address;
    if (port == 0) {
        port_ = s.bind_to_any_port(address);
        return port_ > 0;
    }
    if (!s.bind_to_port(address, port)) return false;
    port_ = port;
    return true;
}

std::string ViewerServer::pageUrl() const {
    const bool v6 = address_.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + address_ + "]" : address_) + ":" + std::to_string(port_) +
        "/?token=" + impl_->api->token();
}

bool ViewerServer::listen() { return impl_->server.listen_after_bind(); }

void ViewerServer::stop() { impl_->server.stop(); }

}  // namespace viewer
