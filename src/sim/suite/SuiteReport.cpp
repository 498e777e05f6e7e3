/*
 * Turns the records of a suite's runs into its summary text, report.html, review.html and a JUnit
 * file. write is the way to the files: it calls html, review and junit, and html in turn builds on
 * status and summary. The summary and both pages list runs through ordered, failures first, while
 * junit keeps the order it is given. junit also reads the junit.xml in each run's folder under
 * dir, so those folders must be in place before write is called. Links in the pages are relative
 * to the suite's folder.
 */
#include "sim/suite/SuiteReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "sim/runner/MarkupText.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

// Used for element text and for quoted attribute values alike, so the escaping has to hold in both
// places.
std::string markup(const std::string& text) { return MarkupText::escape(text); }

// The sort rank of a run: failed 0, not run 1, passed 2.
int group(const RunRecord& r) { return r.failedRun() ? 0 : r.status == RunRecord::NOT_RUN ? 1 : 2; }

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", s);
    return text;
}

// At most SUMMARY_ERROR bytes of a message, cut between characters.
constexpr std::size_t SUMMARY_ERROR = 300;
std::string shortened(const std::string& text) {
    if (text.size() <= SUMMARY_ERROR) return text;
    // A UTF-8 byte of the form 10xxxxxx continues a character, so the cut moves back to where one
    // starts. If a three-byte character begins at 299, byte 300 is a continuation and the text is
    // cut to 299 bytes before the dots.
    std::size_t end = SUMMARY_ERROR;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. from must not be empty, or the loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// A file that cannot be opened gives an empty text, which junit treats as a run without a JUnit
// file.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing first flushes the buffer, so that a full disk shows in the state tested next.
    out.close();
    return static_cast<bool>(out);
}

// A link from the suite's folder to a file of a run's folder.
std::string href(const RunRecord& r, const std::string& file) { return markup(r.name + "/" + file); }

