// The C interface from a host's side: versions and arguments checked at every entry, handles that
// go stale instead of dangling, a host calling back in (even to destroy) from inside a service,
// and the host's store read only when its version moves.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestSourceDir.h"
#include "opsui/opsui.h"
#include "sim/RecordJson.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using sim::Json;

// A file that cannot be opened gives an empty string, not an error.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A host that keeps everything it is told, serves the example's store, and runs a hook (set by
// a test) on every service call.
struct FakeHost {
    std::string store = readText(testSourceDir() / "examples" / "c-host" / "host-data.json");
    // Raise this after changing store once the module has read it; otherwise the module keeps the
    // records it has.
    std::uint64_t version = 1;
    // Counts reads of the "host" data alone, not those of the other names read_data answers.
    int storeReads = 0;
    std::vector<std::string> calls;  // "operation args"
    std::vector<std::string> messages;
    std::vector<std::int64_t> scheduled;
    std::vector<opsui_view> imageViews;  // the views of GeneralUtils.displayImage
    // Runs inside the service call, on the module's own stack, so it may call back into the C
    // interface.
    std::function<void(const std::string& operation)> hook;

    // The table carries this object's address as user, so the host must stay where it is and
    // outlive the instances made with the table. The lambdas capture nothing, which is what lets
    // them become plain C function pointers; state is reached through user instead.
    opsui_host table() {
        opsui_host t{};
        t.abi_version = OPSUI_ABI_VERSION;
        t.user = this;
        t.read_data = [](void* user, const char* name) -> const char* {
            auto& h = self(user);
            // Names other than "host" get the JSON string "1", quotes included, because the answer
            // is parsed as JSON.
            if (std::string(name) != "host") return "\"1\"";
            ++h.storeReads;
            // The pointer leads into store itself, so it holds until the test next assigns that
            // string.
            return h.store.c_str();
        };
        t.data_version = [](void* user) { return self(user).version; };
        t.request = &FakeHost::service;
        t.report = &FakeHost::service;
        t.log = &FakeHost::service;
        t.notify = &FakeHost::service;
        t.load_image = [](void* user, const char* op, opsui_view view, const char* args) {
            // A view of 0 means the call names no view; it is still recorded as a call below, but
            // there is nothing to hand a picture to.
            if (view) self(user).imageViews.push_back(view);
            service(user, op, args);
        };
        t.send_message = [](void* user, const char* op) { self(user).messages.push_back(op); };
        t.schedule = [](void* user, std::int64_t due) { self(user).scheduled.push_back(due); };
        return t;
    }
    static FakeHost& self(void* user) { return *static_cast<FakeHost*>(user); }
    // One recorder serves request, report, log and notify, and load_image passes through it too,
    // so calls holds these services in the order they came.
    static void service(void* user, const char* op, const char* args) {
        auto& h = self(user);
        // Operation and arguments are joined by one space. The tests cut the text at that space to
        // get the JSON arguments back. The entry is added before the hook runs, so calls made from
        // within the hook come after it.
        h.calls.push_back(std::string(op) + " " + args);
        if (h.hook) h.hook(op);
    }
    int count(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 can match at the start only, so this tests for a prefix. The
        // prefix may reach into the arguments, as in error ["host.dataMap.
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
};

// In order: version, width, height, density and resource directory. With a null directory the
// instance picks one itself, which opsui_resource_dir then tells.
opsui_options defaultOptions() { return {OPSUI_ABI_VERSION, 1136, 640, 2.0, nullptr}; }

// Gives a test one live instance on a fake host. The host and its table are members, so they are
// still there when TearDown destroys the instance.
class CApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        table_ = host_.table();
        const opsui_options options = defaultOptions();
        ASSERT_EQ(opsui_create(&table_, &options, &module_), OPSUI_OK) << opsui_last_error();
        const char* dir = nullptr;
        ASSERT_EQ(opsui_resource_dir(module_, &dir), OPSUI_OK);
        // Copied into a string of the fixture's own, so the tests do not depend on how long the
        // returned pointer holds.
        dir_ = dir;
    }
    // The status is not checked because a test may have destroyed the instance already; the second
    // destroy is then just refused.
    void TearDown() override { opsui_destroy(module_); }

    // The result is copied only if the caller wants it and the call gave one; otherwise the
    // caller's string keeps its old content.
    opsui_status call(const std::string& op, const std::string& args, std::string* result = nullptr) {
        const char* out = nullptr;
        const opsui_status status = opsui_call(module_, op.c_str(), args.c_str(), &out);
        if (result && out) *result = out;
        return status;
    }
    // The module is switched on before the dialog is asked for, and the clock is then moved 500 ms
    // so that work queued by the opening gets to run. In the arguments "context" is the fixed word
    // that stands for the host's context object.
    void openPanel() {
        ASSERT_EQ(call("switchModule", R"(["context", ")" + dir_ + "\"]"), OPSUI_OK) << opsui_last_error();
        ASSERT_EQ(call("showDialogByFlag", R"(["4", "context", ")" + dir_ + "\"]"), OPSUI_OK) << opsui_last_error();
        ASSERT_EQ(opsui_advance(module_, 500), OPSUI_OK) << opsui_last_error();
    }

    FakeHost host_;
    opsui_host table_{};
    // 0 is never a live instance, so calls made before a successful create are refused.
    opsui_instance module_ = 0;
    std::string dir_;
};

