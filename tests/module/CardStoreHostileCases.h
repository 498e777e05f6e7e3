#pragma once
// The odd host data of the store's hostile-data test, each a small change to a sane channel of
// cards, in a file of its own so that the large table and the test's play compile apart.

#include <set>
#include <string>
#include <vector>

#include "StoreHarness.h"

namespace opsui::test::hostile_store {

struct Case {
    const char* name;
    Json fixture;
};

/// Every case, in order.
std::vector<Case> cases();

}  // namespace opsui::test::hostile_store
