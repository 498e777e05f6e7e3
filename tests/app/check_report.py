#!/usr/bin/env python3
"""`opsui-sim run --report --junit` writes a well-formed report.html with one section per step
(failures marked, pictures linked, transcript lines folded) and JUnit XML that CI tools read."""
import html.parser
import json
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sim = sys.argv[1]
problems = []


def check(condition, message):
    if not condition:
        problems.append(message)


with tempfile.TemporaryDirectory(prefix="opsui-report-") as tmp:
    tmp = pathlib.Path(tmp)
    steps = [
        {"call": "switchModule"},
        {"screenshot": "first", "note": "a <note> & \"quotes\""},
        {"expect": {"shown": {"id": 987654}}},
        {"call": "noticeLogPort", "args": [5]},
        {"expect": {"calls": [{"host": "Nobody.calls"}]}},
        {"tap": {"text": "不在屏幕上"}},
        {"advance": 100},
    ]
    (tmp / "s.json").write_text(json.dumps({"name": "report-check", "steps": steps}, ensure_ascii=False), encoding="utf-8")
    junit = tmp / "junit.xml"
    run = subprocess.run([sim, "run", str(tmp / "s.json"), "--out", str(tmp / "out"), "--report", "--junit", str(junit)],
                         capture_output=True, text=True)
    check(run.returncode == 1, f"exit status {run.returncode}, expected 1: {run.stderr}")

    text = (tmp / "out" / "report.html").read_text(encoding="utf-8")
    check(text.startswith("<!DOCTYPE html>"), "the report does not start with <!DOCTYPE html>")
    # Well-formed: it parses as XML, every element closed and every text escaped.
    document = ET.fromstring(text[text.index("<html"):])
    sections = [e for e in document.iter("section")]
    check(len(sections) == len(steps), f"{len(sections)} sections for {len(steps)} steps")
    classes = [s.get("class") for s in sections]
    check(classes == ["step", "step", "step failed", "step failed", "step failed", "step failed", "step notrun"],
          f"section classes {classes}")
    check([s.get("id") for s in sections] == [f"step-{i}" for i in range(len(steps))], "section ids")
    images = [img.get("src") for img in document.iter("img")]
    # The missed tap target brings the screen as it met it.
    check(images == ["first.png", "step-5-failed.png"], f"thumbnails {images}")
    for image in images:
        check((tmp / "out" / image).exists(), f"the picture {image} a thumbnail links to is missing")
    details = [d for d in document.iter("details")]
    check(len(details) == len(steps) - 1, f"{len(details)} folded transcripts for {len(steps) - 1} steps run")
    check("a &lt;note&gt; &amp; &quot;quotes&quot;" in text, "the note is not escaped")
    check("FAILED" in "".join(sections[2].itertext()), "a failed step does not say FAILED")

    # Also parses as HTML without complaint.
    class Strict(html.parser.HTMLParser):
        def error(self, message):
            problems.append(f"html: {message}")
    Strict().feed(text)

    suite = ET.parse(junit).getroot().find("testsuite")
    check(suite is not None, "no testsuite in the JUnit file")
    if suite is not None:
        check(suite.get("tests") == str(len(steps)), f"tests={suite.get('tests')}")
        check(suite.get("failures") == "4", f"failures={suite.get('failures')}")
        check(suite.get("skipped") == "1", f"skipped={suite.get('skipped')}")
        check(len(suite.findall("testcase")) == len(steps), "test cases")
        check(len(suite.findall("testcase/failure")) == 4, "failure elements")

    # An invalid file still gives CI its JUnit file, with one error.
    (tmp / "bad.json").write_text('{"steps": [{"tapp": {"id": 1}}]}', encoding="utf-8")
    run = subprocess.run([sim, "run", str(tmp / "bad.json"), "--out", str(tmp / "bad"), "--junit", str(junit)],
                         capture_output=True, text=True)
    check(run.returncode == 2, f"exit status {run.returncode} for an invalid file")
    suite = ET.parse(junit).getroot().find("testsuite")
    check(suite is not None and suite.get("errors") == "1", "an invalid file's JUnit file has no error")

for line in problems:
    print(line)
sys.exit(1 if problems else 0)
