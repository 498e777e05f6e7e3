/*
 * Checks how a call by name turns untyped host values into an operation's parameter types, how
 * those parameters are described, and the exact text of the error when a call does not fit.
 * Several cases register join from a small recording struct: the returned string shows what each
 * argument became, and the recorded list shows whether the function was entered at all. The others
 * build a Module over the fake host and query its own table. There the host is declared before the
 * module built from it, so the module is destroyed first.
 */
#include <gtest/gtest.h>

#include "module/Module.h"
#include "module/base/ModuleError.h"
#include "module/entry/FunctionRegistry.h"
#include "module/FakeHost.h"

namespace opsui {
namespace {

// Turns a refused call into its message for comparison. Another kind of exception is not caught
// here and fails the test by itself. A call that goes through gives a marker that no expected
// message equals, so a missing refusal fails the comparison too.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ModuleError& e) {
        return e.what();
    }
    return "<no ModuleError>";
}

struct Echo {
    std::vector<std::string> seen;
    std::string join(host::Text a, int b, tk::Context* c) {
        // The entry is stored on every run, so an empty list means the arguments were refused
        // before the function was entered. The context is only tested for null, so join needs no
        // real one.
        seen.push_back(a.value_or("<absent>") + "," + std::to_string(b) + "," + (c ? "context" : "no context"));
        return seen.back();
    }
};

TEST(FunctionRegistryTest, an_operation_is_reached_with_its_arguments_read_as_its_parameter_types) {
    FunctionRegistry registry;
    Echo echo;
    registry.add("join", echo, &Echo::join, {"a", "b", "c"});
    // Two arguments serve three parameters: the context left off the end reads as null, hence the
    // closing "no context".
    EXPECT_EQ(registry.call("join", {"x", 3}), host::Value("x,3,no context"));
    // An absent text arrives as an empty optional rather than an empty string, and the number 0 is
    // a value, not a missing one.
    EXPECT_EQ(registry.call("join", {host::Value(), 0, host::Value()}), host::Value("<absent>,0,no context"));
    EXPECT_EQ(registry.parameters("join"),
        (std::vector<Parameter>{{"a", "text", ""}, {"b", "number", ""}, {"c", "context", ""}}));
}

TEST(FunctionRegistryTest, the_module_describes_every_parameter_with_its_kind_and_record_class) {
    test::FakeHost host;
    Module module(host);
    const FunctionRegistry& registry = module.registry();
    EXPECT_EQ(registry.parameters("netWorkBroadcastReceiverBack"),
        (std::vector<Parameter>{{"funcType", "text", ""}, {"mod", "record", "ResponseModel"}, {"result", "text", ""},
            {"context", "context", ""}, {"resourceDir", "text", ""}}));
    // A list of records has its own kind, "records", but still names the class of its elements.
    EXPECT_EQ(registry.parameters("setAndshowGiftDetialDialog")[2], (Parameter{"get_goods", "records", "PrizeModel"}));
    EXPECT_EQ(registry.parameters("bankCardScrollLeft")[1], (Parameter{"edgeListener", "record", "object"}));
    EXPECT_EQ(registry.parameters("showDialogByFlag")[0], (Parameter{"flag", "any", ""}));
}

