// Out of line so that the session, the API and the JSON they answer with are compiled once, not in
// every viewer test.

#include "viewer/ViewerTestSupport.h"

#include <unistd.h>

namespace viewer::testing {

// Gives each viewer test an empty folder and a session loaded with the panel scenario, then sends
// requests straight into the API object's handler, with no socket here. Setup runs folder,
// session, API, then claim, whose answer supplies the driver that later requests carry by default.
// The JSON helpers record a failed expectation without stopping the test and then return null
// JSON.
std::filesystem::path sourceDir() { return OPSUI_TEST_SOURCE_DIR; }

std::filesystem::path panelScenario() { return sourceDir() / "scenarios" / "activities-panel.json"; }

void TestFolder::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process 4242 running Suite.Case gets opsui-viewer-tests-4242/Suite.Case under the temp
    // directory.
    folder_ = std::filesystem::temp_directory_path() / ("opsui-viewer-tests-" + std::to_string(::getpid())) /
              (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

// Removes the parent, so a plain test name leaves no empty per-process directory behind.
void TestFolder::TearDown() { std::filesystem::remove_all(folder_.parent_path()); }

void ViewerFixture::SetUp() {
    TestFolder::SetUp();
    SessionOptions options;
    options.folder = folder_;
    session_ = std::make_unique<ViewerSession>(options);
    session_->loadFile(panelScenario());
    api_ = std::make_unique<ViewerApi>(*session_, TOKEN);
    driver_ = claim();
}

// The API was built on a reference to the session, so it goes first; the folder goes last.
void ViewerFixture::TearDown() {
    api_.reset();
    session_.reset();
    TestFolder::TearDown();
}

std::string ViewerFixture::claim() {
    // The empty driver leaves that header out, as driver_ is not set until this returns.
    const ApiResponse r = request("POST", "/api/claim", "{}", TOKEN, "");
    EXPECT_EQ(r.status, 200) << r.body;
    return sim::Json::parse(r.body).at("driver").get<std::string>();
}

ApiResponse ViewerFixture::request(const std::string& method, const std::string& path, const std::string& body,
    const std::string& token, const std::string& driver) {
    ApiRequest req;
    req.method = method;
    req.path = path;
    if (!token.empty()) req.headers["x-opsui-token"] = token;
    // "\x01" is the default argument and stands for driver_, which keeps "" free to mean no driver
    // header.
    const std::string d = driver == "\x01" ? driver_ : driver;
    if (!d.empty()) req.headers["x-opsui-driver"] = d;
    req.body = body;
    return api_->handle(req);
}

sim::Json ViewerFixture::post(const std::string& path, const sim::Json& body) {
    const ApiResponse r = request("POST", path, body.dump());
    EXPECT_EQ(r.status, 200) << path << ": " << r.body;
    return r.status == 200 ? sim::Json::parse(r.body) : sim::Json();
}

sim::Json ViewerFixture::get(const std::string& path) {
    const ApiResponse r = request("GET", path);
    EXPECT_EQ(r.status, 200) << path << ": " << r.body;
    // A 200 answer of another content type also gives null, without failing the test.
    return r.status == 200 && r.contentType == "application/json" ? sim::Json::parse(r.body) : sim::Json();
}

// Returns null JSON when no view matches.
sim::Json ViewerFixture::viewWhere(const std::string& key, const sim::Json& value) {
    for (const auto& v : get("/api/views")) {
        if (v.contains(key) && v[key] == value) return v;
    }
    return sim::Json();
}

}  // namespace viewer::testing