TEST(CApiCreateTest, a_host_of_another_version_or_a_bad_screen_is_refused_before_anything_is_made) {
    FakeHost host;
    struct Case {
        const char* what;
        std::function<void(opsui_host&, opsui_options&)> change;
        opsui_status status;
    };
    // A case spoils one field of an otherwise good pair, so the status can come from that field
    // alone. The limits are tried just outside, as with 4097 against 4096. NaN needs its own case
    // because ordered comparisons with it are all false, so a plain "density <= 0" test would let
    // it pass.
    const std::vector<Case> cases = {
        {"host table of a later version", [](opsui_host& h, opsui_options&) { h.abi_version = OPSUI_ABI_VERSION + 1; },
            OPSUI_ERROR_VERSION},
        {"host table of version 0", [](opsui_host& h, opsui_options&) { h.abi_version = 0; }, OPSUI_ERROR_VERSION},
        {"options of another version", [](opsui_host&, opsui_options& o) { o.abi_version = 7; }, OPSUI_ERROR_VERSION},
        {"no width", [](opsui_host&, opsui_options& o) { o.width = 0; }, OPSUI_ERROR_ARGUMENT},
        {"a negative height", [](opsui_host&, opsui_options& o) { o.height = -640; }, OPSUI_ERROR_ARGUMENT},
        {"a side past 4096", [](opsui_host&, opsui_options& o) { o.width = 4097; }, OPSUI_ERROR_ARGUMENT},
        {"a density of 0", [](opsui_host&, opsui_options& o) { o.density = 0; }, OPSUI_ERROR_ARGUMENT},
        {"a density of NaN", [](opsui_host&, opsui_options& o) { o.density = std::nan(""); }, OPSUI_ERROR_ARGUMENT},
        {"a density past 16", [](opsui_host&, opsui_options& o) { o.density = 17; }, OPSUI_ERROR_ARGUMENT},
        {"a resource directory that is not there",
            [](opsui_host&, opsui_options& o) { o.resource_dir = "/no/such/opsui/dir"; }, OPSUI_ERROR_ARGUMENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        opsui_host table = host.table();
        opsui_options options = defaultOptions();
        c.change(table, options);
        // Starts at a value other than 0 to show that a failed create clears the handle and does
        // not merely leave it alone.
        opsui_instance out = 42;
        EXPECT_EQ(opsui_create(&table, &options, &out), c.status);
        EXPECT_EQ(out, 0u);
        EXPECT_STRNE(opsui_last_error(), "");
    }
    // Table and options are good from here on, so the null pointer is the one thing wrong in the
    // calls below.
    opsui_host table = host.table();
    opsui_options options = defaultOptions();
    opsui_instance out = 42;
    EXPECT_EQ(opsui_create(nullptr, &options, &out), OPSUI_ERROR_ARGUMENT);
    EXPECT_EQ(opsui_create(&table, nullptr, &out), OPSUI_ERROR_ARGUMENT);
    EXPECT_EQ(opsui_create(&table, &options, nullptr), OPSUI_ERROR_ARGUMENT);
    EXPECT_THAT(opsui_last_error(), HasSubstr("null"));
    EXPECT_EQ(opsui_abi_version(), OPSUI_ABI_VERSION);
}

// Covers three kinds of bad handle: 0, one that was live and is destroyed, and one that was never
// given out. The calls pass otherwise fitting arguments, so the handle is what they fail on.
TEST_F(CApiTest, every_entry_refuses_a_null_or_destroyed_instance_and_null_outs) {
    // Created and destroyed at once to get a stale handle, while module_ stays live for the second
    // half of the test.
    opsui_instance gone = 0;
    const opsui_options options = defaultOptions();
    ASSERT_EQ(opsui_create(&table_, &options, &gone), OPSUI_OK);
    ASSERT_EQ(opsui_destroy(gone), OPSUI_OK);
    std::uint8_t pixel[4] = {};
    for (opsui_instance handle : {opsui_instance{0}, gone, opsui_instance{0xFFFFFFFFFFFFull}}) {
        SCOPED_TRACE(handle);
        const char* text = nullptr;
        opsui_frame frame{};
        std::int64_t now = 0;
        EXPECT_EQ(opsui_destroy(handle), OPSUI_ERROR_HANDLE);
        EXPECT_EQ(opsui_call(handle, "onDestory", "[]", &text), OPSUI_ERROR_HANDLE);
        // A refused call leaves no result behind for the host to read by mistake.
        EXPECT_EQ(text, nullptr);
        EXPECT_EQ(opsui_touch(handle, OPSUI_TOUCH_DOWN, 1, 1), OPSUI_ERROR_HANDLE);
        EXPECT_EQ(opsui_advance(handle, 1), OPSUI_ERROR_HANDLE);
        EXPECT_EQ(opsui_now(handle, &now), OPSUI_ERROR_HANDLE);
        EXPECT_EQ(opsui_frame_rgba(handle, &frame), OPSUI_ERROR_HANDLE);
        EXPECT_EQ(opsui_display_list(handle, &text), OPSUI_ERROR_HANDLE);
        EXPECT_EQ(opsui_display_list_bitmap(handle, 0, &frame), OPSUI_ERROR_HANDLE);
        EXPECT_EQ(opsui_find_view(handle, "{\"id\": 3}", nullptr, nullptr), OPSUI_ERROR_HANDLE);
        EXPECT_EQ(opsui_set_image(handle, 1, pixel, 1, 1, 4), OPSUI_ERROR_HANDLE);
        EXPECT_EQ(opsui_resource_dir(handle, &text), OPSUI_ERROR_HANDLE);
        EXPECT_THAT(opsui_last_error(), HasSubstr("names no live instance"));
    }
    // From here the instance is live and a required pointer is null, so the status changes from a
    // handle error to an argument error.
    EXPECT_EQ(opsui_call(module_, nullptr, "[]", nullptr), OPSUI_ERROR_ARGUMENT);
    EXPECT_EQ(opsui_now(module_, nullptr), OPSUI_ERROR_ARGUMENT);
    EXPECT_EQ(opsui_frame_rgba(module_, nullptr), OPSUI_ERROR_ARGUMENT);
    EXPECT_EQ(opsui_display_list(module_, nullptr), OPSUI_ERROR_ARGUMENT);
    EXPECT_EQ(opsui_resource_dir(module_, nullptr), OPSUI_ERROR_ARGUMENT);
    EXPECT_EQ(opsui_find_view(module_, nullptr, nullptr, nullptr), OPSUI_ERROR_ARGUMENT);
    // A call without arguments is a call with none.
    EXPECT_EQ(opsui_call(module_, "closeAllDialog", nullptr, nullptr), OPSUI_OK) << opsui_last_error();
    // The calls before the last one failed and set a message; the empty text shows that a
    // successful call clears it.
    EXPECT_STREQ(opsui_last_error(), "");
}

TEST_F(CApiTest, a_call_with_bad_arguments_says_what_is_wrong_and_changes_nothing) {
    // The brackets balance, so this is valid JSON and is refused for its depth of 100 alone.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    struct Case {
        const char* op;
        std::string args;
        opsui_status status;
        const char* says;
    };
    // The statuses tell the kinds of mistake apart. The view handle 123456 has the right form but
    // names nothing, so it is a handle error, whereas "3" is a string and so an argument error.
    // The last case passes six arguments to a function that takes three at most.
    const std::vector<Case> cases = {
        {"noSuchOperation", "[]", OPSUI_ERROR_OPERATION, "no module function is named \"noSuchOperation\""},
        {"showDialogByFlag", "[\"4\"", OPSUI_ERROR_ARGUMENT, "not valid JSON"},
        {"showDialogByFlag", "{\"flag\": \"4\"}", OPSUI_ERROR_ARGUMENT, "a JSON array"},
        {"showDialogByFlag", "[\"4\", \"the context\", null]", OPSUI_ERROR_ARGUMENT, "args[1]: expected \"context\""},
        {"netWorkBroadcastReceiverBack", "[\"gpmPropPay\", {\"no_such_member\": \"1\"}, null, \"context\", null]",
            OPSUI_ERROR_ARGUMENT, "args[1]"},
        {"bankCardScrollLeft", "[0, {\"type\": \"EdgeListener\"}, null]", OPSUI_ERROR_ARGUMENT, "host object"},
        {"bankCardScrollLeft", "[0, null, {\"view\": 123456}]", OPSUI_ERROR_HANDLE, "names no live view"},
        {"bankCardScrollLeft", "[0, null, {\"view\": \"3\"}]", OPSUI_ERROR_ARGUMENT, "expected a view handle"},
        {"onDestory", deep, OPSUI_ERROR_LIMIT, "deeper"},
        {"showDialogByFlag", "[\"4\", \"context\", null, 1, 2, 3]", OPSUI_ERROR_FAILED, "at most 3 arguments"},
    };
    for (const auto& c : cases) {
        // Cut to 80 characters because the nested case is 200 brackets long.
        SCOPED_TRACE(std::string(c.op) + " " + c.args.substr(0, 80));
        // A non-null start shows that a failed call sets the result to null.
        const char* result = "untouched";
        EXPECT_EQ(opsui_call(module_, c.op, c.args.c_str(), &result), c.status);
        EXPECT_EQ(result, nullptr);
        EXPECT_THAT(opsui_last_error(), HasSubstr(c.says));
    }
    // Nothing reached the host, so the arguments are refused before the module starts to act. The
    // text after << is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(host_.calls.empty()) << host_.calls.front();
}

