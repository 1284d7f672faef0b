#!/usr/bin/env python3
"""Prints the table of scripts/bench from Google Benchmark JSON files.

A benchmark "X/size" is paired with "X_Bare/size"; one named "X_Variant/size"
without its own bare counterpart is paired with "X_Bare/size". Times are the
medians of the repetitions, in milliseconds.
"""
import json
import sys


def medians(paths):
    found = {}
    for path in paths:
        with open(path) as f:
            text = f.read()
        # A program none of whose benchmarks matched the filter leaves an
        # empty file.
        if not text.strip():
            continue
        data = json.loads(text)
        for b in data.get("benchmarks", []):
            if b.get("aggregate_name", "median") != "median":
                continue
            name = b.get("run_name", b["name"]).split("/iterations:")[0]
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
            extra = {k: v for k, v in b.items() if k == "bytes_per_row"}
            found[name] = (b["real_time"] * scale, extra, b.get("error_message"))
    return found


def main(paths):
    found = medians(paths)
    rows = []
    for name in sorted(found, key=lambda n: (n.split("/")[0].split("_")[0], n)):
        base, _, size = name.partition("/")
        if base.endswith("_Bare"):
            continue
        bare_name = base + "_Bare"
        if bare_name + "/" + size not in found and "_" in base:
            bare_name = base.rsplit("_", 1)[0] + "_Bare"
        bare = found.get(bare_name + "/" + size)
        own, extra, error = found[name]
        if error:
            rows.append((name, "error: " + error, "", "", ""))
            continue
        note = ""
        if "bytes_per_row" in extra:
            note = "%.0f B/row" % extra["bytes_per_row"]
            if bare and "bytes_per_row" in bare[1]:
                note += " (bare %.0f)" % bare[1]["bytes_per_row"]
        if bare and not bare[2]:
            ratio = own / bare[0] if bare[0] > 0 else float("inf")
            rows.append((name, "%.2f" % own, "%.2f" % bare[0], "%.2fx" % ratio, note))
        else:
            rows.append((name, "%.2f" % own, "-", "-", note))
    header = ("benchmark", "ms", "bare ms", "ratio", "")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(5)]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))


if __name__ == "__main__":
    main(sys.argv[1:])
