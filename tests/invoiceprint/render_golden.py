#!/usr/bin/env python3
"""Renders the hand transcription of the invoice line tables into the bytes a
printer receives, for the golden files of the invoice print tests.

Nothing here is shared with the program: the tables (golden/tables) are
written in the notation of the line tables, the invoice texts (golden/records)
by hand from the format rules, and each case (golden/cases) says which table
lines make up one printed file.

    render_golden.py            writes golden/expected/<case>.prn
    render_golden.py --check    renders again and compares (the ctest entry)

Notation of a table line (segments separated by blanks):
    blank(n)  skip(n)  cond  norm  chr(n)  "literal"
    Field  Field:w  Field:>w  Field:^w  Field[a..b]  (A + B)  Upper(X)  Trim(X)
    exit <segments> entry <segments>      the direction's form of a mark line
A number inside blank, skip, chr or [..] may be an expression of the case's
values (N - LinhaCorpo). Table files: "[name]" starts a table, "Ln:" labels
are optional, "#" starts a comment line.

Case files: "record NAME" loads golden/records/NAME.txt ("Field = text",
text taken as written after "= ", "\\s" for a trailing blank; "K := line"
a working text written in the notation; "include NAME" another record); "set K = V"
sets a value; "field K = V" or "field K := line" changes one text of the
record; "lines N" checks the file holds N lines; "opening cond|norm" writes the printer's first byte;
"table NAME" writes every line of a table; "raw" before a table writes its
fields with their accents (cp1252) instead of plain letters.
"""
import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
GOLDEN = os.path.join(HERE, "golden")


def plain(text):
    out = []
    for ch in text:
        d = unicodedata.normalize("NFD", ch)
        out.append(d[0] if len(d) > 1 and unicodedata.combining(d[1]) else ch)
    return "".join(out)


def pad_c(text, w):
    front = (w - len(text)) // 2
    s = " " * max(0, front) + text
    return s + " " * (w + 1 - len(s)) if len(s) <= w else s


def split_top(text, sep=" "):
    parts, depth, cur, quoted = [], 0, "", False
    for ch in text:
        if ch == '"':
            quoted = not quoted
        elif not quoted and ch in "([":
            depth += 1
        elif not quoted and ch in ")]":
            depth -= 1
        if ch == sep and depth == 0 and not quoted:
            if cur:
                parts.append(cur)
            cur = ""
        else:
            cur += ch
    if cur:
        parts.append(cur)
    return parts