TEST_F(CApiTest, a_view_handle_names_its_view_while_it_lives_and_is_refused_after) {
    openPanel();
    opsui_rect bounds{};
    opsui_view close = 0;
    ASSERT_EQ(opsui_find_view(module_, "{\"id\": 3}", &bounds, &close), OPSUI_OK) << opsui_last_error();
    EXPECT_GT(bounds.width, 0);
    opsui_view again = 0;
    ASSERT_EQ(opsui_find_view(module_, "{\"id\": 3}", nullptr, &again), OPSUI_OK);
    EXPECT_EQ(again, close) << "one view, one handle";
    // A well-formed query that matches nothing is an argument error, and null outs are allowed
    // when the caller wants to know no more than whether the view is there.
    EXPECT_EQ(opsui_find_view(module_, "{\"text\": \"no such row\"}", nullptr, nullptr), OPSUI_ERROR_ARGUMENT);
    EXPECT_THAT(opsui_last_error(), HasSubstr("no view on the screen"));

    // Once the panel is closed and its screens released, the handle is refused, never used.
    ASSERT_EQ(call("closeAllDialog", "[]"), OPSUI_OK);
    ASSERT_EQ(call("onDestory", "[]"), OPSUI_OK);
    // Lets queued work run, so that the views are really released before the old handle is tried.
    ASSERT_EQ(opsui_advance(module_, 1000), OPSUI_OK);
    const std::uint8_t pixel[4] = {255, 0, 0, 255};
    // Were the view still alive, this would be an argument error, since view 3 takes no pictures,
    // as the next test shows. The handle error therefore proves that the handle itself is refused.
    EXPECT_EQ(opsui_set_image(module_, close, pixel, 1, 1, 4), OPSUI_ERROR_HANDLE) << opsui_last_error();
    EXPECT_EQ(opsui_set_image(module_, 0, pixel, 1, 1, 4), OPSUI_ERROR_HANDLE);
}

