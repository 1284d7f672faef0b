#!/usr/bin/env python3
"""Prints the tables of scripts/bench from Google Benchmark JSON files.

    bench-table.py [--markdown FILE] [--note TEXT] [--ended-badly PROGRAM]... FILE.json...

A benchmark "X/size" is paired with "X_Bare/size"; one named "X_Variant/size"
without its own bare counterpart is paired with "X_Bare/size". Every
repetition is kept: a time is the median of the repetitions, in milliseconds,
with its spread (half the distance from the lowest to the highest, as a
percentage of the median). The repetitions of all benchmarks of a program run
interleaved in random order (scripts/bench asks for it), so that load which
comes and goes falls on both sides of a pair; the ratio is the median of the
ratios of the n-th repetition of each side, with the lowest and highest of
them.

One table a subsystem (the program each benchmark came from), a row a
benchmark and size: Korvane's time, the bare twin's, the ratio, the growth
from the next smaller size beside the twin's growth, and the goal ratio,
marked "above" where the ratio is above it. A bare benchmark without a
Korvane counterpart is a floor of its own (the plain library alone) and is
listed as one. A benchmark that reported an error, and a program that ended
with one (--ended-badly), are printed as FAILED and make the script end with
status 1, so that a run with a broken benchmark never passes for a
measurement. With --markdown the same tables are written to FILE, headed for
docs/performance.md's current table.
"""
import argparse
import datetime
import json
import os
import statistics
import subprocess
import sys

GOAL = 1.5
# A benchmark that grows more than this much faster than its twin is marked.
GROWTH_SLACK = 1.1

# The subsystem each benchmark program measures; a program not named here is
# listed under its own name.
SUBSYSTEMS = {
    "bench_create": "database", "bench_reading": "database", "bench_saving": "database",
    "bench_server": "database", "bench_growth": "database",
    "bench_start": "application", "bench_login": "application", "bench_rights": "application",
    "bench_forms": "shared forms", "bench_search": "shared forms",
    "bench_receivables": "receivables", "bench_receivables_report": "receivables",
    "bench_bank": "bank", "bench_collection": "boletos and collection", "bench_remittance": "boletos and collection",
    "bench_invoice": "invoicing", "bench_nfe": "invoicing", "bench_invoiceprint": "invoicing",
    "bench_billing_detail": "invoicing",
    "bench_purchasing": "purchasing", "bench_purchase_portfolio": "purchasing", "bench_quotation": "purchasing",
    "bench_quotation_orders": "purchasing", "bench_requisition_portfolio": "purchasing",
    "bench_usage_analysis": "purchasing",
    "bench_incoming": "incoming and stock", "bench_stock": "incoming and stock",
    "bench_stock_cost": "incoming and stock", "bench_stock_report": "incoming and stock",
    "bench_recurring": "recurring and analyses", "bench_cashflow": "recurring and analyses",
    "bench_accounting": "accounting",
    "bench_fiscal": "fiscal", "bench_fiscalbase": "fiscal", "bench_fiscaltables": "fiscal",
    "bench_reportgen": "report generator",
    "bench_dataexchange": "data exchange", "bench_migration": "data exchange",
}

HEADER = ("benchmark", "Korvane ms", "bare twin ms", "ratio (median, low–high)", "growth (twin)", "goal", "mark")


def subsystem_of(program):
    return SUBSYSTEMS.get(program, program)


def runs(paths):
    """name -> {"times": {repetition: ms}, "extra": {...}, "error": text, "subsystem": name},
    and the context of the first file."""
    found = {}
    context = {}
    for path in paths:
        with open(path) as f:
            text = f.read()
        # A program none of whose benchmarks matched the filter leaves an
        # empty file.
        if not text.strip():
            continue
        data = json.loads(text)
        context = context or data.get("context", {})
        program = os.path.splitext(os.path.basename(path))[0]
        for b in data.get("benchmarks", []):
            if b.get("run_type", "iteration") != "iteration":
                continue
            name = b.get("run_name", b["name"]).split("/iterations:")[0]
            for suffix in ("/real_time", "/manual_time"):
                if name.endswith(suffix):
                    name = name[: -len(suffix)]
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
            entry = found.setdefault(name, {"times": {}, "extra": {}, "error": None,
                                            "subsystem": subsystem_of(program)})
            if b.get("error_occurred"):
                entry["error"] = b.get("error_message", "error")
                continue
            entry["times"][b.get("repetition_index", len(entry["times"]))] = b["real_time"] * scale
            for k, v in b.items():
                if k in ("bytes_per_row", "reads", "statements"):
                    entry["extra"][k] = v
    return found, context


def median(entry):
    return statistics.median(entry["times"].values()) if entry and entry["times"] else None


def timed(entry):
    """A median with its spread: "12.3 ±4%"."""
    values = list(entry["times"].values())
    m = median(entry)
    if m is None:
        return "-"
    text = "%.3f" % m if m < 10 else "%.1f" % m if m < 1000 else "{:,.0f}".format(m)
    if len(values) > 1 and m > 0:
        text += " ±%.0f%%" % (50.0 * (max(values) - min(values)) / m)
    return text


def ratios(own, bare):
    common = sorted(set(own["times"]) & set(bare["times"]))
    return [own["times"][i] / bare["times"][i] for i in common if bare["times"][i] > 0]


def split(name):
    base, _, size = name.partition("/")
    return base, size


def bare_name_of(name, found):
    base, size = split(name)
    suffix = "/" + size if size else ""
    bare = base + "_Bare"
    if bare + suffix not in found and "_" in base:
        bare = base.rsplit("_", 1)[0] + "_Bare"
    return bare + suffix


