#!/usr/bin/python3
"""The calculation library's results against an independent integration of its radial equations.

Usage: library_accuracy.py <group> <files_runner> [case name ...]

For every case of the table the real Trivane.so runs twice: once as the window runs it, and once reading
its radial solutions from "W.prn" and "V3.prn", which scripts/library_solutions_reference.py writes from
scipy's integration of the same equations at the k values of the first run. Everything after the
solutions is the same code in both runs, so what the two runs' files differ by is the error of the
library's integration. Every column of every result file must agree within COLUMN_BOUND of the reference,
relative to max(|y_i|, 1e-3 max|y|) over the column, and R and Rant within R_BOUND. A scan's table of
Rant is compared with each of its points computed alone against the reference, and each point's files as a
case. The group "digits" needs no reference: densities that differ in their last digit may move R and Rant
by no more than DIGIT_BOUND.

Exits 1 when a case fails; prints each case's worst deviation and where it is.
"""

import csv
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REFERENCE = os.path.join(HERE, "..", "..", "scripts", "library_solutions_reference.py")
COLUMN_BOUND = 1e-4
R_BOUND = 1e-5

EVERY_OUTPUT = 0x01 | 0x02 | 0x04 | 0x08 | 0x10 | 0x20 | 0x80
MAPS = ["W", "MagB", "MagE", "MagJ", "FullB", "FullE", "FullJ"]

# The cases by group (a test each): the arguments that differ from the window's start values ("s, t, fa"
# tab, 1e12 cm^-3, 200 G, EB 23, half helix, m = 1, Ar, N = 49).
FLAT = dict(profile=4, profcoef="0,0,0,0,0,0")
TP = dict(Tea=2, Tec=5, sT=2, Pga=5, Pgc=20, sP=2, tP=2)
CASES = {
    "profiles": {
        "flat": dict(FLAT),
        "stfa": dict(),
        "polynomial N99": dict(profile=4, profcoef="0,0,0,0,-0.3,-0.5", N=99),
        "stfa T P profiles": dict(TP),
        "stfa T P profiles EB 1e3": dict(TP, EB=1e3),
        "stfa 1e13": dict(no0=1e13),
        "stfa 3e12": dict(no0=3e12),
    },
    "fields": {
        "stfa 50 G": dict(Bo0=50),
        "stfa 300 G": dict(Bo0=300),
        "stfa 500 G": dict(Bo0=500),
        "stfa 1000 G": dict(Bo0=1000),
        "stfa 2000 G": dict(Bo0=2000),
        "stfa 1000 G EB 1e3": dict(Bo0=1000, EB=1e3),
        "He 3e12 600 G": dict(no0=3e12, Bo0=600, ion="He"),  # S < 0: solution 2 grows like e^295
    },
    "exact": {
        "stfa EB 1e3": dict(EB=1e3),
        "stfa EB 1e3 N199": dict(EB=1e3, N=199),
        "stfa EB 1e3 1e13": dict(EB=1e3, no0=1e13),
        "flat EB 1e3 1e14 2000 G": dict(FLAT, EB=1e3, no0=1e14, Bo0=2000),
    },
    "antennas": {
        "stfa ant 0": dict(ant=0, m=0),
        "stfa ant 3": dict(ant=3),
        "stfa ant 3 EB 1e3": dict(ant=3, EB=1e3),
        "stfa m -1": dict(m=-1),
        "stfa m 2": dict(m=2),
        "stfa He": dict(ion="He"),
    },
    "grids": {
        "stfa N199": dict(N=199),
        "stfa cavity": dict(Automatic=1, ei=1, Lc=1),
        "stfa cavity EB 1e3 ei -1": dict(Automatic=1, ei=-1, Lc=1, EB=1e3),
    },
}
# Scans: the loading-resistance table of the scan against the reference at each of its points, and
# each point's files.
SCANS = {
    "scans": {
        "flat EB 1e3 cavity ei -1 200-400 G": dict(FLAT, EB=1e3, Automatic=1, ei=-1, Bo0=200, dBo=50, Box=400),
    },
}
# Densities that differ in their last digit: R and Rant may move by no more than DIGIT_BOUND.
DIGIT_BOUND = 1e-6
DIGITS = {
    "digits": {
        "stfa": dict(),
        "stfa 500 G": dict(Bo0=500),
    },
}


