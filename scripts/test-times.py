#!/usr/bin/env python3
"""Prints what the last ctest run cost, from build/Testing/Temporary/LastTest.log
(or the log named as the argument): the number of entries (test processes) and
of cases, the sum of the entries' times, and the slowest ten of each.

A case's time is what GoogleTest reports for it; an entry's is the whole
process's, start and end included.
"""
import re
import sys


def main(path):
    entries = {}
    cases = {}
    name = None
    with open(path, errors="replace") as f:
        for line in f:
            m = re.match(r"\d+/\d+ Test: (.*)$", line)
            if m:
                name = m.group(1).strip()
                continue
            m = re.match(r"Test time =\s+([\d.]+) sec", line)
            if m and name:
                entries[name] = float(m.group(1))
                continue
            m = re.match(r"\[       OK \] (\S+) \((\d+) ms\)", line)
            if m:
                cases[m.group(1)] = int(m.group(2)) / 1000.0
    print(f"entries: {len(entries)}, sum of their times: {sum(entries.values()):.0f} s")
    print(f"cases passed: {len(cases)}, sum of their times: {sum(cases.values()):.0f} s")
    print("slowest entries:")
    for n, t in sorted(entries.items(), key=lambda x: -x[1])[:10]:
        print(f"  {t:7.1f} s  {n}")
    print("slowest cases:")
    for n, t in sorted(cases.items(), key=lambda x: -x[1])[:10]:
        print(f"  {t:7.1f} s  {n}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/Testing/Temporary/LastTest.log")
