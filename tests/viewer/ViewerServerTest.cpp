#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "viewer/ViewerServer.h"
#include "viewer/ViewerTestSupport.h"

namespace viewer::testing {
namespace {

using ::testing::HasSubstr;
using sim::Json;

class ViewerServerTest : public ViewerFixture {};

// The same API over a real socket: bound to the loopback address, the token checked, errors in JSON.
TEST_F(ViewerServerTest, the_server_answers_on_the_loopback_address_and_checks_the_token) {
    ViewerServer server(*api_);
    ASSERT_TRUE(server.bind("127.0.0.1", 0));
    EXPECT_GT(server.port(), 0);
    EXPECT_EQ(server.pageUrl(), "http://127.0.0.1:" + std::to_string(server.port()) + "/?token=" + TOKEN);
    std::thread serving([&server] { server.listen(); });

    httplib::Client client("127.0.0.1", server.port());
    auto page = client.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 403);
    EXPECT_EQ(page->get_header_value("Content-Type"), "application/json");
    EXPECT_THAT(page->body, HasSubstr("token"));

    page = client.Get((std::string("/?token=") + TOKEN).c_str());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_THAT(page->body, HasSubstr("<canvas id=\"overlay\">"));
    EXPECT_EQ(page->get_header_value("Referrer-Policy"), "no-referrer");

    const httplib::Headers headers = {{"X-Opsui-Token", TOKEN}};
    auto claimed = client.Post("/api/claim", headers, "{}", "application/json");
    ASSERT_TRUE(claimed);
    ASSERT_EQ(claimed->status, 200) << claimed->body;
    const std::string driver = Json::parse(claimed->body)["driver"];
    const httplib::Headers driving = {{"X-Opsui-Token", TOKEN}, {"X-Opsui-Driver", driver}};
    auto stepped = client.Post("/api/next", driving, "{}", "application/json");
    ASSERT_TRUE(stepped);
    EXPECT_EQ(stepped->status, 200) << stepped->body;
    EXPECT_EQ(Json::parse(stepped->body)["step"]["line"], "call switchModule");
    auto bad = client.Post("/api/tap", driving, "{", "application/json");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_THAT(bad->body, HasSubstr("not valid JSON"));

    server.stop();
    serving.join();
}

}  // namespace
}  // namespace viewer::testing
