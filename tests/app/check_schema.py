#!/usr/bin/env python3
"""Every bundled scenario and fixture conforms to scenarios/schema/opsui-sim.schema.json, and the
schema refuses what the simulator refuses (so that it checks something)."""
import json
import pathlib
import sys

import jsonschema

root = pathlib.Path(sys.argv[1])
schema = json.loads((root / "scenarios/schema/opsui-sim.schema.json").read_text(encoding="utf-8"))
jsonschema.Draft7Validator.check_schema(schema)
validator = jsonschema.Draft7Validator(schema)

files = sorted(
    list((root / "scenarios").glob("*.json"))
    + list((root / "scenarios/fixtures").glob("*.json"))
    + list((root / "tests/scenarios").glob("*.json"))
    + list((root / "tests/scenarios").glob("**/fixtures/*.json"))
)
failures = []
for path in files:
    document = json.loads(path.read_text(encoding="utf-8"))
    for error in validator.iter_errors(document):
        where = "/".join(str(p) for p in error.absolute_path)
        failures.append(f"{path.relative_to(root)}: {where}: {error.message}")
if len(files) < 4:
    failures.append(f"only {len(files)} bundled files found under {root}")

refused = [
    {"steps": [{"tapp": {"id": 1}}]},
    {"steps": [{"tap": {"id": 1, "text": "a"}}]},
    {"steps": [{"tap": {"x": 1}}]},
    {"steps": [{"tap": {"id": 1, "index": -1}}]},
    {"steps": [{"swipe": {"target": {"id": 1}, "direction": "lfet"}}]},
    {"steps": [{"screenshot": "../x"}]},
    {"steps": [{"expect": {"shown": {"id": 1}, "equals": "a"}}]},
    {"steps": [{"call": "switchModule", "context": 1}]},
    {"steps": [], "nme": "x"},
    {"switches": {"main_switch": "1"}},
    {"answers": [{"request": "PAY"}]},
    {"host": {"dataMap": {"20112": [{"act_style": 25}]}}},
    {"host": {"dataMap": {"20112": [{"actid": "1"}]}}},
    {"images": {"https://a.test/x.png": {"width": 2, "height": 2, "color": "orange"}}},
    {"steps": [{"tap": {"picture": "tivoran_bg.png"}}]},
    {"steps": [], "variants": [{"name": "v", "patch": "x"}]},
    {"steps": [], "variants": [{"name": "a/b"}]},
    {"steps": [], "variants": [{"nam": "v"}]},
    {"steps": [], "fixture": {"base": "f.json", "pach": {}}},
    {"base": "f.json", "patch": []},
]
for document in refused:
    if validator.is_valid(document):
        failures.append(f"the schema accepts {json.dumps(document, ensure_ascii=False)}")

for line in failures:
    print(line)
print(f"{len(files)} bundled files checked, {len(refused)} bad documents tried, {len(failures)} problems")
sys.exit(1 if failures else 0)