def sort_key(name):
    base, size = split(name)
    return (base.split("_")[0], base, int(size) if size.isdigit() else 0, size)


def note_of(entry, bare):
    notes = []
    extra = entry["extra"]
    if "bytes_per_row" in extra:
        text = "%.0f B/row" % extra["bytes_per_row"]
        if bare and "bytes_per_row" in bare["extra"]:
            text += " (bare %.0f)" % bare["extra"]["bytes_per_row"]
        notes.append(text)
    for k in ("reads", "statements"):
        if k in extra:
            notes.append("%s %g" % (k, extra[k]))
    return ", ".join(notes)


def growth_of(name, found):
    """The growth from the next smaller size this benchmark ran at, beside its
    twin's, and whether it grows faster than the twin."""
    base, size = split(name)
    if not size.isdigit():
        return "", False
    smaller = [int(split(n)[1]) for n in found
               if split(n)[0] == base and split(n)[1].isdigit() and int(split(n)[1]) < int(size)
               and found[n]["times"]]
    if not smaller:
        return "", False
    previous = "%s/%d" % (base, max(smaller))
    own = median(found[name]) / median(found[previous])
    text = "%.2f× from %s" % (own, "{:,}".format(max(smaller)))
    bare_large = found.get(bare_name_of(name, found))
    bare_small = found.get(bare_name_of(previous, found))
    if median(bare_large) and median(bare_small):
        twin = median(bare_large) / median(bare_small)
        text += " (%.2f×)" % twin
        return text, own > GROWTH_SLACK * twin
    return text, False


def rows_of(found, ended_badly):
    """subsystem -> rows, and the names that failed."""
    groups = {}
    failed = []
    paired = set()
    goal = "%.1f×" % GOAL
    for name in sorted(found, key=sort_key):
        base, _ = split(name)
        if base.endswith("_Bare"):
            continue
        own = found[name]
        rows = groups.setdefault(own["subsystem"], [])
        bare_name = bare_name_of(name, found)
        bare = found.get(bare_name)
        if bare:
            paired.add(bare_name)
        if own["error"]:
            failed.append(name)
            rows.append((name, "error: " + own["error"], "", "", "", goal, "FAILED"))
            continue
        if not own["times"]:
            continue
        note = note_of(own, bare)
        growth, faster = growth_of(name, found)
        if bare and bare["error"]:
            failed.append(bare_name)
            rows.append((name, timed(own), "error: " + bare["error"], "", growth, goal, "FAILED"))
            continue
        marks = []
        ratio = "-"
        if bare and bare["times"]:
            r = ratios(own, bare)
            if r:
                ratio = "%.2f× (%.2f–%.2f)" % (statistics.median(r), min(r), max(r))
                marks.append("above" if statistics.median(r) > GOAL else "met")
        else:
            marks.append("no twin")
        if faster:
            marks.append("grows faster")
        if note:
            marks.append(note)
        rows.append((name, timed(own), timed(bare) if bare else "-", ratio, growth, goal, ", ".join(marks)))
    # A bare benchmark nothing is paired with is a floor of its own.
    for name in sorted(found, key=sort_key):
        if split(name)[0].endswith("_Bare") and name not in paired:
            entry = found[name]
            rows = groups.setdefault(entry["subsystem"], [])
            if entry["error"]:
                failed.append(name)
                rows.append((name, "", "error: " + entry["error"], "", "", "", "FAILED"))
            elif entry["times"]:
                rows.append((name, "", timed(entry), "", growth_of(name, found)[0], "", "floor"))
    for program in ended_badly:
        failed.append(program)
        groups.setdefault(subsystem_of(program), []).append(
            (program, "the program ended with an error", "", "", "", "", "FAILED"))
    return groups, failed


def table(rows):
    widths = [max(len(str(r[i])) for r in rows + [HEADER]) for i in range(len(HEADER))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    return [line(HEADER), "|" + "|".join("-" * (w + 2) for w in widths) + "|"] + [line(r) for r in rows]


def tables(groups, level):
    lines = []
    for subsystem in sorted(groups):
        lines += [level + " " + subsystem, ""] + table(groups[subsystem]) + [""]
    return lines


def commit():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        return subprocess.run(["git", "-C", top, "rev-parse", "--short", "HEAD"], capture_output=True, text=True,
                              check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "an unknown commit"


def main(argv):
    parser = argparse.ArgumentParser(description="The tables of scripts/bench.")
    parser.add_argument("--markdown", metavar="FILE", help="write the tables as Markdown to FILE too")
    parser.add_argument("--note", default="", help="how the run was made, for the Markdown's first line")
    parser.add_argument("--ended-badly", action="append", default=[], metavar="PROGRAM",
                        help="a program that ended with an error (a FAILED row)")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args(argv)

    found, context = runs(args.files)
    groups, failed = rows_of(found, args.ended_badly)
    print("\n".join(tables(groups, "##")))
    if args.markdown:
        date = context.get("date", datetime.date.today().isoformat())[:10]
        head = "Measured on %s (%s), %s cores" % (commit(), date, context.get("num_cpus", "?"))
        if args.note:
            head += ", " + args.note
        head += (". Times in milliseconds, the median of the repetitions ± half their spread; the ratio is the "
                 "median of the repetitions' ratios with the lowest and highest; growth is from the next smaller "
                 "size, the twin's in brackets; the goal is %.1f×." % GOAL)
        with open(args.markdown, "w") as f:
            f.write("\n".join([head, ""] + tables(groups, "###")).rstrip("\n") + "\n")
    if failed:
        print("benchmarks that failed: " + ", ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
