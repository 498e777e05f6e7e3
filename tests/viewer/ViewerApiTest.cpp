#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sim/runner/ScenarioRunner.h"
#include "viewer/ViewerTestSupport.h"

namespace viewer::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using sim::Json;

class ViewerApiTest : public ViewerFixture {
protected:
    // The panel on screen: the loaded scenario played to its first screenshot.
    void openPanel() { post("/api/playTo", {{"count", 4}}); }

    // A tap at the middle of the left quarter of the view showing `text`.
    Json tapOnText(const std::string& text) {
        const Json v = viewWhere("text", text);
        EXPECT_FALSE(v.is_null()) << "no view shows " << text;
        if (v.is_null()) return Json();
        const auto& b = v["bounds"];
        return post("/api/tap", {{"x", b[0].get<double>() + b[2].get<double>() / 4},
                                    {"y", b[1].get<double>() + b[3].get<double>() / 2}});
    }

    static std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ViewerApiTest, a_tap_on_a_row_is_recorded_by_its_text_and_opens_its_notice) {
    openPanel();
    const Json answer = tapOnText("限时充值返利");
    ASSERT_TRUE(answer.contains("step"));
    const Json& step = answer["step"];
    EXPECT_EQ(step["index"], 4);
    EXPECT_EQ(step["step"], Json::parse(R"({"tap": {"text": "限时充值返利"}})"));
    EXPECT_TRUE(step["recorded"].get<bool>());
    EXPECT_THAT(step["line"].get<std::string>(), HasSubstr("tap {\"text\": \"限时充值返利\"} -> "));
    // The step's own transcript lines come with it: the row's activity becomes the current one.
    bool current = false;
    for (const auto& line : step["transcript"]) {
        EXPECT_EQ(line["step"], 4);
        current = current || (line.value("host", "") == "DataAllRequest.setCurrentActInfo" &&
                                 line["args"][0]["act_id"] == "40102");
    }
    EXPECT_TRUE(current) << step["transcript"].dump();
    EXPECT_FALSE(viewWhere("id", 101).is_null()) << "the notice's title shows";
    // The state lists it among the played steps, ahead of the loaded steps still waiting.
    const Json state = answer["state"];
    EXPECT_EQ(state["played"], 5);
    EXPECT_EQ(state["steps"].size(), 44u);
    EXPECT_FALSE(state["steps"][5]["played"].get<bool>());
}

