#pragma once
// The JSON of a call by name through the C interface, both ways. Arguments are read by the
// operation's own parameter list: "context" where it takes the context, {"view": HANDLE} for a
// view, an object as the record class its place names. A result's views become handles.

#include <string>
#include <vector>

#include "capi/ViewHandles.h"
#include "hostapi/Value.h"
#include "sim/RecordJson.h"

namespace tk {
class Context;
}

namespace capi {

class CallCodec {
public:
    CallCodec(ViewHandles& views, tk::Context& context) : views_(&views), context_(&context) {}

    /// The arguments of `operation` from `args` (a JSON array).
    /// Throws ApiError: OPSUI_ERROR_OPERATION for an unknown name, OPSUI_ERROR_ARGUMENT (with the
    /// argument's place) for anything else, OPSUI_ERROR_HANDLE for a dead view.
    std::vector<opsui::host::Value> arguments(const std::string& operation, const sim::Json& args) const;
    /// A value as JSON, views as {"view": HANDLE}.
    sim::Json toJson(const opsui::host::Value& value) const;

private:
    ViewHandles* views_;
    tk::Context* context_;
};

}  // namespace capi
