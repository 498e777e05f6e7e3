/*
 * Answers the page's HTTP requests by turning each into calls on one viewer session. A request
 * passes the token check, then the body's size limit, and is then either a page asset or a call
 * under /api/. Calls other than claim must also carry the id of the page now driving, which claim
 * hands out. Helpers check the JSON fields and throw on bad input, and handle turns whatever is
 * thrown into a status and an error message. Actions that play a single step answer with that step
 * and the state after it.
 */
#include "viewer/ViewerApi.h"

#include <algorithm>
#include <cmath>

#include "sim/JsonReader.h"
#include "sim/runner/Scenario.h"
#include "viewer/AccessToken.h"
#include "viewer/PageAssets.h"

namespace viewer {

using sim::Json;

namespace {

// A request that is wrong in itself; what() is for the page.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A missing key and an empty value look the same to the caller; route treats both as not given.
std::string lookup(const std::map<std::string, std::string>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}

Json bodyOf(const ApiRequest& request) {
    // No body counts as {}, so calls without arguments, such as next and restart, can be posted
    // bare.
    if (request.body.empty()) return Json::object();
    Json body;
    try {
        // The scenario reader's limits hold here too: a body nested past them would take the
        // steps that read it down with it.
        body = sim::JsonReader::parse(request.body);
    } catch (const sim::JsonError& e) {
        throw BadRequest(std::string("the request's body: ") + e.what());
    }
    if (!body.is_object()) throw BadRequest("the request's body must be a JSON object");
    return body;
}

// Whole numbers and fractions both pass, but a number written as a string does not.
double number(const Json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) throw BadRequest(std::string(key) + ": missing");
    if (!it->is_number() || !std::isfinite(it->get<double>())) throw BadRequest(std::string(key) + ": expected a number");
    return it->get<double>();
}

// Accepts 5 and 5.0 alike and refuses 5.5 and -1. The range is tested before the cast, because
// casting a double that does not fit the integer type is undefined.
std::size_t count(const Json& body, const char* key, std::size_t max) {
    const double v = number(body, key);
    if (v < 0 || std::floor(v) != v || v > static_cast<double>(max)) {
        throw BadRequest(std::string(key) + ": expected a whole number from 0 to " + std::to_string(max));
    }
    return static_cast<std::size_t>(v);
}

std::string text(const Json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) throw BadRequest(std::string(key) + ": missing");
    if (!it->is_string()) throw BadRequest(std::string(key) + ": expected a string");
    return it->get<std::string>();
}

// A missing flag is false, but a present one must be a real boolean: null, 0 or "true" is refused.
bool flag(const Json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) return false;
    if (!it->is_boolean()) throw BadRequest(std::string(key) + ": expected true or false");
    return it->get<bool>();
}

// The reference points into body, so body must outlive it.
const Json& object(const Json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) throw BadRequest(std::string(key) + ": missing");
    if (!it->is_object()) throw BadRequest(std::string(key) + ": expected an object");
    return *it;
}

// A missing or replaced driver is answered with 409 as well, so the status alone does not tell the
// page which case it met; the message does.
int statusOf(SessionError::Kind kind) {
    switch (kind) {
        case SessionError::Kind::Invalid:
            return 400;
        case SessionError::Kind::Refused:
            return 409;
        case SessionError::Kind::Limit:
            return 422;
    }
    return 400;
}

int statusOf(PathError::Kind kind) {
    switch (kind) {
        case PathError::Kind::Refused:
            return 403;
        case PathError::Kind::NotFound:
            return 404;
        case PathError::Kind::Exists:
            return 409;
        case PathError::Kind::Failed:
            return 500;
    }
    return 500;
}

}  // namespace

// The session is kept by pointer and must outlive this object. Without a generator of its own, the
// driver id is 8 random bytes, which is 16 digits.
ViewerApi::ViewerApi(ViewerSession& session, std::string token, std::function<std::string()> newDriverId)
    : session_(&session), token_(std::move(token)), newDriverId_(std::move(newDriverId)) {
    if (!newDriverId_) newDriverId_ = [] { return AccessToken::random(8); };
}

