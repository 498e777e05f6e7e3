#!/usr/bin/env bash
# Writes the large hostile seeds, which are too big to commit, into DIR/<target>/: deep and long
# notice HTML, long texts, deep and out-of-range scenario and fixture JSON.
# Usage: fuzz/make-seeds.sh DIR
set -euo pipefail
dir="$1"
mkdir -p "$dir"/{FixtureFuzz,ScenarioFuzz,NoticeHtmlFuzz,ViewerRequestFuzz,PngFuzz}

repeat() {  # repeat TEXT COUNT (TEXT of ASCII without line feeds)
  yes -- "$1" | tr -d '\n' | head -c $((${#1} * $2)) || true
}

html="$dir/NoticeHtmlFuzz"
repeat '<font color=#ff0000>a' 50000 >"$html/fonts-50000"
repeat '<b>' 100000 >"$html/b-100000"
repeat '<div>' 100000 >"$html/div-100000"
repeat '<template>' 1000 >"$html/template-1000"
repeat '<h1>a</h1>' 60000 >"$html/headings-60000"
repeat '<a href="u" title="t" class="c" id="i">x</a>' 25000 >"$html/attributes-100000"
repeat '<b>x</b>' 30000 >"$html/spans-30000"
repeat '<div>' 100 >"$html/div-100"
# Just within the markup's length: the depth limit and the parser's memory budget are what hold.
repeat '<b>' 80000 >"$html/b-80000"
repeat '<div>' 50000 >"$html/div-50000"
repeat '<font color=#ff0000>a' 12000 >"$html/fonts-12000"
for i in $(seq 1 250); do printf '<p>'; for j in $(seq 1 50); do printf '<font color=#%06x>' $((i * 50 + j)); done; printf 'x</p>'; done >"$html/fonts-remade"
repeat 'plain notice text ' 600000 >"$html/plain-10mb"

scenario="$dir/ScenarioFuzz"
{ printf '{"steps": [{"call": "noticeLogPort", "args": '; repeat '[' 20000; repeat ']' 20000; printf '}]}'; } >"$scenario/deep-20000"
{ printf '{"steps": ['; repeat '{"advance": 3600000}, ' 1025; printf '{"advance": 1}]}'; } >"$scenario/advance-1026"
{ printf '{"steps": ['; repeat '{}, ' 16000; printf '{}]}'; } >"$scenario/objects-16001"
{ printf '{"fixture": {"device": {"width": '; repeat 9 400; printf '}}, "steps": []}'; } >"$scenario/width-400-digits"

fixture="$dir/FixtureFuzz"
{ printf '{"host": {"dataMap": {"20112": ['; repeat '{"act_id": "1", "act_style": "25"}, ' 10000; printf '{}]}}}'; } >"$fixture/records-10001"
# A list of objects read in time growing with its square (63 KB passed the fuzzer's timeout).
{ printf '{"host": {"dataMap": {"20112": ['; repeat '{}, ' 16000; printf '{}]}}}'; } >"$fixture/objects-16001"
# The same list 20 times longer, 1.3 MB: read in time growing with its square it takes minutes
# here, past the replay's timeout, where reading it in one pass takes a second.
{ printf '{"host": {"dataMap": {"20112": ['; repeat '{}, ' 320000; printf '{}]}}}'; } >"$fixture/objects-320001"
{ printf '{"host": {"sdk_act_id": '; repeat '[' 20000; repeat ']' 20000; printf '}}'; } >"$fixture/deep-20000"
{ printf '{"host": {"dataMap": {"20112": [{"act_title": "'; repeat 'title' 2000000; printf '"}]}}}'; } >"$fixture/title-10mb"

viewer="$dir/ViewerRequestFuzz"
# Arguments nested 100,000 deep in 200 KB took a server thread's stack.
{ printf '\000POST /api/call\n{"name": "noticeLogPort", "args": '; repeat '[' 100000; repeat ']' 100000; printf '}'; } >"$viewer/deep-args-100000"

# A valid 8192 x 8192 picture of one colour: about 260 KB that decode to 256 MiB.
python3 - "$dir/PngFuzz/bomb-8192" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
side = 8192
row = b"\0" + b"\x20\0\0\xff" * side
z = zlib.compressobj(9)
data = b"".join(z.compress(row) for _ in range(side)) + z.flush()
with open(sys.argv[1], "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", data) + chunk(b"IEND", b""))
PY
