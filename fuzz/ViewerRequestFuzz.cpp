// The viewer's request handling: each input is one request to the API of a session on the
// bundled fixture. The first byte says whether the token and the driver id come with it and
// where (headers or query); then a line "METHOD PATH[?QUERY]" and the body. Whatever it holds,
// the answer has a status and a body (JSON where the API answers JSON) and nothing escapes.
// The session, its folder, the image set and the decoded pictures are made once per process; a
// request that played or recorded a step, or opened another scenario, has the session loaded
// again before the next input, so inputs do not pile steps onto one another.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "FuzzImageSet.h"
#include "render/BitmapCache.h"
#include "sim/RecordJson.h"
#include "viewer/ViewerApi.h"
#include "viewer/ViewerSession.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* TOKEN = "0123456789abcdef0123456789abcdef";

struct Viewer {
    fs::path root;
    fs::path folder;
    fs::path scenario;
    std::unique_ptr<viewer::ViewerSession> session;
    std::unique_ptr<viewer::ViewerApi> api;
    std::string driver;
    std::string loadedName;

    // The session's folder (what requests may read and write) lies beside the start scenario,
    // and the image set is outside it, so no request can change what the next input starts from.
    Viewer() {
        root = fs::temp_directory_path() / ("opsui-fuzz-viewer-" + std::to_string(::getpid()));
        fs::remove_all(root);
        folder = root / "work";
        fs::create_directories(folder);
        fs::create_directories(root / "start");
        fs::copy_file(OPSUI_SOURCE_DIR "/scenarios/fixtures/vopel.json", root / "start" / "vopel.json");
        scenario = root / "start" / "start.json";
        std::ofstream(scenario) << R"({"name": "start", "fixture": "vopel.json", "steps": [{"call": "showDialogByFlag", "args": ["4"]}]})";
        viewer::SessionOptions options;
        options.folder = folder;
        options.sim.renderFont = false;
        options.sim.resourceDir = fuzzImageSet("opsui-fuzz-viewer-images");
        options.sim.bitmaps = std::make_shared<render::BitmapCache>();
        session = std::make_unique<viewer::ViewerSession>(options);
        api = std::make_unique<viewer::ViewerApi>(*session, TOKEN, [] { return std::string("driver"); });
        reload();
        claim();
    }
    ~Viewer() {
        api.reset();
        session.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void reload() {
        session->loadFile(scenario);
        loadedName = session->state().value("name", "");
    }

    // Every claim gets the same driver id, so a fuzzed claim leaves the next inputs driving.
    void claim() {
        viewer::ApiRequest r;
        r.method = "POST";
        r.path = "/api/claim";
        r.headers["x-opsui-token"] = TOKEN;
        driver = sim::Json::parse(api->handle(r).body).at("driver").get<std::string>();
    }

    // What a save left in the folder, which a later input could open.
    void clearSaved() {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.path().filename() != "out") fs::remove_all(entry.path(), ec);
        }
    }

    bool changed() const {
        return session->playedCount() != 0 || session->stepCount() != 1 || session->state().value("name", "") != loadedName;
    }
};

void addQuery(viewer::ApiRequest& request, const std::string& query) {
    std::size_t at = 0;
    while (at <= query.size()) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string pair = query.substr(at, end - at);
        const std::size_t eq = pair.find('=');
        request.query[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        at = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Viewer viewer;
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::string line = text.substr(0, lineEnd);
    viewer::ApiRequest request;
    const std::size_t space = line.find(' ');
    request.method = line.substr(0, space);
    std::string target = space == std::string::npos ? "/" : line.substr(space + 1);
    if (const std::size_t q = target.find('?'); q != std::string::npos) {
        addQuery(request, target.substr(q + 1));
        target.resize(q);
    }
    request.path = target;
    request.body = lineEnd < text.size() ? text.substr(lineEnd + 1) : "";
    const bool inQuery = flags & 4;
    if (!(flags & 1)) (inQuery ? request.query["token"] : request.headers["x-opsui-token"]) = TOKEN;
    if (!(flags & 2)) (inQuery ? request.query["driver"] : request.headers["x-opsui-driver"]) = viewer.driver;

    const viewer::ApiResponse response = viewer.api->handle(request);
    if (response.status < 200 || response.status > 599) {
        std::cerr << "status " << response.status << " for " << request.method << " " << request.path << "\n";
        std::abort();
    }
    if (response.contentType == "application/json" && !sim::Json::accept(response.body)) {
        std::cerr << "not JSON: " << response.body.substr(0, 200) << "\n";
        std::abort();
    }
    if (request.path == "/api/save") viewer.clearSaved();
    if (viewer.changed()) viewer.reload();
    return 0;
}