ApiResponse ViewerApi::json(const Json& body, int status) {
    ApiResponse r;
    r.status = status;
    // Bytes that are not valid UTF-8 are replaced instead of making dump throw. This matters for
    // errors, which are built inside handle's catch blocks, where a new exception would escape.
    r.body = body.dump(-1, ' ', false, Json::error_handler_t::replace);
    return r;
}

ApiResponse ViewerApi::error(int status, const std::string& message) { return json(Json{{"error", message}}, status); }

ApiResponse ViewerApi::handle(const ApiRequest& request) {
    // Held for the whole request, so driver_ cannot change between its check and the call, and the
    // state in an answer belongs to the step beside it.
    std::lock_guard<std::mutex> lock(mutex_);
    try {
        return route(request);
    } catch (const BadRequest& e) {
        // The specific types must stay ahead of std::exception, which would otherwise take
        // BadRequest and PathError and answer 500.
        return error(400, e.what());
    } catch (const SessionError& e) {
        return error(statusOf(e.kind()), e.what());
    } catch (const PathError& e) {
        return error(statusOf(e.kind()), e.what());
    } catch (const sim::ScenarioError& e) {
        return error(400, e.what());
    } catch (const std::exception& e) {
        return error(500, std::string("the viewer failed: ") + e.what());
    } catch (...) {
        return error(500, "the viewer failed");
    }
}

// The step has been played by the time it arrives here as an argument, so the state read now is
// the one after it.
ApiResponse ViewerApi::stepAnswer(const Json& step) { return json(Json{{"step", step}, {"state", session_->state()}}); }

