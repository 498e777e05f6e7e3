#pragma once
// The module's debug trail: log operations that put a call-site prefix before the text and hand
// it to the host logger, the call-stack printer and the guarded-call reports. Call sites come from
// std::source_location, so every operation takes the caller's place as a defaulted last argument.
// Console lines (call stacks, error reports) go to the module's console, never to the host logger.

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "hostapi/Logger.h"
#include "hostapi/Value.h"
#include "module/logging/Console.h"
#include "module/logging/ProtectedCall.h"

namespace opsui {

inline constexpr int NXSDK_LOGLEVEL_DEBUG = 0;
inline constexpr int NXSDK_LOGLEVEL_INFO = 1;
inline constexpr int NXSDK_LOGLEVEL_WARNING = 2;
inline constexpr int NXSDK_LOGLEVEL_ERROR = 3;
inline constexpr int NXSDK_LOGLEVEL_FATAL = 4;

/// A host text as a log line writes it: its value, or "nil" where the host sent none.
inline std::string orNil(const host::Text& text) { return text.value_or("nil"); }

class Log {
public:
    using Site = std::source_location;

    /// Both must outlive the log.
    Log(host::Logger& logger, const Console& console) : logger_(&logger), console_(&console) {}

    /// " SOURCE :: FUNCTION             (LINE): " for the call site: the source file name without
    /// directories, the bare function name padded to 20 (longer names are kept whole).
    std::string plGetCallFunctionInfo(const Site& site) const;
    /// The bare identifier of a compiler function signature ("void a::B::f(int)" gives "f").
    static std::string bareFunctionName(std::string_view signature);

    void plLogDebug(const std::string& text, const Site& site = Site::current()) const;
    void plLogInfo(const std::string& text, const Site& site = Site::current()) const;
    void plLog(const std::string& text, const Site& site = Site::current()) const;
    void plLogWarning(const std::string& text, const Site& site = Site::current()) const;
    void plLogError(const std::string& text, const Site& site = Site::current()) const;
    void plLogConsole(const std::string& text, const Site& site = Site::current()) const;
    /// Level 0 debug, 1 info, 2 warning, 3 error, 4 nothing, anything else debug.
    void plLogTypeAndContent(int level, const std::string& content, const Site& site = Site::current()) const;
    /// Writes one line through each of plLogDebug, plLog, plLogWarning and plLogConsole.
    void plLogTest() const;

    /// Prints the frames of its caller and outwards (at most 9) on the console.
    void plPrintCallStack() const;

    /// On success the call's result unchanged; on failure logs the error and a trace at error
    /// level and gives the boolean false.
    host::Value plSafeCallHandler(const ProtectedCall& call) const;
    /// Runs `operation` guarded; a failure prints the error report and a closing console line,
    /// and is never passed on.
    void plTry(const std::function<void()>& operation) const;
    /// Prints the 40-hyphen error report for `message` on the console and gives `message` back.
    std::string plTryCatchGetErrorInfo(const std::string& message) const;

    const Console& console() const { return *console_; }
    void consoleLine(const std::string& line) const { console_->print(line); }

private:
    enum class Level { Debug, Info, Warning, Error };
    void write(Level level, const std::string& text, const Site& site) const;
    /// " File.cpp :: function   (123): " for a site with a file, worked out once per thread.
    static const std::string& sitePrefix(const Site& site);

    host::Logger* logger_;  // the host logger, bound once at load
    const Console* console_;
};

}  // namespace opsui