class Renderer:
    def __init__(self):
        self.tables = {}
        self.values = {}
        self.record = {}
        self.raw = False
        for name in sorted(os.listdir(os.path.join(GOLDEN, "tables"))):
            self.load_tables(os.path.join(GOLDEN, "tables", name))

    def load_tables(self, path):
        current = None
        for line in open(path, encoding="utf-8").read().split("\n"):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            m = re.match(r"^\[(.+)\]$", line.strip())
            if m:
                current = self.tables.setdefault(m.group(1), [])
                continue
            current.append(re.sub(r"^\s*L\d+:\s?", "", line))

    def number(self, expr):
        return int(eval(expr, {"__builtins__": {}}, dict(self.values)))

    def value(self, seg):
        if seg.startswith('"') and seg.endswith('"'):
            return seg[1:-1]
        m = re.match(r"^(Upper|Trim)\((.*)\)$", seg)
        if m:
            inner = self.value(m.group(2))
            return inner.upper() if m.group(1) == "Upper" else inner.strip("".join(chr(c) for c in range(33)))
        if seg.startswith("(") and seg.endswith(")"):
            return "".join(self.segment(p.strip()) for p in split_top(seg[1:-1], "+"))
        cut = re.match(r"^(\w+)\[(.+)\.\.(.+)\]$", seg)
        if cut and cut.group(1) in self.record:
            # A cut inside a concatenation.
            return self.record[cut.group(1)][self.number(cut.group(2)) - 1:self.number(cut.group(3))]
        if seg in self.record:
            return self.record[seg]
        if seg in self.values:
            return str(self.values[seg])
        raise KeyError("no text for " + seg)

    def segment(self, seg):
        m = re.match(r'^fill\("(.)", *(.*)\)$', seg)
        if m:
            return m.group(1) * max(0, self.number(m.group(2)))
        m = re.match(r"^(blank|chr)\((.*)\)$", seg)
        if m:
            n = self.number(m.group(2))
            return " " * max(0, n) if m.group(1) == "blank" else chr(n)
        if seg == "cond":
            return chr(15)
        if seg == "norm":
            return chr(18)
        m = re.match(r"^(.*?)(?::(>|\^)?(\d+))?$", seg)
        body, align, width = m.group(1), m.group(2), m.group(3)
        cut = re.match(r"^(.*)\[(.+)\.\.(.+)\]$", body)
        text = self.value(cut.group(1) if cut else body)
        if cut:
            text = text[self.number(cut.group(2)) - 1:self.number(cut.group(3))]
        if width:
            w = int(width)
            text = text.rjust(w) if align == ">" else pad_c(text, w) if align == "^" else text.ljust(w)
        return text

    def line(self, text):
        segs = split_top(text)
        if len(segs) == 1 and re.match(r"^skip\(.*\)$", segs[0]):
            return [""] * max(0, self.number(segs[0][5:-1]))
        if segs and segs[0] == "exit":
            i = segs.index("entry")
            segs = segs[1:i] if self.values.get("Direcao") == "exit" else segs[i + 1:]
        return ["".join(self.segment(s) for s in segs)]

    def encode(self, text):
        return (text if self.raw else plain(text)).encode("cp1252")

    def render(self, case_path):
        out = b""
        expected_lines = None
        self.values, self.record, self.raw = {}, {}, False
        for line in open(case_path, encoding="utf-8").read().split("\n"):
            words = line.split(None, 1)
            if not words or words[0].startswith("#"):
                continue
            kind, rest = words[0], words[1] if len(words) > 1 else ""
            if kind == "record":
                self.pending = {}
                self.load_record(rest.strip())
                for k, v in self.pending.items():
                    self.record[k] = self.line(v)[0]
            elif kind == "field":
                # One text of the record changed for this case.
                if " := " in rest:
                    k, v = rest.split(" := ", 1)
                    self.record[k.strip()] = self.line(v)[0]
                else:
                    k, v = rest.split(" =", 1)
                    self.record[k.strip()] = v[1:] if v.startswith(" ") else v
            elif kind == "set":
                k, v = [p.strip() for p in rest.split("=", 1)]
                self.values[k] = int(v) if re.match(r"^-?\d+$", v) else v
            elif kind == "opening":
                out += bytes([15 if rest.strip() == "cond" else 18])
            elif kind == "lines":
                # The case's file holds exactly this many lines after the opening.
                expected_lines = int(rest)
            elif kind == "raw":
                self.raw = True
            elif kind == "table":
                for entry in self.tables[rest.strip()]:
                    for printed in self.line(entry):
                        out += self.encode(printed) + b"\r\n"
                self.raw = False
            else:
                raise ValueError("unknown step " + line)
        if expected_lines is not None and out.count(b"\r\n") != expected_lines:
            raise ValueError("%s: %d lines, not %d" % (case_path, out.count(b"\r\n"), expected_lines))
        return out

    def load_record(self, name):
        for line in open(os.path.join(GOLDEN, "records", name + ".txt"), encoding="utf-8").read().split("\n"):
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("include "):
                self.load_record(line[8:].strip())
                continue
            if " := " in line:
                # A working text written in the notation itself, worked out
                # once the whole record (and what includes it) is read.
                k, v = line.split(" := ", 1)
                self.pending[k.strip()] = v
                continue
            k, v = line.split(" =", 1)
            self.pending.pop(k.strip(), None)
            self.record[k.strip()] = v[1:].replace("\\s", " ") if v.startswith(" ") else v


def self_test(r):
    """The notation against texts written by hand."""
    r.values = {"N": 20, "LinhaCorpo": 18, "Direcao": "exit"}
    r.record = {"A": "abc", "B": " Çé ", "C": "123456789012"}
    cases = [
        ('blank(3) "x"', "   x"),
        ("A:5 A:>5", "abc    abc"),
        ("A:^6", " abc   "),            # (6-3) div 2 in front, up to 7 in all
        ("C:^6", "123456789012"),       # longer: no blanks after it
        ("C[3..5]:4 C[1..2]", "345 12"),
        ("(A + B):>8", " abc Çé "),
        ("Upper(A) Trim(B)", "ABCÇé"),
        ('chr(27) "E" cond norm', "\x1bE\x0f\x12"),
        ("blank(N - LinhaCorpo) A", "  abc"),
        ('exit "S" "X" entry "E"', "SX"),
        ("C:3", "123456789012"),
    ]
    bad = 0
    for line, expected in cases:
        got = r.line(line)[0]
        if got != expected:
            print("notation:", repr(line), "gives", repr(got), "not", repr(expected))
            bad += 1
    if r.line("skip(N - LinhaCorpo)") != ["", ""] or r.line("skip(0)") != []:
        print("notation: skip")
        bad += 1
    r.values["Direcao"] = "entry"
    if r.line('exit "S" entry "E"') != ["E"]:
        print("notation: entry")
        bad += 1
    if r.encode(" Çé ") != b" Ce " or (setattr(r, "raw", True) or r.encode("à") != b"\xe0"):
        print("notation: accents")
        bad += 1
    return bad


def main():
    check = "--check" in sys.argv
    r = Renderer()
    failed = []
    if self_test(r):
        return 1
    for name in sorted(os.listdir(os.path.join(GOLDEN, "cases"))):
        data = r.render(os.path.join(GOLDEN, "cases", name))
        target = os.path.join(GOLDEN, "expected", os.path.splitext(name)[0] + ".prn")
        if check:
            if not os.path.exists(target) or open(target, "rb").read() != data:
                failed.append(target)
        else:
            with open(target, "wb") as f:
                f.write(data)
    for f in failed:
        print("differs from its rendering:", f)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