TEST_F(ViewerApiTest, a_tap_names_its_view_by_id_or_text_only_where_that_is_sure) {
    openPanel();
    struct Case {
        const char* what;
        Json point;  // where the pointer was
        Json expected;
    };
    const Json close = viewWhere("id", 3);
    ASSERT_FALSE(close.is_null());
    const auto& b = close["bounds"];
    const Case cases[] = {
        // The close button has an id of its own.
        {"the close button", {{"x", b[0].get<double>() + 2}, {"y", b[1].get<double>() + 2}}, {{"id", 3}}},
        // Outside the panel only the dimmed backdrop, which has no id or text: the point stays.
        {"the backdrop", {{"x", 5}, {"y", 1075}}, {{"x", 5.0}, {"y", 1075.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        post("/api/restart");
        openPanel();
        const Json answer = post("/api/tap", c.point);
        ASSERT_TRUE(answer.contains("step"));
        EXPECT_EQ(answer["step"]["step"]["tap"], c.expected);
    }
}

TEST_F(ViewerApiTest, a_recorded_scenario_replays_to_the_same_transcript) {
    // The first screenshot and the expectation of what it shows: the step played next is then
    // one that holds whatever was done in between.
    post("/api/playTo", {{"count", 5}});
    const Json carousel = viewWhere("id", 202);
    ASSERT_FALSE(carousel.is_null());
    const auto& c = carousel["bounds"];
    const double cx = c[0].get<double>() + c[2].get<double>() / 2;
    const double cy = c[1].get<double>() + c[3].get<double>() / 2;
    const Json swiped = post("/api/swipe", {{"from", {{"x", cx + 100}, {"y", cy}}}, {"to", {{"x", cx - 200}, {"y", cy + 10}}}});
    EXPECT_EQ(swiped["step"]["step"]["swipe"]["direction"], "left");
    tapOnText("限时充值返利");
    post("/api/advance", {{"ms", 100}});
    post("/api/advance", {{"toNextDue", true}});
    post("/api/call", {{"name", "dataBindToView"}});
    post("/api/screenshot", {{"overlay", true}});
    const Json dumped = post("/api/dump");
    EXPECT_TRUE(dumped["dump"].contains("windows"));
    post("/api/next");  // the loaded scenario's next step, after the recorded ones

    const Json saved = post("/api/save", {{"path", "recorded.json"}});
    EXPECT_EQ(saved["steps"], 12);  // the two clock steps one after another are one
    const std::string live = session_->transcript();

    sim::RunOptions options;
    options.outDir = folder_ / "replay";
    std::ostringstream out;
    std::ostringstream err;
    const sim::RunResult replay = sim::ScenarioRunner::runFile(folder_ / "recorded.json", options, out, err);
    EXPECT_EQ(replay.status, sim::RunStatus::Ok) << err.str();
    EXPECT_EQ(replay.stepsRun, 12);
    EXPECT_EQ(replay.transcriptText(), live);
    // The fixture stays a file, named from where the scenario now lies.
    const Json file = Json::parse(readFile(folder_ / "recorded.json"));
    EXPECT_EQ(file["name"], "recorded");
    ASSERT_TRUE(file["fixture"].is_string());
    EXPECT_TRUE(fs::equivalent(folder_ / file["fixture"].get<std::string>(),
        sourceDir() / "scenarios" / "fixtures" / "activities-panel.json"));
    // The loaded screenshots' goldens lie in the source tree, outside the folder the file went
    // to, where a scenario cannot name them: they stay behind, and the replay above passed.
    int screenshots = 0;
    for (const auto& step : file["steps"]) {
        screenshots += step.contains("screenshot");
        EXPECT_FALSE(step.contains("golden")) << step;
    }
    EXPECT_GT(screenshots, 0);
}

TEST_F(ViewerApiTest, a_saved_scenario_names_the_golden_pictures_from_where_it_lies) {
    fs::create_directories(folder_ / "shots");
    std::ofstream(folder_ / "shots" / "s.json") << R"({"fixture": {}, "steps": [{"call": "switchModule"},
        {"screenshot": "a", "golden": "golden/a.png"}]})";
    sim::RunOptions record;
    record.outDir = folder_ / "recording";
    record.record = true;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(sim::ScenarioRunner::runFile(folder_ / "shots" / "s.json", record, out, err).status, sim::RunStatus::Ok)
        << err.str();
    post("/api/open", {{"path", "shots/s.json"}});
    post("/api/playTo", {{"count", 2}});
    post("/api/save", {{"path", "top.json"}});
    const Json file = Json::parse(readFile(folder_ / "top.json"));
    EXPECT_EQ(file["steps"][1]["golden"], "shots/golden/a.png");

    sim::RunOptions replay;
    replay.outDir = folder_ / "replay";
    const sim::RunResult result = sim::ScenarioRunner::runFile(folder_ / "top.json", replay, out, err);
    EXPECT_EQ(result.status, sim::RunStatus::Ok) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("matches shots/golden/a.png"));
}

TEST_F(ViewerApiTest, playing_to_an_earlier_step_starts_again) {
    post("/api/playTo", {{"count", 6}});
    const std::string atSix = session_->transcript();
    post("/api/playTo", {{"count", 2}});
    EXPECT_EQ(get("/api/state")["played"], 2);
    post("/api/playTo", {{"count", 6}});
    EXPECT_EQ(session_->transcript(), atSix);
}

