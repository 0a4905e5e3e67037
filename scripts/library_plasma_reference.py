#!/usr/bin/python3
"""Collision rates of the calculation library's plasma model, from a second transcription.

Run with Debian's interpreter: /usr/bin/python3 scripts/library_plasma_reference.py
It rewrites tests/library/data/plasma_rates.csv.

The library computes in IEEE double with the C library's pow, sqrt, log and floor; Python floats
and the math module are the same double operations, so this transcription of the model's formulas,
written apart from the C++ code in the order the model states them, gives the library's values to
the last bits where the orders agree. The neutral rate coefficients are read from the engine's
table source (data, not formulas).
"""

import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
OUT = os.path.join(ROOT, "tests", "library", "data", "plasma_rates.csv")

TWO_PI = 6.28318530717958
IONS = {"Ar": (40, 4), "He": (4, 2), "H2": (2, 1), "Ne": (20, 3), "N2": (28, 5)}


def neutral_table():
    text = open(os.path.join(ROOT, "core", "physics", "neutral_rate_table.cpp")).read()
    rows = re.findall(r"\{([-0-9.e, +]+)\}", text)
    table = [[float(v) for v in row.split(",")] for row in rows]
    assert len(table) == 101 and all(len(r) == 6 for r in table)
    return table


TABLE = neutral_table()


def case_values(c, r):
    a = c["a"]
    rc = min(max(r, 0.0), a)

    def profile(edge, axis, s, t):
        return edge + (axis - edge) * math.pow(1 - math.pow(rc / a, s), t)

    if c["profile"] == 2 and c["stfaMode"] == 0:
        s, tt, fa = c["coef"]
        a_prime = a / math.pow(1 - math.pow(fa, 1 / tt), 1 / s)
        n = math.pow(1 - math.pow(rc / a_prime, s), tt)
    elif c["profile"] == 2:
        s, tt, fa = c["coef"]
        n = (1 - fa) * math.pow(1 - math.pow(rc / a, s), tt) + fa
    else:
        a1, a2, a3, a4, a5, a6 = c["coef"]
        n = (1 + a1 * rc + a2 * math.pow(rc, 2) + a3 * math.pow(rc, 3) + a4 * math.pow(rc, 4)
             + a5 * math.pow(rc, 5) + a6 * math.pow(rc, 6))
    Pg = profile(c["Pga"], c["Pgc"], c["sP"], c["tP"])
    Te = profile(c["Tea"], c["Tec"], c["sT"], c["tT"])
    row = math.floor(10 * Te)
    index = 0 if not row >= 0 else (100 if row >= 100 else int(row))
    G = TABLE[index][IONS[c["ion"]][1]]
    fo, no = c["fo"], c["no"]
    nu_en = Pg * G * math.sqrt(Te) * 210000 / (fo * TWO_PI)
    T15 = math.pow(Te, 1.5)
    nu_ei = n * no * 4.63e-7 / (T15 * fo) * (23 + math.log(T15 / math.sqrt(no)))
    nu = (nu_en + nu_ei) * c["col"]
    return n, Pg, Te, row, nu_en, nu_ei, nu


CASES = {
    "stfa": dict(profile=2, stfaMode=0, coef=(2, 1, 0.1), a=0.05, ion="Ar", no=1e12, fo=13.56e6, col=1,
                 Pga=5, Pgc=20, sP=2, tP=1.5, Tea=2, Tec=6, sT=2, tT=0.5),
    "stfa1": dict(profile=2, stfaMode=1, coef=(3, 2, 0.2), a=0.05, ion="H2", no=3e11, fo=13.56e6, col=2,
                  Pga=3, Pgc=1, sP=1, tP=1, Tea=4, Tec=9, sT=1.5, tT=2.5),
    "poly": dict(profile=4, stfaMode=0, coef=(2, -30, 100, 0, 0, 0), a=0.05, ion="He", no=5e12, fo=27.12e6,
                 col=0.5, Pga=10, Pgc=10, sP=1, tP=1, Tea=3.04, Tec=3.04, sT=1, tT=1),
}

RADII = [0.0, 0.001, 0.0123, 0.025, 0.049, 0.05, 0.07]


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        f.write("case,r,n,Pg,Te,row,nu_en,nu_ei,nu\n")
        for name, c in CASES.items():
            for r in RADII:
                values = case_values(c, r)
                f.write(",".join([name, repr(r)] + [repr(float(v)) for v in values]) + "\n")


if __name__ == "__main__":
    main()
