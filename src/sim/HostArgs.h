#pragma once
// How a call's arguments are written in the transcript: texts as strings, numbers as numbers,
// absent as null, a record as its JSON object, a list as an array, a view as {"view": ID} (null
// without an id), the context as "context", a named constant as its name.

#include <optional>

#include "hostapi/Value.h"
#include "sim/RecordJson.h"

namespace sim {

Json textArg(const opsui::host::Text& text);
Json numberArg(double number);
Json boolArg(bool value);
Json recordArg(const opsui::host::HostObjectPtr& record);
Json viewArg(const tk::ViewPtr& view);
Json contextArg(const tk::Context* context);
/// The constant's name when `name` is given, else the number.
Json constantArg(int value, const char* name);
/// Any dynamically typed value.
Json valueArg(const opsui::host::Value& value);

}  // namespace sim
