#!/usr/bin/python3
"""The calculation library's result files, read with Python's csv module, which shares no code with
the writers: their layouts, the identities across the files of one run, their agreement with the
built-in engine's files on a flat profile, and, for both engines, runs whose values overflow past the
calculation.

Usage: library_files.py layouts|identities|engines|overflows <files_runner>
The runner ("files_runner library|engine key=value ...") runs the real Trivane.so or the built-in
engine into the current directory. Each check runs in temporary folders and exits 1 on a failure.
"""

import csv
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
from library_plasma_reference import case_values  # noqa: E402  (the collision rates' transcription)

RUNNER = None
FAILURES = []

ALL_FILES = ["W", "MagB", "MagE", "MagJ", "FullB", "FullE", "FullJ"]
COMPONENTS = ["Br", "Bphi", "Bz", "Er", "Ephi", "Ez", "Jr", "Jphi", "Jz"]
ROTATED = {"Bphi", "Bz", "Er", "Jphi", "Jz"}  # written as -i X
W_TITLE = [t for c in COMPONENTS for t in ("real(%s)" % c, "imag(%s)" % c)] + ["|%s|" % c for c in COMPONENTS]


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL", what)


def run(engine, folder, **arguments):
    items = ["%s=%s" % (k, v) for k, v in arguments.items()]
    out = subprocess.run([RUNNER, engine] + items, cwd=folder, capture_output=True, text=True, timeout=300)
    if out.returncode != 0:
        raise SystemExit("the runner failed: %s %s" % (out.stdout, out.stderr))
    return int(out.stdout.strip().split("=")[1])


def raw_lines(path):
    """The lines of a file, each of which must end with CR LF."""
    data = open(path, "rb").read()
    check(data.endswith(b"\r\n") or not data, "%s ends with CR LF" % path)
    lines = data.split(b"\r\n")[:-1]
    check(all(b"\n" not in line and b"\r" not in line for line in lines), "%s has CR LF line ends only" % path)
    return [line.decode("ascii") for line in lines]


def rows(path):
    """The rows of a comma-separated result file: every value, the last one too, is followed by ","."""
    lines = raw_lines(path)
    check(all(line.endswith(",") for line in lines), "%s: every row ends with ','" % path)
    parsed = list(csv.reader(lines))
    return [row[:-1] for row in parsed]


def numbers(path):
    return [[float(v) for v in row] for row in rows(path)]


def s_rows(path):
    """S.prn: per row the values right-aligned in 30 characters, each followed by one blank."""
    out = []
    for line in raw_lines(path):
        check(len(line) % 31 == 0, "%s: fields of 31 characters" % path)
        fields = [line[i:i + 31] for i in range(0, len(line), 31)]
        check(all(f.endswith(" ") and f[:30].strip() == f[:30].lstrip() for f in fields), "%s: right-aligned" % path)
        out.append([float(f) for f in fields])
    return out


def close(a, b, tolerance, scale=None):
    s = scale if scale is not None else max(abs(a), abs(b))
    return abs(a - b) <= tolerance * s


# ---------------------------------------------------------------------------------------------
# layouts


LIBRARY_PI = 3.14159265358979


def auto_k_count(no, Bo, fo=1.356e7, Lc=1.0, k0=3.141592653589793):
    """The library's automatic k intervals of a point (km0 = dk = k0)."""
    kh = 1.12e-7 * math.sqrt(fo * no / Bo)
    u = LIBRARY_PI / Lc
    q = kh / u
    kmx = 2 * u * (math.ceil(q) if q <= 1 else math.floor(q))
    quotient = (kmx - k0) / k0
    return max(0, math.ceil(quotient - 1e-9 * max(1.0, abs(quotient))))