TEST_F(CApiTest, a_loaded_picture_is_checked_before_it_reaches_the_image_view) {
    openPanel();
    // The host loads the picture of the view displayImage names and hands it over.
    ASSERT_FALSE(host_.imageViews.empty());
    const opsui_view icon = host_.imageViews.front();
    opsui_view close = 0;
    ASSERT_EQ(opsui_find_view(module_, "{\"id\": 3}", nullptr, &close), OPSUI_OK);
    // 8 x 8 pixels of 4 bytes make 256 bytes, in rows of 8 x 4 = 32 bytes, the stride used below.
    std::vector<std::uint8_t> pixels(8 * 8 * 4, 200);
    struct Case {
        const char* what;
        opsui_view view;
        const std::uint8_t* rgba;
        int width, height, stride;
        opsui_status status;
    };
    // One thing is wrong per case. In the 5000 wide case the stride is the fitting 5000 x 4 =
    // 20000, so the size limit alone refuses it; the buffer holds only 256 bytes, so that check
    // has to come before the pixels are read. A stride of 31 is one byte short of a row. The
    // fitting picture comes last.
    const std::vector<Case> cases = {
        {"not an image view", close, pixels.data(), 8, 8, 32, OPSUI_ERROR_ARGUMENT},
        {"no pixels", icon, nullptr, 8, 8, 32, OPSUI_ERROR_ARGUMENT},
        {"no width", icon, pixels.data(), 0, 8, 32, OPSUI_ERROR_LIMIT},
        {"a side past 4096", icon, pixels.data(), 5000, 1, 20000, OPSUI_ERROR_LIMIT},
        {"rows shorter than the width", icon, pixels.data(), 8, 8, 31, OPSUI_ERROR_ARGUMENT},
        {"a negative stride", icon, pixels.data(), 8, 8, -32, OPSUI_ERROR_ARGUMENT},
        {"a fitting picture", icon, pixels.data(), 8, 8, 32, OPSUI_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(opsui_set_image(module_, c.view, c.rgba, c.width, c.height, c.stride), c.status) << opsui_last_error();
    }
    // Some of the views asked for are on the screen: the pictures handed over show there.
    for (opsui_view view : host_.imageViews) opsui_set_image(module_, view, pixels.data(), 8, 8, 32);
    const char* drawing = nullptr;
    ASSERT_EQ(opsui_display_list(module_, &drawing), OPSUI_OK);
    EXPECT_THAT(drawing, HasSubstr("\"source\":\"host\""));

    // A host that draws itself fetches the picture's pixels by the number the drawing gives it.
    std::int64_t number = -1;
    std::int64_t count = 0;
    const Json parsed = Json::parse(drawing);
    for (const auto& window : parsed["windows"]) {
        for (const auto& op : window["ops"]) {
            if (op["op"] != "image" || !op.contains("bitmap")) continue;
            // Ends up one past the highest bitmap number in the drawing: with bitmaps 0, 1 and 2
            // it is 3, the first number that must be refused below.
            count = std::max(count, op["bitmap"].get<std::int64_t>() + 1);
            // The last match wins. It does not matter which one, since the same pixels were handed
            // over for all of them.
            if (op["source"] == "host") number = op["bitmap"].get<std::int64_t>();
        }
    }
    ASSERT_GE(number, 0);
    opsui_frame picture{};
    ASSERT_EQ(opsui_display_list_bitmap(module_, number, &picture), OPSUI_OK) << opsui_last_error();
    EXPECT_EQ(picture.width, 8);
    EXPECT_EQ(picture.height, 8);
    EXPECT_EQ(picture.stride, 32);
    // The bytes must come back exactly as given, alpha of 200 included, so the colours may not be
    // scaled by the alpha on the way.
    EXPECT_EQ(std::vector<std::uint8_t>(picture.pixels, picture.pixels + 8 * 8 * 4), pixels);
    for (std::int64_t bad : {std::int64_t{-1}, count}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(opsui_display_list_bitmap(module_, bad, &picture), OPSUI_ERROR_ARGUMENT);
    }
    EXPECT_EQ(opsui_display_list_bitmap(module_, number, nullptr), OPSUI_ERROR_ARGUMENT);
}

TEST_F(CApiTest, the_host_may_call_back_in_and_even_destroy_the_instance_from_inside_a_service) {
    // From inside a service: a call, then the destroy. The call under way finishes on the
    // instance it began with; the handle is refused from then on.
    int inner = -1;
    int destroyed = -1;
    ASSERT_EQ(call("switchModule", R"(["context", ")" + dir_ + "\"]"), OPSUI_OK) << opsui_last_error();
    host_.hook = [&](const std::string& op) {
        // The second condition makes the hook act once: after the destroy, further calls of the
        // same service are left alone.
        if (op != "TivoranCallBack.actMainIconOpen" || destroyed != -1) return;
        inner = opsui_call(module_, "saveSwitch", "[\"context\", null]", nullptr);
        destroyed = opsui_destroy(module_);
    };
    // Must still succeed although the instance is destroyed halfway through, so the call has to
    // keep the instance alive until it returns.
    EXPECT_EQ(call("showDialogByFlag", R"(["4", "context", ")" + dir_ + "\"]"), OPSUI_OK) << opsui_last_error();
    EXPECT_EQ(inner, OPSUI_OK);
    EXPECT_EQ(destroyed, OPSUI_OK);
    EXPECT_EQ(opsui_advance(module_, 10), OPSUI_ERROR_HANDLE);
}

