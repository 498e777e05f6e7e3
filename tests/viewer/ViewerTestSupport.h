#pragma once
// A viewer session on the activities-panel scenario of this source tree, in a fresh folder of
// its own, and requests to its API as the page sends them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "sim/RecordJson.h"
#include "viewer/ViewerApi.h"
#include "viewer/ViewerSession.h"

namespace viewer::testing {

inline std::filesystem::path sourceDir() { return OPSUI_TEST_SOURCE_DIR; }

inline std::filesystem::path panelScenario() { return sourceDir() / "scenarios" / "activities-panel.json"; }

/// A folder of the running test alone (the process id keeps apart builds run at once).
class TestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("opsui-viewer-tests-" + std::to_string(::getpid())) /
                  (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_.parent_path()); }

    std::filesystem::path folder_;
};

class ViewerFixture : public TestFolder {
protected:
    static constexpr const char* TOKEN = "0123456789abcdef0123456789abcdef";

    void SetUp() override {
        TestFolder::SetUp();
        SessionOptions options;
        options.folder = folder_;
        session_ = std::make_unique<ViewerSession>(options);
        session_->loadFile(panelScenario());
        api_ = std::make_unique<ViewerApi>(*session_, TOKEN);
        driver_ = claim();
    }
    void TearDown() override {
        api_.reset();
        session_.reset();
        TestFolder::TearDown();
    }

    std::string claim() {
        const ApiResponse r = request("POST", "/api/claim", "{}", TOKEN, "");
        EXPECT_EQ(r.status, 200) << r.body;
        return sim::Json::parse(r.body).at("driver").get<std::string>();
    }

    /// A request as the page sends it: the token and the driver in their headers.
    ApiResponse request(const std::string& method, const std::string& path, const std::string& body = "",
        const std::string& token = TOKEN, const std::string& driver = "\x01") {
        ApiRequest req;
        req.method = method;
        req.path = path;
        if (!token.empty()) req.headers["x-opsui-token"] = token;
        const std::string d = driver == "\x01" ? driver_ : driver;
        if (!d.empty()) req.headers["x-opsui-driver"] = d;
        req.body = body;
        return api_->handle(req);
    }

    /// POSTs `body` and expects success; the answer as JSON.
    sim::Json post(const std::string& path, const sim::Json& body = sim::Json::object()) {
        const ApiResponse r = request("POST", path, body.dump());
        EXPECT_EQ(r.status, 200) << path << ": " << r.body;
        return r.status == 200 ? sim::Json::parse(r.body) : sim::Json();
    }
    sim::Json get(const std::string& path) {
        const ApiResponse r = request("GET", path);
        EXPECT_EQ(r.status, 200) << path << ": " << r.body;
        return r.status == 200 && r.contentType == "application/json" ? sim::Json::parse(r.body) : sim::Json();
    }

    /// The first shown view whose key equals value, from the views the page points at.
    sim::Json viewWhere(const std::string& key, const sim::Json& value) {
        for (const auto& v : get("/api/views")) {
            if (v.contains(key) && v[key] == value) return v;
        }
        return sim::Json();
    }

    std::unique_ptr<ViewerSession> session_;
    std::unique_ptr<ViewerApi> api_;
    std::string driver_;
};

}  // namespace viewer::testing