TEST_F(ViewerApiTest, bad_requests_are_answered_with_an_error_and_change_nothing) {
    openPanel();
    const std::string before = session_->transcript();
    struct Case {
        const char* method;
        const char* path;
        const char* body;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"POST", "/api/tap", "{not json", 400, "not valid JSON"},
        {"POST", "/api/tap", "[1, 2]", 400, "a JSON object"},
        {"POST", "/api/tap", R"({"x": 10})", 400, "y: missing"},
        {"POST", "/api/tap", R"({"x": "10", "y": 5})", 400, "x: expected a number"},
        {"POST", "/api/swipe", R"({"from": {"x": 1, "y": 1}, "to": {"x": 1, "y": 1}})", 400, "two different points"},
        {"POST", "/api/advance", R"({"ms": -5})", 400, "whole number"},
        {"POST", "/api/advance", R"({"ms": 86400000})", 400, "whole number from 0 to 600000"},
        {"POST", "/api/call", R"({"name": "showDialogByFlg"})", 400, "no operation is called showDialogByFlg"},
        {"POST", "/api/call", R"({"name": "showDialogByFlag", "args": "4"})", 400, "args"},
        {"POST", "/api/step", R"({"step": {"tap": {"id": 9999}}})", 409, "no view matches"},
        {"POST", "/api/step", R"({"step": {"fly": 1}})", 400, "unknown step"},
        {"POST", "/api/step", R"({"step": {"screenshot": "../escape"}})", 400, "without a folder"},
        {"POST", "/api/playTo", R"({"count": 44})", 400, "has 43 steps"},
        {"POST", "/api/save", R"({"path": "out.txt"})", 403, "ends in .json"},
        {"POST", "/api/save", R"({"path": 5})", 400, "path: expected a string"},
        {"POST", "/api/open", R"({"path": "missing.json"})", 404, "no such file"},
        {"GET", "/api/tap", "", 405, "takes POST"},
        {"POST", "/api/state", "", 405, "read with GET"},
        {"GET", "/api/nothing", "", 404, "no call"},
        {"GET", "/etc/passwd", "", 404, "nothing is served"},
        {"DELETE", "/", "", 405, "read with GET"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body);
        const ApiResponse r = request(c.method, c.path, c.body);
        EXPECT_EQ(r.status, c.status) << r.body;
        EXPECT_EQ(r.contentType, "application/json");
        const Json body = Json::parse(r.body);
        EXPECT_THAT(body.value("error", ""), HasSubstr(c.message));
    }
    const ApiResponse big = request("POST", "/api/tap", std::string(ViewerApi::MAX_BODY_BYTES + 1, ' '));
    EXPECT_EQ(big.status, 413);
    // Arguments nested 100,000 deep in 200 KB: the steps reading them ran out of stack.
    const std::string deep = R"({"name": "noticeLogPort", "args": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const ApiResponse nested = request("POST", "/api/call", deep);
    EXPECT_EQ(nested.status, 400);
    EXPECT_THAT(nested.body, HasSubstr("nest deeper than 64 levels"));
    // Nothing was recorded or played, and the session goes on.
    EXPECT_EQ(session_->transcript(), before);
    EXPECT_EQ(get("/api/state")["played"], 4);
    EXPECT_EQ(get("/api/state")["steps"].size(), 43u);
    tapOnText("限时充值返利");
}

TEST_F(ViewerApiTest, requests_without_the_token_or_from_another_page_are_refused) {
    struct Case {
        const char* what;
        const char* path;
        std::string token;
        int status;
    };
    const Case cases[] = {
        {"no token", "/", "", 403},
        {"no token", "/api/state", "", 403},
        {"a wrong token", "/", "0123456789abcdef0123456789abcdeX", 403},
        {"a wrong token", "/api/screen.png", "0123", 403},
        {"the token", "/", TOKEN, 200},
        {"the token", "/viewer.js", TOKEN, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.path);
        const ApiResponse r = request("GET", c.path, "", c.token);
        EXPECT_EQ(r.status, c.status) << r.body;
        if (c.status != 200) {
            EXPECT_THAT(Json::parse(r.body).value("error", ""), HasSubstr("token"));
        }
    }
    // The token also comes in the address, as the page's picture asks for it.
    ApiRequest picture;
    picture.method = "GET";
    picture.path = "/api/screen.png";
    picture.query = {{"token", TOKEN}, {"driver", driver_}};
    const ApiResponse png = api_->handle(picture);
    EXPECT_EQ(png.status, 200);
    EXPECT_EQ(png.contentType, "image/png");
    EXPECT_EQ(png.body.substr(1, 3), "PNG");
    // The page carries the token into its script's and style's addresses.
    EXPECT_THAT(request("GET", "/").body, HasSubstr(std::string("viewer.js?token=") + TOKEN));

    // A second page takes the simulator over; the first is told so and acts no more.
    const std::string first = driver_;
    const std::string second = claim();
    EXPECT_NE(first, second);
    const ApiResponse stale = request("POST", "/api/advance", R"({"ms": 100})", TOKEN, first);
    EXPECT_EQ(stale.status, 409);
    EXPECT_THAT(stale.body, HasSubstr("another page drives the simulator"));
    EXPECT_EQ(request("POST", "/api/advance", R"({"ms": 100})", TOKEN, second).status, 200);
    EXPECT_EQ(request("GET", "/api/state", "", TOKEN, "").status, 409);
}

