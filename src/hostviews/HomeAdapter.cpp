/*
 * Feeds a list widget with rows made by a module function that is called by name. setData() and
 * setSelectPosition() store state and announce the change; count(), item() and view() then read
 * that state. For each row, view() passes the element, the reusable view and the selected position
 * to the function and requires a view back.
 */
#include "hostviews/HomeAdapter.h"

#include <algorithm>
#include <climits>

#include "hostviews/HostViewError.h"

namespace hostviews {

using opsui::host::Value;

HomeAdapter::HomeAdapter(tk::Context* context, std::string functionName, opsui::host::NamedFunctions& functions)
    : context_(context), functionName_(std::move(functionName)), functions_(&functions) {}

void HomeAdapter::setData(Value list) {
    // Checked before the assignment, so a rejected value leaves the old rows in place; absent is
    // accepted and shows none.
    if (!list.isAbsent() && !list.isList()) {
        throw opsui::host::HostValueError("HomeAdapter.setData: expected a list, got " + list.describe());
    }
    data_ = std::move(list);
    notifyDataSetChanged();
}

void HomeAdapter::setSelectPosition(int position) {
    selectPosition_ = position;
    notifyDataSetChanged();
}

int HomeAdapter::count() const {
    // Positions are ints: a list past INT_MAX entries shows its first INT_MAX.
    if (!data_.isList()) return 0;
    return static_cast<int>(std::min<std::size_t>(data_.listSize(), static_cast<std::size_t>(INT_MAX)));
}

std::any HomeAdapter::item(int position) const {
    // Out of range gives an empty std::any here, whereas view() throws for the same position.
    if (position < 0 || position >= count()) return {};
    return data_.listAt(static_cast<std::size_t>(position));
}

tk::ViewPtr HomeAdapter::view(int position, tk::ViewPtr convertView, tk::ViewGroup& /*parent*/) {
    if (position < 0 || position >= count()) {
        throw HostViewError("HomeAdapter " + functionName_ + ": no item at position " + std::to_string(position));
    }
    // Copy the element first: the function may replace the data while it binds the row.
    Value element = data_.listAt(static_cast<std::size_t>(position));
    // The argument order is the contract with the named function; a null context or convertView
    // arrives there as absent.
    Value result = functions_->callByName(functionName_,
        {Value(context_), Value(position), Value(std::move(convertView)), std::move(element), Value(selectPosition_)});
    // Testing the kind first avoids asView()'s general error, so the one below can name the
    // function and position.
    tk::ViewPtr row = result.isView() ? result.asView() : nullptr;
    if (!row) {
        throw HostViewError("HomeAdapter " + functionName_ + " gave " + result.describe() + " for position " +
            std::to_string(position) + ", not a view");
    }
    return row;
}

}  // namespace hostviews
