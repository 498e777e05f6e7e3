#include "sim/runner/ModuleCallArgs.h"

#include <map>

#include "module/Module.h"
#include "sim/RecordJson.h"

namespace sim {

using opsui::host::Value;
using opsui::host::ValueList;

namespace {

// What one place of an operation holds; an object argument becomes the record its place names.
enum class Slot { Context, ResourceDir, Any, Response, Prizes, Activity, Goods, Flows };

// The module's own description of each parameter decides where the runner's context and
// directory go and which record class an object argument is read as.
Slot slotOf(const opsui::Parameter& p) {
    if (p.kind == "context") return Slot::Context;
    if (p.name == "resourceDir") return Slot::ResourceDir;
    if (p.kind == "record" && p.record == "ResponseModel") return Slot::Response;
    if (p.kind == "record" && p.record == "ResponseActInfoModel") return Slot::Activity;
    if (p.kind == "record" && p.record == "GoodsModel") return Slot::Goods;
    if (p.kind == "records" && p.record == "PrizeModel") return Slot::Prizes;
    if (p.kind == "records" && p.record == "FlowModel") return Slot::Flows;
    return Slot::Any;
}

std::vector<Slot> slotsOf(const std::string& name) {
    const auto& signatures = opsui::Module::operationSignatures();
    auto it = signatures.find(name);
    std::vector<Slot> out;
    if (it == signatures.end()) return out;
    for (const opsui::Parameter& p : it->second) out.push_back(slotOf(p));
    return out;
}

template <class T>
Value recordValue(const Json& j, const std::string& path) {
    return Value::record(recordFromJson<T>(j, path));
}

// An object in a place that names no record class: the first class that takes all its keys.
Value anyRecord(const Json& j, const std::string& path) {
    using namespace opsui::host;
    const std::vector<Value (*)(const Json&, const std::string&)> readers = {
        &recordValue<ResponseActInfoModel>, &recordValue<GoodsModel>, &recordValue<GPMGoodsDetail>,
        &recordValue<PrizeModel>, &recordValue<FlowModel>, &recordValue<ResponseModel>, &recordValue<ExtendModel>};
    for (auto read : readers) {
        try {
            return read(j, path);
        } catch (const JsonError&) {
        }
    }
    throw JsonError(path, "expected a host record (activity, goods, goods detail, prize, flow or response)");
}

// GCC 12 at -O2 takes the inactive members of a moved Value's variant for uninitialised (a known
// false positive of its variant move); nothing here reads an inactive member.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
Value convert(const Json& j, Slot slot, const std::string& path) {
    using namespace opsui::host;
    if (j.is_null()) return {};
    if (j.is_boolean()) return Value(j.get<bool>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_array()) {
        // A list's elements are the records its place holds one by one.
        Slot element = Slot::Any;
        if (slot == Slot::Prizes) element = Slot::Prizes;
        if (slot == Slot::Flows) element = Slot::Flows;
        ValueList out;
        for (std::size_t i = 0; i < j.size(); ++i) out.push_back(convert(j[i], element, JsonError::element(path, i)));
        return Value(std::move(out));
    }
    switch (slot) {
        case Slot::Response:
            return recordValue<ResponseModel>(j, path);
        case Slot::Prizes:
            return recordValue<PrizeModel>(j, path);
        case Slot::Activity:
            return recordValue<ResponseActInfoModel>(j, path);
        case Slot::Goods:
            return recordValue<GoodsModel>(j, path);
        case Slot::Flows:
            return recordValue<FlowModel>(j, path);
        default:
            return anyRecord(j, path);
    }
}

}  // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

bool ModuleCallArgs::knows(const std::string& name) { return opsui::Module::operationSignatures().count(name) != 0; }

// GCC 12 at -O2 takes the inactive members of a moved Value's variant for uninitialised (a known
// false positive of its variant move); nothing here reads an inactive member.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
std::vector<Value> ModuleCallArgs::build(
    const CallStep& step, tk::Context* context, const std::string& resourceDir, const std::string& path) {
    const std::vector<Slot> slots = slotsOf(step.name);
    std::vector<Value> out;
    std::size_t next = 0;
    auto nextArg = [&](Slot slot) {
        const std::size_t i = next++;
        return convert(step.args[i], slot, JsonError::element(path, i));
    };
    std::size_t placesToFill = 0;  // up to the last place the runner fills itself
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == Slot::Context || slots[i] == Slot::ResourceDir) placesToFill = i + 1;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot slot = slots[i];
        if (slot == Slot::Context) {
            out.push_back(step.contextAbsent ? Value() : Value(context));
        } else if (slot == Slot::ResourceDir) {
            out.push_back(step.resourceDirAbsent ? Value() : Value(resourceDir));
        } else if (next < step.args.size()) {
            out.push_back(nextArg(slot));
        } else if (i < placesToFill) {
            out.push_back(Value());  // a missing arg before the context keeps the context in its place
        } else {
            break;  // fewer args than places: the operation gets what was given
        }
    }
    while (next < step.args.size()) out.push_back(nextArg(Slot::Any));
    return out;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace sim
