#!/usr/bin/env python3
"""Prints the tables of scripts/bench from Google Benchmark JSON files.

A benchmark "X/size" is paired with "X_Bare/size"; one named "X_Variant/size"
without its own bare counterpart is paired with "X_Bare/size". Every
repetition is kept: a time is the median of the repetitions, in milliseconds,
with its spread (lowest to highest, as a percentage of the median). The
repetitions of all benchmarks of a program run interleaved in random order
(scripts/bench asks for it), so that load which comes and goes falls on both
sides of a pair; the ratio is the median of the ratios of the n-th repetition
of each side, with the lowest and highest of them.

The rows are grouped by subsystem (the program each benchmark came from), each
row with the goal ratio beside it and marked where its ratio is above it. A
benchmark that reported an error is printed as such and makes the script end
with status 1, so that a run with a broken benchmark never passes for a
measurement.

The growth table gives, for each benchmark run at two sizes, how its median
grew from the smaller to the larger size beside its bare twin's growth: a
benchmark that grows where its twin stays flat costs more than its work.
"""
import json
import os
import statistics
import sys

GOAL = 1.5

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


def runs(paths):
    """name -> {"times": [ms by repetition], "extra": {...}, "error": text}"""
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
            if b.get("run_type", "iteration") != "iteration":
                continue
            name = b.get("run_name", b["name"]).split("/iterations:")[0]
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
            program = os.path.splitext(os.path.basename(path))[0]
            entry = found.setdefault(name, {"times": {}, "extra": {}, "error": None,
                                            "subsystem": SUBSYSTEMS.get(program, program)})
            if b.get("error_occurred"):
                entry["error"] = b.get("error_message", "error")
                continue
            entry["times"][b.get("repetition_index", len(entry["times"]))] = b["real_time"] * scale
            for k, v in b.items():
                if k in ("bytes_per_row", "reads", "statements"):
                    entry["extra"][k] = v
    return found


def median(entry):
    return statistics.median(entry["times"].values()) if entry["times"] else None


def spread(entry):
    values = list(entry["times"].values())
    m = median(entry)
    if not values or not m:
        return ""
    return "±%.0f%%" % (50.0 * (max(values) - min(values)) / m)


def ratios(own, bare):
    common = sorted(set(own["times"]) & set(bare["times"]))
    return [own["times"][i] / bare["times"][i] for i in common if bare["times"][i] > 0]


def bare_of(name, found):
    base, _, size = name.partition("/")
    bare_name = base + "_Bare"
    if bare_name + "/" + size not in found and "_" in base:
        bare_name = base.rsplit("_", 1)[0] + "_Bare"
    suffix = "/" + size if size else ""
    return found.get(bare_name + suffix)


def sort_key(name):
    base, _, size = name.partition("/")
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


def print_table(header, rows):
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))


def main(paths):
    found = runs(paths)
    groups = {}
    failed = []
    for name in sorted(found, key=sort_key):
        base = name.partition("/")[0]
        if base.endswith("_Bare"):
            if found[name]["error"]:
                failed.append(name)
            continue
        own = found[name]
        rows = groups.setdefault(own["subsystem"], [])
        bare = bare_of(name, found)
        goal = "%.1fx" % GOAL
        if own["error"]:
            failed.append(name)
            rows.append((name, "error: " + own["error"], "", "", "", "", "", goal, "FAILED", ""))
            continue
        if not own["times"]:
            continue
        note = note_of(own, bare)
        if bare and bare["error"]:
            rows.append((name, "%.3f" % median(own), spread(own), "error: " + bare["error"], "", "-", "", goal,
                         "FAILED", note))
        elif bare and bare["times"]:
            r = ratios(own, bare)
            ratio = "%.2fx" % statistics.median(r) if r else "-"
            ratio_range = "%.2f–%.2f" % (min(r), max(r)) if r else ""
            mark = "above" if r and statistics.median(r) > GOAL else ""
            rows.append((name, "%.3f" % median(own), spread(own), "%.3f" % median(bare), spread(bare), ratio,
                         ratio_range, goal, mark, note))
        else:
            rows.append((name, "%.3f" % median(own), spread(own), "-", "", "-", "", goal, "no twin", note))
    header = ("benchmark", "ms", "spread", "bare ms", "spread", "ratio", "ratio range", "goal", "", "")
    for subsystem in sorted(groups):
        print("## " + subsystem)
        print()
        print_table(header, groups[subsystem])
        print()

    # Growth between the two largest sizes each benchmark ran at.
    sizes = {}
    for name in found:
        base, _, size = name.partition("/")
        if size.isdigit() and found[name]["times"]:
            sizes.setdefault(base, []).append(int(size))
    growth = []
    for base in sorted(sizes, key=lambda b: (b.split("_")[0], b)):
        if base.endswith("_Bare") or len(sizes[base]) < 2:
            continue
        small, large = sorted(sizes[base])[-2:]
        own_small, own_large = found["%s/%d" % (base, small)], found["%s/%d" % (base, large)]
        bare_small = bare_of("%s/%d" % (base, small), found)
        bare_large = bare_of("%s/%d" % (base, large), found)
        own_growth = median(own_large) / median(own_small)
        bare_growth = "-"
        if bare_small and bare_large and bare_small["times"] and bare_large["times"]:
            bare_growth = "%.2fx" % (median(bare_large) / median(bare_small))
        faster = ""
        if bare_growth != "-" and own_growth > 1.1 * (median(bare_large) / median(bare_small)):
            faster = "grows faster"
        growth.append((base, "%d → %d" % (small, large), "%.3f → %.3f" % (median(own_small), median(own_large)),
                       "%.2fx" % own_growth, bare_growth, faster))
    if growth:
        print("## growth")
        print()
        print_table(("benchmark", "size", "ms", "growth", "bare growth", ""), growth)
    if failed:
        print()
        print("benchmarks that failed: " + ", ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
