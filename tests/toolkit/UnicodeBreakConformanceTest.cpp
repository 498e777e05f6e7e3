// Unicode's own conformance files run through the text layout's breaker and the layout: where a
// line may break (LineBreakTest.txt) and where grapheme clusters start (GraphemeBreakTest.txt),
// and that no wrap, forced cut or ellipsis splits a cluster. The files come with Debian's
// unicode-data package; without them the tests skip with a message.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/LineBreaker.h"
#include "toolkit/TextLayout.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/Utf8.h"

namespace tk {
namespace {

const char* const kDir = "/usr/share/unicode/";

struct ConformanceCase {
    int line = 0;
    std::vector<char32_t> cps;
    std::vector<bool> breakBefore;  // per position 0..cps.size(): the file's ÷
    std::string key;                // the code points as the file writes them
};

// Reads "÷ 0023 × 0308 ÷" lines; cases holding a surrogate (not expressible in UTF-8) are left out
// and counted in `skipped`.
std::vector<ConformanceCase> readCases(const std::string& path, int& skipped) {
    std::vector<ConformanceCase> out;
    std::ifstream in(path);
    std::string row;
    int lineNo = 0;
    skipped = 0;
    while (std::getline(in, row)) {
        ++lineNo;
        const auto hash = row.find('#');
        std::istringstream tokens(row.substr(0, hash));
        ConformanceCase c;
        c.line = lineNo;
        std::string t;
        bool surrogate = false;
        while (tokens >> t) {
            if (t == "\xC3\xB7") c.breakBefore.push_back(true);          // ÷
            else if (t == "\xC3\x97") c.breakBefore.push_back(false);    // ×
            else {
                const auto cp = static_cast<char32_t>(std::stoul(t, nullptr, 16));
                if (cp >= 0xD800 && cp <= 0xDFFF) surrogate = true;
                c.cps.push_back(cp);
                c.key += (c.key.empty() ? "" : " ") + t;
            }
        }
        if (c.cps.empty()) continue;
        if (surrogate || c.breakBefore.size() != c.cps.size() + 1) {
            ++skipped;
            continue;
        }
        out.push_back(std::move(c));
    }
    return out;
}

bool present(const std::string& path) { return std::ifstream(path).good(); }

std::string utf8Of(const std::vector<char32_t>& cps, std::vector<std::size_t>* offsets = nullptr) {
    std::string s;
    for (char32_t cp : cps) {
        if (offsets) offsets->push_back(s.size());
        utf8::append(s, cp);
    }
    if (offsets) offsets->push_back(s.size());
    return s;
}

// Where the breaker's answer differs from the file for reasons of its own. Each key is the
// case's code points as the file writes them.
struct KnownDifference {
    const char* key;
    const char* why;
};
// The platform's line iterator differs from the file on these cases; the layout keeps the
// platform's answer, as the phone does. Apart from them, the layout differs from the file only
// where the file breaks inside a grapheme cluster (before an emoji modifier or a joiner after a
// space), which the layout never does, and by the game's tailorings.
const char* const kHyphen = "the platform keeps a hyphen-minus with the letter or symbol after it";
const char* const kStop = "the platform keeps a full stop or comma with the digit after it";
const std::vector<KnownDifference> kLineDifferences = {
    {"002D 0023", kHyphen},
    {"002D 0308 0023", kHyphen},
    {"002D 00A7", kHyphen},
    {"002D 0308 00A7", kHyphen},
    {"002D 50005", kHyphen},
    {"002D 0308 50005", kHyphen},
    {"002D 0E01", kHyphen},
    {"002D 0308 0E01", kHyphen},
    {"002C 0030", kStop},
    {"002C 0308 0030", kStop},
    {"0065 0071 0075 0061 006C 0073 0020 002E 0033 0035 0020 0063 0065 006E 0074 0073", kStop},
    {"0061 002E 0032 0020", kStop},
    {"0061 002E 0032 0020 0915", kStop},
    {"0061 002E 0032 0020 672C", kStop},
    {"0061 002E 0032 3000 672C", kStop},
    {"0061 002E 0032 3000 307E", kStop},
    {"0061 002E 0032 3000 0033", kStop},
    {"0041 002E 0031 0020 BABB", kStop},
    {"BD24 C5B4 002E 0020 0041 002E 0032 0020 BCFC", kStop},
    {"BD10 C694 002E 0020 0041 002E 0033 0020 BABB", kStop},
    {"C694 002E 0020 0041 002E 0034 0020 BABB", kStop},
    {"0061 002E 0032 3000 300C", kStop},
};

// A case is outside the tailorings when it holds none of the characters they are about.
bool touchesTailoring(const ConformanceCase& c) {
    return std::any_of(c.cps.begin(), c.cps.end(), [](char32_t cp) {
        return cp == 0x00B7 || cp == 0xFF0B || cp == 0xFF0D || cp == 0xFF05 || (cp >= 0xFF10 && cp <= 0xFF19);
    });
}

TEST(UnicodeBreakConformanceTest, line_break_opportunities_match_the_unicode_test_file_but_for_listed_cases) {
    const std::string path = std::string(kDir) + "auxiliary/LineBreakTest.txt";
    if (!present(path)) GTEST_SKIP() << path << " is absent (Debian's unicode-data installs it)";
    int skipped = 0;
    const auto cases = readCases(path, skipped);
    ASSERT_GT(cases.size(), 1000u);

    std::set<std::string> known;
    for (const auto& d : kLineDifferences) known.insert(d.key);
    int pass = 0;
    int clusterOnly = 0;  // differ only where the file breaks inside a grapheme cluster
    int outside = 0;
    int outsidePass = 0;
    std::vector<std::uint8_t> flags;
    for (const auto& c : cases) {
        std::vector<std::size_t> at;
        const std::string text = utf8Of(c.cps, &at);
        LineBreaker::findClusters(text, flags);
        LineBreaker::findBreaks(text, flags);
        bool same = true;
        bool onlyInsideClusters = true;
        for (std::size_t k = 1; k < at.size(); ++k) {
            const bool found = (flags[at[k]] & LineBreaker::BREAK) != 0;
            if (found == c.breakBefore[k]) continue;
            same = false;
            if (found || (flags[at[k]] & LineBreaker::CLUSTER) != 0) onlyInsideClusters = false;
        }
        pass += same;
        if (!same && onlyInsideClusters) {
            ++clusterOnly;
            continue;
        }
        if (touchesTailoring(c)) continue;
        ++outside;
        outsidePass += same;
        if (same && known.count(c.key)) {
            ADD_FAILURE() << "line " << c.line << " [" << c.key << "] now matches: drop it from the list";
        }
        if (!same) {
            EXPECT_TRUE(known.count(c.key)) << "line " << c.line << " [" << c.key << "] differs from the file";
        }
    }
    const double rate = 100.0 * pass / static_cast<double>(cases.size());
    const double outsideRate = 100.0 * outsidePass / static_cast<double>(outside);
    std::printf("LineBreakTest.txt: %d of %zu cases match (%.1f %%); %d differ only by a break the file puts inside "
        "a grapheme cluster; of the other %d outside the tailorings, %d match (%.2f %%), %zu listed differences; "
        "%d cases with surrogates skipped\n",
        pass, cases.size(), rate, clusterOnly, outside, outsidePass, outsideRate, known.size(), skipped);
    RecordProperty("line_cases_matching", pass);
    EXPECT_GE(outsideRate, 99.0);
}

// The layout at width 0 ends a line after every cluster, and the ellipsis cuts a one-line layout
// at every width: no line may start, and no ellipsis stand, inside a cluster.
TEST(UnicodeBreakConformanceTest, grapheme_clusters_match_the_unicode_test_file_and_no_layout_splits_one) {
    const std::string path = std::string(kDir) + "auxiliary/GraphemeBreakTest.txt";
    if (!present(path)) GTEST_SKIP() << path << " is absent (Debian's unicode-data installs it)";
    int skipped = 0;
    const auto cases = readCases(path, skipped);
    ASSERT_GT(cases.size(), 300u);

    const FixedWidthTextMeasurer measurer;
    int pass = 0;
    int multi = 0;
    int splitByWrap = 0;
    int splitByEllipsis = 0;
    std::vector<std::uint8_t> flags;
    for (const auto& c : cases) {
        std::vector<std::size_t> at;
        const std::string text = utf8Of(c.cps, &at);
        LineBreaker::findClusters(text, flags);
        bool same = true;
        for (std::size_t k = 0; k < at.size(); ++k) {
            same = same && ((flags[at[k]] & LineBreaker::CLUSTER) != 0) == c.breakBefore[k];
        }
        pass += same;
        EXPECT_TRUE(same) << "line " << c.line << " [" << c.key << "]";

        // Cluster boundaries in UTF-16 units, as the layout's lines give their ranges.
        std::vector<int> u16{0};
        for (char32_t cp : c.cps) u16.push_back(u16.back() + (cp > 0xFFFF ? 2 : 1));
        std::set<int> boundaries;
        std::vector<std::pair<int, int>> clusters;
        std::size_t from = 0;
        for (std::size_t k = 0; k < u16.size(); ++k) {
            if (!c.breakBefore[k]) continue;
            boundaries.insert(u16[k]);
            if (k > 0) {
                clusters.emplace_back(u16[from], u16[k]);
                multi += k - from > 1 ? 1 : 0;
            }
            from = k;
        }
        auto splits = [&](int cut) { return !boundaries.count(cut); };
        std::set<std::size_t> wrapSplit;
        std::set<std::size_t> ellipsisSplit;
        auto mark = [&](std::set<std::size_t>& into, int cut) {
            for (std::size_t i = 0; i < clusters.size(); ++i) {
                if (cut > clusters[i].first && cut < clusters[i].second) into.insert(i);
            }
        };

        const SpannedText spanned(text);
        TextLayout::Options o;
        o.base.sizePx = 10;
        o.width = 0;
        const TextLayout wrapped(spanned, o, measurer);
        for (const auto& line : wrapped.lines()) {
            if (splits(line.start)) mark(wrapSplit, line.start);
            if (splits(line.end)) mark(wrapSplit, line.end);
        }
        o.singleLine = true;
        o.ellipsize = TruncateAt::End;
        for (int w = 0; w <= static_cast<int>(c.cps.size()) * 10 + 10; w += 5) {
            o.width = static_cast<float>(w);
            const TextLayout cut(spanned, o, measurer);
            ASSERT_EQ(cut.lines().size(), 1u);
            if (cut.lines()[0].ellipsized && splits(cut.lines()[0].end)) mark(ellipsisSplit, cut.lines()[0].end);
        }
        splitByWrap += static_cast<int>(wrapSplit.size());
        splitByEllipsis += static_cast<int>(ellipsisSplit.size());
        EXPECT_TRUE(wrapSplit.empty()) << "a line boundary inside a cluster: line " << c.line << " [" << c.key << "]";
        EXPECT_TRUE(ellipsisSplit.empty()) << "an ellipsis inside a cluster: line " << c.line << " [" << c.key << "]";
    }
    std::printf("GraphemeBreakTest.txt: %d of %zu cases match (%.1f %%); of %d clusters of more than one code "
        "point, %d split by a wrap, %d by the ellipsis; %d cases with surrogates skipped\n",
        pass, cases.size(), 100.0 * pass / static_cast<double>(cases.size()), multi, splitByWrap, splitByEllipsis,
        skipped);
}

// The breaker skips the platform's iterator for text of code points that stand alone; that is
// only sound if none of them has a grapheme break property that joins it to a neighbour.
TEST(UnicodeBreakConformanceTest, no_code_point_taken_as_standalone_joins_a_neighbour) {
    const std::string path = std::string(kDir) + "auxiliary/GraphemeBreakProperty.txt";
    if (!present(path)) GTEST_SKIP() << path << " is absent (Debian's unicode-data installs it)";
    std::ifstream in(path);
    std::string row;
    const std::set<std::string> joining = {"CR", "Extend", "ZWJ", "SpacingMark", "Prepend", "Regional_Indicator",
        "L", "V", "T"};
    int ranges = 0;
    while (std::getline(in, row)) {
        const auto semi = row.find(';');
        if (row.empty() || row[0] == '#' || semi == std::string::npos) continue;
        std::string prop = row.substr(semi + 1, row.find('#') - semi - 1);
        prop.erase(std::remove(prop.begin(), prop.end(), ' '), prop.end());
        if (!joining.count(prop)) continue;
        const std::string range = row.substr(0, semi);
        const auto dots = range.find("..");
        const auto first = static_cast<char32_t>(std::stoul(range.substr(0, dots), nullptr, 16));
        const auto last = dots == std::string::npos ? first
                                                    : static_cast<char32_t>(std::stoul(range.substr(dots + 2), nullptr, 16));
        ++ranges;
        for (char32_t cp = first; cp <= last; ++cp) {
            EXPECT_FALSE(LineBreaker::isStandalone(cp)) << std::hex << "U+" << static_cast<unsigned>(cp) << " is " << prop;
        }
    }
    EXPECT_GT(ranges, 100);
}

}  // namespace
}  // namespace tk