TEST_F(CApiTest, the_store_is_read_again_only_when_its_version_moves_and_a_bad_one_is_reported) {
    openPanel();
    const int reads = host_.storeReads;
    EXPECT_EQ(reads, 1) << "one version, one read";
    ASSERT_EQ(call("dataBindToView", "[]"), OPSUI_OK);
    EXPECT_EQ(host_.storeReads, reads) << "the same version is the same records";

    // The dataMap is a list where an object of channels is expected. Raising the version makes the
    // module read the store again and come upon it.
    host_.store = "{\"dataMap\": [1, 2]}";
    ++host_.version;
    ASSERT_EQ(call("dataBindToView", "[]"), OPSUI_OK) << opsui_last_error();
    EXPECT_EQ(host_.storeReads, reads + 1);
    // The bad store is reported through the log service as an "error" whose first argument starts
    // with the place in the store, while the call itself succeeds.
    EXPECT_EQ(host_.count("error [\"host.dataMap"), 1) << ::testing::PrintToString(host_.calls);
    // The store read before still holds: the panel still lists its rows.
    EXPECT_EQ(opsui_find_view(module_, "{\"text\": \"新春签到送好礼\"}", nullptr, nullptr), OPSUI_OK);
}

TEST_F(CApiTest, the_host_is_handed_the_online_state_the_module_changed_to_store_it) {
    // No reward of the card waits any longer: opening the store clears the card's red point.
    Json store = Json::parse(host_.store);
    // Replaces the flow list of the first activity with an array of one object. The version is not
    // raised, so the test relies on the store not having been read yet.
    store["onlineMsgInfo"]["act_info"][0]["flow_list"] = Json::array({{{"flow_id", "500101"}, {"show_type", "2"}}});
    host_.store = store.dump();
    ASSERT_EQ(call("switchModule", R"(["context", ")" + dir_ + "\"]"), OPSUI_OK) << opsui_last_error();
    ASSERT_EQ(call("showDialogByFlag", R"(["5", "context", ")" + dir_ + "\"]"), OPSUI_OK) << opsui_last_error();
    std::vector<Json> stored;
    // Picks out the calls of one operation; what follows the name and the space is the JSON array
    // of its arguments.
    for (const auto& c : host_.calls) {
        const std::string op = "ActiveDataController.setPlayerOnlineMsgInfoToFile ";
        if (c.rfind(op, 0) == 0) stored.push_back(Json::parse(c.substr(op.size())));
    }
    ASSERT_FALSE(stored.empty());
    // The last call counts, as it holds the latest state. The record is the first argument.
    const Json& online = stored.back().at(0);
    ASSERT_TRUE(online.contains("act_info")) << online.dump();
    EXPECT_EQ(online["act_info"][0]["act_id"], "40101");
    EXPECT_EQ(online["act_info"][0]["user_finish_time"], "0") << "the host stores what the module changed";
}