def layouts():
    N, nk, nz = 9, 23, 126  # N = 9; (50 - 5)/2 rounded up; 1.26 m by 0.01 m
    with tempfile.TemporaryDirectory() as d:
        check(run("library", d, N=N, outflags=255, zpflags="1111111", rpflags="1111111") == 0, "single run succeeds")
        files = {name: os.path.join(d, "t" + name) for name in
                 ["S-Pk.csv", "Pr.csv", "Pz.csv", "RnB.csv", "S.prn"] +
                 [f + g for f in ALL_FILES for g in ("(r,zp).csv", "(rp,z).csv")]}
        check(sorted(os.listdir(d)) == sorted(os.path.basename(p) for p in files.values()), "exactly the files asked for")
        table = [  # file, rows, fields per row, row 0 (None: numbers, checked below)
            ("S-Pk.csv", nk + 2, 4, None),
            ("Pr.csv", N + 3, 2, ["1000000000000", "200"]),
            ("Pz.csv", nz + 3, 2, ["1000000000000", "200"]),
            ("RnB.csv", 2, 2, ["0", "200"]),
            ("W(r,zp).csv", N + 2, 28, ["r"] + W_TITLE),
            ("W(rp,z).csv", nz + 2, 28, ["z"] + W_TITLE),
            ("MagB(r,zp).csv", N + 2, 5, ["r", "|B|", "|Br|", "|Bphi|", "|Bz|"]),
            ("MagE(rp,z).csv", nz + 2, 5, ["z", "|E|", "|Er|", "|Ephi|", "|Ez|"]),
            ("MagJ(r,zp).csv", N + 2, 5, ["r", "|J|", "|Jr|", "|Jphi|", "|Jz|"]),
            ("FullB(rp,z).csv", nz + 2, 13, ["z"] + [t for c in ("Br", "Bphi", "Bz") for t in
                                                     ("Re(%s)" % c, "Im(%s)" % c, "|%s|" % c, "phase(%s)" % c)]),
            ("FullE(r,zp).csv", N + 2, 13, ["r"] + [t for c in ("Er", "Ephi", "Ez") for t in
                                                    ("Re(%s)" % c, "Im(%s)" % c, "|%s|" % c, "phase(%s)" % c)]),
            ("FullJ(r,zp).csv", N + 2, 13, ["r"] + [t for c in ("Jr", "Jphi", "Jz") for t in
                                                    ("Re(%s)" % c, "Im(%s)" % c, "|%s|" % c, "phase(%s)" % c)]),
        ]
        for name, count, width, head in table:
            r = rows(files[name])
            check(len(r) == count, "%s: %d rows, found %d" % (name, count, len(r)))
            check(all(len(row) == width for row in r), "%s: %d fields in every row" % (name, width))
            if head is not None:
                check(r[0] == head, "%s: row 0 is %s, found %s" % (name, head, r[0]))
        spk, pr, pz, rnb = (rows(files[n]) for n in ("S-Pk.csv", "Pr.csv", "Pz.csv", "RnB.csv"))
        # S-Pk row 0: no, Bo, R, Rant; then k, Sk, Pk, Pantk with k from km0 by dk to kmx.
        check(spk[0][:2] == ["1000000000000", "200"], "S-Pk row 0 begins with no, Bo")
        check(pr[1] == ["3", spk[0][2]], "Pr row 1 is Tea and the R of S-Pk")
        check(rnb[1] == ["1000000000000", spk[0][3]], "RnB holds the Rant of S-Pk")
        check(pz[1][0] == "3" and pz[1][1] != spk[0][2], "Pz row 1 is Tea and Rz, not R")
        check([float(row[0]) for row in spk[1:]] == [5 + 2 * j for j in range(nk)] + [50], "S-Pk k grid")
        check(float(pz[2][0]) == -0.63 and float(pz[-1][0]) == 126 * 0.01 + -0.63, "Pz axial grid")
        s = s_rows(files["S.prn"])
        check(len(s) == N + 1 and all(len(row) == nk + 1 for row in s), "S.prn: N + 1 rows of nk + 1 values")

    # Both scanned (ScanType 0): field outer, density inner; S-Pk columns headed by Bo, Pr and Pz by no.
    with tempfile.TemporaryDirectory() as d:
        check(run("library", d, N=N, outflags=0x01 | 0x20 | 0x02 | 0x80 | 0x10, dno=1e12, nox=2e12, Bo0=200, dBo=100,
                  Box=400) == 0, "scan succeeds")
        pairs = [(Bo, no) for Bo in ("200", "300", "400") for no in ("1000000000000", "2000000000000")]
        pr, spk, pz, rnb = (rows(os.path.join(d, "t" + n)) for n in ("Pr.csv", "S-Pk.csv", "Pz.csv", "RnB.csv"))
        check(len(pr) == N + 3 and all(len(row) == 7 for row in pr), "scan Pr: N + 3 rows of 1 + 6")
        check(pr[0] == ["200"] + [no for _, no in pairs] and pr[1][0] == "3", "scan Pr heads")
        check(len(spk) == nk + 3 and all(len(row) == 7 for row in spk), "scan S-Pk: nk + 3 rows of 7")
        check(spk[0] == ["200"] + [Bo for Bo, _ in pairs] and spk[1][0] == "3", "scan S-Pk heads")
        check(len(pz) == nz + 3 and pz[0] == pr[0], "scan Pz: nz + 3 rows, heads as Pr")
        check(rnb == [["0", "200", "300", "400"], ["1000000000000"] + rnb[1][1:], ["2000000000000"] + rnb[2][1:]] and
              all(len(row) == 4 for row in rnb), "RnB: density rows, field columns")
        # Each scan point's R is the same in its S-Pk, Pr and Pz columns' heads' rows.
        check(spk[1][1:] == pr[1][1:], "S-Pk and Pr carry the same R per point")

    # Density only, bounded cavity, RnB first (ScanType 1): the S-Pk columns share the largest k grid
    # and hold 0 above each point's own range.
    k0 = 3.141592653589793
    with tempfile.TemporaryDirectory() as d:
        check(run("library", d, N=N, outflags=0x10 | 0x01 | 0x20, Automatic=1, Lc=1, km0=k0, dk=k0, dno=1e12, nox=3e12) == 0,
              "bounded scan succeeds")
        spk = rows(os.path.join(d, "tS-Pk.csv"))
        densities = [1e12, 2e12, 3e12]
        own = [auto_k_count(no, 200) for no in densities]
        nk_alloc = max(own)
        check(spk[0] == ["200", "1000000000000", "2000000000000", "3000000000000"], "bounded S-Pk heads")
        check(len(spk) == nk_alloc + 3 and all(len(row) == 4 for row in spk), "bounded S-Pk: nkAlloc + 3 rows")
        check([float(row[0]) for row in spk[2:]] == [k0 + j * k0 for j in range(nk_alloc + 1)], "shared k grid")
        for column, n in enumerate(own, start=1):
            values = [float(row[column]) for row in spk[2:]]
            check(all(v > 0 for v in values[:n + 1]) and all(row[column] == "0" for row in spk[3 + n:]),
                  "bounded S-Pk column %d: Pk to its own nk = %d, zeros above" % (column, n))

    # Field only (ScanType 2): the title columns headed by no, every column by its Bo.
    with tempfile.TemporaryDirectory() as d:
        check(run("library", d, N=N, outflags=0x02, dBo=100, Box=300) == 0, "field scan succeeds")
        pr = rows(os.path.join(d, "tPr.csv"))
        check(pr[0] == ["1000000000000", "200", "300"], "field scan Pr heads")

    # Axial rows: both engines count the 0.01 m steps of z0 .. zx by one rule, also where the library's
    # double product lies just below a whole number (-0.29 .. 0.29: 57.999999999999993; the window's
    # "Bounded" tab gives +-0.29 for Lc = 0.58). Pz.csv holds nz + 3 rows, W(rp,z).csv nz + 2, the last at zx.
    for z0, zx in [(-0.29, 0.29), (-0.57, 0.57), (-0.58, 0.58), (-1.13, 1.13), (-1.14, 1.14), (-1.15, 1.15),
                   (-1.16, 1.16), (0, 0.29), (-0.63, 0.63)]:
        nz = round((zx - z0) * 100)
        for engine in ("library", "engine"):
            what = "%s, z = %s .. %s" % (engine, z0, zx)
            with tempfile.TemporaryDirectory() as d:
                check(run(engine, d, N=9, kmx=9, outflags=0x80 | 0x08, rpflags="1000000", z0=z0, zx=zx) == 0,
                      what + ": the run succeeds")
                pz, w = (rows(os.path.join(d, "t" + n)) for n in ("Pz.csv", "W(rp,z).csv"))
                check(len(pz) == nz + 3 and len(w) == nz + 2,
                      "%s: %d axial rows, found %d and %d" % (what, nz + 1, len(pz) - 2, len(w) - 1))
                check(close(float(w[-1][0]), zx, 1e-12, 1), what + ": the last row at z = zx")


