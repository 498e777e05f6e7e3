#include "sim/runner/RandomSession.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "module/Module.h"
#include "sim/runner/ModuleCallArgs.h"
#include "sim/runner/ScenarioRunner.h"
#include "sim/runner/ViewFinder.h"
#include "sim/runner/ViewTreeDump.h"
#include "toolkit/Constants.h"
#include "toolkit/Dialog.h"
#include "toolkit/ViewGroup.h"

namespace sim {

namespace {

namespace fs = std::filesystem;

// Values a parameter of each kind may get. The texts are the codes the screens test for, the
// numbers include ones far out of any range the host uses.
const std::vector<Json>& textValues() {
    static const std::vector<Json> v = {nullptr, "", "0", "1", "2", "3", "4", "5", "-1", "-7213", "22034", "20112",
        "20111", "gpmPropPay", "AttendAct", "AmsGpmUionAct", "https://img.test/a.png", "\xE6\x9C\x88\xE5\x8D\xA1",
        "9999999999999999999999"};
    return v;
}

const std::vector<Json>& numberValues() {
    static const std::vector<Json> v = {nullptr, 0, 1, 2, 3, 4, -1, 0.5, 1e300, -1e300, 2147483648.0, -2147483649.0};
    return v;
}

const std::vector<Json>& recordValues(const std::string& record) {
    static const std::map<std::string, std::vector<Json>> byClass = {
        {"ResponseModel",
            {nullptr, Json::object(), {{"iTvrLibRet", "0"}, {"ret", "0"}}, {{"iTvrLibRet", "-7213"}, {"ret", "-7213"}},
                {{"iTvrLibRet", "0"}, {"ret", "1"}, {"err_msg", "x"}},
                {{"iTvrLibRet", "0"}, {"ret", "0"}, {"get_goods", Json::array({Json{{"goodname", "a"}}, nullptr})}}}},
        {"ResponseActInfoModel",
            {nullptr, Json::object(), {{"act_id", "1"}, {"act_style", "25"}, {"act_title", "t"}},
                {{"act_id", "2"}, {"act_style", "24"}, {"act_beg_time", 1e300}, {"flow_list", Json::array()}}}},
        {"GoodsModel",
            {nullptr, Json::object(), {{"iGoodsId", "1"}, {"sRealPrice", "6"}, {"max_buy_num", "2"}, {"cur_buy_num", "9"}},
                {{"iGoodsId", "2"}, {"currency_type", "2"}, {"dtEndTime", -1e300}}}},
        {"PrizeModel", {nullptr, Json::object(), {{"goodname", "a"}, {"goodcount", "-1"}}}},
        {"FlowModel", {nullptr, Json::object(), {{"flow_id", "1"}, {"show_type", "1"}, {"togoods", Json::array()}}}},
    };
    static const std::vector<Json> none = {nullptr};
    auto it = byClass.find(record);
    return it == byClass.end() ? none : it->second;
}

std::string temporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "opsui-random-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder under " + pattern);
    return pattern;
}

