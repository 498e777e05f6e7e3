#pragma once
// The odd host data of the activities panel's hostile-data test, each a patch over the sane
// fixture, in a file of its own so that the large table and the test's play compile apart.

#include <set>
#include <string>
#include <vector>

#include "ActivitiesHarness.h"

namespace opsui::test::hostile_panel {

struct Case {
    const char* name;
    Json patch;
    /// The entry operations that may fail on this data, as the behaviour says they fail.
    std::set<std::string> mayFail = {};
};

/// Every case, in order.
std::vector<Case> cases();

/// The sane fixture every case patches: a notice row, a lucky-bag row, a plain row and two adverts.
Json baseFixture();

/// `patch` over the base: sections that are objects on both sides have the given members
/// replaced, anything else replaces the section, as a scenario's host step does.
Json patched(const Json& patch);

}  // namespace opsui::test::hostile_panel
