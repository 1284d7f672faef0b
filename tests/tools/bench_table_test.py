#!/usr/bin/env python3
"""scripts/bench-table.py on small result files of its own: the pairing of a
benchmark with its twin, the ratio and the goal's mark, and the failures that
must end the run with status 1 rather than print as a measurement."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "bench-table.py")


def run(name, repetition, ms, error=None):
    b = {"name": name, "run_name": name, "run_type": "iteration", "repetition_index": repetition,
         "real_time": ms * 1e6, "time_unit": "ns"}
    if error:
        b["error_occurred"] = True
        b["error_message"] = error
    return b


class BenchTableTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, program, benchmarks):
        path = os.path.join(self.dir.name, program + ".json")
        with open(path, "w") as f:
            json.dump({"context": {"date": "2026-12-18T03:00:00", "num_cpus": 8}, "benchmarks": benchmarks}, f)
        return path

    def table(self, *args):
        markdown = os.path.join(self.dir.name, "table.md")
        p = subprocess.run([sys.executable, SCRIPT, "--markdown", markdown] + list(args), capture_output=True,
                           text=True)
        with open(markdown) as f:
            return p.returncode, p.stdout, f.read()

    def row(self, text, name):
        rows = [line for line in text.splitlines() if line.startswith("| " + name + " ")]
        self.assertEqual(len(rows), 1, text)
        return [c.strip() for c in rows[0].strip("|").split("|")]

    def test_ratios_goal_and_growth(self):
        runs = []
        # Save/1000: ratios 30/20, 60/40, 90/30 = 1.5, 1.5, 3.0: median 1.5, at the goal, met.
        # Save/10000: ratios 100/20, 100/25, 100/50 = 5, 4, 2: median 4, above.
        for i, (own, bare, own_large, bare_large) in enumerate([(30, 20, 100, 20), (60, 40, 100, 25),
                                                                (90, 30, 100, 50)]):
            runs += [run("Save/1000/iterations:5", i, own), run("Save_Bare/1000/iterations:5", i, bare),
                     run("Save/10000/iterations:5", i, own_large), run("Save_Bare/10000/iterations:5", i, bare_large),
                     run("Save_Cached/1000/iterations:5", i, 20)]
        status, out, markdown = self.table(self.write("bench_invoice", runs))
        self.assertEqual(status, 0, out)
        small = self.row(out, "Save/1000")
        self.assertEqual(small[3], "1.50× (1.50–3.00)")
        self.assertEqual(small[6], "met")
        large = self.row(out, "Save/10000")
        self.assertEqual(large[3], "4.00× (2.00–5.00)")
        self.assertEqual(large[5], "1.5×")
        # Medians 60 → 100 (1.67×) beside the twin's 30 → 25 (0.83×).
        self.assertEqual(large[4], "1.67× from 1,000 (0.83×)")
        self.assertEqual(large[6], "above, grows faster")
        # A variant without a twin of its own is measured against the plain one's: 20 / 30.
        self.assertEqual(self.row(out, "Save_Cached/1000")[3], "0.67× (0.50–1.00)")
        self.assertIn("### invoicing", markdown)
        self.assertEqual(self.row(markdown, "Save/10000"), large)

    def test_failures_end_with_status_one(self):
        cases = {
            "its own side errs": [run("Create/iterations:3", 0, 0, "lock conflict on no wait transaction"),
                                  run("Create_Bare/iterations:3", 0, 5)],
            "its twin errs": [run("Create/iterations:3", 0, 5),
                              run("Create_Bare/iterations:3", 0, 0, "lock conflict on no wait transaction")],
        }
        for case, runs in cases.items():
            with self.subTest(case):
                status, out, markdown = self.table(self.write("bench_create", runs))
                self.assertEqual(status, 1, out)
                row = self.row(out, "Create")
                self.assertEqual(row[6], "FAILED")
                self.assertIn("lock conflict on no wait transaction", " ".join(row))
                self.assertEqual(self.row(markdown, "Create"), row)
        with self.subTest("a program ended with an error"):
            path = self.write("bench_create", [run("Create/iterations:3", 0, 5), run("Create_Bare/iterations:3", 0, 5)])
            status, out, _ = self.table("--ended-badly", "bench_stock", path)
            self.assertEqual(status, 1, out)
            self.assertEqual(self.row(out, "bench_stock")[6], "FAILED")
            self.assertIn("## incoming and stock", out)

    def test_empty_result_file_is_skipped(self):
        # A program none of whose benchmarks matched the filter.
        empty = os.path.join(self.dir.name, "bench_login.json")
        open(empty, "w").close()
        status, out, _ = self.table(empty, self.write("bench_start", [run("Start/iterations:1", 0, 80),
                                                                       run("Start_Bare/iterations:1", 0, 40),
                                                                       run("EmptyDialog_Bare/iterations:1", 0, 30)]))
        self.assertEqual(status, 0, out)
        self.assertEqual(self.row(out, "Start")[3], "2.00× (2.00–2.00)")
        # A bare benchmark nothing is paired with is a floor, not a failure.
        self.assertEqual(self.row(out, "EmptyDialog_Bare")[6], "floor")


if __name__ == "__main__":
    unittest.main()
