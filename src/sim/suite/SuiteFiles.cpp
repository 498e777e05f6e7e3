/*
 * Turns the PATHs of a suite into one sorted list of scenario files, each held once and paired
 * with its root. collect sends a plain PATH straight to addOne and a glob through checkGlob,
 * glob(3) and globRoot first. addOne then walks a folder or takes a file, and both ways end in
 * add, which shares the files list and the seen set. What cannot be resolved is thrown as
 * SuitePathError, starting with the PATH concerned.
 */
#include "sim/suite/SuiteFiles.h"

#include <glob.h>

#include <algorithm>
#include <set>

#include "sim/JsonError.h"
#include "sim/JsonReader.h"
#include "sim/suite/SuiteLimits.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

// An escaped wildcard counts too, so that glob(3) gets to remove the backslash: a\[1].json names
// the file a[1].json.
bool hasWildcard(const std::string& text) { return text.find_first_of("*?[") != std::string::npos; }

// glob(3) takes an unclosed "[" as itself; a suite that quietly plays nothing is worse than a refusal.
void checkGlob(const std::string& pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The character after a backslash stands for itself, so an escaped "[" opens nothing.
        if (pattern[i] == '\\') {
            ++i;
            continue;
        }
        if (pattern[i] != '[') continue;
        // The search starts two further on because a "]" right after "[" belongs to the set:
        // "[]a]" closes at 3, not at 1.
        std::size_t close = pattern.find(']', i + 2);
        // A set cannot reach across a "/": in "a[b/c]" the slash at 3 comes before the "]" at 5,
        // so it is refused.
        if (close == std::string::npos || pattern.find('/', i) < close) {
            throw SuitePathError(pattern + ": a bad glob: \"[\" at " + std::to_string(i) + " is not closed");
        }
        i = close;
    }
}

// The folder a glob's matches lie under: the parts before the first one with a wildcard.
fs::path globRoot(const std::string& pattern) {
    fs::path root;
    for (const auto& part : fs::path(pattern)) {
        if (hasWildcard(part.string())) break;
        root /= part;
    }
    return root.empty() ? fs::path(".") : root;
}

}  // namespace

bool SuiteFiles::isScenario(const fs::path& file) {
    try {
        const Json j = JsonReader::parse(JsonReader::readFile(file));
        return j.is_object() && j.contains("steps");
    } catch (const JsonError&) {
        // A file that cannot be read as JSON is played, so that its fault is told, not hidden.
        return true;
    }
}

std::vector<SuiteFile> SuiteFiles::collect(const std::vector<std::string>& paths, const fs::path& root, bool& folderOrGlob) {
    folderOrGlob = false;
    std::vector<SuiteFile> files;
    std::set<fs::path> seen;
    auto add = [&](const fs::path& file, const fs::path& fileRoot) {
        // Normalised by text alone, so "a/./b.json" and "a/b.json" are one file. The first PATH to
        // reach a file also settles its root.
        const fs::path key = file.lexically_normal();
        if (!seen.insert(key).second) return;
        if (files.size() >= suitelimits::MAX_SCENARIO_FILES) {
            throw SuitePathError(file.string() + ": more than " + std::to_string(suitelimits::MAX_SCENARIO_FILES) +
                " scenario files in one suite");
        }
        // A root given by the caller wins over the one derived from the PATH.
        files.push_back({key, root.empty() ? fileRoot : root});
    };
    auto addFolder = [&](const fs::path& folder, const std::string& given) {
        std::error_code ec;
        std::vector<fs::path> found;
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            if (it->path().extension() == ".json" && it->is_regular_file(ec)) found.push_back(it->path());
        }
        // An error ends the walk early, so a list cut short is refused, not played.
        if (ec) throw SuitePathError(given + ": cannot be read: " + ec.message());
        std::sort(found.begin(), found.end());
        std::size_t played = 0;
        for (const auto& f : found) {
            if (!isScenario(f)) continue;
            add(f, folder);
            // Counted even when add drops a repeat, so a folder whose scenarios were already
            // listed is not refused.
            ++played;
        }
        if (played == 0) throw SuitePathError(given + ": no scenario (a .json with \"steps\") under this folder");
    };
    auto addOne = [&](const fs::path& p, const std::string& given, const fs::path& fileRoot) {
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            folderOrGlob = true;
            addFolder(p, given);
        } else {
            // A file is played as named, readable or not: its run says what is wrong with it.
            add(p, fileRoot);
        }
    };
    for (const auto& given : paths) {
        if (given.empty()) throw SuitePathError("\"\": an empty PATH");
        if (!hasWildcard(given)) {
            std::error_code ec;
            if (!fs::exists(given, ec)) throw SuitePathError(given + ": no such file or folder");
            addOne(given, given, fs::is_directory(given, ec) ? fs::path(given) : fs::path());
            continue;
        }
        checkGlob(given);
        folderOrGlob = true;
        glob_t matches{};
        const int status = ::glob(given.c_str(), GLOB_ERR, nullptr, &matches);
        std::vector<std::string> names;
        // The names are copied out because globfree releases them, and the throws wait until it
        // has run.
        for (std::size_t i = 0; status == 0 && i < matches.gl_pathc; ++i) names.emplace_back(matches.gl_pathv[i]);
        ::globfree(&matches);
        if (status == GLOB_NOMATCH) throw SuitePathError(given + ": no file matches this glob");
        if (status != 0) throw SuitePathError(given + ": the glob cannot be read");
        const fs::path fileRoot = globRoot(given);
        for (const auto& name : names) addOne(name, name, fileRoot);
    }
    std::sort(files.begin(), files.end(), [](const SuiteFile& a, const SuiteFile& b) { return a.path < b.path; });
    return files;
}

}  // namespace sim
