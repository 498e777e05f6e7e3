#include "sim/JsonReader.h"

#include <fstream>
#include <memory>
#include <unordered_map>
#include <vector>

#include "sim/Limits.h"

namespace sim {

namespace {

JsonError tooLarge(std::uintmax_t bytes) {
    return JsonError("", "the file has " + std::to_string(bytes) + " bytes, more than the " +
        std::to_string(limits::MAX_FILE_BYTES) + " allowed");
}

// Builds the document from the parser's events, with the depth limit and the key path of
// where it is. The library's own builder is not used: with a callback (which the path and the
// depth need) it searches the enclosing object or list for a discarded value after every object
// it closes, which makes a list of n objects cost n² steps. Here each value costs the same
// wherever it is, and an object finds a repeated key through an index once it has many members.
class DocumentBuilder : public nlohmann::json_sax<Json> {
public:
    Json take() { return std::move(root_); }

    bool null() override { return scalar(Json(nullptr)); }
    bool boolean(bool v) override { return scalar(Json(v)); }
    bool number_integer(number_integer_t v) override { return scalar(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return scalar(Json(v)); }
    bool string(string_t& v) override { return scalar(Json(std::move(v))); }
    bool binary(binary_t& v) override { return scalar(Json::binary(std::move(v))); }

    bool start_object(std::size_t) override { return open(Json::object(), false); }
    bool start_array(std::size_t) override { return open(Json::array(), true); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        frames_.back().key = k;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // A number beyond the range of a double ("1e999", a 400-digit width) is reported where
        // it stands; anything else is a syntax error, whose message gives the line and column.
        if (dynamic_cast<const Json::out_of_range*>(&e) != nullptr) {
            throw JsonError(path(), std::string("a number out of range: ") + e.what());
        }
        throw JsonError("", std::string("not valid JSON: ") + e.what());
    }

private:
    // One per open object or list. A list counts the elements it has finished, which is the
    // index of the one being read; an object holds the key being read.
    struct Frame {
        Json* value;
        bool list;
        std::size_t done = 0;
        std::string key;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
    };

    using Members = Json::object_t::Container;

    // Below this many members a repeated key is found by looking through them.
    static constexpr std::size_t INDEX_FROM = 16;

    bool scalar(Json&& v) {
        place(std::move(v));
        if (!frames_.empty() && frames_.back().list) ++frames_.back().done;
        return true;
    }

    bool open(Json&& empty, bool list) {
        if (frames_.size() >= static_cast<std::size_t>(limits::MAX_JSON_DEPTH)) {
            throw JsonError(path(), "objects and lists nest deeper than " + std::to_string(limits::MAX_JSON_DEPTH) + " levels");
        }
        Json* at = place(std::move(empty));
        frames_.push_back(Frame{at, list, 0, {}, nullptr});
        return true;
    }

    bool close() {
        frames_.pop_back();
        if (!frames_.empty() && frames_.back().list) ++frames_.back().done;
        return true;
    }

    // Puts a value where the parser is and returns where it now lives. An open container's
    // address stays valid: its parent grows only after it is closed.
    Json* place(Json&& v) {
        if (frames_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Frame& f = frames_.back();
        if (f.list) {
            auto& items = f.value->get_ref<Json::array_t&>();
            items.push_back(std::move(v));
            return &items.back();
        }
        // Indexed as the list of members it is; the map's own operator[] takes keys.
        Members& members = f.value->get_ref<Json::object_t&>();
        // A key given twice keeps its first place and its last value, as the library's reader does.
        if (std::size_t at = find(f, members); at < members.size()) {
            members[at].second = std::move(v);
            return &members[at].second;
        }
        if (f.index) f.index->emplace(f.key, members.size());
        members.emplace_back(f.key, std::move(v));
        return &members.back().second;
    }

    static std::size_t find(Frame& f, Members& members) {
        if (!f.index && members.size() >= INDEX_FROM) {
            f.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            for (std::size_t i = 0; i < members.size(); ++i) f.index->emplace(members[i].first, i);
        }
        if (f.index) {
            auto it = f.index->find(f.key);
            return it == f.index->end() ? members.size() : it->second;
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].first == f.key) return i;
        }
        return members.size();
    }

    std::string path() const {
        std::string out;
        for (const Frame& f : frames_) {
            if (f.list) out = JsonError::element(out, f.done);
            else if (!f.key.empty()) out = JsonError::member(out, f.key);
        }
        return out;
    }

    Json root_;
    std::vector<Frame> frames_;
};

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
    DocumentBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.take();
}

}  // namespace sim
