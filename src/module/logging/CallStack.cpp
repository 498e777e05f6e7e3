#include "module/logging/CallStack.h"

#include <backward.hpp>
#include <dwarf.h>
#include <elfutils/libdwfl.h>
#include <link.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace opsui {

namespace {

std::string baseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Debug information names a function by its bare identifier; the symbol table fallback gives a
// demangled signature, which is cut down to the identifier so both read alike.
std::string bareName(std::string_view name) {
    if (auto paren = name.find('('); paren != std::string_view::npos) name = name.substr(0, paren);
    if (auto colons = name.rfind("::"); colons != std::string_view::npos) name = name.substr(colons + 2);
    if (auto space = name.rfind(' '); space != std::string_view::npos) name = name.substr(space + 1);
    return std::string(name);
}

// One machine frame holds the function that was called and, when the compiler inlined calls
// into it, one frame per inlined call. The resolver lists the inlined calls from the outermost
// inwards, each with the place it was called from, and gives the innermost place as the frame's
// source; the frames are unfolded innermost first.
void unfold(const backward::ResolvedTrace& trace, std::vector<StackFrame>& out) {
    const auto address = reinterpret_cast<std::uintptr_t>(trace.addr);
    const auto& inl = trace.inliners;
    std::string file = trace.source.filename;
    int line = static_cast<int>(trace.source.line);
    for (std::size_t i = inl.size(); i > 0; --i) {
        out.push_back({bareName(inl[i - 1].function), baseName(file), line, 0, address});
        file = inl[i - 1].filename;
        line = static_cast<int>(inl[i - 1].line);
    }
    std::string function = trace.source.function.empty() ? trace.object_function : trace.source.function;
    out.push_back({bareName(function), baseName(file), line, 0, address});
}

// The resolver gives no line where a function begins, so the process's debug information is
// read once more for the declaration lines of the functions at an address, innermost first (the
// same order in which unfold lists a machine frame's functions).
class DeclarationLines {
public:
    DeclarationLines() : dwfl_(dwfl_begin(&callbacks_)) {
        if (!dwfl_) return;
        dwfl_report_begin(dwfl_);
        if (dwfl_linux_proc_report(dwfl_, getpid()) != 0) {
            dwfl_end(dwfl_);
            dwfl_ = nullptr;
            return;
        }
        dwfl_report_end(dwfl_, nullptr, nullptr);
    }
    ~DeclarationLines() {
        if (dwfl_) dwfl_end(dwfl_);
    }
    DeclarationLines(const DeclarationLines&) = delete;
    DeclarationLines& operator=(const DeclarationLines&) = delete;

    std::vector<int> at(std::uintptr_t address) const {
        std::vector<int> lines;
        if (!dwfl_) return lines;
        Dwfl_Module* module = dwfl_addrmodule(dwfl_, address);
        Dwarf_Addr bias = 0;
        Dwarf_Die* unit = module ? dwfl_module_addrdie(module, address, &bias) : nullptr;
        if (!unit) return lines;
        Dwarf_Die* scopes = nullptr;
        const int count = dwarf_getscopes(unit, address - bias, &scopes);
        for (int i = 0; i < count; ++i) {
            const int tag = dwarf_tag(&scopes[i]);
            if (tag != DW_TAG_subprogram && tag != DW_TAG_inlined_subroutine) continue;
            int line = 0;
            dwarf_decl_line(&scopes[i], &line);
            lines.push_back(line);
        }
        std::free(scopes);
        return lines;
    }

private:
    static inline char* debuginfoPath_ = nullptr;
    static inline Dwfl_Callbacks callbacks_ = {dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr,
        &debuginfoPath_};
    Dwfl* dwfl_;
};

// The objects loaded into the process, as the dynamic linker counts them: loading or unloading
// a library moves the counts on.
struct LoadedObjects {
    unsigned long long adds = 0;
    unsigned long long subs = 0;
    bool operator==(const LoadedObjects&) const = default;

    static LoadedObjects now() {
        LoadedObjects seen;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t size, void* out) {
                if (size < offsetof(dl_phdr_info, dlpi_subs) + sizeof(info->dlpi_subs)) return 1;
                *static_cast<LoadedObjects*>(out) = {info->dlpi_adds, info->dlpi_subs};
                return 1;  // every object carries the same counts: the first is enough
            },
            &seen);
        return seen;
    }
};

