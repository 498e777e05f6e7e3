/*
 * Finds the allowed name closest to a mistyped one and words the refusal around it. unknown builds
 * the message and asks nearest for a suggestion; nearest folds both names to lower case, measures
 * them with distance and keeps the best one within a tolerance.
 */
#include "sim/NameSuggestion.h"

#include <algorithm>
#include <cctype>

namespace sim {

namespace {

// Names longer than this are no slip of the keyboard; comparing them would only cost time.
constexpr std::size_t LONGEST_COMPARED = 200;

// The cut bounds the table in distance to 201 by 201 cells. tolower needs the unsigned cast, since
// a negative char is undefined there.
std::string folded(const std::string& s) {
    std::string out = s.substr(0, LONGEST_COMPARED);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Edits turning a into b: insertions, deletions, substitutions and swaps of neighbours.
std::size_t distance(const std::string& a, const std::string& b) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // d[i][j] is the cost of turning the first i characters of a into the first j of b, so row 0
    // is all insertions and column 0 all deletions.
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap of neighbours counts once: "pya" for "pay" costs 1, where two substitutions
            // would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[n][m];
}

}  // namespace

std::optional<std::string> NameSuggestion::nearest(const std::string& given, const std::vector<std::string>& allowed) {
    if (given.empty() || given.size() > LONGEST_COMPARED) return std::nullopt;
    const std::string g = folded(given);
    std::optional<std::string> best;
    std::size_t bestDistance = 0;
    for (const auto& name : allowed) {
        const std::string n = folded(name);
        std::size_t d = distance(g, n);
        // "PAY" for "GPM_PAY": a part of the name is as good as a near miss.
        if (g.size() >= 3 && n.find(g) != std::string::npos) d = std::min<std::size_t>(d, 1);
        // Longer names may differ more: two of 5 letters tolerate 2 edits, two of 15 letters 30 /
        // 6 = 5.
        const std::size_t tolerated = std::max<std::size_t>(2, (g.size() + n.size()) / 6);
        if (d > tolerated) continue;
        // Strictly less, so among equally near names the first in the list wins.
        if (!best || d < bestDistance) {
            best = name;
            bestDistance = d;
        }
    }
    return best;
}

std::string NameSuggestion::unknown(
    const std::string& what, const std::string& given, const std::vector<std::string>& allowed) {
    std::string shown = given;
    if (shown.size() > LONGEST_COMPARED) {
        // shown[cut] is the first byte dropped; while it continues a character, the cut moves back
        // to that character's start.
        std::size_t cut = LONGEST_COMPARED;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;  // keep UTF-8 whole
        shown = shown.substr(0, cut) + "...";
    }
    std::string out = "unknown " + what + " \"" + shown + "\"";
    if (auto near = nearest(given, allowed)) {
        out += "; did you mean \"" + *near + "\"?";
    } else {
        out += ".";
    }
    out += allowed.empty() ? " Nothing is allowed here" : " Allowed: ";
    for (std::size_t i = 0; i < allowed.size(); ++i) out += (i ? ", " : "") + allowed[i];
    return out;
}

}  // namespace sim
