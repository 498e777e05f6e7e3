#include "sim/JsonReader.h"

#include <fstream>
#include <vector>

#include "sim/Limits.h"

namespace sim {

namespace {

// Where the parser is: one entry per open object or list. An object remembers its last key, a
// list how many elements it has finished, which is the index of the one being read.
class PathTracker {
public:
    void open(bool list) { frames_.push_back({list, 0, {}}); }
    void close() {
        frames_.pop_back();
        value();
    }
    void key(const std::string& k) { frames_.back().key = k; }
    void value() {
        if (!frames_.empty() && frames_.back().list) ++frames_.back().done;
    }

    std::string path() const {
        std::string out;
        for (const Frame& f : frames_) {
            if (f.list) out = JsonError::element(out, f.done);
            else if (!f.key.empty()) out = JsonError::member(out, f.key);
        }
        return out;
    }

private:
    struct Frame {
        bool list;
        std::size_t done;
        std::string key;
    };
    std::vector<Frame> frames_;
};

class DepthExceeded : public std::exception {};

}  // namespace

namespace {

JsonError tooLarge(std::uintmax_t bytes) {
    return JsonError("", "the file has " + std::to_string(bytes) + " bytes, more than the " +
        std::to_string(limits::MAX_FILE_BYTES) + " allowed");
}

}  // namespace

std::string JsonReader::readFile(const std::filesystem::path& path) {
    std::error_code ec;
    // A folder, a device or a pipe is no file to read: one would never end, another never begin.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        throw JsonError("", "cannot be read: not a regular file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw JsonError("", "cannot be read");
    // Read in pieces, and no further than one byte past the limit, whatever the file's size.
    std::string text;
    char piece[65536];
    while (in && text.size() <= limits::MAX_FILE_BYTES) {
        in.read(piece, sizeof piece);
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    if (text.size() > limits::MAX_FILE_BYTES) {
        const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
        throw tooLarge(ec ? text.size() : bytes);
    }
    return text;
}

Json JsonReader::parse(const std::string& text) {
    if (text.size() > limits::MAX_FILE_BYTES) throw tooLarge(text.size());
    PathTracker where;
    std::string deepAt;
    auto track = [&](int depth, Json::parse_event_t event, Json& parsed) {
        using E = Json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                if (depth >= limits::MAX_JSON_DEPTH) {
                    deepAt = where.path();
                    throw DepthExceeded();
                }
                where.open(event == E::array_start);
                break;
            case E::object_end:
            case E::array_end: where.close(); break;
            case E::key: where.key(parsed.get<std::string>()); break;
            case E::value: where.value(); break;
        }
        return true;
    };
    try {
        return Json::parse(text, track);
    } catch (const DepthExceeded&) {
        throw JsonError(deepAt, "objects and lists nest deeper than " + std::to_string(limits::MAX_JSON_DEPTH) + " levels");
    } catch (const Json::parse_error& e) {
        // The parser's message gives the line and column.
        throw JsonError("", std::string("not valid JSON: ") + e.what());
    } catch (const Json::exception& e) {
        // A number beyond the range of a double ("1e999", a 400-digit width).
        throw JsonError(where.path(), std::string("a number out of range: ") + e.what());
    }
}

}  // namespace sim
