#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets, one folder per target, from
the numeric tables of tests/test_numeric_rules.cpp (texts of ParseNumber and
of the count rule, values of RoundDecimals and FormatNumber) and from the
inputs of tests/test_calculation.cpp. Run it from anywhere; it replaces the
seed files (named seed-*) and leaves other files alone."""

import hashlib
import math
import re
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent
TESTS = HERE.parent.parent / "tests"


def c_string(literal):
    """The bytes of a C string literal (its contents, escapes resolved)."""
    out = bytearray()
    i = 0
    while i < len(literal):
        c = literal[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        n = literal[i + 1]
        simple = {"n": 10, "t": 9, "v": 11, "f": 12, "r": 13, "\\": 92, '"': 34, "0": 0}
        if n == "x":
            m = re.match(r"[0-9A-Fa-f]+", literal[i + 2:])
            out.append(int(m.group(0), 16))
            i += 2 + len(m.group(0))
        else:
            out.append(simple[n])
            i += 2
    return bytes(out)


def literals(line):
    """The string literals of one source line; adjacent ones are joined."""
    found = re.findall(r'"((?:[^"\\]|\\.)*)"((?:\s*"(?:[^"\\]|\\.)*")*)', line)
    result = []
    for first, rest in found:
        text = c_string(first)
        for more in re.findall(r'"((?:[^"\\]|\\.)*)"', rest):
            text += c_string(more)
        result.append(text)
    return result


def section(source, name):
    start = source.index("void TestNumericRules::%s_data()" % name)
    return source[start:source.index("\n}\n", start)]


def extended_bytes(x, d=None):
    """x (a double, widened exactly) in the x87 layout, then the rounding pick."""
    if math.isnan(x):
        sign, biased, significand = 0, 0x7FFF, 0xC000000000000000
    elif math.isinf(x):
        sign, biased, significand = int(x < 0), 0x7FFF, 0x8000000000000000
    elif x == 0:
        sign, biased, significand = int(math.copysign(1, x) < 0), 0, 0
    else:
        m, e = math.frexp(abs(x))
        sign, biased, significand = int(x < 0), e - 1 + 16383, int(m * 2**64)
    pick = {None: 0, 0: 1, -2: 2, -3: 3}[d]
    return struct.pack("<QH", significand, sign << 15 | biased) + bytes([pick])


def write(target, seeds):
    folder = HERE / target
    folder.mkdir(exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for data in seeds:
        name = "seed-" + hashlib.sha1(data).hexdigest()[:16]
        (folder / name).write_bytes(data)


numeric = (TESTS / "test_numeric_rules.cpp").read_text(encoding="utf-8")

# Texts: the second literal of each row is the text in the control.
parse = [lits[1] for line in section(numeric, "parseNumber").splitlines()
         if ("row(" in line or "newRow(" in line) and len(lits := literals(line)) >= 2]
parse += [b"1e4932", b"1.18973149535723176502e4932", b"-0,5e-4951", b"4.9406564584124654e-324"]
write("parse_number", parse)

count = [lits[1] for line in section(numeric, "countText").splitlines()
         if re.search(r"\b(valid|invalid)\(", line) and len(lits := literals(line)) >= 2]
write("count_text", count)

# Values: the doubles of the rounding and format tables, each unrounded and
# with every rounding.
values = [2.5, -2.5, 3.49, 0.125, -0.125, 0.0005, 2.3456, 12.3, 100 / 3, 62.125, 0.49999999999999994,
          1.005, 0.285, 1.015, 12.345, -0.004, -0.4, -0.0, 9.2e18, 9.2e16, -9.2e15, 12345678901234.567,
          1e17, 9.3e18, -9.3e16, 9.3e15, math.nan, math.inf, -math.inf, 0.0, 12.0, 1200.0, 12.5, -3.25,
          0.1 + 0.2, 2 / 3, 0.001, 0.0001, 0.00009, 0.000099999999999999995, 1.5e-7, 1e15, 1.234567890123456e15,
          1e100, 5e-324, 1.7976931348623157e308]
fmt = [extended_bytes(v, d) for v in values for d in (None, 0, -2, -3)]
# Extended values beyond the doubles: the largest, the smallest normal and
# denormal.
fmt += [struct.pack("<QH", 0xFFFFFFFFFFFFFFFF, 0x7FFE) + b"\0", struct.pack("<QH", 1 << 63, 1) + b"\0",
        struct.pack("<QH", 1, 0) + b"\0"]
write("format_number", fmt)

# Whole calculations: the start-up inputs and changes of the report and
# fault tables.
START = {"length": "7", "width": "8", "height": "3", "totalArea": "0",
         "gw": "0", "gh": "0", "gt": "0", "ww": "0", "wh": "0", "wt": "0", "dw": "0", "dh": "0", "dt": "0",
         "wall": "0,5", "joint": "10", "bl": "500", "bw": "150", "bh": "250", "bq": "11.5", "bp": "0"}
ORDER = list(START)


def calc(changes=None, counts=(0, 0, 0), flags=0, mesh=5):
    texts = dict(START, **(changes or {}))
    data = b"".join(texts[k].encode("utf-8") + b"\n" for k in ORDER)
    # An even index word picks (word/2) % 7 - 1, so 2 * (mesh + 1) is mesh.
    return data + struct.pack("<iiiBI", *counts, flags, 2 * (mesh + 1))


write("calculation", [
    calc(),
    calc({"bw": "300", "bq": "22.5"}),
    calc({"wall": "2,5", "joint": "20", "bw": "400", "bq": "30", "bp": "150"}, mesh=0),
    calc({"wall": "1,5"}),
    calc({"totalArea": "120"}, flags=1),
    calc({"gw": "6", "gh": "2", "wh": "1.15", "ww": "0.85", "dh": "2", "dw": "0.6"}, counts=(2, 4, 2)),
    calc({"wt": "7,5"}, counts=(0, 3, 0), flags=4),
    calc({"wt": "100"}, counts=(0, 1, 0), flags=4),
    calc({"bh": "0"}),
    calc({"bl": "", "bh": "  "}),
    calc({"bw": "abc"}),
    calc({"bh": "-10"}),
    calc({"length": "0", "width": "0"}),
    calc({"bl": "0", "bh": "0"}, flags=1),
    calc({"height": "+INF"}),
    calc({"length": "1e17"}),
    calc({"bp": "+NAN"}),
    calc({"length": "2e4932"}),
    calc({"length": "1e308", "width": "1e308"}),
    calc(counts=(-3, 10000, 2147483647)),
    calc(mesh=-1),
])


def estimate(inputs):
    return b'{"format": "tessarin-estimate", "version": 1, "inputs": {' + inputs + b"}}"


# The estimate files of the Windows tests (good and bad ones), and one of
# each kind of refusal.
write("estimate_file", [f.read_bytes() for f in sorted((TESTS / "windows" / "estimates").glob("*.tessarin"))] + [
    b"",
    b"[1, 2]",
    estimate(b'"Edit_b": "7"')[:-2],
    estimate(b'"Edit_b": "\xff"'),
    b'{"format": "other", "version": 1, "inputs": {}}',
    b'{"format": "tessarin-estimate", "version": 2, "inputs": {}}',
    b'{"format": "tessarin-estimate", "version": "1", "inputs": {}}',
    b'{"format": "tessarin-estimate", "version": 1}',
    b'{"format": "tessarin-estimate", "version": 1, "inputs": {}, "x": 1}',
    estimate(b'"Edit_b": "7", "Edit_Length": "7"'),
    estimate(b'"Edit_b": 7'),
    estimate(b'"CheckBox_S": "true"'),
    estimate(b'"ComboBox_Window": 1.5'),
    estimate(b'"ComboBox_Window": 7'),
    estimate(b'"ComboBox_Masonrymesh": -1'),
    estimate(b'"CheckBox_DoorS": true, "CSpinEdit_DoorCount": "0"'),
    estimate(b'"CheckBox_FrontS": true, "CSpinEdit_FrontCount": "2", "Edit_FrontS": "12,5"'),
    estimate(b'"Edit_b": "1\\n2", "Edit_a": "\\t8\\r", "Edit_h": "3\\u0000"'),
])
