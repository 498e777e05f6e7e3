/*
 * Runs the module behind the C interface while looking to the simulator like a module called
 * directly. A call by name is turned into JSON and sent through opsui_call; the services the
 * module then asks for come back through the C table, are parsed and passed on to the SimHost.
 * Views cross as numeric handles, translated by the instance's own view table in both directions.
 * The simulator's store goes out as JSON text with a version that rises when its records change.
 */
#include "CPathModule.h"

#include <stdexcept>

#include "capi/Instance.h"
#include "capi/InstanceTable.h"
#include "opsui/opsui.h"
#include "sim/HostArgs.h"
#include "sim/SimHost.h"

namespace capi_test {

using opsui::host::Text;
using opsui::host::Value;
using opsui::host::ValueKind;
using sim::Json;

namespace {

// Null and anything else that is not a string become an empty Text, so a missing text stays
// distinct from "".
Text text(const Json& j) { return j.is_string() ? Text(j.get<std::string>()) : std::nullopt; }

class CPathModule final : public opsui::host::NamedFunctions {
public:
    // The table keeps this object's address, so the object must not move while the instance lives.
    // Services not set here, such as schedule, stay null.
    explicit CPathModule(sim::SimHost& host) : host_(&host) {
        opsui_host table{};
        table.abi_version = OPSUI_ABI_VERSION;
        table.user = this;
        table.read_data = [](void* user, const char* name) { return self(user).readData(name); };
        table.data_version = [](void* user) { return self(user).dataVersion(); };
        table.request = [](void* user, const char* op, const char* args) { self(user).request(op, Json::parse(args)); };
        table.report = [](void* user, const char* op, const char* args) { self(user).host_->record(op, Json::parse(args)); };
        table.log = [](void* user, const char* op, const char* args) { self(user).log(op, Json::parse(args)); };
        table.load_image = [](void* user, const char* op, opsui_view view, const char* args) {
            self(user).loadImage(op, view, Json::parse(args));
        };
        table.notify = [](void* user, const char* op, const char* args) { self(user).notify(op, Json::parse(args)); };
        table.send_message = [](void* user, const char* op) { self(user).host_->makeHandlerUtil(op)->sendMessage(); };
        auto instance = std::make_shared<capi::Instance>(table, host.environment());
        // As the simulator's own loader does: a transcript must not carry the allocator's figures.
        instance->module().memory().setMeasure([] { return 0L; });
        // Taken before the move below, after which the global table holds the instance. The raw
        // pointer serves to reach its views and is good until the destructor destroys the handle.
        instance_ = instance.get();
        handle_ = capi::InstanceTable::global().add(std::move(instance));
    }
    // Runs before the members go away, so a service called during the destroy still finds them
    // whole.
    ~CPathModule() override { opsui_destroy(handle_); }

    // A failed call becomes an exception carrying the C interface's error text, so the simulator
    // sees a failure as it would from a direct call. Arguments keep their order and the result is
    // parsed before another call is made.
    Value callByName(const std::string& name, std::vector<Value> args) override {
        Json json = Json::array();
        for (const Value& arg : args) json.push_back(toJson(arg));
        const std::string text = json.dump();
        const char* result = nullptr;
        if (opsui_call(handle_, name.c_str(), text.c_str(), &result) != OPSUI_OK) {
            throw std::runtime_error(opsui_last_error());
        }
        return fromJson(Json::parse(result));
    }

private:
    static CPathModule& self(void* user) { return *static_cast<CPathModule*>(user); }

    // Lists are walked here, not left to valueArg, because they may hold views at any depth, and
    // those have to become handles.
    Json toJson(const Value& value) const {
        switch (value.kind()) {
            case ValueKind::View: return {{"view", instance_->views().handleOf(value.asView())}};
            case ValueKind::List: {
                Json out = Json::array();
                for (const Value& item : value.asList()) out.push_back(toJson(item));
                return out;
            }
            default: return sim::valueArg(value);
        }
    }

    Value fromJson(const Json& j) const {
        if (j.is_null()) return {};
        if (j.is_boolean()) return Value(j.get<bool>());
        // Whole numbers become doubles too: 3 comes back as 3.0.
        if (j.is_number()) return Value(j.get<double>());
        if (j.is_string()) return Value(j.get<std::string>());
        if (j.is_object() && j.contains("view")) return Value(instance_->views().viewOf(j["view"].get<std::uint64_t>()));
        // Reached by arrays and by objects without a "view" member.
        throw std::runtime_error("a result the simulator does not read back: " + j.dump());
    }

    // The simulated store as the C table gives it: one JSON object, a new version whenever the
    // simulator has replaced any of it.
    const char* readData(const std::string& name) {
        auto& data = host_->dataController();
        // Starts as JSON null, which is also the answer to a name not listed below.
        Json out;
        if (name == "host") {
            // A missing list is written as null and an empty one as [], so the module can tell
            // them apart.
            auto list = [](const opsui::host::TextList& l) {
                if (!l) return Json(nullptr);
                Json a = Json::array();
                for (const Text& t : *l) a.push_back(sim::textArg(t));
                return a;
            };
            out = Json::object();
            out["sdk_act_id"] = list(data.sdk_act_id());
            out["sdk_ads_id"] = list(data.sdk_ads_id());
            out["initMode"] = data.initMode() ? sim::recordToJson(*data.initMode()) : Json(nullptr);
            if (auto map = data.dataMap()) {
                out["dataMap"] = Json::object();
                for (const auto& [channel, records] : *map) out["dataMap"][channel] = sim::recordListToJson(records);
            } else {
                out["dataMap"] = nullptr;
            }
            out["onlineMsgInfo"] =
                data.onlineMsgInfoDataContainer() ? sim::recordToJson(*data.onlineMsgInfoDataContainer()) : Json(nullptr);
        } else if (name == "main_act_switch") {
            out = sim::textArg(data.main_act_switch());
        } else if (name == "lucky_act_switch") {
            out = sim::textArg(data.lucky_act_switch());
        } else if (name == "fukubukuro_switch") {
            out = sim::textArg(data.fukubukuro_switch());
        }
        // Kept in a member because the caller gets a bare pointer: a local string would be gone on
        // return. The next read overwrites it, whatever name it asks for.
        data_ = out.dump();
        return data_.c_str();
    }