def run(runner, folder, **arguments):
    items = ["%s=%s" % (k, v) for k, v in arguments.items()]
    out = subprocess.run([runner, "library"] + items, cwd=folder, capture_output=True, text=True, timeout=600)
    if out.returncode != 0:
        raise SystemExit("the runner failed: %s %s" % (out.stdout, out.stderr))
    return int(out.stdout.strip().splitlines()[-1].split("=")[1])


def grid_ks(arguments, logged):
    """The k values of the log lines (which show 10 digits) on the grid km0 + j dk where they lie on it; a
    k off it (the last k: kmx, or the bounded cavity's end) is taken as logged, 1e-10 off at most."""
    km0, dk = (float(arguments.get(key, default)) for key, default in (("km0", 5), ("dk", 2)))
    ks = []
    for value in logged:
        k = km0 + round((value - km0) / dk) * dk
        ks.append(k if abs(k - value) <= 1e-9 * abs(value) else value)
    return ks


def first_calculation(log):
    exact, asymptotic = [], []
    for line in log:
        if line.startswith("..cvode, exact, k = "):
            if asymptotic:
                break
            exact.append(float(line.split("=")[1]))
        elif line.startswith("..cvode solver, asymptotic, k = "):
            asymptotic.append(float(line.split("=")[1]))
        elif line == "constants" and (exact or asymptotic):
            break
    return exact, asymptotic


def numbers(path):
    rows = []
    for line in open(path, newline="").read().split("\r\n")[:-1]:
        fields = list(csv.reader([line]))[0][:-1]
        try:
            rows.append([float(v) for v in fields])
        except ValueError:
            rows.append(None)  # a title row
    return rows


def deviation(ours, reference):
    """The worst deviation of two files, each column relative to max(|y_i|, 1e-3 max|y|), and its place."""
    worst, where = 0.0, ""
    if len(ours) != len(reference):
        return math.inf, "row count %d against %d" % (len(ours), len(reference))
    columns = max((len(r) for r in reference if r), default=0)
    for c in range(columns):
        values = [r[c] for r in reference if r and c < len(r)]
        top = max((abs(v) for v in values), default=0.0)
        for i, (a, b) in enumerate(zip(ours, reference)):
            if not b or c >= len(b):
                continue
            if not a or len(a) != len(b):
                return math.inf, "row %d differs in shape" % i
            scale = max(abs(b[c]), 1e-3 * top)
            d = abs(a[c] - b[c]) / scale if scale > 0 else abs(a[c] - b[c])
            if not d <= worst:
                worst, where = d, "row %d column %d: %r against %r" % (i, c, a[c], b[c])
    return worst, where


def reference_run(runner, folder, arguments, exact, asymptotic):
    """The reference in the folder: the solutions at the k values of a run log, integrated by the reference
    script, then the library's run on them. Returns its errflags."""
    values = {key: value for key, value in arguments.items() if key not in ("outflags", "zpflags", "rpflags")}
    command = [sys.executable, REFERENCE] + ["%s=%s" % kv for kv in values.items()]
    command += ["exact=" + ",".join(repr(k) for k in grid_ks(arguments, exact)),
                "asymptotic=" + ",".join(repr(k) for k in grid_ks(arguments, asymptotic))]
    subprocess.run(command, cwd=folder, check=True, timeout=1800)
    return run(runner, folder, readSolutions=1, **arguments)


def logged_run(runner, folder, arguments):
    """A run of the library; returns its errflags and the k values of its first calculation."""
    flags = run(runner, folder, runlog="log.txt", **arguments)
    exact, asymptotic = first_calculation(open(os.path.join(folder, "log.txt")).read().splitlines())
    return flags, exact, asymptotic


def result_files(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith(".csv") and name != "KP_KM.csv")


