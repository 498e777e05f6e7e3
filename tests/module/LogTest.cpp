/*
 * Drives the logger and compares the exact text it writes. Ordinary log calls and guarded calls
 * end in the fake host logger, while the reports of plTry and the printed call stack go to the
 * console sink, so a test reads whichever of the two should have received the line. Prefixes are
 * made from the calling source position, which ties several expectations to this file's own name,
 * function names and line numbers. Moving a statement to another line can therefore break a test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "module/logging/Log.h"
#include "module/FakeHost.h"

namespace opsui {
namespace {

// The log is built from logger and console, so both must be declared before it.
class LogTest : public testing::Test {
protected:
    LogTest() {
        console.setSink([this](const std::string& line) { lines.push_back(line); });
    }

    // Reduces the recorded lines to their levels, in writing order, for comparison as one list.
    std::vector<std::string> levels() const {
        std::vector<std::string> out;
        for (const auto& l : logger.lines) out.push_back(l.level);
        return out;
    }

    test::FakeLogger logger;
    Console console;
    Log log{logger, console};
    std::vector<std::string> lines;
};

// The log call and __LINE__ must stay on one source line, as the returned number is compared with
// the one in the prefix.
int hiddenView(const Log& log) {
    log.plLogDebug("text"); return __LINE__;
}

TEST_F(LogTest, a_debug_line_carries_the_source_the_bare_function_and_the_line) {
    const int line = hiddenView(log);
    ASSERT_EQ(logger.lines.size(), 1u);
    EXPECT_EQ(logger.lines[0].level, "debug");
    EXPECT_EQ(logger.lines[0].text, " LogTest.cpp :: hiddenView           (" + std::to_string(line) + "): text");
}

// Each site's prefix is worked out once: the same site again, another line of the same function
// and another function must each still read as their own.
TEST_F(LogTest, every_site_keeps_its_own_prefix_when_logged_again) {
    // The second round repeats the same three sites, so a prefix kept from the first round must
    // still match its own site. In round 1 the total is 6 and the lines checked start at index 3.
    for (int round = 0; round < 2; ++round) {
        const int first = hiddenView(log);
        log.plLogInfo("here");
        const int here = __LINE__ - 1;
        log.plLogWarning("and here");
        const int there = __LINE__ - 1;
        ASSERT_EQ(logger.lines.size(), 3u * (round + 1));
        const auto* l = &logger.lines[3u * round];
        EXPECT_EQ(l[0].text, " LogTest.cpp :: hiddenView           (" + std::to_string(first) + "): text");
        // The test macro puts the body in a method named TestBody, so that is the function
        // reported. Its name is two letters shorter than hiddenView and gets two more spaces,
        // which keeps the brackets in one column.
        EXPECT_EQ(l[1].text, " LogTest.cpp :: TestBody             (" + std::to_string(here) + "): here");
        EXPECT_EQ(l[2].text, " LogTest.cpp :: TestBody             (" + std::to_string(there) + "): and here");
    }
}

TEST_F(LogTest, long_function_names_are_kept_whole) {
    const std::string prefix = log.plGetCallFunctionInfo(std::source_location::current());
    EXPECT_EQ(prefix.find(" LogTest.cpp :: TestBody             ("), 0u) << prefix;
}

TEST(LogNameTest, the_bare_name_drops_return_type_scope_template_and_parameters) {
    struct Case {
        const char* signature;
        const char* name;
    };
    // The awkward signatures are a constructor without a return type, template arguments that hold
    // spaces and commas, a function pointer among the parameters, and a lambda, which takes the
    // name of the function around it. Text without brackets comes back as it is.
    const Case cases[] = {
        {"void opsui::Foo::hiddenView(int)", "hiddenView"},
        {"int main()", "main"},
        {"opsui::Module::Module(opsui::host::Host&)", "Module"},
        {"std::vector<int> opsui::a::b<T>::make(const std::map<int, int>&) const [with T = int]", "make"},
        {"void opsui::Screen::bind()::<lambda(int)>", "bind"},
        {"static std::shared_ptr<tk::View> opsui::X::row(int (*)(int))", "row"},
        {"initHomeItem", "initHomeItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        EXPECT_EQ(Log::bareFunctionName(c.signature), c.name);
    }
}

TEST_F(LogTest, each_log_operation_reaches_its_host_level) {
    log.plLogDebug("a");
    log.plLogInfo("b");
    log.plLog("c");
    log.plLogWarning("d");
    log.plLogError("e");
    log.plLogConsole("f");
    // plLog shares the info level with plLogInfo, and plLogConsole goes to the host logger as
    // debug; despite its name it leaves the console sink empty.
    EXPECT_EQ(levels(), (std::vector<std::string>{"debug", "info", "info", "warning", "error", "debug"}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(LogTest, a_typed_line_goes_to_its_level_and_level_four_writes_nothing) {
    struct Case {
        int level;
        const char* hostLevel;
    };
    // A null level stands for "nothing written". Numbers outside 0 to 4, here 7 and -1, fall back
    // to debug.
    const Case cases[] = {{0, "debug"}, {1, "info"}, {2, "warning"}, {3, "error"}, {4, nullptr}, {7, "debug"}, {-1, "debug"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        logger.lines.clear();
        log.plLogTypeAndContent(c.level, "content");
        if (!c.hostLevel) {
            EXPECT_TRUE(logger.lines.empty());
            continue;
        }
        ASSERT_EQ(logger.lines.size(), 1u);
        EXPECT_EQ(logger.lines[0].level, c.hostLevel);
        const std::string& text = logger.lines[0].text;
        // The last ten characters are "): " and the seven of "content", which leaves the prefix
        // out of the comparison.
        EXPECT_EQ(text.substr(text.size() - 10), "): content");
    }
}

TEST_F(LogTest, the_self_test_writes_its_four_lines_in_order) {
    log.plLogTest();
    ASSERT_EQ(logger.lines.size(), 4u);
    EXPECT_EQ(levels(), (std::vector<std::string>{"debug", "info", "warning", "debug"}));
    const char* texts[] = {"### plLogDebug", "### plLog", "### plLogWarning", "### plLogConsole"};
    for (int i = 0; i < 4; ++i) {
        const std::string& t = logger.lines[static_cast<std::size_t>(i)].text;
        // Skips the prefix by cutting just after "): ", which is three characters long.
        EXPECT_EQ(t.substr(t.find("): ") + 3), texts[i]);
        // The call site is inside plLogTest, so its own name appears and not that of this test.
        EXPECT_NE(t.find(":: plLogTest "), std::string::npos) << t;
    }
}

TEST_F(LogTest, a_guarded_success_gives_its_result_unchanged_and_logs_nothing) {
    // A call that returns nothing gives an empty value, which differs from the false of a failed
    // call.
    EXPECT_EQ(log.plSafeCallHandler(protectedCall([] {})), host::Value());
    EXPECT_EQ(log.plSafeCallHandler(protectedCall([] { return std::string("row"); })), host::Value("row"));
    EXPECT_TRUE(logger.lines.empty());
}

TEST_F(LogTest, a_guarded_failure_logs_the_error_and_a_trace_and_gives_false) {
    // The stated int return type keeps this a call with a result; a lambda that only throws would
    // be deduced as returning void.
    host::Value result = log.plSafeCallHandler(protectedCall([]() -> int { throw std::runtime_error("no record"); }));
    EXPECT_EQ(result, host::Value(false));
    ASSERT_EQ(logger.lines.size(), 1u);
    EXPECT_EQ(logger.lines[0].level, "error");
    const std::string& text = logger.lines[0].text;
    // Message and trace share one log entry, parted by a line break, so a failure adds one line to
    // the logger and not two.
    EXPECT_NE(text.find("): no record\nstack traceback:"), std::string::npos) << text;
    EXPECT_NE(text.find("LogTest.cpp"), std::string::npos) << text;
}

TEST_F(LogTest, a_try_that_succeeds_prints_nothing) {
    log.plTry([] {});
    EXPECT_TRUE(lines.empty());
}

TEST_F(LogTest, a_try_that_fails_prints_the_report_and_swallows_the_error) {
    EXPECT_NO_THROW(log.plTry([] { throw std::runtime_error("bad index"); }));
    // The report is five sink calls; the message line carries its own trailing line break within
    // one of them.
    ASSERT_EQ(lines.size(), 5u);
    const std::string hyphens(40, '-');
    EXPECT_EQ(lines[0], hyphens);
    EXPECT_EQ(lines[1], "MODULE CODE ERROR: bad index\n");
    EXPECT_EQ(lines[2].rfind("stack traceback:", 0), 0u);
    EXPECT_EQ(lines[3], hyphens);
    EXPECT_EQ(lines[4], "ERROR Happened, please check your code above.");
    EXPECT_EQ(log.plTryCatchGetErrorInfo("same"), "same");
}

// Kept out of line and out of tail position, so that the frame exists when the stack is read.
const int printingFrameLine = __LINE__ + 1;
[[gnu::noinline]] void printingFrame(const Log& log) {
    // printingFrameLine expects the function's signature on the very next line, so nothing may be
    // put between the two.
    log.plPrintCallStack();
    asm volatile("" ::: "memory");
}

TEST_F(LogTest, the_call_stack_starts_at_the_caller_with_three_lines_a_frame) {
    printingFrame(log);
    ASSERT_GE(lines.size(), 3u);
    // At three lines a frame, 27 lines allow at most nine frames.
    EXPECT_LE(lines.size(), 27u);
    EXPECT_EQ(lines.size() % 3, 0u);
    EXPECT_EQ(lines[0].rfind("[ line : ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("printingFrame"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(":: LogTest.cpp"), std::string::npos) << lines[0];
    // The second line of a frame gives where the function begins, not where the call stands, hence
    // the comparison with the signature's line.
    EXPECT_EQ(lines[1].rfind("[ linedefined : " + std::to_string(printingFrameLine), 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("[ info.func: ", 0), 0u) << lines[2];
}

}  // namespace
}  // namespace opsui
