#pragma once
// What happened during a simulation, in order: calls into the host, console lines, deliveries,
// escaped errors and step markers, each with the virtual time and the running step index (-1
// before the first step). Lines are written in the transcript.jsonl format of the simulator.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/RecordJson.h"

namespace tk {
class Looper;
}

namespace sim {

class Transcript {
public:
    /// The clock is read for every line; it must outlive the transcript.
    explicit Transcript(const tk::Looper& looper) : looper_(&looper) {}

    /// Marks the start of step `index` of kind `kind` ("call", "tap", ...); later lines belong to it.
    void beginStep(int index, const std::string& kind);
    int currentStep() const { return step_; }

    /// A call into the host: `name` is "Class.operation", `args` a JSON array.
    void hostCall(const std::string& name, Json args);
    void console(const std::string& line);
    /// An answer the host delivers, before the calls it causes.
    void deliver(const std::string& request);
    /// An error that escaped the module operation `call`.
    void error(const std::string& message, const std::string& call);

    const std::vector<Json>& lines() const { return lines_; }
    /// The args of every call of `name`, in order.
    std::vector<Json> callsOf(const std::string& name) const;
    /// Every line as transcript.jsonl text, each ending in a line break.
    std::string text() const;
    /// Called with each line's text as it is recorded (without the line break).
    void setLineListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

    /// One line's text: keys in their order, ": " after a key and ", " between items, UTF-8 kept.
    static std::string format(const Json& value);

private:
    void add(Json line);
    Json head() const;

    const tk::Looper* looper_;
    int step_ = -1;
    std::vector<Json> lines_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace sim
