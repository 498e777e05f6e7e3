/*
 * Keeps a numbered list of JSON lines and can mirror each one to a file and a listener. Entry
 * methods build a line from head() and pass it to add(), which stores, streams and reports it. Old
 * lines may be released from memory: released_ counts them, so a line's number stays the same, and
 * readBack() fetches streamed lines from the file by stored byte offsets. When no lines are
 * wanted, most entries store a null instead, which keeps the numbering.
 */
#include "sim/Transcript.h"

#include <algorithm>
#include <stdexcept>

#include <sys/types.h>

#include "render/NoFollowFile.h"
#include "toolkit/Looper.h"

namespace sim {

namespace {

// Recursive writer that keeps everything on one line with a blank after each comma and colon:
// {"a":[1,2]} comes out as {"a": [1, 2]}. Keys go through dump as well, so they are quoted and
// escaped like values.
void formatTo(const Json& v, std::string& out) {
    if (v.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : v.items()) {
            if (!first) out += ", ";
            first = false;
            out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
            out += ": ";
            formatTo(value, out);
        }
        out += '}';
    } else if (v.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out += ", ";
            formatTo(v[i], out);
        }
        out += ']';
    } else {
        // Invalid UTF-8 in a module text must not make the whole transcript unwritable.
        out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

constexpr std::size_t STREAM_BUFFER_BYTES = 64 * 1024;

}  // namespace

void Transcript::FileCloser::operator()(std::FILE* f) const { std::fclose(f); }

Transcript::Transcript(const tk::Looper& looper) : looper_(&looper) {}

Transcript::~Transcript() { closeStream(); }

// The null arguments cost nothing to build. If lines turn out to be wanted after all, hostCall
// writes an empty array for them.
void Transcript::unwantedCall(std::string_view name) { hostCall(name, Json()); }

void Transcript::setLineListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

std::string Transcript::format(const Json& value) {
    std::string out;
    formatTo(value, out);
    return out;
}

Json Transcript::head() const {
    Json line = Json::object();
    line["t"] = looper_->now();
    line["step"] = step_;
    return line;
}

void Transcript::writeLine(const Json& line) {
    if (!stream_) return;
    std::string text = writer_ ? writer_(line) : format(line);
    text += '\n';
    // The offset is where this line starts, so it is stored before the byte count grows by the
    // text and its line break. Entry i belongs to line streamFirst_ + i.
    streamOffsets_.push_back(streamBytes_);
    streamBytes_ += text.size();
    // A short write is remembered rather than reported here; flushStream and closeStream return
    // the flag, which stays false until streamTo opens another file.
    if (std::fwrite(text.data(), 1, text.size(), stream_.get()) != text.size()) streamGood_ = false;
}

void Transcript::add(Json line) {
    // Stored first, then written from the stored copy, because the argument has been moved from.
    lines_.push_back(std::move(line));
    writeLine(lines_.back());
    if (listener_) listener_(format(lines_.back()));
}

bool Transcript::streamTo(const std::filesystem::path& path, LineWriter writer) {
    closeStream();
    // A symbolic link at the name is refused, never written through.
    std::unique_ptr<std::FILE, FileCloser> file(render::openForWriting(path));
    if (!file) return false;
    // Must come before any other operation on the file, or the buffer setting has no defined
    // effect.
    std::setvbuf(file.get(), nullptr, _IOFBF, STREAM_BUFFER_BYTES);
    stream_ = std::move(file);
    streamPath_ = path;
    writer_ = std::move(writer);
    streamGood_ = true;
    streamOffsets_.clear();
    streamBytes_ = 0;
    // Lines held as null were never built: the stream then begins with the next line.
    if (std::any_of(lines_.begin(), lines_.end(), [](const Json& line) { return line.is_null(); })) {
        streamFirst_ = size();
        return true;
    }
    streamFirst_ = released_;
    for (const auto& line : lines_) writeLine(line);
    return true;
}

bool Transcript::flushStream() {
    if (stream_ && std::fflush(stream_.get()) != 0) streamGood_ = false;
    return streamGood_;
}

std::vector<std::string> Transcript::readBack(std::size_t from, std::size_t to) {
    std::vector<std::string> out;
    const std::size_t end = std::min(to, streamFirst_ + streamOffsets_.size());
    from = std::max(from, streamFirst_);
    if (from >= end) return out;
    // Lines may still sit in the write buffer; without the flush the second handle could not see
    // them.
    flushStream();
    std::unique_ptr<std::FILE, FileCloser> file(render::openForReading(streamPath_));
    const std::uint64_t begin = streamOffsets_[from - streamFirst_];
    // The end is the start of the line after the range, or the total byte count when the range
    // reaches the last line.
    const std::uint64_t stop = end - streamFirst_ < streamOffsets_.size() ? streamOffsets_[end - streamFirst_] : streamBytes_;
    if (!file || fseeko(file.get(), static_cast<off_t>(begin), SEEK_SET) != 0) {
        throw std::runtime_error("cannot read back " + streamPath_.string());
    }
    std::string text(static_cast<std::size_t>(stop - begin), '\0');
    if (std::fread(text.data(), 1, text.size(), file.get()) != text.size()) {
        throw std::runtime_error("cannot read back " + streamPath_.string());
    }
    out.reserve(end - from);
    std::size_t at = 0;
    for (std::size_t i = from; i < end; ++i) {
        const std::size_t next = i + 1 - streamFirst_ < streamOffsets_.size()
            ? static_cast<std::size_t>(streamOffsets_[i + 1 - streamFirst_] - begin)
            : text.size();
        // For offsets 0, 5 and 9, the first line spans bytes 0 to 4 and yields four characters,
        // since byte 4 is the line break.
        out.push_back(text.substr(at, next - at - 1));  // without its line break
        at = next;
    }
    return out;
}

bool Transcript::closeStream() {
    if (!stream_) return streamGood_;
    if (std::fflush(stream_.get()) != 0) streamGood_ = false;
    // release() gives up ownership first, so the deleter does not close the file a second time.
    // fclose is checked because it can still report a failed write.
    if (std::fclose(stream_.release()) != 0) streamGood_ = false;
    writer_ = nullptr;
    streamOffsets_.clear();
    streamOffsets_.shrink_to_fit();
    return streamGood_;
}

const Json& Transcript::at(std::size_t index) const {
    if (index < released_ || index - released_ >= lines_.size()) {
        throw std::out_of_range("transcript line " + std::to_string(index) + " is not held");
    }
    return lines_[index - released_];
}

// Drops lines numbered below index from memory and stops when none are left. Both changes go
// together, since at() relies on released_ matching the front of the list.
void Transcript::release(std::size_t index) {
    while (released_ < index && !lines_.empty()) {
        lines_.pop_front();
        ++released_;
    }
}

void Transcript::beginStep(int index, const std::string& kind) {
    step_ = index;
    if (!wantsLines()) {
        // A null placeholder takes the line's number, so numbering is the same whether or not
        // lines are built.
        lines_.emplace_back();
        return;
    }
    Json line = head();
    line["begin"] = kind;
    add(std::move(line));
    // A reader of the file sees every finished step whole.
    flushStream();
}

void Transcript::hostCall(std::string_view name, Json args) {
    if (!wantsLines()) {
        lines_.emplace_back();
        return;
    }
    Json line = head();
    line["host"] = name;
    line["args"] = args.is_array() ? std::move(args) : Json::array();
    add(std::move(line));
}

void Transcript::console(const std::string& text) {
    if (!wantsLines()) {
        lines_.emplace_back();
        return;
    }
    Json line = head();
    line["console"] = text;
    add(std::move(line));
}

void Transcript::deliver(const std::string& request) {
    if (!wantsLines()) {
        lines_.emplace_back();
        return;
    }
    Json line = head();
    line["deliver"] = request;
    add(std::move(line));
}

void Transcript::error(const std::string& message, const std::string& call) {
    // Built without asking wantsLines(), so errors are kept even when other entries are
    // placeholders.
    Json line = head();
    line["error"] = message;
    line["call"] = call;
    add(std::move(line));
}

std::vector<Json> Transcript::callsOf(const std::string& name) const {
    std::vector<Json> out;
    for (const auto& line : lines_) {
        auto it = line.find("host");
        // A placeholder or a line of another kind has no "host" entry and is passed over. Released
        // lines are not searched.
        if (it != line.end() && *it == name) out.push_back(line["args"]);
    }
    return out;
}

std::string Transcript::text() const {
    std::string out;
    for (const auto& line : lines_) {
        if (line.is_null()) continue;
        out += format(line);
        out += '\n';
    }
    return out;
}

}  // namespace sim
