#include "module/logging/Log.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <unordered_map>

#include "module/logging/CallStack.h"

namespace opsui {

namespace {

constexpr int kMaxStackFrames = 9;
const std::string kHyphens(40, '-');

std::string sourceFileName(std::string_view path) {
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Index of the bracket that opens the one closing at `close`, or npos.
std::size_t matchingOpen(std::string_view s, std::size_t close, char open, char shut) {
    int depth = 0;
    for (std::size_t i = close + 1; i > 0; --i) {
        char c = s[i - 1];
        if (c == shut) ++depth;
        else if (c == open && --depth == 0) return i - 1;
    }
    return std::string_view::npos;
}

template <class... Args>
std::string format(const char* pattern, Args... args) {
    int size = std::snprintf(nullptr, 0, pattern, args...);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) std::snprintf(out.data(), out.size() + 1, pattern, args...);
    return out;
}

}  // namespace

std::string Log::bareFunctionName(std::string_view s) {
    // GCC appends the template arguments of a function template as " [with T = ...]".
    if (!s.empty() && s.back() == ']') {
        if (auto with = s.rfind(" [with "); with != std::string_view::npos) s = s.substr(0, with);
    }
    // A lambda has no name of its own; it is reported under the function that holds it.
    for (auto lambda = s.rfind("::<lambda"); lambda != std::string_view::npos; lambda = s.rfind("::<lambda")) {
        s = s.substr(0, lambda);
    }
    // Parameter list, with any qualifiers after it.
    if (auto close = s.rfind(')'); close != std::string_view::npos) {
        if (auto open = matchingOpen(s, close, '(', ')'); open != std::string_view::npos) s = s.substr(0, open);
    }
    if (!s.empty() && s.back() == '>') {
        if (auto open = matchingOpen(s, s.size() - 1, '<', '>'); open != std::string_view::npos && open > 0) {
            s = s.substr(0, open);
        }
    }
    // The identifier is what follows the last scope separator or blank outside any brackets.
    int depth = 0;
    for (std::size_t i = s.size(); i > 0; --i) {
        char c = s[i - 1];
        if (c == '>' || c == ')') ++depth;
        else if (c == '<' || c == '(') --depth;
        else if (depth == 0 && (c == ' ' || c == ':' || c == '*' || c == '&')) return std::string(s.substr(i));
    }
    return std::string(s);
}

std::string Log::plGetCallFunctionInfo(const Site& site) const {
    if (site.line() == 0 && std::string_view(site.file_name()).empty()) {
        console_->print("<plGetCallFunctionInfo> get nil debug.getinfo");
        return {};
    }
    return sitePrefix(site);
}

const std::string& Log::sitePrefix(const Site& site) {
    // A site's names are static text, so their addresses and its line tell it; working the
    // names out again for every line logged was a third of writing one. Call sites are finite,
    // and each thread keeps its own.
    struct Key {
        const char* file;
        const char* function;
        std::uint_least32_t line;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            const std::size_t h = std::hash<const void*>()(k.file) * 31 + std::hash<const void*>()(k.function);
            return h * 31 + k.line;
        }
    };
    thread_local std::unordered_map<Key, std::string, KeyHash> prefixes;
    const Key key{site.file_name(), site.function_name(), site.line()};
    auto it = prefixes.find(key);
    if (it == prefixes.end()) {
        const std::string source = sourceFileName(site.file_name());
        const std::string function = bareFunctionName(site.function_name());
        it = prefixes.emplace(key, format(" %s :: %-20s (%d): ", source.c_str(), function.c_str(), static_cast<int>(site.line())))
                 .first;
    }
    return it->second;
}

void Log::write(Level level, const std::string& text, const Site& site) const {
    std::string line;
    if (site.line() == 0 && std::string_view(site.file_name()).empty()) {
        line = plGetCallFunctionInfo(site) + text;
    } else {
        const std::string& prefix = sitePrefix(site);
        line.reserve(prefix.size() + text.size());
        line += prefix;
        line += text;
    }
    switch (level) {
    case Level::Debug: logger_->debug(line); break;
    case Level::Info: logger_->info(line); break;
    case Level::Warning: logger_->warning(line); break;
    case Level::Error: logger_->error(line); break;
    }
}

void Log::plLogDebug(const std::string& text, const Site& site) const { write(Level::Debug, text, site); }
void Log::plLogInfo(const std::string& text, const Site& site) const { write(Level::Info, text, site); }
void Log::plLog(const std::string& text, const Site& site) const { write(Level::Info, text, site); }
void Log::plLogWarning(const std::string& text, const Site& site) const { write(Level::Warning, text, site); }
void Log::plLogError(const std::string& text, const Site& site) const { write(Level::Error, text, site); }
void Log::plLogConsole(const std::string& text, const Site& site) const { write(Level::Debug, text, site); }

void Log::plLogTypeAndContent(int level, const std::string& content, const Site& site) const {
    switch (level) {
    case NXSDK_LOGLEVEL_FATAL: return;
    case NXSDK_LOGLEVEL_INFO: write(Level::Info, content, site); return;
    case NXSDK_LOGLEVEL_WARNING: write(Level::Warning, content, site); return;
    case NXSDK_LOGLEVEL_ERROR: write(Level::Error, content, site); return;
    default: write(Level::Debug, content, site); return;
    }
}

void Log::plLogTest() const {
    plLogDebug("### plLogDebug");
    plLog("### plLog");
    plLogWarning("### plLogWarning");
    plLogConsole("### plLogConsole");
}

void Log::plPrintCallStack() const {
    // C++ keeps no names or values of a frame's local variables at run time, so the frames are
    // printed without them; how a function was reached is not known either and prints empty.
    std::vector<StackFrame> frames = CallStack::capture(kMaxStackFrames, "plPrintCallStack");
    CallStack::addLineDefined(frames);
    for (const auto& frame : frames) {
        console_->print(format("[ line : %-4d]  %-20s :: %s", frame.line, frame.function.c_str(), frame.file.c_str()));
        console_->print(format("[ linedefined : %-4d]  %-20s :: %s", frame.lineDefined, frame.function.c_str(), ""));
        console_->print(format("[ info.func: %-20s", format("function: 0x%zx", static_cast<std::size_t>(frame.address)).c_str()));
    }
}

host::Value Log::plSafeCallHandler(const ProtectedCall& call) const {
    if (call.ok) return call.result;
    // The exception has unwound the failed operation's frames by now; the trace shows where the
    // guarded call was made from.
    plLogError(call.error + "\n" + CallStack::traceback(CallStack::capture(32, "plSafeCallHandler")));
    return host::Value(false);
}

std::string Log::plTryCatchGetErrorInfo(const std::string& message) const {
    console_->print(kHyphens);
    console_->print("MODULE CODE ERROR: " + message + "\n");
    console_->print(CallStack::traceback(CallStack::capture(32, "plTryCatchGetErrorInfo")));
    console_->print(kHyphens);
    return message;
}

void Log::plTry(const std::function<void()>& operation) const {
    ProtectedCall call = protectedCall([&] { operation(); });
    if (call.ok) return;
    plTryCatchGetErrorInfo(call.error);
    console_->print("ERROR Happened, please check your code above.");
}

}  // namespace opsui
