#pragma once
// Where the module's plain console lines go: standard output unless a host installs its own sink
// (the simulated host records them in its transcript). One line per call, without a line break.

#include <functional>
#include <string>

namespace opsui {

class Console {
public:
    using Sink = std::function<void(const std::string& line)>;

    /// Writes one line; a line holding line breaks is passed on as one line.
    void print(const std::string& line) const;
    /// Replaces the sink; an empty sink restores standard output.
    void setSink(Sink sink) { sink_ = std::move(sink); }

private:
    Sink sink_;
};

}  // namespace opsui
