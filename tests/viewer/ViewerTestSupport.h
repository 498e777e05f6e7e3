#pragma once
// A viewer session on the activities-panel scenario of this source tree, in a fresh folder of
// its own, and requests to its API as the page sends them. The fixtures' code is compiled once, in
// ViewerTestSupport.cpp.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "sim/RecordJson.h"
#include "viewer/ViewerApi.h"
#include "viewer/ViewerSession.h"

namespace viewer::testing {

std::filesystem::path sourceDir();

std::filesystem::path panelScenario();

/// A folder of the running test alone (the process id keeps apart builds run at once).
class TestFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path folder_;
};

class ViewerFixture : public TestFolder {
protected:
    static constexpr const char* TOKEN = "0123456789abcdef0123456789abcdef";

    void SetUp() override;
    void TearDown() override;

    std::string claim();

    /// A request as the page sends it: the token and the driver in their headers.
    ApiResponse request(const std::string& method, const std::string& path, const std::string& body = "",
        const std::string& token = TOKEN, const std::string& driver = "\x01");

    /// POSTs `body` and expects success; the answer as JSON.
    sim::Json post(const std::string& path, const sim::Json& body = sim::Json::object());
    sim::Json get(const std::string& path);

    /// The first shown view whose key equals value, from the views the page points at.
    sim::Json viewWhere(const std::string& key, const sim::Json& value);

    std::unique_ptr<ViewerSession> session_;
    std::unique_ptr<ViewerApi> api_;
    std::string driver_;
};

}  // namespace viewer::testing
