#!/usr/bin/env python3
"""`opsui-sim run` over a folder plays a suite in parallel processes: one well-formed index report
(failures first, each run linked) and one JUnit file with a testsuite per run; three shards merged
give the same report and JUnit file as one run; a missing golden is reviewed and accepted; bad
input exits 2 naming the file and the key."""
import html.parser
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sim = sys.argv[1]
problems = []


def check(condition, message):
    if not condition:
        problems.append(message)


def run(*args):
    return subprocess.run([sim, *map(str, args)], capture_output=True, text=True)


def masked(text):
    """Times differ from run to run; nothing else may."""
    text = re.sub(r'time="[0-9.]+"', 'time="T"', text)
    return re.sub(r'<td class="time">[0-9.]+</td>', '<td class="time">T</td>', text)


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, ensure_ascii=False), encoding="utf-8")


with tempfile.TemporaryDirectory(prefix="opsui-suite-") as tmp:
    tmp = pathlib.Path(tmp)
    qa = tmp / "qa"
    write(qa / "fixtures" / "base.json", {"switches": {"main_act_switch": "1"}})
    for i in range(6):
        write(qa / "plain" / f"s{i}.json", {"fixture": {"base": "../fixtures/base.json", "patch": {"imageDelayMs": i}},
                                            "steps": [{"call": "switchModule"}, {"advance": 10 * i}, {"screenshot": f"shot-{i}"}]})
    write(qa / "broken.json", {"name": "broken", "tags": ["smoke"],
                               "steps": [{"call": "switchModule"}, {"expect": {"shown": {"id": 987654}}}, {"advance": 1}]})
    write(qa / "matrix.json", {"name": "matrix", "fixture": "fixtures/base.json",
                               "steps": [{"call": "switchModule"}],
                               "variants": [{"name": "tablet", "device": "tablet-4x3"},
                                            {"name": "off", "patch": {"switches": {"main_act_switch": "0"}}}]})

    # One run of the whole suite, three at once.
    whole = run("run", qa, "-j", "3", "--report", "--junit", tmp / "whole" / "junit.xml", "--out", tmp / "whole")
    check(whole.returncode == 1, f"exit status {whole.returncode}, expected 1: {whole.stderr}")
    runs = ["broken", "matrix", "matrix@off", "matrix@tablet"] + [f"s{i}" for i in range(6)]
    check(f"suite: {len(runs)} runs, {len(runs) - 1} passed, 1 failed," in whole.stdout, f"summary: {whole.stdout}")
    check("  failed: broken (steps [1] expect)\n" in whole.stdout, "the summary does not name the failed run and step")

    index = (tmp / "whole" / "report.html").read_text(encoding="utf-8")
    document = ET.fromstring(index[index.index("<html"):])
    rows = [r.get("id") for r in document.iter("tr") if r.get("id")]
    check(rows == ["run-broken"] + [f"run-{n}" for n in runs if n != "broken"], f"index rows {rows}")
    links = [a.get("href") for a in document.iter("a")]
    check("broken/report.html#step-1" in links, f"the failed step is not linked: {links}")
    for name in runs:
        check(f"{name}/report.html" in links, f"{name} is not linked from the index")
        check((tmp / "whole" / name / "report.html").exists(), f"{name} has no page")
    html.parser.HTMLParser().feed(index)

    junit = ET.parse(tmp / "whole" / "junit.xml").getroot()
    suites = junit.findall("testsuite")
    check([s.get("name") for s in suites] == runs, f"JUnit test suites {[s.get('name') for s in suites]}")
    check(junit.get("failures") == "1", f"JUnit failures {junit.get('failures')}")

    # The same suite in three shards, merged: the same report and JUnit file, times aside.
    for k in (1, 2, 3):
        shard = run("run", qa, "--shard", f"{k}/3", "-j", "2", "--report", "--out", tmp / f"shard-{k}")
        check(shard.returncode in (0, 1), f"shard {k}: exit status {shard.returncode}: {shard.stderr}")
    merged = run("report", "merge", tmp / "shard-1", tmp / "shard-2", tmp / "shard-3", "--out", tmp / "merged")
    check(merged.returncode == 1, f"merge: exit status {merged.returncode}: {merged.stderr}")
    check(masked((tmp / "merged" / "report.html").read_text(encoding="utf-8")) == masked(index),
          "the merged report differs from the report of one run")
    check(masked((tmp / "merged" / "junit.xml").read_text(encoding="utf-8")) ==
          masked((tmp / "whole" / "junit.xml").read_text(encoding="utf-8")),
          "the merged JUnit file differs from the one of one run")
    check(merged.stdout.split("report:")[0] == whole.stdout[whole.stdout.index("suite:"):].split("report:")[0],
          "the merged summary differs")
    twice = run("report", "merge", tmp / "shard-1", tmp / "shard-1", "--out", tmp / "twice")
    check(twice.returncode == 2 and "also in" in twice.stderr, f"a run merged twice: {twice.returncode} {twice.stderr}")

    # A shard's records are files that may be edited: a run's name that leads out of the folder is
    # refused before anything is copied or removed.
    shutil.copytree(tmp / "shard-1", tmp / "edited")
    (tmp / "edited" / "suite.json").write_text(json.dumps({"runs": ["../victim"]}), encoding="utf-8")
    (tmp / "victim").mkdir()
    (tmp / "victim" / "keep.txt").write_text("kept", encoding="utf-8")
    edited = run("report", "merge", tmp / "edited", "--out", tmp / "edited-out" / "m")
    check(edited.returncode == 2 and "is no run's name" in edited.stderr, f"an edited suite.json: {edited.returncode} {edited.stderr}")
    check((tmp / "victim" / "keep.txt").exists(), "a merge removed a folder outside its own")

    # A missing golden: the run fails, the review page shows it, accepting writes it.
    write(tmp / "g" / "shot.json", {"name": "shot", "steps": [{"call": "switchModule"},
                                                             {"screenshot": "s", "golden": "golden/s.png"}]})
    write(tmp / "g" / "other.json", {"steps": [{"advance": 1}]})
    first = run("run", tmp / "g", "-j", "2", "--report", "--out", tmp / "g-out")
    check(first.returncode == 1, f"a missing golden: exit status {first.returncode}")
    review = (tmp / "g-out" / "review.html").read_text(encoding="utf-8")
    ET.fromstring(review[review.index("<html"):])
    check('data-key="shot/s"' in review and 'value="accept"' in review, "the review page lacks the picture or its choice")
    typo = run("golden", "accept", tmp / "g-out", "shot/t")
    check(typo.returncode == 2 and 'did you mean "shot/s"' in typo.stderr, f"an unknown name: {typo.stderr}")
    accept = run("golden", "accept", tmp / "g-out", "shot/s")
    check(accept.returncode == 0 and (tmp / "g" / "golden" / "s.png").exists(), f"accept: {accept.stdout}{accept.stderr}")
    again = run("run", tmp / "g", "--out", tmp / "g-out")
    check(again.returncode == 0, f"after accepting, exit status {again.returncode}: {again.stdout}")

    # Bad input is refused before anything runs, naming the file and the key.
    write(tmp / "bad" / "patch.json", {"steps": [], "variants": [{"name": "v", "patch": "x"}]})
    write(tmp / "root" / "qa" / "outside.json", {"fixture": "../../outside.json", "steps": []})
    write(tmp / "outside.json", {})
    cases = [
        (["run", str(qa / "[x.json")], "a bad glob"),
        (["run", str(qa / "*.jsno")], "no file matches this glob"),
        (["run", qa, "--shard", "0/3"], "--shard: expected K/N with 1 <= K <= N"),
        (["run", qa, "--device", "tablet-3x4"], 'did you mean "tablet-4x3"?'),
        (["run", qa, "--filter", "nothing-is-named-so"], "--filter: no run's name or tag matches"),
        (["run", tmp / "bad", "--out", tmp / "bad-out"], f"{tmp / 'bad' / 'patch.json'}: variants[0].patch: expected an object"),
        (["run", tmp / "root", "--out", tmp / "root-out"], "fixture: " + str(tmp / "outside.json") + " lies outside the suite's root"),
    ]
    for args, message in cases:
        r = run(*args)
        text = r.stdout + r.stderr
        check(r.returncode == 2 and message in text, f"{args}: exit status {r.returncode}, expected 2 and {message!r}: {text}")

    # A filter by tag plays the runs that carry it.
    tagged = run("run", qa, "--filter", "smoke", "--out", tmp / "tagged")
    check("suite: 1 runs" in tagged.stdout and "broken" in tagged.stdout, f"--filter smoke: {tagged.stdout}")

for line in problems:
    print(line)
sys.exit(1 if problems else 0)