# ---------------------------------------------------------------------------------------------
# identities


EPS0, TWO_PI, C_INV = 8.841941282883083e-12, 6.28318530717958, 3.3333333333333334e-09


def plasma(**changes):
    """The window's start values as the plasma model's transcription takes them."""
    c = dict(profile=2, stfaMode=0, coef=(2, 1, 0.1), a=0.05, ion="Ar", no=1e12, fo=1.356e7, col=1,
             Pga=10, Pgc=10, sP=1, tP=1, Tea=3, Tec=3, sT=1, tT=1, Bo=200, A=40)
    c.update(changes)
    return c


def elements(c, r):
    """S, D, P of the cold magnetised plasma with electron collisions, the ions collisionless."""
    n, _, _, _, _, _, nu = case_values(c, r)
    omega = c["fo"] * TWO_PI
    k0 = omega * C_INV
    kpe = math.sqrt(c["no"]) * 0.000188 * math.sqrt(n)
    X = kpe * kpe / (k0 * k0)
    w_wce = c["fo"] / (c["Bo"] * 2.8e6)
    Y = X * w_wce
    M = c["A"] * 1836
    w = w_wce * (1 + 1j * nu)
    S = 1 + Y * (w / (1 - w * w) - M * w_wce / (M * M * w_wce * w_wce - 1))
    D = Y * (1 / (M * M * w_wce * w_wce - 1) + 1 / (1 - w * w))
    P = 1 - X * (1 / M + 1 / (1 + 1j * nu))
    return S, D, P, EPS0 * omega