// The runner writes into its folder only the picture of a step that failed, and nothing reads it
// back, so the sessions of a process share one folder, removed when the process ends: making and
// removing a folder for each session took some two in a hundred of a fuzzed session's time.
const fs::path& sessionFolder() {
    static const struct Folder {
        fs::path path = temporaryFolder();
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

// The id of the first view with one, outermost first: what a dialog's window shows.
int contentId(const tk::View& view) {
    if (view.id() != tk::NO_ID) return view.id();
    if (const auto* group = dynamic_cast<const tk::ViewGroup*>(&view)) {
        for (int i = 0; i < group->childCount(); ++i) {
            const int id = contentId(*group->childAt(i));
            if (id != tk::NO_ID) return id;
        }
    }
    return tk::NO_ID;
}

// The middle of every clickable view shown, outermost first, each window's tree in order: the
// places a tap may aim at. Read from the views themselves, with the bounds rounded as a dump of
// the windows gives them; writing that dump for every tap was a tenth of a fuzzed session.
void collectTappable(const tk::View& view, float screenWidth, float screenHeight, std::vector<std::pair<float, float>>& out) {
    if (!ViewFinder::isShown(view, screenWidth, screenHeight)) return;
    if (view.isClickable()) {
        const tk::RectF b = view.screenBounds();
        const auto at = [](float v) { return ViewTreeDump::rounded(v).get<float>(); };
        out.emplace_back(at(b.left) + at(b.width()) / 2, at(b.top) + at(b.height()) / 2);
    }
    if (const auto* group = dynamic_cast<const tk::ViewGroup*>(&view)) {
        for (const auto& child : group->children()) collectTappable(*child, screenWidth, screenHeight, out);
    }
}

}  // namespace

struct RandomSession::Impl {
    Chooser choose;
    Scenario scenario;
    std::unique_ptr<ScenarioRunner> runner;
    opsui::Module* module = nullptr;
    long baselineViews = 0;
    int baselineContent = 0;
    std::vector<std::string> operations;

    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[choose(from.size())];
    }

    tk::WindowManager& windows() { return runner->host().environment().windowManager(); }

    // A step the runner cannot play stops its run; that is a fault of the session's own.
    std::string stopped;

    void play(ScenarioStep step) {
        scenario.steps.push_back(std::move(step));
        std::ostringstream line;
        if (!runner->playStep(line) && stopped.empty()) stopped = "the run stopped: " + runner->result().error;
    }

    Json argument(const opsui::Parameter& p) {
        if (p.kind == "text") return pick(textValues());
        if (p.kind == "number") return pick(numberValues());
        if (p.kind == "text or number") return choose(2) == 0 ? pick(textValues()) : pick(numberValues());
        if (p.kind == "boolean") return pick(std::vector<Json>{nullptr, true, false});
        if (p.kind == "record") return pick(recordValues(p.record));
        if (p.kind == "records") {
            Json list = Json::array();
            const std::size_t n = choose(3);
            for (std::size_t i = 0; i < n; ++i) list.push_back(pick(recordValues(p.record)));
            return choose(4) == 0 ? Json(nullptr) : list;
        }
        return pick(std::vector<Json>{nullptr, "1", 0, Json::array()});
    }

    std::string call() {
        CallStep c;
        c.name = pick(operations);
        const auto& params = opsui::Module::operationSignatures().at(c.name);
        for (const opsui::Parameter& p : params) {
            if (p.kind == "context" || p.name == "resourceDir") continue;
            c.args.push_back(argument(p));
        }
        // Now and then fewer arguments than places, or no context or directory.
        if (!c.args.empty() && choose(8) == 0) c.args.erase(c.args.begin() + static_cast<long>(choose(c.args.size())), c.args.end());
        c.contextAbsent = choose(16) == 0;
        c.resourceDirAbsent = choose(16) == 0;
        try {
            ModuleCallArgs::build(c, nullptr, "", "args");
        } catch (const JsonError&) {
            return "skipped call " + c.name;
        }
        const std::string line = "call " + c.name + " " + c.args.dump(-1, ' ', false, Json::error_handler_t::replace);
        play({"call", std::nullopt, false, c, Json{{"call", c.name}}});
        return line;
    }

    std::string tap() {
        std::vector<std::pair<float, float>> points;
        const float width = windows().screenWidth();
        const float height = windows().screenHeight();
        for (const tk::WindowManager::Window* w : windows().windows()) {
            if (w->root) collectTappable(*w->root, width, height, points);
        }
        std::pair<float, float> at;
        if (!points.empty() && choose(4) != 0) {
            at = pick(points);
        } else {
            at = {static_cast<float>(choose(64)) * width / 64, static_cast<float>(choose(36)) * height / 36};
        }
        TargetSpec t;
        t.kind = TargetSpec::Kind::Point;
        t.x = at.first;
        t.y = at.second;
        t.source = Json{{"x", at.first}, {"y", at.second}};
        const std::string line = "tap " + t.source.dump();
        // A tap where no view is shown is a step the runner refuses as a missing target.
        const auto reached = ViewFinder(windows()).select(t);
        if (!reached || !reached->shown) return "skipped " + line;
        if (choose(6) == 0) {
            SwipeStep s{t, pick(std::vector<SwipeDirection>{
                               SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Down})};
            play({"swipe", std::nullopt, false, s, Json{{"swipe", t.source}}});
            return "swipe at " + t.source.dump();
        }
        play({"tap", std::nullopt, false, TapStep{t}, Json{{"tap", t.source}}});
        return line;
    }

    std::string advance() {
        const std::int64_t ms = pick(std::vector<std::int64_t>{0, 1, 16, 100, 250, 500, 1000, 3000, 30000});
        play({"advance", std::nullopt, false, AdvanceStep{ms}, Json{{"advance", ms}}});
        return "advance " + std::to_string(ms);
    }

    std::string answer() {
        Answer a;
        a.request = pick(requestNames());
        a.after = pick(std::vector<std::int64_t>{0, 50, 200, 5000});
        a.funcType = pick(std::vector<opsui::host::Text>{std::nullopt, "gpmPropPay", "AttendAct", "AmsGpmUionAct", "x"});
        a.record = pick(recordValues("ResponseModel"));
        a.result = pick(std::vector<opsui::host::Text>{std::nullopt, "", "{\"ret\":0}", "not json"});
        a.repeat = choose(4) == 0;
        if (a.request == "getActListFromNetwork" && choose(2) == 0) a.host = Json{{"dataMap", nullptr}};
        HostStep h;
        h.change.answers.push_back(a);
        play({"host", std::nullopt, false, h, Json{{"host", Json::object()}}});
        return "answer " + a.request;
    }

    std::string check() {
        if (!stopped.empty()) return stopped;
        // A dialog of each kind shows at most once: two showing windows with the same content
        // mean a handle lost track of one.
        std::map<int, int> shown;
        for (const tk::WindowManager::Window* w : windows().windows()) {
            if (w->kind != tk::WindowManager::Window::Kind::Dialog) continue;
            const int id = contentId(*w->root);
            if (id != tk::NO_ID && ++shown[id] > 1) return "two dialogs showing view " + std::to_string(id);
        }
        const opsui::DialogHandles& d = module->dialogs();
        for (const auto* handle : {&d.sendGiftDialog, &d.eachPanelDialog, &d.eachNoBegindialog, &d.VoPelTipDialog,
                 &d.vopelBankCardGetDialog}) {
            const auto& dialog = *handle;
            if (!dialog || !dialog->isShowing()) continue;
            int windowsOfIt = 0;
            for (const tk::WindowManager::Window* w : windows().windows()) windowsOfIt += w->root == dialog->decorViewPtr() ? 1 : 0;
            if (windowsOfIt != 1) return "a showing dialog is in " + std::to_string(windowsOfIt) + " windows";
        }
        return {};
    }
};