TEST_F(CApiTest, the_clock_is_the_hosts_to_move_and_it_is_told_when_work_falls_due) {
    struct Case {
        std::int64_t ms;
        opsui_status status;
    };
    // The accepted range is 0 to 3600000 ms, both ends included; -1 and 3600001 lie just outside.
    for (const Case& c : {Case{-1, OPSUI_ERROR_ARGUMENT}, Case{3600001, OPSUI_ERROR_ARGUMENT}, Case{0, OPSUI_OK},
             Case{3600000, OPSUI_OK}}) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(opsui_advance(module_, c.ms), c.status);
    }
    std::int64_t now = 0;
    ASSERT_EQ(opsui_now(module_, &now), OPSUI_OK);
    // The sum of the accepted steps, 0 + 3600000: the refused ones did not move the clock.
    EXPECT_EQ(now, 3600000);

    // Drops earlier entries so that the list holds only what the calls below schedule.
    host_.scheduled.clear();
    ASSERT_EQ(call("switchModule", R"(["context", ")" + dir_ + "\"]"), OPSUI_OK) << opsui_last_error();
    ASSERT_EQ(call("showDialogByFlag", R"(["4", "context", ")" + dir_ + "\"]"), OPSUI_OK);
    ASSERT_FALSE(host_.scheduled.empty());
    const std::int64_t due = host_.scheduled.back();
    EXPECT_GE(due, now);
    // The due time is a point on the instance's clock, not a delay, so the difference brings the
    // clock exactly to it.
    ASSERT_EQ(opsui_advance(module_, due - now), OPSUI_OK);
    EXPECT_NE(host_.scheduled.back(), due) << "the work due then has run";
}

