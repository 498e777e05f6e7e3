#pragma once
// JSON <-> host records, with the member names of the host records. Reading: a member is a JSON
// string (or a number for times), a missing member or null is absent, an unknown member or a
// wrong type throws JsonError naming the key path. Writing: absent members are left out, members
// in the order of the host record, so a record read and written again comes back unchanged.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "hostapi/ExtendModel.h"
#include "hostapi/FlowModel.h"
#include "hostapi/GPMGoodsDetail.h"
#include "hostapi/GoodsModel.h"
#include "hostapi/InitModeModel.h"
#include "hostapi/OnlineMsgInfoModel.h"
#include "hostapi/PrizeModel.h"
#include "hostapi/ResponseActInfoModel.h"
#include "hostapi/ResponseModel.h"
#include "sim/JsonError.h"
#include "sim/Limits.h"

namespace sim {

using Json = nlohmann::ordered_json;

/// Reads a record of type T (one of the host record types) from `json` at key path `path`;
/// null JSON gives null.
template <class T>
std::shared_ptr<T> recordFromJson(const Json& json, const std::string& path);

/// Writes a record of type T as a JSON object.
template <class T>
Json recordToJson(const T& record);

/// Reads a list of records (null gives an absent list; null entries are absent entries).
/// The list functions, like the record ones, are made in the .cpp for the host record types.
template <class T>
opsui::host::HostList<T> recordListFromJson(const Json& json, const std::string& path);

/// Writes a list of records; an absent list is null, absent entries are null.
template <class T>
Json recordListToJson(const opsui::host::HostList<T>& list);

/// Any host record by its dynamic type; an object of another class as {"type": NAME}.
Json hostObjectToJson(const opsui::host::HostObject& object);

/// A number as JSON: a whole number as an integer (no ".0"), anything else as a double.
Json numberToJson(double number);

}  // namespace sim
