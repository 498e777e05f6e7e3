#pragma once
// The viewer's HTTP interface, without sockets: a request in, a response out. Every request must
// carry the token of the page's address (query "token" or header X-Opsui-Token); the page then
// claims the simulator (POST /api/claim) and sends the driver id it got with every call
// (X-Opsui-Driver or query "driver"). A later claim takes the simulator over, and the page that
// had it is told so. Errors are JSON {"error": "..."} with a 4xx status (5xx for the program's
// own failures); nothing a request holds throws out of handle().
//
//   GET  /, /viewer.js, /viewer.css          the page
//   POST /api/claim                          {"driver": ID, "state": STATE}
//   GET  /api/state | /api/views | /api/operations | /api/dump | /api/screen.png | /api/transcript
//   POST /api/tap {"x", "y"} | /api/swipe {"from": {"x", "y"}, "to": {"x", "y"}}
//        /api/advance {"ms"} or {"toNextDue": true} | /api/call {"name", "args"}
//        /api/screenshot {"overlay"} | /api/dump | /api/step {"step"}
//        /api/next | /api/playTo {"count"} | /api/restart | /api/open {"path"}
//        /api/save {"path", "overwrite"}
// Steps answer {"step": STEP, "state": STATE}.

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "sim/RecordJson.h"
#include "viewer/ViewerSession.h"

namespace viewer {

struct ApiRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    /// Names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
};

struct ApiResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

class ViewerApi {
public:
    /// `newDriverId` makes the id of each claim (random by default).
    ViewerApi(ViewerSession& session, std::string token, std::function<std::string()> newDriverId = {});

    /// Thread-safe: one request at a time reaches the session.
    ApiResponse handle(const ApiRequest& request);
    const std::string& token() const { return token_; }

    /// The largest request body taken.
    static constexpr std::size_t MAX_BODY_BYTES = 1024 * 1024;

private:
    ApiResponse route(const ApiRequest& request);
    ApiResponse stepAnswer(const sim::Json& step);
    static ApiResponse json(const sim::Json& body, int status = 200);
    static ApiResponse error(int status, const std::string& message);

    ViewerSession* session_;
    std::string token_;
    std::function<std::string()> newDriverId_;
    std::string driver_;
    std::mutex mutex_;
};

}  // namespace viewer