// Shared by the report and the review page. Its class names must match those written by html and
// review and those the review script toggles. The compared images have a fixed width so that
// narrowing .top cuts the golden off and does not shrink it, which keeps it aligned with the
// picture beneath.
const char* SUITE_PAGE_STYLE = R"(
body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; }
.summary { font-weight: bold; padding: 0.4em 0.6em; border-radius: 4px; white-space: pre-wrap; }
.summary.ok { background: #e3f4e3; color: #1b5e20; }
.summary.failed { background: #fde4e4; color: #b71c1c; }
table { border-collapse: collapse; }
th, td { text-align: left; padding: 0.25em 0.7em; border-bottom: 1px solid #ddd; vertical-align: top; }
tr.failed td { background: #fff5f5; }
tr.failed td.status { color: #b71c1c; font-weight: bold; }
tr.notrun td { color: #888; }
td.time, td.steps { text-align: right; font-variant-numeric: tabular-nums; }
.why { color: #b71c1c; font-size: 0.9em; }
section.golden { border-left: 4px solid #e0a000; padding: 0.3em 0.8em; margin: 1em 0; }
section.golden.rejected { border-left-color: #bbb; opacity: 0.6; }
.three img { max-width: 32%; border: 1px solid #ccc; margin-right: 0.5%; }
.compare { position: relative; display: inline-block; border: 1px solid #ccc; }
.compare img { display: block; width: 900px; max-width: none; }
.compare .top { position: absolute; left: 0; top: 0; overflow: hidden; height: 100%; width: 50%; border-right: 2px solid #e0a000; }
td.name, td.steps, td.status { white-space: nowrap; }
section.golden.accepted { border-left-color: #2e7d32; }
pre.command { background: #f6f6f6; padding: 0.5em; white-space: pre-wrap; }
)";

}  // namespace

// Works on its own copy, so the caller's order is untouched. Records of the same group and name
// keep their given order.
std::vector<RunRecord> SuiteReport::ordered(std::vector<RunRecord> records) {
    std::stable_sort(records.begin(), records.end(), [](const RunRecord& a, const RunRecord& b) {
        if (group(a) != group(b)) return group(a) < group(b);
        return a.name < b.name;
    });
    return records;
}

int SuiteReport::status(const std::vector<RunRecord>& records) {
    int worst = 0;
    // NOT_RUN is -1 and so never raises the result: statuses 1, -1 and 3 give 3, and a suite with
    // only passed and unplayed runs gives 0. No records give 0 as well.
    for (const auto& r : records) worst = std::max(worst, r.status);
    return worst;
}

std::string SuiteReport::summary(const std::vector<RunRecord>& records) {
    int passed = 0;
    int failed = 0;
    int invalid = 0;
    int broken = 0;
    int notRun = 0;
    for (const auto& r : records) {
        // The five tests do not overlap, so each record is counted once; a status above 2 counts
        // as a program failure, whichever it is.
        if (r.status == 0) ++passed;
        if (r.status == 1) ++failed;
        if (r.status == 2) ++invalid;
        if (r.status > 2) ++broken;
        if (r.status == RunRecord::NOT_RUN) ++notRun;
    }
    std::string out = "suite: " + std::to_string(records.size()) + " runs, " + std::to_string(passed) + " passed, " +
        std::to_string(failed) + " failed, " + std::to_string(invalid) + " invalid, " + std::to_string(broken) +
        " program failed, " + std::to_string(notRun) + " not run\n";
    for (const auto& r : ordered(records)) {
        // Runs that passed or were not played appear in the counts only.
        if (!r.failedRun()) continue;
        out += "  " + r.statusName() + ": " + r.name;
        const std::string steps = r.failedStepList();
        if (!steps.empty()) out += " (steps " + steps + ")";
        // Why an invalid or broken run stopped; a failed one's steps say enough, the report the rest.
        if (!r.error.empty() && r.status > 1) out += ": " + shortened(r.error);
        out += "\n";
    }
    return out;
}

std::string SuiteReport::html(const std::vector<RunRecord>& records) {
    const bool ok = status(records) == 0;
    std::size_t changes = 0;
    for (const auto& r : records) changes += r.goldens.size();
    std::string out = "<!DOCTYPE html>\n<html lang=\"zh\">\n<head>\n<meta charset=\"utf-8\"/>\n";
    out += "<title>suite - opsui-sim</title>\n<style>" + std::string(SUITE_PAGE_STYLE) + "</style>\n</head>\n<body>\n";
    out += "<h1>opsui-sim suite: " + std::to_string(records.size()) + " runs</h1>\n";
    // The summary's line breaks survive in the page because the style sets white-space to
    // pre-wrap.
    out += "<p class=\"summary " + std::string(ok ? "ok" : "failed") + "\">" + markup(summary(records)) + "</p>\n";
    // review makes a page exactly when some record has goldens, so the link is written under the
    // same condition.
    if (changes > 0) {
        out += "<p><a href=\"review.html\">review the " + std::to_string(changes) + " golden " +
            (changes == 1 ? "picture that differs" : "pictures that differ") + "</a></p>\n";
    }
    out += "<table>\n<thead><tr><th>scenario</th><th>status</th><th>steps</th><th>time (s)</th><th>failures</th></tr></thead>\n<tbody>\n";
    for (const auto& r : ordered(records)) {
        const std::string cls = r.failedRun() ? "failed" : r.status == RunRecord::NOT_RUN ? "notrun" : "passed";
        out += "<tr class=\"" + cls + "\" id=\"run-" + markup(r.name) + "\"><td class=\"name\">";
        // Without a report of its own the run's name is plain text, so that no link leads nowhere.
        out += r.report ? "<a href=\"" + href(r, "report.html") + "\">" + markup(r.name) + "</a>" : markup(r.name);
        out += "</td><td class=\"status\">" + markup(r.statusName()) + "</td>";
        out += "<td class=\"steps\">" + std::to_string(r.stepsRun) + " / " + std::to_string(r.stepsTotal) + "</td>";
        out += "<td class=\"time\">" + seconds(r.seconds) + "</td><td>";
        for (const auto& f : r.failed) {
            out += "<div class=\"why\">";
            // Relies on the run's report giving each step an anchor of the form step-N.
            out += r.report ? "<a href=\"" + href(r, "report.html#step-" + std::to_string(f.index)) + "\">" : "";
            out += "[" + std::to_string(f.index) + "] " + markup(f.kind);
            out += r.report ? "</a>" : "";
            out += ": " + markup(f.failure) + "</div>";
        }
        // Stands after the failed steps, since a run can have both these and an error.
        if (!r.error.empty()) out += "<div class=\"why\">" + markup(r.error) + "</div>";
        out += "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n</body>\n</html>\n";
    return out;
}

std::string SuiteReport::review(const std::vector<RunRecord>& records, const fs::path& dir) {
    std::string items;
    int n = 0;
    for (const auto& r : ordered(records)) {
        for (const auto& g : r.goldens) {
            // Numbered across all runs, so the id is unique in the page. It also names the radio
            // buttons, which ties accept and reject of one golden together and keeps them apart
            // from the next one's.
            const std::string id = "g" + std::to_string(n++);
            // The script reads this key back and hands it to the accept command, so its form, the
            // run's name, a slash and the golden's name, has to suit that command.
            const std::string key = markup(r.name + "/" + g.name);
            items += "<section class=\"golden\" id=\"" + id + "\" data-key=\"" + key + "\">\n";
            items += "<h2>" + markup(r.name) + ": [" + std::to_string(g.step) + "] " + markup(g.name) + " (" + markup(g.state) + ")</h2>\n";
            items += "<p>" + markup(g.golden) + ": " + markup(g.why) + "</p>\n";
            // Empty when the run left no such file; the image and the comparison that need it are
            // then left out.
            const std::string actual = g.actual.empty() ? std::string() : href(r, g.actual);
            const std::string golden = g.goldenCopy.empty() ? std::string() : href(r, g.goldenCopy);
            items += "<div class=\"three\">";
            if (!actual.empty()) items += "<a href=\"" + actual + "\"><img src=\"" + actual + "\" alt=\"actual\" title=\"actual\"/></a>";
            if (!golden.empty()) items += "<a href=\"" + golden + "\"><img src=\"" + golden + "\" alt=\"golden\" title=\"golden\"/></a>";
            if (!g.diff.empty()) {
                const std::string diff = href(r, g.diff);
                items += "<a href=\"" + diff + "\"><img src=\"" + diff + "\" alt=\"difference\" title=\"difference\"/></a>";
            }
            items += "</div>\n";
            // The slider needs both pictures. The script allows for a section without it by
            // returning early when it finds no .top.
            if (!actual.empty() && !golden.empty()) {
                // The golden over the picture, cut off at the slider: drag it across to see where they part.
                items += "<p><label><input type=\"checkbox\" class=\"blink\"/> blink</label> "
                         "<input type=\"range\" class=\"slider\" min=\"0\" max=\"100\" value=\"50\"/></p>\n";
                items += "<div class=\"compare\"><img class=\"under\" src=\"" + actual + "\" alt=\"actual\"/>"
                         "<div class=\"top\" title=\"the golden, up to the slider\"><img src=\"" + golden + "\" alt=\"golden\"/></div></div>\n";
            }
            items += "<p><label><input type=\"radio\" name=\"" + id + "\" value=\"accept\"/> accept</label> "
                     "<label><input type=\"radio\" name=\"" + id + "\" value=\"reject\"/> reject</label></p>\n";
            items += "</section>\n";
        }
    }
    // The empty text tells write that there is no page to make.
    if (n == 0) return {};
    std::string out = "<!DOCTYPE html>\n<html lang=\"zh\">\n<head>\n<meta charset=\"utf-8\"/>\n";
    out += "<title>goldens to review - opsui-sim</title>\n<style>" + std::string(SUITE_PAGE_STYLE) + "</style>\n</head>\n<body>\n";
    out += "<h1>" + std::to_string(n) + " golden " + (n == 1 ? "picture differs" : "pictures differ") + "</h1>\n";
    out += "<p>Accept the pictures that are right: the command below writes them as the goldens "
           "(a page opened from a file cannot write files itself).</p>\n";
    out += items;
    out += "<pre class=\"command\" id=\"command\"></pre>\n";
    // The CDATA marks let the page be read as XML too, where the script's "<" and "&" would
    // otherwise be markup; the slashes hide the marks from the script itself.
    out += "<script>\n//<![CDATA[\n";
    // Dumping the path as JSON gives a quoted script string with its backslashes and quotes
    // escaped.
    out += "const dir = " + Json(dir.string()).dump() + ";\n";
    // quote leaves plain words alone and puts others in single quotes for a shell: it's becomes
    // 'it'\''s'. update rebuilds the whole command from the checked boxes on each change, and the
    // call at the end fills it in for a fresh page. Blinking switches the golden's width between
    // 0% and 100% twice a second; turning it off stops the timer and goes back to the slider's
    // position.
    out += R"JS(function quote(s) { return /^[A-Za-z0-9_@%+=:,.\/-]+$/.test(s) ? s : "'" + s.replace(/'/g, "'\\''") + "'"; }
function update() {
  const keys = [];
  document.querySelectorAll("section.golden").forEach(function (s) {
    const accepted = s.querySelector("input[value=accept]").checked;
    s.classList.toggle("accepted", accepted);
    s.classList.toggle("rejected", s.querySelector("input[value=reject]").checked);
    if (accepted) keys.push(quote(s.dataset.key));
  });
  document.getElementById("command").textContent = keys.length === 0 ? "(nothing accepted)"
    : "opsui-sim golden accept " + quote(dir) + " " + keys.join(" ");
}
document.querySelectorAll("section.golden").forEach(function (s) {
  s.querySelectorAll("input[type=radio]").forEach(function (r) { r.addEventListener("change", update); });
  const top = s.querySelector(".compare .top");
  const slider = s.querySelector(".slider");
  const blink = s.querySelector(".blink");
  if (!top) return;
  slider.addEventListener("input", function () { top.style.width = slider.value + "%"; });
  let timer = null;
  blink.addEventListener("change", function () {
    if (timer) { clearInterval(timer); timer = null; top.style.width = slider.value + "%"; }
    if (blink.checked) timer = setInterval(function () { top.style.width = top.style.width === "0%" ? "100%" : "0%"; }, 500);
  });
});
update();
)JS";
    out += "//]]>\n</script>\n</body>\n</html>\n";
    return out;
}

std::string SuiteReport::junit(const std::vector<RunRecord>& records, const fs::path& dir) {
    int tests = 0;
    int failures = 0;
    int errors = 0;
    int skipped = 0;
    double time = 0;
    std::string suites;
    for (const auto& r : records) {
        time += r.seconds;
        // The run's folder is found by its name under dir, not by r.dir, which may be a path from
        // another machine or folder.
        const std::string own = readText(dir / r.name / "junit.xml");
        // The space after the word keeps this from matching the enclosing "<testsuites" element;
        // the ">" does the same for the closing tag below.
        const auto begin = own.find("<testsuite ");
        const auto end = own.rfind("</testsuite>");
        if (r.status != RunRecord::NOT_RUN && begin != std::string::npos && end != std::string::npos && end > begin) {
            // 12 is the length of "</testsuite>", so the closing tag is kept.
            std::string suite = own.substr(begin, end + 12 - begin);
            // The run's lines name its files by the folder it ran in; from the suite's folder
            // they are the run's name and the file, wherever the run was played.
            if (!r.dir.empty()) replaceAll(suite, markup(fs::path(r.dir).string() + "/"), markup(r.name + "/"));
            // 11 is the length of "<testsuite ", so the time becomes the element's first
            // attribute.
            suite.insert(11, "time=\"" + seconds(r.seconds) + "\" ");
            suites += suite + "\n";
            // The run's own counts, read back from its testsuite's attributes.
            auto count = [&](const char* attribute) {
                // The leading space makes the whole attribute name match, not the end of a longer
                // one.
                const std::string key = std::string(" ") + attribute + "=\"";
                const auto at = suite.find(key);
                // Looks no further than the end of the opening tag, so an attribute of a test case
                // is not taken for the suite's. A missing attribute counts as 0.
                if (at == std::string::npos || at > suite.find('>')) return 0;
                return std::atoi(suite.c_str() + at + key.size());
            };
            tests += count("tests");
            failures += count("failures");
            errors += count("errors");
            skipped += count("skipped");
            continue;
        }
        // A run that left no JUnit file of its own: not run, its process died, or the file was
        // lost on the way (a run that passed is still a pass).
        const std::string name = markup(r.name);
        const bool notRun = r.status == RunRecord::NOT_RUN;
        // Any failing status, 1 included, is reported as an error here, because without the run's
        // file its failed steps cannot be listed as test cases.
        const bool broken = r.status > 0;
        // Such a run counts as a single test, to match the one testcase written for it.
        ++tests;
        suites += "<testsuite time=\"" + seconds(r.seconds) + "\" name=\"" + name + "\" tests=\"1\" failures=\"0\" errors=\"" +
            (broken ? "1" : "0") + "\" skipped=\"" + (notRun ? "1" : "0") + "\">\n";
        suites += "<testcase classname=\"" + name + "\" name=\"run\">\n";
        if (notRun) {
            ++skipped;
            // The record's error, when it has one, says more than the bare words.
            suites += "<skipped message=\"" + markup(r.error.empty() ? "not run" : r.error) + "\"/>\n";
        } else if (broken) {
            ++errors;
            suites += "<error message=\"" + markup(r.error) + "\">" + markup(r.statusName()) + "</error>\n";
        }
        suites += "</testcase>\n</testsuite>\n";
    }
    // The opening tag carries the totals, so it is put together only after the loop has added them
    // up.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"opsui-sim\" tests=\"" + std::to_string(tests) +
        "\" failures=\"" + std::to_string(failures) + "\" errors=\"" + std::to_string(errors) + "\" skipped=\"" +
        std::to_string(skipped) + "\" time=\"" + seconds(time) + "\">\n" + suites + "</testsuites>\n";
}

// Stops at the first file that cannot be written and names it in error, which is left alone on
// success. The pages come first, so when one of them fails the JUnit file is not written.
bool SuiteReport::write(const std::vector<RunRecord>& records, const fs::path& dir, bool withHtml, const fs::path& junitFile,
    std::string& error) {
    if (withHtml) {
        if (!writeText(dir / "report.html", html(records))) {
            error = "cannot write " + (dir / "report.html").string();
            return false;
        }
        const std::string page = review(records, dir);
        std::error_code ec;
        // An earlier review page is removed first; otherwise a suite whose goldens now all match
        // would keep showing the old differences. A page that was not there is no fault, so ec is
        // not looked at.
        fs::remove(dir / "review.html", ec);
        if (!page.empty() && !writeText(dir / "review.html", page)) {
            error = "cannot write " + (dir / "review.html").string();
            return false;
        }
    }
    // An empty path means that no JUnit file was asked for.
    if (!junitFile.empty() && !writeText(junitFile, junit(records, dir))) {
        error = "cannot write " + junitFile.string();
        return false;
    }
    return true;
}

}  // namespace sim
