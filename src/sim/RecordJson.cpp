/*
 * Converts host records to and from JSON by means of one table per record type. Each table entry
 * pairs a key with a function that reads the member and one that writes it, made by text, time or
 * list. recordFromJson looks up each incoming key in the table, and recordToJson runs through the
 * table in order. List members go through the list functions, which call the record functions for
 * their entries, so nested records follow the same path. hostObjectToJson picks the table from the
 * object's dynamic type.
 */
#include "sim/RecordJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "sim/NameSuggestion.h"

namespace sim {

using namespace opsui::host;

namespace {

// One member of a record: how to read it from JSON and how to write it. The table of a record
// lists its members in the host record's order, which is the order they are written in.
template <class R>
struct Field {
    const char* name;
    // The string is the member's own key path, already extended with its name, so an error can be
    // thrown with it as it is.
    std::function<void(R&, const Json&, const std::string&)> read;
    // Adds the key to the object, or adds nothing when the member is absent.
    std::function<void(const R&, Json&)> write;
};

template <class R>
Field<R> text(const char* name, Text R::*member) {
    // The lambdas keep the name as a pointer and do not copy its characters, so it must outlive
    // the table; the string literals passed below do.
    return {name,
        [member](R& r, const Json& j, const std::string& path) {
            if (j.is_null()) r.*member = std::nullopt;
            else if (j.is_string()) r.*member = j.get<std::string>();
            else throw JsonError(path, "expected a string");
        },
        [member, name](const R& r, Json& out) {
            if (r.*member) out[name] = *(r.*member);
        }};
}

// Keeps the form it was given: "1500" is written back as a string and 1500 as a number. Numbers
// are held as double, so integers beyond 2^53 may lose their last digits.
template <class R>
Field<R> time(const char* name, TextOrNumber R::*member) {
    return {name,
        [member](R& r, const Json& j, const std::string& path) {
            if (j.is_null()) r.*member = TextOrNumber();
            else if (j.is_string()) r.*member = TextOrNumber(j.get<std::string>());
            else if (j.is_number()) r.*member = TextOrNumber(j.get<double>());
            else throw JsonError(path, "expected a string or a number");
        },
        [member, name](const R& r, Json& out) {
            const TextOrNumber& v = r.*member;
            if (v.isText()) out[name] = v.text();
            else if (v.isNumber()) out[name] = numberToJson(v.number());
        }};
}

template <class R, class T>
Field<R> list(const char* name, HostList<T> R::*member) {
    // The entry type T is deduced from the member pointer, which selects the table used for the
    // entries.
    return {name,
        [member](R& r, const Json& j, const std::string& path) { r.*member = recordListFromJson<T>(j, path); },
        [member, name](const R& r, Json& out) {
            if (r.*member) out[name] = recordListToJson(r.*member);
        }};
}

// Only declared here: each record type supplies its own specialisation, and a type without one
// does not build.
template <class R>
const std::vector<Field<R>>& fields();

template <>
const std::vector<Field<PrizeModel>>& fields() {
    // Built on the first call and shared by later ones, as are the tables below. The order of the
    // entries is the order of the keys in the output, so moving a line changes what is written.
    static const std::vector<Field<PrizeModel>> f = {
        text("goodname", &PrizeModel::goodname),
        text("goodcount", &PrizeModel::goodcount),
        text("good_pic_url", &PrizeModel::good_pic_url),
    };
    return f;
}

template <>
const std::vector<Field<GPMGoodsDetail>>& fields() {
    static const std::vector<Field<GPMGoodsDetail>> f = {
        text("sGoodsPic", &GPMGoodsDetail::sGoodsPic),
        text("sGoodsName", &GPMGoodsDetail::sGoodsName),
        text("iPacketNum", &GPMGoodsDetail::iPacketNum),
        text("sItemId", &GPMGoodsDetail::sItemId),
    };
    return f;
}

template <>
const std::vector<Field<ExtendModel>>& fields() {
    static const std::vector<Field<ExtendModel>> f = {text("value", &ExtendModel::value)};
    return f;
}

template <>
const std::vector<Field<FlowModel>>& fields() {
    static const std::vector<Field<FlowModel>> f = {
        text("flow_id", &FlowModel::flow_id),
        text("show_type", &FlowModel::show_type),
        text("flowname", &FlowModel::flowname),
        list("togoods", &FlowModel::togoods),
    };
    return f;
}

template <>
const std::vector<Field<GoodsModel>>& fields() {
    // dtEndTime goes through time, so it takes a string or a number; the text members refuse a
    // number with "expected a string".
    static const std::vector<Field<GoodsModel>> f = {
        text("iGoodsId", &GoodsModel::iGoodsId),
        text("sGoodsName", &GoodsModel::sGoodsName),
        text("iActionId", &GoodsModel::iActionId),
        text("sRealPrice", &GoodsModel::sRealPrice),
        text("currency_type", &GoodsModel::currency_type),
        text("cur_buy_num", &GoodsModel::cur_buy_num),
        text("max_buy_num", &GoodsModel::max_buy_num),
        text("limittype", &GoodsModel::limittype),
        text("sGoodsPic", &GoodsModel::sGoodsPic),
        list("detail", &GoodsModel::detail),
        list("extend", &GoodsModel::extend),
        time("dtEndTime", &GoodsModel::dtEndTime),
    };
    return f;
}

template <>
const std::vector<Field<ResponseActInfoModel>>& fields() {
    using R = ResponseActInfoModel;
    // The three time members, act_beg_time, act_end_time and currentTime, accept numbers, while
    // actTime and user_finish_time are text and do not.
    static const std::vector<Field<R>> f = {
        text("act_id", &R::act_id),
        text("act_style", &R::act_style),
        text("info_id", &R::info_id),
        text("act_title", &R::act_title),
        text("act_content", &R::act_content),
        time("act_beg_time", &R::act_beg_time),
        time("act_end_time", &R::act_end_time),
        text("actTime", &R::actTime),
        text("pic_url", &R::pic_url),
        text("jumpurl", &R::jumpurl),
        text("titleicon", &R::titleicon),
        text("realicon", &R::realicon),
        text("user_finish_time", &R::user_finish_time),
        list("flow_list", &R::flow_list),
        list("data", &R::data),
        time("currentTime", &R::currentTime),
    };
    return f;
}

template <>
const std::vector<Field<ResponseModel>>& fields() {
    using R = ResponseModel;
    static const std::vector<Field<R>> f = {
        text("iTvrLibRet", &R::iTvrLibRet),
        text("iTvrLibMsg", &R::iTvrLibMsg),
        text("ret", &R::ret),
        text("err_msg", &R::err_msg),
        text("msg", &R::msg),
        text("urlParams", &R::urlParams),
        text("flowRet_iRet", &R::flowRet_iRet),
        text("flowRet_sMsg", &R::flowRet_sMsg),
        text("modRet_iRet", &R::modRet_iRet),
        text("modRet_sMsg", &R::modRet_sMsg),
        list("get_goods", &R::get_goods),
        list("exchange_goods", &R::exchange_goods),
    };
    return f;
}

template <>
const std::vector<Field<InitModeModel>>& fields() {
    static const std::vector<Field<InitModeModel>> f = {text("buyType", &InitModeModel::buyType)};
    return f;
}

template <>
const std::vector<Field<OnlineMsgInfoModel>>& fields() {
    // With this record at the root, a first entry of 5 is refused at "act_info[0]" with "expected
    // an object": the key gives "act_info", then recordListFromJson adds the index.
    static const std::vector<Field<OnlineMsgInfoModel>> f = {list("act_info", &OnlineMsgInfoModel::act_info)};
    return f;
}

}  // namespace

// Stops at the first fault by throwing, so a caller gets a complete record, null for null JSON, or
// no result at all.
template <class T>
std::shared_ptr<T> recordFromJson(const Json& json, const std::string& path) {
    if (json.is_null()) return nullptr;
    if (!json.is_object()) throw JsonError(path, "expected an object");
    // Only keys present in the JSON are read below, so a missing member keeps the value it has in
    // a newly made record.
    auto record = std::make_shared<T>();
    const auto& table = fields<T>();
    for (const auto& [key, value] : json.items()) {
        std::string keyPath = JsonError::member(path, key);
        // The key is captured under a new name because C++17 lambdas cannot capture a structured
        // binding directly.
        auto it = std::find_if(table.begin(), table.end(), [&name = key](const Field<T>& f) { return name == f.name; });
        if (it == table.end()) {
            // The list of names is collected only for a refusal, so it costs nothing when the key
            // is known.
            std::vector<std::string> names;
            for (const auto& f : table) names.push_back(f.name);
            throw JsonError(keyPath, NameSuggestion::unknown("key", key, names));
        }
        it->read(*record, value, keyPath);
    }
    return record;
}

template <class T>
Json recordToJson(const T& record) {
    Json out = Json::object();
    // The ordered JSON type keeps insertion order, so keys come out in table order even if they
    // were read in another.
    for (const auto& f : fields<T>()) f.write(record, out);
    return out;
}

template <class T>
HostList<T> recordListFromJson(const Json& json, const std::string& path) {
    if (json.is_null()) return std::nullopt;
    if (!json.is_array()) throw JsonError(path, "expected a list");
    // Checked before any entry is converted: 10000 entries pass, 10001 are refused at the list's
    // own path.
    if (json.size() > limits::MAX_LIST_LENGTH) {
        throw JsonError(path, "a list of " + std::to_string(json.size()) + " entries, more than the " +
            std::to_string(limits::MAX_LIST_LENGTH) + " allowed");
    }
    std::vector<std::shared_ptr<T>> out;
    // A null entry becomes a null pointer and keeps its place, so the positions of the others do
    // not shift.
    for (std::size_t i = 0; i < json.size(); ++i) out.push_back(recordFromJson<T>(json[i], JsonError::element(path, i)));
    return out;
}

template <class T>
Json recordListToJson(const HostList<T>& list) {
    // As a record's member an absent list never gets here, since the writer made by list leaves
    // its key out; this null is for direct callers.
    if (!list) return nullptr;
    Json out = Json::array();
    for (const auto& item : *list) out.push_back(item ? recordToJson(*item) : Json(nullptr));
    return out;
}

// The template bodies and the tables are visible only in this file, so other files link against
// the instances made here. A new record type needs a table, a line below and a branch in
// hostObjectToJson.
#define OPSUI_SIM_RECORD_JSON(T)                                                                \
    template std::shared_ptr<T> recordFromJson<T>(const Json&, const std::string&);              \
    template Json recordToJson<T>(const T&);                                                     \
    template HostList<T> recordListFromJson<T>(const Json&, const std::string&);                 \
    template Json recordListToJson<T>(const HostList<T>&);
OPSUI_SIM_RECORD_JSON(PrizeModel)
OPSUI_SIM_RECORD_JSON(GPMGoodsDetail)
OPSUI_SIM_RECORD_JSON(ExtendModel)
OPSUI_SIM_RECORD_JSON(FlowModel)
OPSUI_SIM_RECORD_JSON(GoodsModel)
OPSUI_SIM_RECORD_JSON(ResponseActInfoModel)
OPSUI_SIM_RECORD_JSON(ResponseModel)
OPSUI_SIM_RECORD_JSON(InitModeModel)
OPSUI_SIM_RECORD_JSON(OnlineMsgInfoModel)
#undef OPSUI_SIM_RECORD_JSON

Json hostObjectToJson(const HostObject& object) {
    // A pointer cast gives null when the type does not match, and the first match wins. If one
    // record type ever derived from another, the derived one would have to be tested first, or its
    // own members would be left out.
    if (auto* r = dynamic_cast<const ResponseActInfoModel*>(&object)) return recordToJson(*r);
    if (auto* r = dynamic_cast<const GoodsModel*>(&object)) return recordToJson(*r);
    if (auto* r = dynamic_cast<const GPMGoodsDetail*>(&object)) return recordToJson(*r);
    if (auto* r = dynamic_cast<const FlowModel*>(&object)) return recordToJson(*r);
    if (auto* r = dynamic_cast<const PrizeModel*>(&object)) return recordToJson(*r);
    if (auto* r = dynamic_cast<const ExtendModel*>(&object)) return recordToJson(*r);
    if (auto* r = dynamic_cast<const ResponseModel*>(&object)) return recordToJson(*r);
    if (auto* r = dynamic_cast<const InitModeModel*>(&object)) return recordToJson(*r);
    if (auto* r = dynamic_cast<const OnlineMsgInfoModel*>(&object)) return recordToJson(*r);
    return Json{{"type", object.typeName()}};
}

Json numberToJson(double number) {
    // The bound lies just under 2^53, where whole doubles are still exact and fit the integer
    // type. 3.0 becomes 3 and 2.5 stays a double. NaN fails the first test and infinity the
    // second, so neither reaches the cast.
    if (std::floor(number) == number && std::fabs(number) < 9.0e15) return static_cast<std::int64_t>(number);
    return number;
}

}  // namespace sim