def line_values(W):
    """The nine totals of every W row as complex numbers, the -i rotation undone."""
    out = []
    for row in W[1:]:
        values = {}
        for n, c in enumerate(COMPONENTS):
            re, im = float(row[1 + 2 * n]), float(row[2 + 2 * n])
            values[c] = complex(-im, re) if c in ROTATED else complex(re, im)
        out.append((float(row[0]), values))
    return out


def identities():
    N = 24
    # Parseval: Automatic off, km0 = dk = pi, kmx = 16 pi (nk = 15), z from -1 to 1 (nz = 200, one period
    # 2 pi/dk of the k grid): Rz = R + dk Pk[nk] to rounding; the z route weighs the last k point fully.
    with tempfile.TemporaryDirectory() as d:
        pi = 3.141592653589793
        check(run("library", d, N=N, outflags=0x01 | 0x20 | 0x80 | 0x02, km0=pi, dk=pi, kmx=16 * pi, z0=-1, zx=1) == 0,
              "Parseval run succeeds")
        spk, pz, pr = (numbers(os.path.join(d, "t" + n)) for n in ("S-Pk.csv", "Pz.csv", "Pr.csv"))
        check(len(spk) == 17 and len(pz) == 203, "Parseval grids: nk = 15, nz = 200")
        R, Pk_last, Rz = spk[0][2], spk[-1][2], pz[1][1]
        print("Parseval: Rz = %.17g, R + dk Pk[nk] = %.17g, relative %.1e" % (Rz, R + pi * Pk_last,
                                                                              abs(Rz / (R + pi * Pk_last) - 1)))
        check(close(Rz, R + pi * Pk_last, 1e-10), "Parseval identity Rz = R + dk Pk[nk]")
        # R from its k sum of Pk (half weight at the last point) and from the radial trapezoid of Pr.
        Pk = [row[2] for row in spk[1:]]
        kSum = 2 * pi * (math.fsum(Pk[:-1]) + Pk[-1] / 2)
        a = 0.05
        dr = a / (N + 1)
        r = [row[0] for row in pr[2:]]
        Pr = [row[1] for row in pr[2:]]
        rSum = 2 * (dr * math.fsum(r[i] * Pr[i] for i in range(1, N)) + dr / 2 * (dr * Pr[0] + a * Pr[N]))
        check(close(kSum, R, 1e-12), "R of S-Pk.csv is the k sum of its Pk")
        check(close(rSum, pr[1][1], 1e-12) and pr[1][1] == R, "R of Pr.csv is the radial sum of its Pr, and S-Pk's R")

    # Both field maps of the window's start point ("s, t, fa"): J = sigma E at every point of both lines,
    # with the dielectric elements at the line's radii; the Mag and Full files carry the W file's totals
    # and magnitudes.
    with tempfile.TemporaryDirectory() as d:
        check(run("library", d, N=N, outflags=0x04 | 0x08, zpflags="1111111", rpflags="1111111") == 0, "map run succeeds")
        c = plasma()
        for group in ("(r,zp).csv", "(rp,z).csv"):
            W = rows(os.path.join(d, "tW" + group))
            values = line_values(W)
            if group == "(r,zp).csv":
                radius = [x for x, _ in values]
            else:  # the row of rp = 0.02: the first grid radius above it
                rp_row = math.floor(0.02 / 0.05 * (N + 1))
                radius = [(rp_row + 1) * (0.05 / (N + 1))] * len(values)
            scale = {k: max(abs(v[k]) for _, v in values) for k in ("Jr", "Jphi", "Jz")}
            worst = 0
            for (x, v), rr in zip(values, radius):
                S, D, P, w = elements(c, rr)
                sigma_E = {"Jr": -w * ((S - 1) * v["Er"] + D * v["Ephi"]), "Jphi": w * (D * v["Er"] + (S - 1) * v["Ephi"]),
                           "Jz": w * (P - 1) * v["Ez"]}
                for k in sigma_E:
                    worst = max(worst, abs(v[k] - sigma_E[k]) / scale[k])
            print("J = sigma E along %s: worst %.1e of the column's largest value" % (group, worst))
            check(worst < 1e-12, "J = sigma E along %s" % group)

            mag = {f: rows(os.path.join(d, "t%s%s" % (f, group))) for f in ALL_FILES[1:]}
            for i in range(1, len(W)):
                for f, field in (("B", 0), ("E", 3), ("J", 6)):
                    m, full = mag["Mag" + f][i], mag["Full" + f][i]
                    check(m[0] == W[i][0] == full[0], "one point per row")
                    for c3 in range(3):
                        n = field + c3
                        check(m[2 + c3] == full[3 + 4 * c3] == W[i][19 + n], "%s row %d: the same |X| in Mag, Full, W" % (group, i))
                        check(full[1 + 4 * c3] == W[i][1 + 2 * n] and full[2 + 4 * c3] == W[i][2 + 2 * n],
                              "%s row %d: Full's pair is W's total" % (group, i))
                        re, im = float(full[1 + 4 * c3]), float(full[2 + 4 * c3])
                        if re or im:
                            phase = math.degrees(math.atan2(im, re)) * (57.29577951308238 / (180 / math.pi)) % 360
                            got = float(full[4 + 4 * c3])
                            check(min(abs(got - phase), 360 - abs(got - phase)) < 1e-9, "phase of the pair")
                    Mr, Mphi, Mz = (float(m[2 + k]) for k in range(3))
                    check(close(float(m[1]), math.sqrt(Mz * Mz + Mphi * Mphi + Mr * Mr), 1e-15), "Mag total")


