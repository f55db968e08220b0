#!/usr/bin/env python3
"""Builds the seed corpus of each fuzz target from the test tables' string literals.

Run from the repository root; the seeds are kept in fuzz/corpus/<target>/seed-*. Findings
are kept beside them by hand as fuzz/corpus/<target>/regress-*.
"""
import hashlib
import pathlib
import re

root = pathlib.Path(__file__).resolve().parent.parent
literal = re.compile(r'"((?:[^"\\]|\\.)*)"')


def literals(path):
    text = (root / path).read_text(encoding="utf-8")
    out = []
    for line in text.splitlines():
        if re.search(r'newRow|^\s*(shows|stops|row|<<|")|<< "|\(u"', line):
            for m in literal.findall(line):
                try:
                    m = bytes(m, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8", "replace")
                except UnicodeEncodeError:
                    pass  # a \u escape: kept as written
                out.append(m)
    return out


def write(target, seeds):
    folder = root / "fuzz" / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("seed-*"):
        old.unlink()
    for s in sorted(set(seeds)):
        data = s.encode("utf-8")
        (folder / ("seed-" + hashlib.sha1(data).hexdigest()[:12])).write_bytes(data)


numbers = literals("common/tests/test_numread.cpp")
write("fuzz_numread", numbers + ["&O777777777777777777777777", "9" * 400, "1e-400"])

dates = [s for s in literals("common/tests/test_dayserial.cpp") + literals("dorvika/tests/test_experience.cpp")
         if len(s) == 10] + ["29.02.2000", "31.12.9999", "00.00.0000", "01/01/1900"]
write("fuzz_dates", dates)

moments = [s for s in literals("sekundor/tests/spancases.h") if re.match(r"\d\d\.\d\d\.\d{4} ", s)]
pairs = []
for a, b in zip(moments[::2], moments[1::2]):
    pa, pb = re.split(r"[.: ]", a), re.split(r"[.: ]", b)
    pairs.append("\n".join(pa + pb))
pairs.append("\n".join(["2147483647"] * 12))
pairs.append("\n".join(["-1e10", "&HFFFFFFFF", "1.5", "2.5"] * 3))
write("fuzz_interval", pairs)

ten = [s for s in literals("dorvika/tests/test_experience.cpp") if len(s) == 10]
exp = ["\n".join([a, b, "5 5 5"]) for a, b in zip(ten[::2], ten[1::2])]
exp.append("01.01.1900\n31.12.1990\n32767 32767 32767")
write("fuzz_experience", exp)

write("fuzz_settings", [
    "[Registry]\nYPol=120\nXPol=1110\nDayout=1\nkof05=0\nTipPredpr=1\nLang=0\n",
    "[Registry]\nypol=&H10\nXPOL= 1.0 \nDayout=x\nLang=1\nRazmerXY=640\n",
    "[Registry]\nYPol=1e300\nXPol=-5\n[Other]\nLang=1\n",
    "1", "&O17", " 0 ", "1.0",
])

calc = literals("kavelta/calc/tests/test_daycount.cpp") + literals("kavelta/calc/tests/test_evaluation.cpp")
calc_dates = [s for s in calc if len(s) == 10]
lengths = [s for s in calc if re.match(r"^-?\d+-\d\d-\d\d$", s)] + ["05-03-12", "120-00-00", "5-3-12"]
coefs = ["1", "0.5", "1.5", "2", "1.25", "-1.5", "0", "9.9", "1e3", ".5", "&H7"]
seeds = []
for n, (a, b) in enumerate(zip(calc_dates[::2], calc_dates[1::2])):
    head = bytes([n % 8]).decode("latin-1")
    seeds.append(head + "\n".join([a, b, coefs[n % len(coefs)]] + lengths[n % len(lengths):][:3]))
seeds.append("\x00" + "\n".join(["01.01.0001", "31.12.9999", "9.9"] + ["99-99-99"] * 30))
write("fuzz_calc", seeds)

kav_test = root / "kavelta/files/tests/test_kavfile.cpp"
if kav_test.exists():
    rows = [s for s in literals("kavelta/files/tests/test_kavfile.cpp") if s.startswith('"') and s.endswith('"')]
    # Rows of open periods and unfinished dates, with the marks that hold them.
    marked = [s for s in literals("kavelta/files/tests/test_kavfile_save.cpp") if s.startswith('"') and "!" in s]
    files = []
    for n in range(0, len(rows), 5):
        lines = ['"Иванов Иван"'] + rows[n:n + 5] + ['""'] * 25
        files.append("\r\n".join(lines) + "\r\n")
    files.append("\r\n".join(['"Петров"'] + rows[:30]))
    files.append("\n".join(rows[:3]))
    # Line ends of every kind in one file, and marks of unfinished dates.
    files.append('"Иванов"\n' + "\r".join(rows[:2]) + "\r\n" + "\r\n".join(marked + ['""'] * 3) + "\r\n")
    folder = root / "fuzz" / "corpus" / "fuzz_kavfile"
    write("fuzz_kavfile", [])
    for f in files:
        data = f.encode("cp1251", "replace")
        (folder / ("seed-" + hashlib.sha1(data).hexdigest()[:12])).write_bytes(data)
    # The same calculation in UTF-8, with a byte order mark, and a name line without quotes.
    for data in (b"\xef\xbb\xbf" + files[0].encode("utf-8"), files[1].replace('"Иванов Иван"', "Иванов Иван", 1).encode("cp1251", "replace")):
        (folder / ("seed-" + hashlib.sha1(data).hexdigest()[:12])).write_bytes(data)
    for fixture in (root / "packaging").rglob("*.kav"):
        data = fixture.read_bytes()
        (folder / ("seed-" + hashlib.sha1(data).hexdigest()[:12])).write_bytes(data)

write("fuzz_periodtable", literals("kavelta/files/tests/test_periodtable.cpp"))
