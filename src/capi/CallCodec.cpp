#include "capi/CallCodec.h"

#include "capi/ApiError.h"
#include "module/Module.h"
#include "sim/HostArgs.h"

namespace capi {

using opsui::host::Value;
using opsui::host::ValueKind;
using opsui::host::ValueList;
using sim::Json;
using sim::JsonError;

namespace {

template <class T>
Value recordValue(const Json& j, const std::string& path) {
    return Value::record(sim::recordFromJson<T>(j, path));
}

using RecordReader = Value (*)(const Json&, const std::string&);

RecordReader readerOf(const std::string& recordClass) {
    using namespace opsui::host;
    if (recordClass == "ResponseModel") return &recordValue<ResponseModel>;
    if (recordClass == "ResponseActInfoModel") return &recordValue<ResponseActInfoModel>;
    if (recordClass == "GoodsModel") return &recordValue<GoodsModel>;
    if (recordClass == "PrizeModel") return &recordValue<PrizeModel>;
    if (recordClass == "FlowModel") return &recordValue<FlowModel>;
    if (recordClass == "GPMGoodsDetail") return &recordValue<GPMGoodsDetail>;
    if (recordClass == "ExtendModel") return &recordValue<ExtendModel>;
    return nullptr;
}

// An object in a place that names no record class: the first class that takes all its keys.
Value anyRecord(const Json& j, const std::string& path) {
    for (const char* name : {"ResponseActInfoModel", "GoodsModel", "GPMGoodsDetail", "PrizeModel", "FlowModel",
             "ResponseModel", "ExtendModel"}) {
        try {
            return readerOf(name)(j, path);
        } catch (const JsonError&) {
        }
    }
    throw JsonError(path, "expected a host record (activity, goods, goods detail, prize, flow or response)");
}

bool isViewRef(const Json& j) { return j.is_object() && j.size() == 1 && j.contains("view"); }

}  // namespace

// GCC 12 at -O2 takes the inactive members of a moved Value's variant for uninitialised (a known
// false positive of its variant move); nothing here reads an inactive member.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::vector<Value> CallCodec::arguments(const std::string& operation, const Json& args) const {
    const auto& signatures = opsui::Module::operationSignatures();
    auto found = signatures.find(operation);
    if (found == signatures.end()) {
        throw ApiError(OPSUI_ERROR_OPERATION, "no module function is named \"" + operation + "\"");
    }
    const auto& parameters = found->second;
    if (!args.is_array()) throw ApiError(OPSUI_ERROR_ARGUMENT, "the arguments must be a JSON array");

    auto view = [this](const Json& j, const std::string& path) -> Value {
        const Json& handle = j.at("view");
        if (!handle.is_number_unsigned()) throw JsonError(path + ".view", "expected a view handle");
        return Value(views_->viewOf(handle.get<std::uint64_t>()));
    };
    // Anything in a place of no stated kind: plain values, views, lists, records by their keys.
    auto any = [&](auto&& self, const Json& j, const std::string& path) -> Value {
        if (j.is_null()) return {};
        if (j.is_boolean()) return Value(j.get<bool>());
        if (j.is_number()) return Value(j.get<double>());
        if (j.is_string()) return Value(j.get<std::string>());
        if (isViewRef(j)) return view(j, path);
        if (j.is_array()) {
            ValueList out;
            for (std::size_t i = 0; i < j.size(); ++i) out.push_back(self(self, j[i], JsonError::element(path, i)));
            return Value(std::move(out));
        }
        return anyRecord(j, path);
    };

    std::vector<Value> out;
    out.reserve(args.size());
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const Json& j = args[i];
            // Missing trailing arguments are absent; extra ones go on as they are, for the module
            // to refuse in its own words.
            static const opsui::Parameter extra{"", "any", ""};
            const opsui::Parameter& p = i < parameters.size() ? parameters[i] : extra;
            const std::string path = JsonError::element("args", i);
            if (j.is_null()) {
                out.emplace_back();
            } else if (p.kind == "context") {
                if (!j.is_string() || j.get<std::string>() != "context") {
                    throw JsonError(path, "expected \"context\" (or null) for " + p.name);
                }
                out.emplace_back(context_);
            } else if (p.kind == "view") {
                if (!isViewRef(j)) throw JsonError(path, "expected {\"view\": HANDLE} for " + p.name);
                out.push_back(view(j, path));
            } else if (p.kind == "record" && readerOf(p.record) && j.is_object()) {
                out.push_back(readerOf(p.record)(j, path));
            } else if (p.kind == "records" && readerOf(p.record) && j.is_array()) {
                if (j.size() > sim::limits::MAX_LIST_LENGTH) {
                    throw JsonError(path, "a list of " + std::to_string(j.size()) + " entries, more than the " +
                        std::to_string(sim::limits::MAX_LIST_LENGTH) + " allowed");
                }
                ValueList list;
                for (std::size_t k = 0; k < j.size(); ++k) {
                    list.push_back(j[k].is_null() ? Value() : readerOf(p.record)(j[k], JsonError::element(path, k)));
                }
                out.emplace_back(std::move(list));
            } else if (p.record == "object") {
                throw JsonError(path, p.name + " is a host object, which the C interface passes only as null");
            } else {
                out.push_back(any(any, j, path));
            }
        }
    } catch (const JsonError& e) {
        throw ApiError(OPSUI_ERROR_ARGUMENT, operation + ": " + e.what());
    }
    return out;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

Json CallCodec::toJson(const Value& value) const {
    switch (value.kind()) {
        case ValueKind::View: {
            Json out = Json::object();
            out["view"] = views_->handleOf(value.asView());
            return out;
        }
        case ValueKind::List: {
            Json out = Json::array();
            for (const auto& item : value.asList()) out.push_back(toJson(item));
            return out;
        }
        default:
            return sim::valueArg(value);
    }
}

}  // namespace capi
