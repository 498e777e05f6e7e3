#include "sim/Transcript.h"

#include "toolkit/Looper.h"

namespace sim {

namespace {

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

}  // namespace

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

void Transcript::add(Json line) {
    lines_.push_back(std::move(line));
    if (listener_) listener_(format(lines_.back()));
}

void Transcript::beginStep(int index, const std::string& kind) {
    step_ = index;
    Json line = head();
    line["begin"] = kind;
    add(std::move(line));
}

void Transcript::hostCall(const std::string& name, Json args) {
    Json line = head();
    line["host"] = name;
    line["args"] = args.is_array() ? std::move(args) : Json::array();
    add(std::move(line));
}

void Transcript::console(const std::string& text) {
    Json line = head();
    line["console"] = text;
    add(std::move(line));
}

void Transcript::deliver(const std::string& request) {
    Json line = head();
    line["deliver"] = request;
    add(std::move(line));
}

void Transcript::error(const std::string& message, const std::string& call) {
    Json line = head();
    line["error"] = message;
    line["call"] = call;
    add(std::move(line));
}

std::vector<Json> Transcript::callsOf(const std::string& name) const {
    std::vector<Json> out;
    for (const auto& line : lines_) {
        auto it = line.find("host");
        if (it != line.end() && *it == name) out.push_back(line["args"]);
    }
    return out;
}

std::string Transcript::text() const {
    std::string out;
    for (const auto& line : lines_) {
        out += format(line);
        out += '\n';
    }
    return out;
}

}  // namespace sim