// Resolving a machine frame reads the process's debug information, which costs far more than
// the call that failed: a session that fails many protected calls spent most of its time here.
// What an address resolves to does not change while the code at it stays loaded, so each machine
// frame is resolved once and kept, up to a bound past which the cache starts again. The readers
// of the debug information are kept as well: one opened for each capture read the objects'
// symbol tables and units again, which in a large program took seconds. They know only the
// objects loaded when they were opened, so a library loaded since has them opened again, and
// one unloaded also drops the kept addresses, which another library may come to occupy.
class ResolvedAddresses {
public:
    static ResolvedAddresses& process() {
        static ResolvedAddresses cache;
        return cache;
    }

    std::vector<StackFrame> frames(backward::StackTrace& stack) {
        std::lock_guard lock(mutex_);
        noteLoadedObjects();
        std::vector<StackFrame> out;
        for (std::size_t i = 0; i < stack.size(); ++i) {
            const auto address = reinterpret_cast<std::uintptr_t>(stack[i].addr);
            auto it = frames_.find(address);
            if (it == frames_.end()) {
                if (!resolver_) resolver_ = std::make_unique<backward::TraceResolver>();
                std::vector<StackFrame> resolved;
                unfold(resolver_->resolve(stack[i]), resolved);
                if (frames_.size() >= kMaxAddresses) frames_.clear();
                it = frames_.emplace(address, std::move(resolved)).first;
            }
            out.insert(out.end(), it->second.begin(), it->second.end());
        }
        return out;
    }

    std::vector<int> declarationLines(std::uintptr_t address) {
        std::lock_guard lock(mutex_);
        noteLoadedObjects();
        auto it = lines_.find(address);
        if (it == lines_.end()) {
            if (!declarations_) declarations_ = std::make_unique<DeclarationLines>();
            if (lines_.size() >= kMaxAddresses) lines_.clear();
            it = lines_.emplace(address, declarations_->at(address)).first;
        }
        return it->second;
    }

private:
    void noteLoadedObjects() {
        const LoadedObjects now = LoadedObjects::now();
        if (now == loaded_) return;
        if (now.subs != loaded_.subs) {
            frames_.clear();
            lines_.clear();
        }
        resolver_.reset();
        declarations_.reset();
        loaded_ = now;
    }

    static constexpr std::size_t kMaxAddresses = 16384;
    std::mutex mutex_;
    LoadedObjects loaded_;
    std::unique_ptr<backward::TraceResolver> resolver_;
    std::unique_ptr<DeclarationLines> declarations_;
    std::unordered_map<std::uintptr_t, std::vector<StackFrame>> frames_;
    std::unordered_map<std::uintptr_t, std::vector<int>> lines_;
};

}  // namespace

void CallStack::addLineDefined(std::vector<StackFrame>& frames) {
    ResolvedAddresses& cache = ResolvedAddresses::process();
    for (std::size_t i = 0; i < frames.size();) {
        const std::uintptr_t address = frames[i].address;
        const std::vector<int> lines = cache.declarationLines(address);
        for (std::size_t k = 0; i < frames.size() && frames[i].address == address; ++i, ++k) {
            if (k < lines.size()) frames[i].lineDefined = lines[k];
        }
    }
}

std::vector<StackFrame> CallStack::capture(std::size_t maxFrames, const std::string& after) {
    backward::StackTrace stack;
    stack.load_here(64);
    const std::vector<StackFrame> frames = ResolvedAddresses::process().frames(stack);

    // The unwinder's own frames and this function come first; the caller starts after them.
    std::size_t first = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].function == "capture" && frames[i].file == "CallStack.cpp") {
            first = i + 1;
            break;
        }
    }
    if (!after.empty()) {
        for (std::size_t i = frames.size(); i > first; --i) {
            if (frames[i - 1].function == after) {
                first = i;
                break;
            }
        }
    }
    std::vector<StackFrame> out;
    for (std::size_t i = first; i < frames.size() && out.size() < maxFrames; ++i) out.push_back(frames[i]);
    return out;
}

std::string CallStack::traceback(const std::vector<StackFrame>& frames) {
    std::string text = "stack traceback:";
    for (const auto& f : frames) {
        text += "\n\t" + (f.file.empty() ? std::string("?") : f.file) + ":" + std::to_string(f.line) +
            ": in function " + (f.function.empty() ? std::string("?") : f.function);
    }
    return text;
}

}  // namespace opsui