TEST_F(CApiTest, touches_and_frames_act_on_the_screen_and_refuse_what_is_no_touch) {
    openPanel();
    // The three refusals are an unknown action, a coordinate that is no number, and one that is
    // finite but far off the screen.
    EXPECT_EQ(opsui_touch(module_, 9, 10, 10), OPSUI_ERROR_ARGUMENT);
    EXPECT_EQ(opsui_touch(module_, OPSUI_TOUCH_DOWN, std::nanf(""), 10), OPSUI_ERROR_ARGUMENT);
    EXPECT_EQ(opsui_touch(module_, OPSUI_TOUCH_DOWN, 1e9f, 10), OPSUI_ERROR_ARGUMENT);

    opsui_rect close{};
    ASSERT_EQ(opsui_find_view(module_, "{\"id\": 3}", &close, nullptr), OPSUI_OK);
    // The middle of the button, so that small changes to its bounds do not make the touch miss.
    const float x = close.left + close.width / 2;
    const float y = close.top + close.height / 2;
    ASSERT_EQ(opsui_touch(module_, OPSUI_TOUCH_DOWN, x, y), OPSUI_OK);
    ASSERT_EQ(opsui_touch(module_, OPSUI_TOUCH_UP, x, y), OPSUI_OK);
    // Advancing by 0 runs work that is already due without moving the clock.
    ASSERT_EQ(opsui_advance(module_, 0), OPSUI_OK) << "the click runs after the finger lifts";
    EXPECT_EQ(host_.count("TivoranCallBack.actMainClose"), 1);

    opsui_frame frame{};
    ASSERT_EQ(opsui_frame_rgba(module_, &frame), OPSUI_OK);
    EXPECT_EQ(frame.width, 1136);
    EXPECT_EQ(frame.height, 640);
    EXPECT_EQ(frame.stride, 1136 * 4);
    ASSERT_NE(frame.pixels, nullptr);
    // Byte 3 is the alpha of the first pixel, as the bytes run red, green, blue, alpha.
    EXPECT_EQ(frame.pixels[3], 255) << "the screen is opaque";
}

TEST(CApiThreadTest, calls_from_two_threads_on_one_instance_run_one_at_a_time) {
    FakeHost host;
    opsui_host table = host.table();
    // The schedule service may be null: the create below must still succeed without it.
    table.schedule = nullptr;
    const opsui_options options = defaultOptions();
    opsui_instance module = 0;
    ASSERT_EQ(opsui_create(&table, &options, &module), OPSUI_OK);
    // Captures the handle by value, so both threads use the same instance. Statuses are not
    // checked in the threads; a refused step would show in the final time.
    auto run = [module] {
        for (int i = 0; i < 200; ++i) opsui_advance(module, 5);
    };
    std::thread a(run);
    std::thread b(run);
    a.join();
    b.join();
    std::int64_t now = 0;
    ASSERT_EQ(opsui_now(module, &now), OPSUI_OK);
    // 2 threads x 200 steps x 5 ms = 2000. If two steps overlapped and one were lost, the clock
    // would stand lower.
    EXPECT_EQ(now, 2000);
    EXPECT_EQ(opsui_destroy(module), OPSUI_OK);
}

}  // namespace
