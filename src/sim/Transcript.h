#pragma once
// What happened during a simulation, in order: calls into the host, console lines, deliveries,
// escaped errors and step markers, each with the virtual time and the running step index (-1
// before the first step). Lines are written in the transcript.jsonl format of the simulator.
//
// Every line is held in memory until release() lets the older ones go; streamTo() writes each
// line to a file as it is recorded, so a long run can hold only what it still queries and read
// the rest back (readBack). Line numbers (size(), at(), release(), readBack()) count every line
// recorded, held or not. A stream keeps 8 bytes per line in memory: where the line begins.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sim/RecordJson.h"

namespace tk {
class Looper;
}

namespace sim {

class Transcript {
public:
    /// The text a line is written as in the file; `format` by default.
    using LineWriter = std::function<std::string(const Json&)>;

    /// The clock is read for every line; it must outlive the transcript.
    explicit Transcript(const tk::Looper& looper);
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    /// Marks the start of step `index` of kind `kind` ("call", "tap", ...); later lines belong to it.
    void beginStep(int index, const std::string& kind);
    int currentStep() const { return step_; }

    /// A call into the host: `name` is "Class.operation", `args` a JSON array.
    void hostCall(std::string_view name, Json args);
    /// The same with the args made by `makeArgs`, called only when the line is wanted (see
    /// wantsLines()).
    template <class MakeArgs>
        requires std::is_invocable_r_v<Json, MakeArgs&>
    void hostCall(std::string_view name, MakeArgs&& makeArgs) {
        if (!wantsLines()) return unwantedCall(name);
        hostCall(name, Json(makeArgs()));
    }
    void console(const std::string& line);
    /// An answer the host delivers, before the calls it causes.
    void deliver(const std::string& request);
    /// An error that escaped the module operation `call`.
    void error(const std::string& message, const std::string& call);

    /// From now on every line is appended to `path` (created or emptied first) as it is recorded,
    /// one line of `writer`'s text each, and the file is flushed at every step marker; the lines
    /// held now are written first (none when some are held as null, see holdEveryLine). False
    /// when the file cannot be opened (nothing is streamed).
    bool streamTo(const std::filesystem::path& path, LineWriter writer = {});
    /// Writes out what is buffered and closes the file; false when any write failed.
    bool closeStream();
    /// Writes out what is buffered; false when any write failed.
    bool flushStream();
    /// The texts the stream wrote for lines `from` up to `to` (clipped at size()), read back from
    /// its file, without line breaks; lines recorded before the stream began are left out. Throws
    /// std::runtime_error when the file cannot be read back.
    std::vector<std::string> readBack(std::size_t from, std::size_t to);
    /// True while no write to the stream has failed.
    bool streamGood() const { return streamGood_; }

    /// Lines recorded so far, held or released.
    std::size_t size() const { return released_ + lines_.size(); }
    /// The number of the first line still held.
    std::size_t firstHeld() const { return released_; }
    /// Line `index` (counting every line recorded); throws std::out_of_range when it was released
    /// or is not recorded yet.
    const Json& at(std::size_t index) const;
    /// Lets the lines before `index` go; they stay in the stream's file.
    void release(std::size_t index);

    /// The lines held, oldest first (every line when nothing was released).
    const std::deque<Json>& lines() const { return lines_; }
    /// The args of every held call of `name`, in order.
    std::vector<Json> callsOf(const std::string& name) const;
    /// Every held line as transcript.jsonl text, each ending in a line break (none for a null).
    std::string text() const;
    /// Called with each line's text as it is recorded (without the line break).
    void setLineListener(std::function<void(const std::string&)> listener);

    /// Whether every line is held (the default) or only the escaped errors. A host whose lines
    /// nobody reads may stop holding them: while nothing streams or listens either, every other
    /// line is counted and held as null, and its text is never built.
    void holdEveryLine(bool every) { holdEvery_ = every; }
    /// True when a line recorded now is held, streamed or listened to: false tells a caller that
    /// the arguments of a host call would go unread.
    bool wantsLines() const { return holdEvery_ || stream_ || listener_; }

    /// One line's text: keys in their order, ": " after a key and ", " between items, UTF-8 kept.
    static std::string format(const Json& value);

private:
    struct FileCloser {
        void operator()(std::FILE* f) const;
    };

    // A host call whose args nobody reads, recorded with null args. Out of line, as the JSON
    // value it makes would otherwise be instantiated in every file including this header.
    void unwantedCall(std::string_view name);
    void add(Json line);
    void writeLine(const Json& line);
    Json head() const;

    const tk::Looper* looper_;
    int step_ = -1;
    std::deque<Json> lines_;
    std::size_t released_ = 0;
    std::function<void(const std::string&)> listener_;
    std::unique_ptr<std::FILE, FileCloser> stream_;
    std::filesystem::path streamPath_;
    LineWriter writer_;
    bool streamGood_ = true;
    bool holdEvery_ = true;
    // Where each streamed line begins in the file: line streamFirst_ + i at streamOffsets_[i].
    std::size_t streamFirst_ = 0;
    std::vector<std::uint64_t> streamOffsets_;
    std::uint64_t streamBytes_ = 0;
};

}  // namespace sim