# ---------------------------------------------------------------------------------------------
# engines


def compare_columns(name, a, b, tolerance, exact_columns=(), phase_columns=()):
    """Column by column, each value against the other engine's relative to the column's largest value."""
    check(len(a) == len(b) and all(len(x) == len(y) for x, y in zip(a, b)), "%s: the same rows and fields" % name)
    if FAILURES and FAILURES[-1].startswith(name):
        return 0
    worst = 0
    width = len(a[-1])
    for col in range(width):
        xs = [row[col] for row in a if col < len(row)]
        ys = [row[col] for row in b if col < len(row)]
        if col in phase_columns:
            continue
        scale = max(max(abs(x) for x in xs), max(abs(y) for y in ys)) or 1
        t = 1e-14 if col in exact_columns else tolerance
        d = max(abs(x - y) / scale for x, y in zip(xs, ys))
        check(d <= t, "%s column %d: %.1e of its scale" % (name, col, d))
        if col not in exact_columns:
            worst = max(worst, d)
    # A phase, where its pair is not small against its column: the angle the pair's error allows.
    for col in phase_columns:
        for ra, rb in zip(a, b):
            magnitude, scale = ra[col - 1], max(abs(row[col - 1]) for row in a) or 1
            if magnitude > 1e-3 * scale:
                d = abs(ra[col] - rb[col]) % 360
                check(min(d, 360 - d) <= math.degrees(4 * tolerance * scale / magnitude), "%s phase column %d" % (name, col))
    return worst