TEST_F(ViewerApiTest, files_outside_the_folder_are_neither_written_nor_opened) {
    const fs::path outside = folder_.parent_path() / "outside";
    fs::create_directories(outside);
    fs::create_symlink(outside, folder_ / "link-out");
    fs::copy_file(panelScenario(), outside / "elsewhere.json");
    // A scenario inside whose fixture lies outside.
    {
        std::ofstream(folder_ / "reaches-out.json") << R"({"fixture": "../outside/f.json", "steps": []})";
        std::ofstream(outside / "f.json") << "{}";
    }
    struct Case {
        const char* path;
        const char* call;
        int status;
    };
    const Case cases[] = {
        {"../escape.json", "/api/save", 403},
        {"/tmp/escape.json", "/api/save", 403},
        {"sub/../../escape.json", "/api/save", 403},
        {"link-out/escape.json", "/api/save", 403},
        {"link-out/elsewhere.json", "/api/open", 403},
        {"../outside/elsewhere.json", "/api/open", 403},
        {"reaches-out.json", "/api/open", 403},
        {"no-folder/x.json", "/api/save", 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.path);
        const ApiResponse r = request("POST", c.call, Json{{"path", c.path}}.dump());
        EXPECT_EQ(r.status, c.status) << r.body;
    }
    EXPECT_FALSE(fs::exists(outside / "escape.json"));
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "escape.json"));
    // Inside, both work, and a file is not overwritten unless asked.
    post("/api/save", {{"path", "kept.json"}});
    EXPECT_EQ(request("POST", "/api/save", R"({"path": "kept.json"})").status, 409);
    post("/api/save", {{"path", "kept.json"}, {"overwrite", true}});
    std::ofstream(folder_ / "inside.json") << R"({"fixture": {"device": {"width": 800, "height": 480}}, "steps": [{"advance": 1}]})";
    post("/api/open", {{"path", "inside.json"}});
    EXPECT_EQ(get("/api/state")["name"], "inside");
    EXPECT_EQ(get("/api/state")["screen"]["width"], 800);
    // A scenario opened from the folder is read with the scenario reader's limits too.
    std::ofstream(folder_ / "deep.json") << R"({"steps": [{"call": "noticeLogPort", "args": )" << std::string(100000, '[')
                                          << std::string(100000, ']') << "}]}";
    const ApiResponse deep = request("POST", "/api/open", R"({"path": "deep.json"})");
    EXPECT_EQ(deep.status, 400) << deep.body;
    EXPECT_THAT(deep.body, HasSubstr("nest deeper than 64 levels"));
    // A step's golden read through the linked folder was copied into the output beside its screenshot:
    // the viewer refuses the step before it plays, as it refuses any golden outside its folder.
    fs::copy_file(sourceDir() / "tests" / "render" / "reference" / "display_list_operations.png", outside / "g.png");
    const ApiResponse golden = request("POST", "/api/step", R"({"step": {"screenshot": "g", "golden": "link-out/g.png"}})");
    EXPECT_EQ(golden.status, 409) << golden.body;
    EXPECT_THAT(golden.body, HasSubstr("link-out/g.png lies outside the viewer's folder"));
    EXPECT_FALSE(fs::exists(folder_ / "out" / "inside" / "g-golden.png"));
}

}  // namespace
}  // namespace viewer::testing
