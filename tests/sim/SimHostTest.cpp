/*
 * Drives a simulated host from small JSON fixtures and checks what it delivers to the module and
 * what it records. A fake module takes the calls, and a looper with a hand-moved clock decides
 * when they happen, so delays are tested to the millisecond without waiting. Tests load a fixture,
 * make host calls, advance the looper and then read the calls, transcript or views. A second group
 * adds an image view and covers fallbacks, delayed pictures and caching. The tests at the end
 * build hosts directly to compare screens and resource packages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "hostviews/myTimerUpTimer.h"
#include "render/DefaultImageSet.h"
#include "hostapi/NamedFunctions.h"
#include "hostapi/ReportContants.h"
#include "sim/SimHost.h"
#include "toolkit/ImageView.h"

namespace opsui::host {
namespace {

using sim::Json;

// Stands in for the module: records every call by name and can run a handler per name.
class FakeModule final : public NamedFunctions {
public:
    // One call from the host, with the looper's time at which it came.
    struct Call {
        std::string name;
        std::vector<Value> args;
        std::int64_t at;
    };
    // Keeps a pointer to the looper, which therefore has to outlive the module.
    explicit FakeModule(const tk::Looper& looper) : looper_(&looper) {}
    // The call is stored before its handler runs, so it is on record even if the handler throws. A
    // name without a handler answers with an absent value.
    Value callByName(const std::string& name, std::vector<Value> args) override {
        calls.push_back({name, args, looper_->now()});
        auto it = handlers.find(name);
        if (it != handlers.end()) return it->second(calls.back().args);
        return {};
    }
    std::vector<Call> calls;
    std::map<std::string, std::function<Value(const std::vector<Value>&)>> handlers;

private:
    const tk::Looper* looper_;
};

// Holds one host with its fake module. A test has to call load first, because the other helpers go
// through the host.
class SimHostTest : public ::testing::Test {
protected:
    // The order matters: the module needs the looper, which exists only once the host is built,
    // and the host can be given the module only after that. The host gets a plain pointer, so
    // ownership stays with the test.
    void load(const std::string& fixtureJson) {
        host_ = std::make_unique<sim::SimHost>(sim::parseFixtureText(fixtureJson, "test.json"), sim::SimOptions{{}, false});
        module_ = std::make_unique<FakeModule>(looper());
        host_->setModule(module_.get());
    }
    tk::Looper& looper() { return host_->environment().looper(); }
    tk::Context& context() { return host_->environment().context(); }
    // Full path of a picture in the host's resource folder, given its name without the extension.
    std::string file(const std::string& name) { return (host_->environment().resourceDir() / (name + ".png")).string(); }

    // Declared before module_ and so destroyed after it, which keeps the looper alive as long as
    // the module that points to it.
    std::unique_ptr<sim::SimHost> host_;
    std::unique_ptr<FakeModule> module_;
};

TEST_F(SimHostTest, a_scripted_answer_arrives_after_its_delay_through_the_entry_operation) {
    load(R"({"answers": [{"request": "GPM_PAY", "after": 200, "funcType": "gpmPropPay",
                          "record": {"iTvrLibRet": "0", "ret": "0"}, "result": "{\"ret\":0}"}]})");
    host_->dataAllRequest().GPM_PAY("1001", "月卡", "77", "1", "1");
    // One millisecond short of the delay nothing may have arrived. The next step reaches 200
    // exactly.
    looper().advance(199);
    EXPECT_TRUE(module_->calls.empty());
    looper().advance(1);
    ASSERT_EQ(module_->calls.size(), 1u);
    const auto& call = module_->calls[0];
    EXPECT_EQ(call.name, "netWorkBroadcastReceiverBack");
    EXPECT_EQ(call.at, 200);
    // The five arguments are the funcType, the record, the raw result text, the context and the
    // resource folder.
    ASSERT_EQ(call.args.size(), 5u);
    EXPECT_TRUE(call.args[0].isText("gpmPropPay"));
    auto record = call.args[1].asRecord<ResponseModel>();
    EXPECT_EQ(record->iTvrLibRet, std::optional<std::string>("0"));
    EXPECT_FALSE(record->err_msg.has_value());
    EXPECT_TRUE(call.args[2].isText("{\"ret\":0}"));
    EXPECT_EQ(call.args[3].asContext(), &context());
    EXPECT_TRUE(call.args[4].isText(host_->environment().resourceDir().string()));
    // The delivery line comes before whatever the delivery causes.
    auto lines = host_->transcript().lines();
    // Step is -1 because beginStep was not called.
    EXPECT_EQ(lines.back(), Json::parse(R"({"t": 200, "step": -1, "deliver": "GPM_PAY"})"));
}

TEST_F(SimHostTest, an_answer_is_used_once_unless_it_repeats) {
    load(R"({"answers": [{"request": "AttendAct", "funcType": "attendAct", "record": null},
                         {"request": "AmsGpmUionAct", "repeat": true, "funcType": "attendAct", "record": {"ret": "0"}}]})");
    host_->dataAllRequest().AttendAct("9", "1", "27", "");
    host_->dataAllRequest().AttendAct("9", "1", "27", "");
    host_->dataAllRequest().AmsGpmUionAct("5", "福袋", "3", "1");
    host_->dataAllRequest().AmsGpmUionAct("5", "福袋", "3", "1");
    // These answers give no delay, so they are due at the current time and the clock need not
    // move.
    looper().runDue();
    // One delivery for AttendAct, whose single answer the first request used up, and two for the
    // repeating AmsGpmUionAct. The second AttendAct is left over as unanswered.
    ASSERT_EQ(module_->calls.size(), 3u);
    EXPECT_TRUE(module_->calls[0].args[1].isAbsent());  // a null record is delivered as absent
    EXPECT_EQ(host_->requests().unanswered(), std::vector<std::string>{"AttendAct"});
    // Each delivery gets a record of its own, as a fresh answer would.
    EXPECT_FALSE(module_->calls[1].args[1] == module_->calls[2].args[1]);
}

TEST_F(SimHostTest, an_unscripted_request_is_recorded_and_left_unanswered) {
    load("{}");
    host_->dataAllRequest().AttendAct("9", "3", "27", "");
    looper().advance(60000);
    EXPECT_TRUE(module_->calls.empty());
    // The request is still recorded with its arguments, although no answer exists for it.
    EXPECT_EQ(host_->calls("DataAllRequest.AttendAct"), std::vector<Json>{Json::parse(R"(["9", "3", "27", ""])")});
    EXPECT_EQ(host_->requests().unanswered(), std::vector<std::string>{"AttendAct"});
}

TEST_F(SimHostTest, a_fresh_activity_list_replaces_the_given_members_then_binds) {
    load(R"({"host": {"sdk_act_id": ["20112"], "initMode": {"buyType": "1"}, "dataMap": {"20112": []}},
             "answers": [{"request": "getActListFromNetwork", "after": 100,
                          "host": {"dataMap": {"22034": [{"act_id": "5"}]}}}]})");
    std::size_t cardsAtBind = 0;
    // Reads the map from inside the bind call. Checking after the advance would not show whether
    // the new data was in place before the module was told.
    module_->handlers["dataBindToView"] = [&](const std::vector<Value>&) {
        cardsAtBind = host_->activeDataController().dataMap()->at("22034")->size();
        return Value();
    };
    host_->dataAllRequest().getActListFromNetwork();
    looper().advance(100);
    ASSERT_EQ(module_->calls.size(), 1u);
    EXPECT_EQ(module_->calls[0].name, "dataBindToView");
    EXPECT_TRUE(module_->calls[0].args.empty());
    // The one new activity was already visible when the bind call came.
    EXPECT_EQ(cardsAtBind, 1u);
    auto& data = host_->activeDataController();
    EXPECT_EQ(data.dataMap()->count("20112"), 0u);           // the whole map was replaced
    EXPECT_EQ(data.sdk_act_id()->at(0), std::optional<std::string>("20112"));  // not given: kept
    EXPECT_EQ(data.initMode()->buyType, std::optional<std::string>("1"));
}

TEST_F(SimHostTest, a_host_step_replaces_members_and_switches_and_appends_answers) {
    load(R"({"switches": {"main_act_switch": "1", "fukubukuro_switch": "1"},
             "answers": [{"request": "GPM_PAY", "funcType": "gpmPropPay"}]})");
    // The step gives one switch and one more answer for the same request. Main_act_switch is not
    // mentioned and has to keep its value, and the earlier answer has to stay ahead of the new
    // one.
    host_->applyFixture(sim::parseFixtureText(
        R"({"switches": {"fukubukuro_switch": "0"}, "host": {"sdk_ads_id": null},
            "answers": [{"request": "GPM_PAY", "after": 10, "funcType": "second"}]})", "step.json"));
    auto& switches = host_->moduleLoadFileProxy();
    EXPECT_EQ(switches.main_act_switch(), std::optional<std::string>("1"));
    EXPECT_EQ(switches.fukubukuro_switch(), std::optional<std::string>("0"));
    // A switch that no fixture gave is absent, which is not the same as "0".
    EXPECT_FALSE(switches.lucky_act_switch().has_value());
    // Two identical requests take the two answers in the order they were given: the first is due
    // at once, the second 10 ms later.
    host_->dataAllRequest().GPM_PAY("1", "a", "2", "1", "1");
    host_->dataAllRequest().GPM_PAY("1", "a", "2", "1", "1");
    looper().advance(10);
    ASSERT_EQ(module_->calls.size(), 2u);
    EXPECT_TRUE(module_->calls[0].args[0].isText("gpmPropPay"));
    EXPECT_TRUE(module_->calls[1].args[0].isText("second"));
}

// Sending only queues the call. Until the looper runs, the module must have seen nothing, or the
// call would cut into the code that sent it.
TEST_F(SimHostTest, a_handler_message_calls_the_named_function_after_the_work_in_progress) {
    load("{}");
    auto handler = host_->makeHandlerUtil("reportBankCardTableShow");
    handler->sendMessage();
    EXPECT_TRUE(module_->calls.empty());
    looper().runDue();
    ASSERT_EQ(module_->calls.size(), 1u);
    EXPECT_EQ(module_->calls[0].name, "reportBankCardTableShow");
    EXPECT_TRUE(module_->calls[0].args.empty());
}

TEST_F(SimHostTest, an_error_escaping_a_module_function_is_recorded_with_its_name) {
    load(R"({"answers": [{"request": "GPM_PAY", "funcType": "gpmPropPay"}]})");
    // Throws from inside a delivery. The error must not come out of runDue but end up in the
    // transcript.
    module_->handlers["netWorkBroadcastReceiverBack"] = [](const std::vector<Value>&) -> Value {
        throw std::runtime_error("record is absent");
    };
    host_->dataAllRequest().GPM_PAY("1", "a", "2", "1", "1");
    looper().runDue();
    // The error line is the last one and names the module function that failed, not the request
    // that led to it.
    EXPECT_EQ(host_->transcript().lines().back(),
        Json::parse(R"({"t": 0, "step": -1, "error": "record is absent", "call": "netWorkBroadcastReceiverBack"})"));
}

TEST_F(SimHostTest, the_memory_release_task_destroys_the_screens_after_its_delay) {
    load("{}");
    host_->tivoranManager().addTimerClearMemTask(30000);
    // Stops 1 ms before the 30000 ms delay ends, so both an early and a late call would be
    // noticed.
    looper().advance(29999);
    EXPECT_TRUE(module_->calls.empty());
    looper().advance(1);
    ASSERT_EQ(module_->calls.size(), 1u);
    // Functions are called by name, so this spelling has to match exactly.
    EXPECT_EQ(module_->calls[0].name, "onDestory");
}

TEST_F(SimHostTest, writes_of_the_purchase_lock_are_recorded_and_released) {
    load("{}");
    auto& data = host_->activeDataController();
    // The release below takes no id, so 303 is set here before the lock is written.
    data.setTemp("303");
    data.setIsClickable("303", "1");
    EXPECT_EQ(data.isClickable("303"), std::optional<std::string>("1"));
    data.setButtonClickable();
    EXPECT_NE(data.isClickable("303"), std::optional<std::string>("1"));
    host_->config().setPAY_TYPE(true);
    EXPECT_TRUE(host_->config().PAY_TYPE());
    // Only the locking write is listed. Neither the reads nor the release through
    // setButtonClickable add an entry under this name.
    EXPECT_EQ(host_->calls("ActiveDataController.isClickable"), std::vector<Json>{Json::parse(R"(["303", "1"])")});
    EXPECT_EQ(host_->calls("Config.PAY_TYPE"), std::vector<Json>{Json::parse("[true]")});
}

// Compares the whole transcript as text, so key order, spacing, escapes and the order of lines all
// count. A new kind of line or a changed argument format shows up here.
TEST_F(SimHostTest, the_transcript_of_a_few_host_calls_reads_byte_for_byte) {
    load("{}");
    host_->beginStep(0, "call");
    // Constants of the report class are written by their names, as ERR_UI_CLICK, while a plain
    // text such as "-9982" in the next call is written as it is.
    host_->reportUtil().errorReport("vopel click 前往按钮", ReportContants::ERR_UI_CLICK);
    host_->reportUtil().errorReport("NetWorkBroadcastReceiver::FAIL", Text("-9982"));
    host_->reportUtil().sdkReport("ok", ReportContants::INTERFACE_LOG, ReportContants::SUCCESS);
    host_->consoleHook()("dataBindToActivitiesPanelLuck begin");
    // Moves the clock between the two steps, so the lines after it carry t 250 while the earlier
    // ones keep 0.
    looper().advance(250);
    host_->beginStep(1, "tap");
    host_->reportUtil().writeUserLog(std::nullopt, ReportUtil::TYPE_STRING);
    // The last two arguments are numbers and the zeros before them are texts. The transcript has
    // to keep that difference.
    host_->logReportUtil().staticReport("8", "22034", "5", "", "0", "", "0", "0", "0", "0", "0", "0", 0, 0);
    host_->tivoranCallBack().actJumpTwo(R"({"type":"close","content":"financial_iconstate"})");
    auto image = std::make_shared<tk::ImageView>(context());
    // A view is written by its id, as {"view": 302}. A context becomes the word "context", and a
    // record only its members that are set.
    image->setId(302);
    host_->generalUtils().displayImage("https://x/a.png", image, file("tivoran_eachitem_prizeimg"), 0, "1");
    host_->activeDialogUtil().showTipsDialog(&context(), "操作失败");
    auto record = std::make_shared<ResponseModel>();
    record->urlParams = "p=1";
    host_->tivoranPay().korvaPay(record, &context());

    // The resource folder depends on the machine, so its path is put into the expected text at run
    // time.
    const std::string dir = host_->environment().resourceDir().string();
    const std::string expected =
        R"({"t": 0, "step": 0, "begin": "call"})" "\n"
        R"({"t": 0, "step": 0, "host": "ReportUtil.errorReport", "args": ["vopel click 前往按钮", "ERR_UI_CLICK"]})" "\n"
        R"({"t": 0, "step": 0, "host": "ReportUtil.errorReport", "args": ["NetWorkBroadcastReceiver::FAIL", "-9982"]})" "\n"
        R"({"t": 0, "step": 0, "host": "ReportUtil.sdkReport", "args": ["ok", "INTERFACE_LOG", "SUCCESS"]})" "\n"
        R"({"t": 0, "step": 0, "console": "dataBindToActivitiesPanelLuck begin"})" "\n"
        R"({"t": 250, "step": 1, "begin": "tap"})" "\n"
        R"({"t": 250, "step": 1, "host": "ReportUtil.writeUserLog", "args": [null, "TYPE_STRING"]})" "\n"
        R"({"t": 250, "step": 1, "host": "LogReportUtil.staticReport", "args": ["8", "22034", "5", "", "0", "", "0", "0", "0", "0", "0", "0", 0, 0]})" "\n"
        R"({"t": 250, "step": 1, "host": "TivoranCallBack.actJumpTwo", "args": ["{\"type\":\"close\",\"content\":\"financial_iconstate\"}"]})" "\n"
        R"({"t": 250, "step": 1, "host": "GeneralUtils.displayImage", "args": ["https://x/a.png", {"view": 302}, ")" + dir +
        R"(/tivoran_eachitem_prizeimg.png", 0, "1"]})" "\n"
        R"({"t": 250, "step": 1, "host": "ActiveDialogUtil.showTipsDialog", "args": ["context", "操作失败"]})" "\n"
        R"({"t": 250, "step": 1, "host": "TivoranPay.korvaPay", "args": [{"urlParams": "p=1"}, "context"]})" "\n";
    EXPECT_EQ(host_->transcriptText(), expected);
    // Index 12 is the first of the two numeric arguments, after twelve texts, so it must equal the
    // number 0 and not "0".
    EXPECT_EQ(host_->lastStatisticsEvent()->at(12), Json(0));
    EXPECT_EQ(host_->tipsShown(), std::vector<Json>{Json("操作失败")});
}

// Adds an image view and a fixture with known gaps: tivoran_bg has a corrupt file but a usable
// drawable, tivoran_point has neither file nor drawable, and one address has a picture that
// arrives after 50 ms.
class SimImagesTest : public SimHostTest {
protected:
    void SetUp() override {
        load(R"({"resources": {"missingFiles": ["tivoran_point"], "corruptFiles": ["tivoran_bg"],
                               "missingDrawables": ["tivoran_point"]},
                 "images": {"https://img.test/a.png": {"width": 20, "height": 10, "color": "#ff8800"}},
                 "imageDelayMs": 50})");
        image_ = std::make_shared<tk::ImageView>(context());
    }
    // The source text tells where the picture came from by its prefix, file:, drawable: or url:. A
    // view without a picture gives "none".
    std::string shown() const { return image_->drawable() ? image_->drawable()->source() : std::string("none"); }
    // Looks up the identifier by name. A drawable the fixture lists as missing gives 0.
    int drawable(const std::string& name) {
        return host_->environment().resources().getIdentifier(name, "drawable", context().packageName());
    }
    std::shared_ptr<tk::ImageView> image_;
};

TEST_F(SimImagesTest, a_known_picture_replaces_the_fallback_after_the_delay) {
    host_->generalUtils().displayImage("https://img.test/a.png", image_, file("tivoran_timelimit_icon"),
        drawable("tivoran_timelimit_icon"), "0");
    // The fallback is set during the call itself, before the looper has run.
    EXPECT_EQ(shown(), "file:tivoran_timelimit_icon.png");
    looper().advance(49);
    EXPECT_EQ(shown(), "file:tivoran_timelimit_icon.png");
    looper().advance(1);
    EXPECT_EQ(shown(), "url:https://img.test/a.png");
    EXPECT_EQ(image_->drawable()->intrinsicWidth(), 20);
    // Drawn in its colour with its file name written on it.
    const auto bitmap = host_->images().networkBitmap("https://img.test/a.png");
    ASSERT_NE(bitmap, nullptr);
    // The colour #ff8800 with full opacity in front, as 0xAARRGGBB. The writing leaves this corner
    // free.
    EXPECT_EQ(bitmap->at(0, 0), 0xFFFF8800u);
    EXPECT_TRUE(std::any_of(bitmap->pixels.begin(), bitmap->pixels.end(), [](std::uint32_t p) { return p != 0xFFFF8800u; }));
}

TEST_F(SimImagesTest, an_unknown_address_keeps_the_fallback) {
    host_->generalUtils().displayImage("https://img.test/other.png", image_, file("tivoran_timelimit_icon"),
        drawable("tivoran_timelimit_icon"), "0");
    // Far beyond the 50 ms delay, so a late picture would have shown by now.
    looper().advance(1000);
    EXPECT_EQ(shown(), "file:tivoran_timelimit_icon.png");
}

TEST_F(SimImagesTest, the_fallback_falls_back_from_the_file_to_the_drawable_to_nothing) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"tivoran_bg", "drawable:tivoran_bg"},  // corrupt file
        {"tivoran_point", "none"},              // neither file nor drawable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh view for each case, so a picture left by the one before cannot pass for this
        // result.
        image_ = std::make_shared<tk::ImageView>(context());
        // With no address there is nothing to wait for, and the result can be read at once.
        host_->generalUtils().displayImage(std::nullopt, image_, file(c.name), drawable(c.name), "0");
        EXPECT_EQ(shown(), c.shown);
    }
    EXPECT_EQ(drawable("tivoran_point"), 0);
}

// The first picture would be due at 50 ms, but the second load starts before that. Its address has
// no picture, so only the fallback is left, and the first one must still not overwrite it at 100
// ms.
TEST_F(SimImagesTest, a_later_load_into_the_same_view_wins_over_an_earlier_picture) {
    host_->generalUtils().displayImage("https://img.test/a.png", image_, std::nullopt, std::nullopt, "1");
    host_->generalUtils().displayImage("https://img.test/none.png", image_, file("tivoran_close"), std::nullopt, "1");
    looper().advance(100);
    EXPECT_EQ(shown(), "file:tivoran_close.png");
}

TEST_F(SimImagesTest, decoding_reads_real_files_and_gives_nothing_for_missing_or_corrupt_ones) {
    auto& images = host_->imageUtil();
    auto ok = images.safeDecodeStream(file("tivoran_close"), 50, 50);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->source, "file:tivoran_close.png");
    // Decoding returns null for a missing file as for a corrupt one. It does not turn to the
    // drawable, although tivoran_bg has one.
    EXPECT_EQ(images.safeDecodeStream(file("tivoran_point"), 20, 20), nullptr);
    EXPECT_EQ(images.safeDecodeStream(file("tivoran_bg"), -1, -1), nullptr);
}

// Pointers are compared, not pixels: the same pointer means the picture was kept, another one that
// it was drawn again.
TEST_F(SimImagesTest, a_drawn_network_picture_outlives_the_memory_cache_until_its_address_changes_picture) {
    auto& images = host_->images();
    const tk::BitmapPtr first = images.networkBitmap("https://img.test/a.png");
    ASSERT_TRUE(first);
    host_->generalUtils().clearMemoryCache();
    EXPECT_EQ(images.networkBitmap("https://img.test/a.png"), first) << "kept as a disk cache keeps a download";

    struct Case {
        const char* patch;
        bool redrawn;
        int width;
    };
    // The patches build on each other. The first repeats the current description and must keep the
    // bitmap, the second changes only the width from 20 to 40, and the third only the colour.
    // Either change has to cause a new drawing.
    const Case cases[] = {
        {R"({"images": {"https://img.test/a.png": {"width": 20, "height": 10, "color": "#ff8800"}}})", false, 20},
        {R"({"images": {"https://img.test/a.png": {"width": 40, "height": 10, "color": "#ff8800"}}})", true, 40},
        {R"({"images": {"https://img.test/a.png": {"width": 40, "height": 10, "color": "#0088ff"}}})", true, 40},
    };
    tk::BitmapPtr before = first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patch);
        host_->applyFixture(sim::parseFixtureText(c.patch, "p.json"));
        const tk::BitmapPtr now = images.networkBitmap("https://img.test/a.png");
        ASSERT_TRUE(now);
        EXPECT_EQ(now != before, c.redrawn);
        EXPECT_EQ(now->width, c.width);
        // The next case is measured against this picture, not against the first one.
        before = now;
    }
    EXPECT_EQ(before->at(0, 0), 0xFF0088FFu);
}

TEST_F(SimImagesTest, a_picture_is_decoded_once_and_again_when_it_is_replaced_on_disk) {
    auto& images = host_->imageUtil();
    const tk::BitmapPtr first = images.safeDecodeStream(file("tivoran_close"), 50, 50);
    ASSERT_TRUE(first);
    // The same pointer shows that the second call did not decode again.
    EXPECT_EQ(images.safeDecodeStream(file("tivoran_close"), 50, 50), first);
    // A downloaded update: another picture under the same name.
    std::filesystem::copy_file(file("tivoran_eachitem_button"), file("tivoran_close") + ".new");
    // The new file is written beside the old one and then renamed over it, so the path goes from
    // one complete picture to the other.
    std::filesystem::rename(file("tivoran_close") + ".new", file("tivoran_close"));
    const tk::BitmapPtr second = images.safeDecodeStream(file("tivoran_close"), 50, 50);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // The two files differ in width, 76 and 178, which tells them apart. Neither is cut to the 50
    // by 50 asked for.
    EXPECT_EQ(second->width, 178);
    EXPECT_EQ(first->width, 76) << "views showing the old picture keep it";
    // Three calls but two decodes, one for each content of the file.
    EXPECT_EQ(host_->environment().bitmapCache()->stats().decodes, 2u);
}

// Being listed as a nine patch is what decides the kind. tivoran_bg is not listed and stays a
// plain bitmap.
TEST_F(SimImagesTest, a_nine_patch_drawable_is_made_as_one_when_listed) {
    host_->applyFixture(sim::parseFixtureText(R"({"resources": {"ninePatchDrawables": ["tivoran_close"]}})", "s.json"));
    auto drawableNow = host_->environment().resources().getDrawable(drawable("tivoran_close"));
    ASSERT_TRUE(drawableNow);
    EXPECT_EQ(drawableNow->kind(), tk::DrawableKind::NinePatch);
    EXPECT_EQ(host_->environment().resources().getDrawable(drawable("tivoran_bg"))->kind(), tk::DrawableKind::Bitmap);
}

// The device gives 1080 by 1920, and the window manager reports the longer side as the width. The
// display metrics still report the 1080 given as the width, so the two must not be used for one
// another.
TEST(SimEnvironment, the_screen_is_landscape_whatever_order_the_device_gives) {
    sim::SimHost host(sim::parseFixtureText(R"({"device": {"width": 1080, "height": 1920, "scaledDensity": 3}})", "d.json"),
        sim::SimOptions{{}, false});
    auto& env = host.environment();
    EXPECT_EQ(env.windowManager().screenWidth(), 1920);
    EXPECT_EQ(env.windowManager().screenHeight(), 1080);
    EXPECT_EQ(env.context().displayMetrics().widthPixels, 1080);
    EXPECT_EQ(env.context().displayMetrics().scaledDensity, 3);
    const auto& resources = env.resources();
    // An identifier of 0 means not found, so these checks show that the style and the animation
    // are registered.
    EXPECT_NE(resources.getIdentifier("drawDialog", "style", resources.packageName()), 0);
    EXPECT_NE(resources.getIdentifier("fudai_animation", "anim", resources.packageName()), 0);
}

// Converting a double beyond the 64-bit range to an integer is undefined in C++, so such a start
// has to be held at the nearest end first. Not a number becomes 0, and 1500.6 is rounded to 1501
// instead of being cut to 1500.
TEST_F(SimHostTest, a_server_clock_from_a_time_beyond_whole_milliseconds_holds_at_the_nearest_end) {
    load("{}");
    const struct {
        const char* name;
        double startMillis;
        std::int64_t expected;
    } cases[] = {
        {"far future", 1e303, std::numeric_limits<std::int64_t>::max()},
        {"far past", -1e303, std::numeric_limits<std::int64_t>::min()},
        {"not a number", std::nan(""), 0},
        {"fractional", 1500.6, 1501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = host_->views().makeMyTimerUpTimer(c.startMillis, 1000);
        // The looper does not move in between, so the clock still reads its start.
        EXPECT_EQ(clock->nowMillis(), c.expected);
    }
}

}  // namespace
}  // namespace opsui::host

// Hosts with no drawable removed or framed start from one package made per process; one that
// removes or frames some registers its own. Both must give every name the same identifier and
// picture, before and after a host step changes the lists, and no host's changes may reach the
// package the next host starts from.
TEST(SimEnvironment, a_shared_package_reads_as_a_package_of_the_hosts_own_and_stays_as_it_was) {
    const sim::SimOptions plain{{}, false};
    sim::SimHost shared(sim::parseFixtureText("{}", "a.json"), plain);
    // Listing a name that matches no picture makes this host register its own package while
    // removing nothing, so the two packages should read alike.
    sim::SimHost own(sim::parseFixtureText(R"({"resources": {"missingDrawables": ["no_such_picture"]}})", "b.json"), plain);
    // Compares two hosts name by name; when says in a failure which stage it belongs to. The fatal
    // checks inside leave only this function, and the test goes on after it.
    auto same = [](sim::SimHost& a, sim::SimHost& b, const std::string& when) {
        const tk::Resources& ra = a.environment().resources();
        const tk::Resources& rb = b.environment().resources();
        const std::string package = ra.packageName();
        for (const auto& [name, kind] : std::vector<std::pair<std::string, std::string>>{
                 {"drawDialog", "style"}, {"fudai_animation", "anim"}}) {
            EXPECT_EQ(ra.getIdentifier(name, kind, package), rb.getIdentifier(name, kind, package)) << name << when;
        }
        for (const auto& spec : render::defaultImageSet()) {
            const int id = ra.getIdentifier(spec.name, "drawable", package);
            ASSERT_EQ(id, rb.getIdentifier(spec.name, "drawable", package)) << spec.name << when;
            const auto da = ra.getDrawable(id);
            const auto db = rb.getDrawable(id);
            // Either both hosts have the drawable or neither does. This also guards the reads
            // below, which need both pointers.
            ASSERT_EQ(da == nullptr, db == nullptr) << spec.name << when;
            if (!da) continue;
            EXPECT_EQ(da->kind(), db->kind()) << spec.name << when;
            EXPECT_EQ(da->source(), db->source()) << spec.name << when;
        }
    };
    same(shared, own, " at the start");

    const auto patch = sim::parseFixtureText(
        R"({"resources": {"ninePatchDrawables": ["tivoran_close"], "missingDrawables": ["tivoran_point"]}})", "s.json");
    // The same patch goes to both hosts. For the shared one this is the moment when it must stop
    // relying on the common package, since the change may not reach other hosts.
    shared.applyFixture(patch);
    own.applyFixture(patch);
    same(shared, own, " after a host step");
    const tk::Resources& changed = shared.environment().resources();
    const auto id = [](const tk::Resources& r, const std::string& name) {
        return r.getIdentifier(name, "drawable", r.packageName());
    };
    EXPECT_EQ(changed.getDrawable(id(changed, "tivoran_close"))->kind(), tk::DrawableKind::NinePatch);
    EXPECT_EQ(changed.getDrawable(id(changed, "tivoran_bg"))->kind(), tk::DrawableKind::Bitmap);
    EXPECT_EQ(id(changed, "tivoran_point"), 0);

    // Built after the shared host has changed. Had the change leaked, tivoran_point would give 0
    // here and tivoran_close would be a nine patch.
    sim::SimHost next(sim::parseFixtureText("{}", "c.json"), plain);
    const tk::Resources& fresh = next.environment().resources();
    EXPECT_NE(id(fresh, "tivoran_point"), 0);
    EXPECT_EQ(fresh.getDrawable(id(fresh, "tivoran_close"))->kind(), tk::DrawableKind::Bitmap);
}