def engines():
    # A flat column for both: the library's polynomial profile with zero coefficients, flat temperature and
    # pressure (the window's start values), every k with the exact equations; k up to 30 m^-1, where the
    # couplings issue measured the two engines' R, Rant, Pk, Pr and edge fields within 1e-7 of each other.
    common = dict(N=49, kmx=30, outflags=0x01 | 0x20 | 0x02 | 0x80 | 0x10 | 0x40 | 0x04 | 0x08, zpflags="0111111",
                  rpflags="0111111", dno=1e12, nox=2e12, Bo0=100, dBo=100, Box=200)
    tolerance = 1e-7
    with tempfile.TemporaryDirectory() as lib, tempfile.TemporaryDirectory() as eng:
        check(run("library", lib, profile=4, profcoef="0,0,0,0,0,0", EB=1e300, **common) == 0, "library run succeeds")
        check(run("engine", eng, **common) == 0, "engine run succeeds")
        worst = {}
        for name in ("S-Pk.csv", "Pr.csv", "Pz.csv", "RnB.csv"):
            a, b = numbers(os.path.join(lib, "t" + name)), numbers(os.path.join(eng, "t" + name))
            # The grids and scan heads: column 0 and rows 0 (heads) and 1 (Tea in column 0).
            heads_a = [a[0]] + [row[:1] for row in a[1:]]
            heads_b = [b[0]] + [row[:1] for row in b[1:]]
            compare_columns(name + " heads and grid", heads_a, heads_b, 1e-14, exact_columns=range(100))
            worst[name] = compare_columns(name, [row[1:] for row in a[1:]], [row[1:] for row in b[1:]], tolerance)
        worst["S.prn"] = compare_columns("S.prn", s_rows(os.path.join(lib, "tS.prn")), s_rows(os.path.join(eng, "tS.prn")),
                                         tolerance)
        for f in ALL_FILES[1:]:
            for g in ("(r,zp).csv", "(rp,z).csv"):
                name = "t%s%s" % (f, g)
                a, b = ([[float(v) for v in row] for row in rows(os.path.join(folder, name))[1:]] for folder in (lib, eng))
                phases = (4, 8, 12) if f.startswith("Full") else ()
                worst[name] = compare_columns(name, a, b, tolerance, exact_columns=(0,), phase_columns=phases)
        for name, d in worst.items():
            print("  %-20s worst difference %.1e of its column's scale" % (name, d))


# ---------------------------------------------------------------------------------------------
# overflows


EVERY_OUTPUT = dict(outflags=255, zpflags="1111111", rpflags="1111111")
EVERY_FILE = (["S-Pk.csv", "Pr.csv", "Pz.csv", "RnB.csv", "S.prn"] +
              [f + g for f in ALL_FILES for g in ("(r,zp).csv", "(rp,z).csv")])
GROUP_ALONG_R = [f + "(r,zp).csv" for f in ALL_FILES]
GROUP_ALONG_Z = [f + "(rp,z).csv" for f in ALL_FILES]
AT_START = " at no = 1e+12, Bo = 200 failed: "


def non_numbers(path):
    """The values of a result file that are not finite numbers, as (row, field, text), but the phase of
    an exactly zero pair, which the Full files write as nan."""
    name = os.path.basename(path)
    table = s_rows(path) if name.endswith(".prn") else rows(path)
    full = name[1:].startswith("Full")
    bad = []
    for i, row in enumerate(table):
        for f, v in enumerate(row):
            try:
                x = float(v)
            except ValueError:
                continue  # a title
            if math.isfinite(x):
                continue
            if full and i > 0 and f % 4 == 0 and float(row[f - 3]) == 0 and float(row[f - 2]) == 0:
                continue
            bad.append((i, f, v))
    return bad


