#pragma once
// Frames of the running call stack, innermost first, resolved from debug information (inlined
// calls count as frames of their own). C++ gives no access to a frame's local variables, so a
// frame carries only its function, its source file and line.

#include <cstdint>
#include <string>
#include <vector>

namespace opsui {

struct StackFrame {
    std::string function;  // bare function name, "" when unknown
    std::string file;      // source file name without directories, "" when unknown
    int line = 0;          // line being run, 0 when unknown
    int lineDefined = 0;   // line where the function begins, 0 when unknown
    std::uintptr_t address = 0;  // instruction address of the machine frame
};

class CallStack {
public:
    /// The frames of the caller of capture() and outwards, at most `maxFrames`; frames above the
    /// first one whose function is `after` are dropped when `after` is found on the stack.
    static std::vector<StackFrame> capture(std::size_t maxFrames, const std::string& after = {});
    /// Fills in lineDefined of each frame from the debug information, where it has one.
    static void addLineDefined(std::vector<StackFrame>& frames);
    /// A multi-line trace text: "stack traceback:" and one "\tFILE:LINE: in function NAME" per frame.
    static std::string traceback(const std::vector<StackFrame>& frames);
};

}  // namespace opsui