ApiResponse ViewerApi::route(const ApiRequest& request) {
    // The header wins over the query. The query form serves addresses a browser loads by itself,
    // where no header can be set.
    std::string given = lookup(request.headers, "x-opsui-token");
    if (given.empty()) given = lookup(request.query, "token");
    if (given.empty()) return error(403, "this address needs the token that `opsui-sim serve` printed at its start");
    if (!AccessToken::matches(given, token_)) return error(403, "the token is not this viewer's; use the address it printed");
    // Tested before any parsing, so an oversized body is never read as JSON.
    if (request.body.size() > MAX_BODY_BYTES) return error(413, "a request's body holds at most 1 MiB");

    const std::string& path = request.path;
    const bool get = request.method == "GET" || request.method == "HEAD";
    const bool post = request.method == "POST";

    if (const PageAsset* asset = PageAssets::find(path)) {
        if (!get) return error(405, path + " is read with GET");
        ApiResponse r;
        r.contentType = asset->contentType;
        r.body = asset->body;
        // The page's own script and style are fetched with the token too.
        for (auto at = r.body.find("__TOKEN__"); at != std::string::npos; at = r.body.find("__TOKEN__", at)) {
            // Nine is the marker's length. The body is a copy, so the asset compiled into the
            // program keeps its marker.
            r.body.replace(at, 9, token_);
        }
        return r;
    }
    if (path.rfind("/api/", 0) != 0) return error(404, "nothing is served at " + path);
    // The prefix is five characters long: /api/tap leaves tap.
    const std::string name = path.substr(5);

    if (name == "claim") {
        if (!post) return error(405, path + " takes POST");
        // Claiming needs the token but no driver id, so a new page can take over at any time. The
        // old id stops matching at once, and its page gets 409 on its next call.
        driver_ = newDriverId_();
        return json(Json{{"driver", driver_}, {"state", session_->state()}});
    }

    static const char* const reads[] = {"state", "views", "operations", "screen.png", "transcript"};
    static const char* const actions[] = {"tap", "swipe", "advance", "call", "screenshot", "expect", "step", "next", "playTo",
        "restart", "open", "save"};
    const bool isRead = std::find(std::begin(reads), std::end(reads), name) != std::end(reads);
    const bool isAction = std::find(std::begin(actions), std::end(actions), name) != std::end(actions);
    // Kept out of both lists because it takes either method: GET returns the dump alone, while
    // POST also plays a dump step.
    const bool isDump = name == "dump";
    if (!isRead && !isAction && !isDump) return error(404, "no call " + path);
    if ((isRead && !get) || (isAction && !post) || (isDump && !get && !post)) {
        return error(405, path + (isRead ? " is read with GET" : " takes POST"));
    }

    std::string driver = lookup(request.headers, "x-opsui-driver");
    if (driver.empty()) driver = lookup(request.query, "driver");
    // Reads are held to this as well as actions. An empty driver_ means no claim has been made
    // since this object was built.
    if (driver_.empty()) return error(409, "no page drives the simulator yet: POST /api/claim first");
    if (!AccessToken::matches(driver, driver_)) {
        return error(409, "another page drives the simulator now; reload this page to take it over");
    }

    if (get) {
        if (name == "state") return json(session_->state());
        if (name == "views") return json(session_->views());
        if (name == "operations") return json(session_->operations());
        if (name == "dump") return json(session_->dump());
        if (name == "transcript") {
            ApiResponse r;
            r.contentType = "application/x-ndjson; charset=utf-8";
            r.body = session_->transcript();
            return r;
        }
        // The name has passed the lists above, so only screen.png is left here.
        ApiResponse r;
        r.contentType = "image/png";
        r.body = session_->screenPng();
        return r;
    }

    const Json body = bodyOf(request);
    if (name == "tap") return stepAnswer(session_->tap(number(body, "x"), number(body, "y")));
    if (name == "swipe") {
        const Json& from = object(body, "from");
        const Json& to = object(body, "to");
        return stepAnswer(session_->swipe(number(from, "x"), number(from, "y"), number(to, "x"), number(to, "y")));
    }
    if (name == "advance") {
        // With toNextDue set, ms is not looked at and may be missing.
        if (flag(body, "toNextDue")) return stepAnswer(session_->advanceToNextDue());
        return stepAnswer(session_->act(Json{{"advance", count(body, "ms", ViewerSession::MAX_ADVANCE_MS)}}));
    }
    if (name == "call") {
        Json step{{"call", text(body, "name")}};
        // Left out of the step when the request has none, rather than set to null.
        if (body.contains("args")) step["args"] = body["args"];
        return stepAnswer(session_->act(step));
    }
    if (name == "screenshot") {
        // The count is taken before the step is played, and the same name serves the golden path:
        // at 3 the shot is screen-3 and its golden file ends in /screen-3.png.
        const std::string shot = "screen-" + std::to_string(session_->playedCount());
        Json step{{"screenshot", shot}};
        if (flag(body, "overlay")) step["overlay"] = true;
        if (flag(body, "golden")) step["golden"] = "golden/" + session_->scenarioName() + "/" + shot + ".png";
        return stepAnswer(session_->act(step));
    }
    if (name == "expect") {
        const std::string kind = text(body, "kind");
        if (kind != "shown" && kind != "text") return error(400, "kind: expected \"shown\" or \"text\"");
        return stepAnswer(session_->expectAt(number(body, "x"), number(body, "y"), kind == "text"));
    }
    if (name == "dump") {
        const std::string tree = "dump-" + std::to_string(session_->playedCount());
        Json dumpStep{{"dump", tree}};
        if (flag(body, "golden")) dumpStep["golden"] = "golden/" + session_->scenarioName() + "/" + tree + ".json";
        // Played before the answer is put together, so both the state and the dump in it come from
        // after the step.
        const Json step = session_->act(dumpStep);
        return json(Json{{"step", step}, {"state", session_->state()}, {"dump", session_->dump()}});
    }
    if (name == "step") return stepAnswer(session_->act(object(body, "step")));
    if (name == "next") return stepAnswer(session_->playNext());
    if (name == "playTo") {
        // May play several steps or none, so the answer holds the state without a step.
        session_->playTo(count(body, "count", ViewerSession::MAX_STEPS));
        return json(Json{{"state", session_->state()}});
    }
    if (name == "restart") {
        session_->restart();
        return json(Json{{"state", session_->state()}});
    }
    if (name == "open") {
        session_->openInFolder(text(body, "path"));
        return json(Json{{"state", session_->state()}});
    }
    // Each other action has returned by now, so this is save.
    const auto saved = session_->save(text(body, "path"), flag(body, "overwrite"));
    return json(Json{{"saved", saved.string()}, {"steps", session_->playedCount()}});
}

}  // namespace viewer
