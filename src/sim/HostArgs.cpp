/*
 * Turns the arguments of host calls into JSON for the transcript. valueArg switches on the kind of
 * a dynamically typed value and passes it to the helper for that kind; a list calls valueArg again
 * for each entry, so nested values are written as they would be alone.
 */
#include "sim/HostArgs.h"

#include "toolkit/Constants.h"

namespace sim {

using namespace opsui::host;

Json textArg(const Text& text) { return text ? Json(*text) : Json(nullptr); }

Json numberArg(double number) { return numberToJson(number); }

Json boolArg(bool value) { return value; }

Json recordArg(const HostObjectPtr& record) { return record ? hostObjectToJson(*record) : Json(nullptr); }

Json viewArg(const tk::ViewPtr& view) {
    if (!view) return nullptr;
    Json out = Json::object();
    // A view without an id gives {"view": null}, which stays distinct from the plain null written
    // for no view at all.
    out["view"] = view->id() == tk::NO_ID ? Json(nullptr) : Json(view->id());
    return out;
}

Json contextArg(const tk::Context* context) { return context ? Json("context") : Json(nullptr); }

Json constantArg(int value, const char* name) { return name ? Json(name) : Json(value); }

Json valueArg(const Value& value) {
    switch (value.kind()) {
    case ValueKind::Absent: return nullptr;
    case ValueKind::Boolean: return value.asBool();
    case ValueKind::Number: return numberArg(value.asNumber());
    case ValueKind::String: return value.asText();
    case ValueKind::Record: return recordArg(value.asRecordObject());
    // Such an object has no member table to write from, so only its type name appears.
    case ValueKind::Object: return Json{{"type", value.asObject()->typeName()}};
    case ValueKind::List: {
        Json out = Json::array();
        for (const auto& item : value.asList()) out.push_back(valueArg(item));
        return out;
    }
    case ValueKind::View: return viewArg(value.asView());
    case ValueKind::Context: return contextArg(value.asContext());
    }
    return nullptr;
}

}  // namespace sim