TEST(FunctionRegistryTest, wrong_calls_are_module_errors_naming_the_operation_and_argument) {
    FunctionRegistry registry;
    Echo echo;
    registry.add("join", echo, &Echo::join, {"a", "b", "c"});
    struct Case {
        const char* name;
        std::string operation;
        host::ValueList args;
        std::string message;
    };
    // Messages count arguments from 1, so b is argument 2. The value 2147483648.0 is one past the
    // largest int and exact as a double, so it passes as a whole number and only the range check
    // can refuse it; converting it to int unchecked would be undefined.
    const Case cases[] = {
        {"unknown name", "nope", {}, "no module function is named \"nope\""},
        {"number for a text", "join", {4, 1}, "join: argument 1 (a) must be a text or absent, got number 4"},
        {"text for a number", "join", {"x", "1"}, "join: argument 2 (b) must be a whole number, got text \"1\""},
        {"fraction for a whole number", "join", {"x", 1.5}, "join: argument 2 (b) must be a whole number, got number 1.5"},
        {"missing number", "join", {"x"}, "join: argument 2 (b) must be a whole number, got absent"},
        {"a whole number past an int", "join", {"x", 2147483648.0},
            "join: argument 2 (b) must be a whole number from -2147483648 to 2147483647, got number 2147483648"},
        {"a huge number", "join", {"x", -1e300},
            "join: argument 2 (b) must be a whole number from -2147483648 to 2147483647, got number -1.0000000000000001e+300"},
        {"text for a context", "join", {"x", 1, "ctx"}, "join: argument 3 (c) must be a context or absent, got text \"ctx\""},
        {"too many", "join", {"x", 1, host::Value(), 5}, "join: takes at most 3 arguments, got 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { registry.call(c.operation, c.args); }), c.message);
    }
    // No refused call may run the operation, even the one with four arguments whose first three
    // are good.
    EXPECT_TRUE(echo.seen.empty());
}

TEST(FunctionRegistryTest, a_table_registered_once_reaches_each_object_bound_to_it_and_a_later_change_stays_with_its_registry) {
    // The table knows the member function but no object; boundTo supplies one. The two objects are
    // declared before the registries bound to them and so outlive them.
    FunctionRegistry table;
    table.addFor("join", &Echo::join, {"a", "b", "c"});
    Echo first;
    Echo second;
    FunctionRegistry toFirst = table.boundTo(first);
    FunctionRegistry toSecond = table.boundTo(second);
    EXPECT_EQ(toFirst.call("join", {"one", 1}), host::Value("one,1,no context"));
    EXPECT_EQ(toSecond.call("join", {"two", 0}), host::Value("two,0,no context"));
    // The caller's own object was filled, not a copy, and it saw only the call made through its
    // registry.
    EXPECT_EQ(first.seen, std::vector<std::string>{"one,1,no context"});
    EXPECT_EQ(second.seen, std::vector<std::string>{"two,0,no context"});
    // Errors read the arguments as an operation registered with its object does.
    EXPECT_EQ(errorOf([&] { toFirst.call("join", {"x", "1"}); }), "join: argument 2 (b) must be a whole number, got text \"1\"");
    EXPECT_EQ(errorOf([&] { toFirst.call("join", {"x", 1, host::Value(), 5}); }), "join: takes at most 3 arguments, got 4");

    // An operation added to one bound registry is not in the table nor in another bound to it.
    toFirst.addRaw("extra", {}, [](const host::ValueList&) { return host::Value("extra"); });
    EXPECT_EQ(toFirst.call("extra", {}), host::Value("extra"));
    EXPECT_FALSE(toSecond.contains("extra"));
    EXPECT_FALSE(table.contains("extra"));
    EXPECT_EQ(toSecond.call("join", {"again", 2}), host::Value("again,2,no context"));
}

TEST(FunctionRegistryTest, the_module_answers_every_name_the_host_calls) {
    test::FakeHost host;
    Module module(host);
    // The host finds operations by these exact strings, odd spellings included, so renaming one
    // here or in the module breaks the match.
    for (const char* name : {"switchModule", "saveSwitch", "showDialogByFlag", "dataBindToView",
             "setAndshowGiftDetialDialog", "closeAllDialog", "onDestory", "netWorkBroadcastReceiverBack",
             "loadScreenDpiAndResource", "initHomeItem", "vopelEachItem", "initBankCardTopItem", "bankCardItemUI",
             "bankCardScrollLeft", "bankCardScrollRight", "reportBankCardTableShow", "noticeLogPort"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(module.registry().contains(name));
    }
    EXPECT_EQ(errorOf([&] { module.callByName("initHomeItem", {&host.context, 0, host::Value(), "not a record", 0}); }),
        "initHomeItem: argument 4 (data) must be a host record or absent, got text \"not a record\"");
    // A record of the wrong class gets past the kind check that stopped the text above and is
    // refused by its class, so the message differs.
    EXPECT_EQ(errorOf([&] {
        module.callByName("vopelEachItem",
            {&host.context, 0, host::Value(), host::Value::record(std::make_shared<host::FlowModel>()), 0});
    }),
        "vopelEachItem: argument 4 (data) must be another record class, got record FlowModel");
}

}  // namespace
}  // namespace opsui
