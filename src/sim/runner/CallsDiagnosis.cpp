/*
 * Turns an expected entry that matched no transcript line into the tail of an error message. A
 * line before the search start that holds the entry is the whole answer. Otherwise the keys that
 * none of the lines has are named, the lines are ranked by closeness, and the nearest are shown
 * with their differences. Nothing is kept between calls, and positions stay indexes into the given
 * lines until lineName turns them into transcript numbers.
 */
#include "sim/runner/CallsDiagnosis.h"

#include <algorithm>
#include <set>

#include "sim/NameSuggestion.h"
#include "sim/Transcript.h"

namespace sim {

namespace {

// Keeps one long value from swamping the message: text of up to 80 stays whole, longer text is cut
// to 80 and gets "...", so 83 is the most it returns.
std::string shortly(const Json& value) {
    constexpr std::size_t SHOWN = 80;
    std::string text = Transcript::format(value);
    if (text.size() > SHOWN) { text.resize(SHOWN); text += "..."; }
    return text;
}

// The entry is a subset to look for: keys that only the line has are ignored, so an entry without
// keys holds on any line.
bool holds(const Json& line, const Json& entry) {
    for (const auto& [key, value] : entry.items()) {
        if (!line.contains(key) || line.at(key) != value) return false;
    }
    return true;
}

// How near a line is: a key whose value agrees counts one, a list counts the share of its
// places that agree. A line that shares nothing is not near at all.
double closeness(const Json& entry, const Json& line) {
    double score = 0;
    for (const auto& [key, value] : entry.items()) {
        if (!line.contains(key)) continue;
        const Json& got = line.at(key);
        if (got == value) {
            score += 1;
        } else if (value.is_array() && got.is_array() && !value.empty()) {
            std::size_t same = 0;
            for (std::size_t i = 0; i < value.size() && i < got.size(); ++i) same += value[i] == got[i] ? 1 : 0;
            // An expected [1, 2, 3] against [1, 5] agrees in one place of three and scores 0.9 * 1
            // / 3 = 0.3. Dividing by the longer list makes missing and surplus places both cost.
            score += 0.9 * static_cast<double>(same) / static_cast<double>(std::max(value.size(), got.size()));
        } else if (value.is_string() && got.is_string()) {
            // A host name one slip away is nearly the same name.
            if (NameSuggestion::nearest(value.get<std::string>(), {got.get<std::string>()})) score += 0.5;
        }
    }
    return score;
}

std::string lineName(std::size_t number, const Json& line) {
    std::string out = "line " + std::to_string(number + 1);
    if (line.contains("step")) out += " (step " + Transcript::format(line.at("step")) + ")";
    return out;
}

}  // namespace

std::vector<std::string> CallsDiagnosis::differences(const Json& entry, const Json& line) {
    std::vector<std::string> out;
    for (const auto& [key, value] : entry.items()) {
        if (!line.contains(key)) {
            out.push_back("has no \"" + key + "\"");
            continue;
        }
        const Json& got = line.at(key);
        if (got == value) continue;
        if (value.is_array() && got.is_array()) {
            // Only the places both lists have are compared; a difference in length is told once
            // afterwards. Expected args [1, 2, 3] against [1, 5] give "args[1] is 5, not 2" and
            // "args has 2 values, not 3".
            for (std::size_t i = 0; i < value.size() && i < got.size(); ++i) {
                if (value[i] != got[i]) out.push_back(key + "[" + std::to_string(i) + "] is " + shortly(got[i]) + ", not " + shortly(value[i]));
            }
            if (value.size() != got.size()) {
                out.push_back(key + " has " + std::to_string(got.size()) + " values, not " + std::to_string(value.size()));
            }
            continue;
        }
        out.push_back(key + " is " + shortly(got) + ", not " + shortly(value));
    }
    return out;
}

std::string CallsDiagnosis::explain(
    const Json& entry, const std::vector<Json>& lines, std::size_t searchFrom, std::size_t firstLine, std::size_t nearest) {
    std::string out;
    searchFrom = std::min(searchFrom, lines.size());
    // The line is there, but before the line the entry ahead of it matched.
    for (std::size_t i = 0; i < searchFrom; ++i) {
        if (holds(lines[i], entry)) {
            out += "; it is " + lineName(firstLine + i, lines[i]) + ", before " + lineName(firstLine + searchFrom - 1, lines[searchFrom - 1]) +
                ", which the entry before it matched: the order differs";
            return out;
        }
    }
    // A key that no line has is a slip of the keyboard, most likely.
    std::set<std::string> keys;
    // Keys are gathered from all the given lines, also those before searchFrom, so a key counts as
    // unknown only when it appears nowhere.
    for (const auto& line : lines) {
        for (const auto& [key, value] : line.items()) keys.insert(key);
    }
    const std::vector<std::string> known(keys.begin(), keys.end());
    for (const auto& [key, value] : entry.items()) {
        if (keys.count(key)) continue;
        out += "; no line has the key \"" + key + "\"";
        if (auto near = NameSuggestion::nearest(key, known)) out += " (did you mean \"" + *near + "\"?)";
    }
    struct Near {
        double score;
        std::size_t index;
    };
    std::vector<Near> near;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const double s = closeness(entry, lines[i]); s > 0) near.push_back({s, i});
    }
    // The nearest first; of equals, the one after the previous match first, then in order.
    std::stable_sort(near.begin(), near.end(), [&](const Near& a, const Near& b) {
        if (a.score != b.score) return a.score > b.score;
        // Equal scores at indexes 1, 4 and 5 with searchFrom 3 come out as 4, 5, 1; the stable
        // sort keeps 4 ahead of 5.
        return (a.index >= searchFrom) > (b.index >= searchFrom);
    });
    if (near.empty()) return out + "; no line is near it";
    out += "; nearest: ";
    for (std::size_t k = 0; k < near.size() && k < nearest; ++k) {
        const Json& line = lines[near[k].index];
        std::vector<std::string> diff = differences(entry, line);
        constexpr std::size_t PARTS = 4;
        if (diff.size() > PARTS) {
            // Six differences become the first four and "and 2 more".
            const std::size_t more = diff.size() - PARTS;
            diff.resize(PARTS);
            diff.push_back("and " + std::to_string(more) + " more");
        }
        std::string parts;
        for (const auto& d : diff) parts += (parts.empty() ? "" : ", ") + d;
        if (diff.empty() && near[k].index < searchFrom) parts = "before the entry ahead of it";
        out += (k ? "; " : "") + lineName(firstLine + near[k].index, line) + " " + shortly(line) + ": " + parts;
    }
    return out;
}

}  // namespace sim