def overflows():
    """Inputs the checks admit whose values overflow only past the calculation, in the axial power or
    the field lines: from dk = 1e155 the library's squares of the fields leave the double range (its
    power density, the magnitudes sqrt(re^2 + im^2) of finite line values), and so does the built-in
    engine's axial power; the built-in engine holds the lines themselves in extended precision. Such a
    run reports the step and the scan point, errflags 0x40 and the computation error, and leaves the
    file of that step as an earlier run left it; whatever the run, no file it leaves holds a value that
    is no number."""
    compute_error = "Error encountered while computing. May be caused by inappropriate input values"
    cases = [  # engine, inputs, failure lines (none: the run succeeds), files the failure keeps out
        ("library", dict(dk=1e150, **EVERY_OUTPUT), [], []),
        ("library", dict(dk=1e155, **EVERY_OUTPUT),
         ["axial power" + AT_START + "the axial power Pz is not finite"], EVERY_FILE[:3] + GROUP_ALONG_R),
        ("library", dict(dk=1e200, outflags=0x80 | 0x02), ["axial power" + AT_START + "the axial power Pz is not finite"],
         ["Pz.csv"]),
        ("library", dict(dk=1e300, dno=1e12, nox=3e12, outflags=0x80),
         ["axial power" + AT_START + "the axial power Pz is not finite"], ["Pz.csv"]),
        ("library", dict(dk=1e155, outflags=0x04 | 0x08, zpflags="0100000", rpflags="1111111"),
         ["field line along r" + AT_START + "a magnitude of the field line overflows"],
         ["MagB(r,zp).csv"] + GROUP_ALONG_Z),
        ("library", dict(dk=1e300, outflags=0x08, rpflags="0000001"),
         ["field line along z" + AT_START + "a magnitude of the field line overflows"], ["FullJ(rp,z).csv"]),
        ("library", dict(dk=1e200, dBo=100, Box=300, outflags=0x04 | 0x20 | 0x01, zpflags="1000000"),
         ["field line along r" + AT_START + "a magnitude of the field line overflows"], ["W(r,zp).csv", "S-Pk.csv"]),
        ("engine", dict(dk=1e150, **EVERY_OUTPUT), [], []),
        ("engine", dict(dk=1e300, outflags=0x04 | 0x08 | 0x10, zpflags="1111111", rpflags="1111111"), [], []),
        ("engine", dict(dk=1e155, **EVERY_OUTPUT), ["axial power" + AT_START + "overflow"], ["Pz.csv"]),
        ("engine", dict(dk=1e300, Bo0=200, dBo=100, Box=300, outflags=0x80 | 0x02),
         ["axial power at no = 1e+12, Bo = %d failed: overflow" % Bo for Bo in (200, 300)], ["Pz.csv"]),
    ]
    for engine, inputs, failures, kept in cases:
        what = "%s %s" % (engine, " ".join("%s=%s" % kv for kv in inputs.items()))
        with tempfile.TemporaryDirectory() as d:
            for name in kept:
                with open(os.path.join(d, "t" + name), "wb") as f:
                    f.write(b"an earlier run")
            errflags = run(engine, d, runlog="log.txt", **inputs)
            log = open(os.path.join(d, "log.txt")).read().splitlines()
            os.remove(os.path.join(d, "log.txt"))
            check(errflags == (0x40 if failures else 0), "%s: errflags %#x" % (what, errflags))
            check([line for line in log if " failed: " in line] == ["ERROR! " + line for line in failures],
                  "%s: the failure lines, found %s" % (what, [line for line in log if " failed: " in line]))
            check((compute_error if failures else "all done!") in log[-3:], "%s: the end banner" % what)
            for name in kept:
                check(open(os.path.join(d, "t" + name), "rb").read() == b"an earlier run",
                      "%s: t%s is left as an earlier run left it" % (what, name))
            for name in sorted(os.listdir(d)):
                path = os.path.join(d, name)
                if open(path, "rb").read() == b"an earlier run":
                    continue
                bad = non_numbers(path)
                check(not bad, "%s: %s holds %d values that are no numbers, first %s" %
                      (what, name, len(bad), bad[:1]))


def main():
    global RUNNER
    checks = {"layouts": layouts, "identities": identities, "engines": engines, "overflows": overflows}
    if len(sys.argv) != 3 or sys.argv[1] not in checks:
        raise SystemExit(__doc__)
    RUNNER = os.path.abspath(sys.argv[2])
    checks[sys.argv[1]]()
    if FAILURES:
        print("%d checks failed" % len(FAILURES))
        sys.exit(1)
    print("all checks passed")


if __name__ == "__main__":
    main()