RandomSession::RandomSession(const Fixture& fixture, SimOptions options, Chooser choose) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    s.choose = std::move(choose);
    s.scenario.name = "random";
    s.scenario.fileName = "random-session";
    for (const auto& [name, params] : opsui::Module::operationSignatures()) s.operations.push_back(name);
    RunOptions run;
    run.outDir = sessionFolder();
    run.sim = std::move(options);
    // A fuzzer makes a session for every input from one fixture: it is played, not copied.
    run.fixture = &fixture;
    run.writeTranscript = false;
    run.loadModule = [this](SimHost& host) -> std::unique_ptr<opsui::host::NamedFunctions> {
        // Of the host's lines the runner reads only the escaped errors, unless someone listens:
        // building the others was about a tenth of a fuzzed session.
        host.transcript().holdEveryLine(false);
        auto module = std::make_unique<opsui::Module>(host);
        module->memory().setMeasure([] { return 0L; });
        module->setConsoleSink(host.consoleHook());
        impl_->module = module.get();
        return module;
    };
    s.runner = std::make_unique<ScenarioRunner>(s.scenario, std::move(run));
    if (!s.runner->start()) throw std::runtime_error("random session: " + s.runner->result().error);
    s.baselineViews = tk::View::liveCount();
    s.baselineContent = s.windows().contentView().childCount();
}

RandomSession::~RandomSession() {
    std::ostringstream ignored;
    impl_->runner->finish(ignored);
    impl_->runner.reset();
}

std::string RandomSession::step() {
    Impl& s = *impl_;
    switch (s.choose(10)) {
        case 0:
        case 1:
        case 2:
        case 3: return s.call();
        case 4:
        case 5:
        case 6: return s.tap();
        case 7:
        case 8: return s.advance();
        default: return s.answer();
    }
}

std::string RandomSession::check() { return impl_->check(); }

std::string RandomSession::destroy() {
    Impl& s = *impl_;
    CallStep c;
    c.name = "onDestory";
    s.play({"call", std::nullopt, false, c, Json{{"call", "onDestory"}}});
    // Toasts, posted work and the memory clearing run out.
    s.play({"advance", std::nullopt, false, AdvanceStep{60000}, Json{{"advance", 60000}}});
    std::string problems;
    const long views = tk::View::liveCount();
    if (views != s.baselineViews) {
        problems += std::to_string(views - s.baselineViews) + " more live views than before the session; ";
    }
    const int content = s.windows().contentView().childCount();
    if (content != s.baselineContent) {
        problems += "the content window holds " + std::to_string(content) + " views, not " +
            std::to_string(s.baselineContent) + "; ";
    }
    return problems;
}

std::size_t RandomSession::steps() const { return impl_->scenario.steps.size(); }

void RandomSession::listen(std::function<void(const std::string&)> listener) {
    impl_->runner->host().transcript().setLineListener(std::move(listener));
}

}  // namespace sim