def compare_case(runner, name, arguments):
    arguments = dict(arguments)
    arguments.setdefault("outflags", EVERY_OUTPUT)
    arguments.setdefault("zpflags", "1111111")
    arguments.setdefault("rpflags", "1111111")
    failures, report = [], []
    with tempfile.TemporaryDirectory() as ours, tempfile.TemporaryDirectory() as theirs:
        flags, exact, asymptotic = logged_run(runner, ours, arguments)
        reference_flags = reference_run(runner, theirs, arguments, exact, asymptotic)
        files = result_files(theirs)
        if flags != 0 or reference_flags != 0:
            failures.append("errflags %d, reference %d" % (flags, reference_flags))
        elif result_files(ours) != files:
            failures.append("files %s against %s" % (result_files(ours), files))
        else:
            for file in files:
                worst, where = deviation(numbers(os.path.join(ours, file)), numbers(os.path.join(theirs, file)))
                report.append((worst, file, where))
                if not worst <= COLUMN_BOUND:
                    failures.append("%s: %.2g at %s" % (file, worst, where))
            spk, reference = (numbers(os.path.join(f, "tS-Pk.csv"))[0] for f in (ours, theirs))
            for c, label in ((2, "R"), (3, "Rant")):
                d = abs(spk[c] - reference[c]) / abs(reference[c])
                report.append((d, label, "%r against %r" % (spk[c], reference[c])))
                if not d <= R_BOUND:
                    failures.append("%s: %.2g (%r against %r)" % (label, d, spk[c], reference[c]))
    if report:
        print("%-30s exact %2d asymptotic %2d  worst %.2g in %s (%s)" % (name, len(exact), len(asymptotic),
                                                                       *max(report)))
    for failure in failures:
        print("FAIL %s: %s" % (name, failure))
    return not failures


def scan_points(start, step, end):
    """The scan's points: the start, the stepped values while they do not exceed the end, then the end."""
    points = [start]
    if step == 0 or end < start:
        return points
    x = start + step
    while x <= end:
        points.append(x)
        x += step
    if points[-1] != end:
        points.append(end)
    return points


def compare_scan(runner, name, arguments):
    """The RnB table of a field scan against each point's reference, and each point as a case."""
    arguments = dict(arguments)
    step, end = float(arguments.pop("dBo")), float(arguments.pop("Box"))
    fields = scan_points(float(arguments["Bo0"]), step, end)
    ok = True
    with tempfile.TemporaryDirectory() as folder:
        flags = run(runner, folder, outflags=0x10, dBo=step, Box=end, **arguments)
        if flags != 0:
            print("FAIL %s: errflags %d" % (name, flags))
            return False
        table = numbers(os.path.join(folder, "tRnB.csv"))
    for c, Bo in enumerate(fields):
        point = dict(arguments, Bo0=Bo)
        ok = compare_case(runner, "%s at %g G" % (name, Bo), point) and ok
        single = dict(point, outflags=0x10)
        with tempfile.TemporaryDirectory() as ours, tempfile.TemporaryDirectory() as theirs:
            _, exact, asymptotic = logged_run(runner, ours, single)
            reference = reference_run(runner, theirs, single, exact, asymptotic)
            rant = numbers(os.path.join(theirs, "tRnB.csv"))[1][1]
        d = abs(table[1][1 + c] - rant) / abs(rant)
        print("%-40s Rant of the scan %.2g from the reference" % ("%s at %g G" % (name, Bo), d))
        if not (reference == 0 and d <= R_BOUND):
            print("FAIL %s at %g G: the scan's Rant %r against %r" % (name, Bo, table[1][1 + c], rant))
            ok = False
    return ok


def resistances(runner, arguments):
    with tempfile.TemporaryDirectory() as folder:
        flags = run(runner, folder, outflags=0x21, **arguments)
        return flags, numbers(os.path.join(folder, "tS-Pk.csv"))[0][2:4]


def compare_digits(runner, name, arguments):
    """R and Rant at densities that differ in their last digit, as typed and as stored."""
    no = float(arguments.get("no0", 1e12))
    flags, base = resistances(runner, dict(arguments, no0=repr(no)))
    ok = flags == 0
    for changed in (repr(math.nextafter(no, math.inf)), "%.14e" % (no * (1 + 1e-14))):
        flags, other = resistances(runner, dict(arguments, no0=changed))
        moved = max(abs(a - b) / abs(b) for a, b in zip(other, base))
        print("%-22s no0 = %s moves R and Rant by %.2g" % (name, changed, moved))
        if flags != 0 or not moved <= DIGIT_BOUND:
            print("FAIL %s: no0 = %s moves R and Rant by %.2g (errflags %d)" % (name, changed, moved, flags))
            ok = False
    return ok


GROUPS = {**{g: (compare_case, c) for g, c in CASES.items()}, **{g: (compare_scan, c) for g, c in SCANS.items()},
          **{g: (compare_digits, c) for g, c in DIGITS.items()}}


def main():
    group, runner = sys.argv[1], sys.argv[2]
    compare, cases = GROUPS[group]
    names = sys.argv[3:] or list(cases)
    results = [compare(runner, name, cases[name]) for name in names]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
