#!/usr/bin/env python3
"""Writes the golden bank files of the collection tests from the banks' field
tables, apart from the program's own writers.

tables/<table>.txt: one field a line, "start size kind name", 1-based:
  kind N digits, zero-filled on the left; A text, blank-filled on the right;
  V an amount written in cents, zero-filled;
  name "=TEXT" a constant, "-" the layout's filler (zeros for N, blanks for A).
cases/<case>.json: {"length": 240 or 400, "common": {...}, "records":
  [{"table": ..., "values": {...}}, ...]}; every named field takes its value
  from the record's values, else from the common ones.

compose.py          writes goldens/<case>.txt for every case;
compose.py --check  exits 1 (naming the file) when a golden differs from
                    what the tables give.
"""

import json
import sys
from decimal import Decimal
from pathlib import Path

HERE = Path(__file__).resolve().parent


def read_table(name):
    fields = []
    for number, line in enumerate((HERE / "tables" / f"{name}.txt").read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        start, size, kind, label = line.split(" ", 3)
        fields.append((int(start), int(size), kind, label, number))
    return fields


def check_table(name, fields, length):
    expected = 1
    for start, size, _, label, number in fields:
        if start != expected:
            raise SystemExit(f"{name}.txt line {number}: {label} starts at {start}, expected {expected}")
        expected = start + size
    if expected != length + 1:
        raise SystemExit(f"{name}.txt ends at {expected - 1}, expected {length}")


def field_text(table, kind, size, label, value):
    where = f"{table}: {label}"
    if kind == "A":
        if len(value) > size:
            raise SystemExit(f"{where}: '{value}' longer than {size}")
        return value.ljust(size)
    if kind == "V":
        cents = Decimal(value) * 100
        if cents != cents.to_integral_value() or cents < 0:
            raise SystemExit(f"{where}: '{value}' is not an amount in cents")
        value = str(int(cents))
    if not value.isdigit() or len(value) > size:
        raise SystemExit(f"{where}: '{value}' is not {size} digits")
    return value.rjust(size, "0")


def compose(case):
    dados = json.loads((HERE / "cases" / f"{case}.json").read_text(encoding="utf-8"))
    length = dados["length"]
    lines = []
    for record in dados["records"]:
        table = record["table"]
        fields = read_table(table)
        check_table(table, fields, length)
        values = dict(dados.get("common", {}))
        values.update(record.get("values", {}))
        line = ""
        for _, size, kind, label, _ in fields:
            if label == "-":
                line += ("0" if kind in "NV" else " ") * size
            elif label.startswith("="):
                line += field_text(table, kind, size, label, label[1:])
            elif label in values:
                line += field_text(table, kind, size, label, str(values[label]))
            else:
                raise SystemExit(f"{case}: {table} has no value for {label}")
        lines.append(line)
    return "".join(line + "\n" for line in lines)


def main():
    check = "--check" in sys.argv[1:]
    out = HERE / "goldens"
    out.mkdir(exist_ok=True)
    stale = []
    for path in sorted((HERE / "cases").glob("*.json")):
        text = compose(path.stem)
        golden = out / f"{path.stem}.txt"
        if check:
            if not golden.exists() or golden.read_text(encoding="ascii") != text:
                stale.append(golden.name)
        else:
            golden.write_text(text, encoding="ascii")
    if stale:
        print("goldens not written from their tables: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
