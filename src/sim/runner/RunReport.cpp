/*
 * Renders a scenario run as an HTML page and as a JUnit XML document, each built up in one string
 * and returned to the caller, with nothing written to disk here. Both walk the scenario's steps by
 * index and pair each with the outcome at the same index; a step past the last outcome is shown as
 * not run. The transcript is one list for the whole run, from which each outcome takes its own
 * range of lines. Texts from the scenario, the outcomes and the transcript are escaped as they are
 * joined to the markup.
 */
#include "sim/runner/RunReport.h"

#include "sim/Transcript.h"
#include "sim/runner/MarkupText.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

std::string esc(const std::string& text) { return MarkupText::escape(text); }

// Goes into the page's style element unescaped, so it must never contain a closing style tag. Its
// class selectors have to match the class names html() writes.
const char* RUN_PAGE_STYLE = R"(
body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; margin-bottom: 0.2em; }
.file { color: #666; margin-top: 0; }
.summary { font-weight: bold; padding: 0.4em 0.6em; border-radius: 4px; }
.summary.ok { background: #e3f4e3; color: #1b5e20; }
.summary.failed { background: #fde4e4; color: #b71c1c; }
.note { color: #555; }
.error { color: #b71c1c; font-weight: bold; }
section.step { border-left: 4px solid #9c9; padding: 0.3em 0.8em; margin: 0.6em 0; }
section.step.failed { border-left-color: #d32f2f; background: #fff5f5; }
section.step.notrun { border-left-color: #bbb; color: #888; }
section.step h2 { font-size: 1em; margin: 0.2em 0; font-family: monospace; }
.line { font-family: monospace; white-space: pre-wrap; margin: 0.2em 0; }
.failure { color: #d32f2f; font-weight: bold; white-space: pre-wrap; }
.warnings { color: #8a5a00; font-family: monospace; font-size: 0.85em; margin: 0.2em 0; }
.pictures img { max-width: 320px; max-height: 200px; border: 1px solid #ccc; margin: 0.2em 0.4em 0.2em 0; }
.pictures figure { display: inline-block; margin: 0; }
.pictures figcaption { font-size: 0.8em; color: #555; }
pre { font-size: 0.85em; background: #f6f6f6; padding: 0.4em; overflow-x: auto; }
)";

// Makes a picture's path relative to dir by comparing the paths alone, without touching the disk:
// /out/pics/a.png against /out gives pics/a.png. When no relative form exists, as between an
// absolute and a relative path, the result is empty and the picture's own path is used.
std::string link(const fs::path& picture, const fs::path& dir) {
    const fs::path relative = picture.lexically_relative(dir);
    return (relative.empty() ? picture : relative).generic_string();
}

std::vector<std::string> stepLines(const StepOutcome& s, const std::vector<std::string>& transcript) {
    std::vector<std::string> out;
    for (std::size_t l = s.firstLine; l < s.firstLine + s.lineCount && l < transcript.size(); ++l) out.push_back(transcript[l]);
    return out;
}

const char* statusName(RunStatus status) {
    switch (status) {
        case RunStatus::Ok:
            return "passed";
        case RunStatus::ExpectationFailed:
            return "failed";
        case RunStatus::ScenarioInvalid:
            return "invalid scenario";
        case RunStatus::ProgramFailed:
            return "program failed";
    }
    // Reached only by a value outside the cases above; the switch has no default, so a compiler
    // can warn when a new status is left out.
    return "failed";
}

}  // namespace

std::string RunReport::html(
    const Scenario& scenario, const RunResult& result, const std::vector<std::string>& transcript, const fs::path& dir) {
    const bool ok = result.status == RunStatus::Ok;
    std::string out;
    out += "<!DOCTYPE html>\n<html lang=\"zh\">\n<head>\n<meta charset=\"utf-8\"/>\n";
    out += "<title>" + esc(scenario.name) + " - opsui-sim</title>\n<style>" + RUN_PAGE_STYLE + "</style>\n</head>\n<body>\n";
    out += "<h1>" + esc(scenario.name) + ": " + statusName(result.status) + "</h1>\n";
    out += "<p class=\"file\">" + esc(scenario.fileName) + "</p>\n";
    out += "<p class=\"summary " + std::string(ok ? "ok" : "failed") + "\">" + esc(summaryLine(result)) + "</p>\n";
    for (const auto& note : result.notes) out += "<p class=\"note\">note: " + esc(note) + "</p>\n";
    if (!result.error.empty()) out += "<p class=\"error\">" + esc(result.error) + "</p>\n";
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        const ScenarioStep& step = scenario.steps[i];
        // Outcomes may be fewer than steps: with five steps and three outcomes, steps 3 and 4 get
        // a null pointer here.
        const StepOutcome* s = i < result.steps.size() ? &result.steps[i] : nullptr;
        const std::string index = std::to_string(i);
        // The class step stays in every variant because the stylesheet's selectors combine it with
        // failed or notrun.
        const std::string cls = s == nullptr ? "step notrun" : s->failed ? "step failed" : "step";
        out += "<section class=\"" + cls + "\" id=\"step-" + index + "\">\n";
        out += "<h2>[" + index + "] " + esc(step.kind) + "</h2>\n";
        if (s == nullptr) {
            // Without an outcome there is no played line, so the step's source is shown instead.
            // The continue keeps the null pointer from being dereferenced below.
            out += "<p class=\"line\">" + esc(Transcript::format(step.source)) + "</p>\n<p>not run</p>\n</section>\n";
            continue;
        }
        out += "<p class=\"line\">" + esc(s->line) + "</p>\n";
        if (s->failed) out += "<p class=\"failure\">FAILED: " + esc(s->failure) + "</p>\n";
        if (!s->warnings.empty()) {
            out += "<ul class=\"warnings\">\n";
            for (const auto& w : s->warnings) out += "<li>" + esc(w) + "</li>\n";
            out += "</ul>\n";
        }
        if (!s->pictures.empty()) {
            out += "<div class=\"pictures\">\n";
            for (const auto& picture : s->pictures) {
                // Escaped once here, since the same string serves as link, image source,
                // alternative text and caption.
                const std::string href = esc(link(picture, dir));
                out += "<figure><a href=\"" + href + "\"><img src=\"" + href + "\" alt=\"" + href + "\"/></a>";
                out += "<figcaption>" + href + "</figcaption></figure>\n";
            }
            out += "</div>\n";
        }
        const auto lines = stepLines(*s, transcript);
        // The count is that of the lines really found, which can be lower than the outcome's
        // lineCount.
        out += "<details><summary>" + std::to_string(lines.size()) + " transcript lines</summary>\n<pre>";
        for (const auto& line : lines) out += esc(line) + "\n";
        out += "</pre></details>\n</section>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

// Each step becomes a test case, whether it ran or not. A run that ended for a reason other than
// an expectation gets one more case carrying the error, so that it cannot pass for a clean result
// when no step failed.
std::string RunReport::junit(const Scenario& scenario, const RunResult& result, const std::vector<std::string>& transcript) {
    const bool broken = result.status == RunStatus::ScenarioInvalid || result.status == RunStatus::ProgramFailed;
    int skipped = 0;
    // Counting up rather than subtracting the unsigned sizes leaves zero, not a huge number,
    // should there be more outcomes than steps.
    for (std::size_t i = result.steps.size(); i < scenario.steps.size(); ++i) ++skipped;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string suite = esc(scenario.name);
    // The extra test and the single error must agree with the case appended after the loop. Five
    // steps, three outcomes and a failed program give tests 6, errors 1 and skipped 2.
    out += "<testsuites>\n<testsuite name=\"" + suite + "\" tests=\"" + std::to_string(scenario.steps.size() + (broken ? 1 : 0)) +
        "\" failures=\"" + std::to_string(result.expectationsFailed) + "\" errors=\"" + (broken ? "1" : "0") +
        "\" skipped=\"" + std::to_string(skipped) + "\">\n";
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        const ScenarioStep& step = scenario.steps[i];
        const StepOutcome* s = i < result.steps.size() ? &result.steps[i] : nullptr;
        out += "<testcase classname=\"" + suite + "\" name=\"[" + std::to_string(i) + "] " + esc(step.kind) + "\">\n";
        if (s == nullptr) {
            out += "<skipped message=\"not run\"/>\n</testcase>\n";
            continue;
        }
        if (s->failed) out += "<failure message=\"" + esc(s->failure) + "\">" + esc(s->line) + "</failure>\n";
        // Written for passed steps as well, so the played line, its indented warnings and its
        // transcript lines can be read for each step that has an outcome.
        out += "<system-out>" + esc(s->line) + "\n";
        for (const auto& w : s->warnings) out += "    " + esc(w) + "\n";
        for (const auto& line : stepLines(*s, transcript)) out += esc(line) + "\n";
        out += "</system-out>\n</testcase>\n";
    }
    if (broken) {
        out += "<testcase classname=\"" + suite + "\" name=\"run\">\n<error message=\"" + esc(result.error) + "\">" +
            esc(statusName(result.status)) + "</error>\n</testcase>\n";
    }
    out += "</testsuite>\n</testsuites>\n";
    return out;
}

}  // namespace sim