    // Compares the store's present parts with those seen last time and counts up once if any
    // differ, however many do. With nothing set in the store yet the version stays 0. The three
    // switches are not part of the comparison.
    std::uint64_t dataVersion() {
        auto& data = host_->dataController();
        Seen now{data.dataMap(), data.initMode(), data.onlineMsgInfoDataContainer(), data.sdk_act_id(), data.sdk_ads_id()};
        if (!(now == seen_)) {
            seen_ = std::move(now);
            ++version_;
        }
        return version_;
    }

    // Arguments are taken by position, in the order of the simulator's own functions. An unknown
    // request throws, whereas log and notify put unknown operations on record.
    void request(const std::string& op, const Json& a) {
        auto& requests = host_->requests();
        if (op == "DataAllRequest.getActListFromNetwork") {
            requests.getActListFromNetwork();
        } else if (op == "DataAllRequest.GPM_PAY") {
            requests.GPM_PAY(text(a[0]), text(a[1]), text(a[2]), text(a[3]), text(a[4]));
        } else if (op == "DataAllRequest.AmsGpmUionAct") {
            requests.AmsGpmUionAct(text(a[0]), text(a[1]), text(a[2]), text(a[3]));
        } else if (op == "DataAllRequest.AttendAct") {
            requests.AttendAct(text(a[0]), text(a[1]), text(a[2]), text(a[3]));
        } else if (op == "DataAllRequest.setCurrentActInfo") {
            requests.setCurrentActInfo(sim::recordFromJson<opsui::host::ResponseActInfoModel>(a[0], "record"));
        } else if (op == "TivoranPay.korvaPay") {
            // The record is rebuilt from JSON, so the simulator gets a copy. The context cannot
            // cross as JSON: only whether it was null counts, and the simulator's own one is put
            // in its place.
            requests.korvaPay(sim::recordFromJson<opsui::host::ResponseModel>(a[0], "record"),
                a[1].is_null() ? nullptr : &host_->environment().context());
        } else {
            throw std::runtime_error("an unknown request " + op);
        }
    }

    void log(const std::string& op, const Json& a) {
        if (op == "console") host_->transcript().console(a[0].get<std::string>());
        else if (op == "error") host_->transcript().error(a[0].get<std::string>(), a[1].get<std::string>());
        else host_->record(op, a);
    }

    void loadImage(const std::string& op, opsui_view view, const Json& a) {
        if (op == "GeneralUtils.clearMemoryCache") {
            host_->images().clearMemoryCache();
            return;
        }
        // The view comes as a handle beside the JSON, so a[1] is skipped. Handle 0 means no view,
        // and a null a[3] means no number was given, which is not the same as 0.
        host_->images().displayImage(text(a[0]), view ? instance_->views().viewOf(view) : nullptr, text(a[2]),
            a[3].is_null() ? std::nullopt : std::optional<int>(a[3].get<int>()), text(a[4]));
    }

    void notify(const std::string& op, const Json& a) {
        auto& data = host_->dataController();
        if (op == "TivoranManager.addTimerClearMemTask") host_->tivoranManager().addTimerClearMemTask(a[0].get<int>());
        else if (op == "ActiveDataController.isClickable") data.setIsClickable(a[0].get<std::string>(), text(a[1]));
        else if (op == "ActiveDataController.temp") data.setTemp(text(a[0]));
        else if (op == "ActiveDataController.setButtonClickable") data.setButtonClickable();
        // The simulated store holds the very records the module changed: it needs no copy back.
        else if (op == "ActiveDataController.setPlayerOnlineMsgInfoToFile") data.setPlayerOnlineMsgInfoToFile();
        else if (op == "ActiveDataController.changeStateOfRedPointToNumber") data.changeStateOfRedPointToNumber();
        else if (op == "Config.PAY_TYPE") data.setPAY_TYPE(a[0].get<bool>());
        else host_->record(op, a);
    }

    // What dataVersion saw last; the defaulted comparison goes member by member, so a part added
    // here is compared as well.
    struct Seen {
        opsui::host::DataMapPtr dataMap;
        opsui::host::InitModeModelPtr initMode;
        opsui::host::OnlineMsgInfoModelPtr online;
        opsui::host::TextList act;
        opsui::host::TextList ads;
        bool operator==(const Seen&) const = default;
    };

    // Not owned: the simulator's host must outlive this module.
    sim::SimHost* host_;
    capi::Instance* instance_ = nullptr;
    opsui_instance handle_ = 0;
    std::string data_;
    Seen seen_;
    std::uint64_t version_ = 0;
};

}  // namespace

// Builds one module per host. It is made on the heap, so the address handed to the C table stays
// the same when the pointer is passed on to the simulator.
sim::ModuleLoader cPathModuleLoader() {
    return [](sim::SimHost& host) -> std::unique_ptr<opsui::host::NamedFunctions> {
        auto module = std::make_unique<CPathModule>(host);
        return module;
    };
}

}  // namespace capi_test
