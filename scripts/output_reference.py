#!/usr/bin/python3
"""Reference texts of the engine's field-map files and axial power flow, digit for digit.

Run with Debian's interpreter (python3-numpy): /usr/bin/python3 scripts/output_reference.py
It rewrites the files in tests/output/data/reference/.

The output side of the engine forms every value by a fixed sequence of x87 extended-precision
operations, with the phases, the arc tangent and some roots taken in double precision. This script
repeats that sequence operation by operation from the definitions of the field sums, the field-map
files and the axial power flow, with numpy's longdouble (the x87 80-bit type on this platform) for
every extended operation and Python's math module (the same C library) for the double functions,
and writes the result files as the engine must write them: 20 significant digits in general
notation, every value followed by ",", CR LF line ends. The numbers are printed from their exact
binary values with the decimal module, independently of the C library's printf.

The state is a small made-up calculation (3 radial rows, 3 k points, 5 axial points) that the test
tests/output/reference_files_test.cpp builds by the same formulas; its values are chosen so that
no product or sum is exact by accident.
"""

import decimal
import math
import os

import numpy as np

LD = np.longdouble
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "output", "data", "reference")


def d(x):
    """A double literal widened to long double."""
    return LD(np.float64(x))


def to_double(x):
    """An extended value rounded to double precision (round to nearest even)."""
    return float(np.float64(x))


# ---- the made-up calculation (the test builds the same state) ----
N = 2
ROWS = N + 1
NK = 2
a = LD("0.05")
dr = a / LD(N + 1)
r_v = [LD(i) * dr + dr for i in range(ROWS)]
dk = LD(2)
k_v = [LD(5 + 2 * j) for j in range(NK + 1)]
K = [(LD(j + 2) / LD(3), LD(1) / LD(j + 5)) for j in range(NK + 1)]
KM = [(LD(1) / LD(j + 7), LD(-(j + 1)) / LD(6)) for j in range(NK + 1)]
# Spectral array number s (DBrH, DBrTG, DBr, DBphiH, ..., DJz: 9 field + 3 component + part).
F = [[[(LD((s + 1) * (i + 1)) / LD(7), LD(j - s) / LD(3)) for j in range(NK + 1)] for i in range(ROWS)]
     for s in range(27)]
mu0 = d(1.256637061435916e-06)
eps0 = d(8.841941282883083e-12)
fo = LD(13560000)
omega = d(6.28318530717958) * fo
k0 = d(0.28398)
w_wce = d(0.0242)
Mratio = LD(73440)
nui = d(0.003)
no = LD(1e12)
Tea = LD(4)
col = LD(1)
Rant = d(0.37)
z0 = LD("-0.02")
zx = LD("0.02")
zp = LD("0.013")
rp = LD("0.02")


# ---- textbook complex arithmetic in extended precision ----
def cmul(x, y):
    return (x[0] * y[0] - x[1] * y[1], x[0] * y[1] + x[1] * y[0])


def cadd(x, y):
    return (x[0] + y[0], x[1] + y[1])


def csub(x, y):
    return (x[0] - y[0], x[1] - y[1])


# ---- field sums ----
C = LD(1) / (LD(2) * d(3.14159265358979))
f = (dk * C) * mu0


def weights(z):
    """e^(+ikz) K - e^(-ikz) KM and the same with +, per k point."""
    minus, plus = [], []
    for j in range(NK + 1):
        phi = to_double(k_v[j] * z)
        e_plus = (LD(math.cos(phi)), LD(math.sin(phi)))
        e_minus = (LD(math.cos(-phi)), LD(math.sin(-phi)))
        P = cmul(e_plus, K[j])
        Q = cmul(e_minus, KM[j])
        minus.append(csub(P, Q))
        plus.append(cadd(P, Q))
    return minus, plus


# Parity sign of field (B, E, J) and component (r, phi, z); J takes the signs of E.
SIGN = [[-1, -1, +1], [+1, +1, -1], [+1, +1, -1]]


def field_sum(s, row, w):
    field, comp = s // 9, (s // 3) % 3
    D = w[1] if SIGN[field][comp] > 0 else w[0]
    S = (LD(0), LD(0))
    for j in range(NK + 1):
        S = cadd(S, cmul(F[s][row][j], D[j]))
    return (f * S[0], f * S[1])


def line_point(row, w):
    """The 27 line values of one point: per field and component H, TG and H + TG."""
    values = {}
    for field in range(3):
        for comp in range(3):
            base = 9 * field + 3 * comp
            H = field_sum(base, row, w)
            TG = field_sum(base + 1, row, w)
            values[(field, comp)] = (H, TG, cadd(H, TG))
    return values


# ---- numbers as the result files print them ----
def fmt(x):
    """%.20Lg of the exact binary value, round half to even."""
    x = LD(x)
    if np.isnan(x):
        return "nan"
    if np.isinf(x):
        return "-inf" if x < 0 else "inf"
    num, den = x.as_integer_ratio()
    if num == 0:
        return "-0" if np.signbit(x) else "0"
    ctx = decimal.Context(prec=20, rounding=decimal.ROUND_HALF_EVEN)
    v = ctx.divide(decimal.Decimal(num), decimal.Decimal(den))
    exponent = v.adjusted()
    if -4 <= exponent < 20:
        text = format(v, "f")
        if "." in text:
            text = text.rstrip("0").rstrip(".")
        return text
    sign, digits, _ = v.as_tuple()
    mantissa = "".join(map(str, digits)).ljust(20, "0")
    mantissa = (mantissa[0] + "." + mantissa[1:]).rstrip("0").rstrip(".")
    return ("-" if sign else "") + mantissa + "e" + ("-" if exponent < 0 else "+") + "%02d" % abs(exponent)


def row_text(values):
    return "".join(v if isinstance(v, str) else fmt(v) + "," for v in values) + "\r\n"


# ---- field-map files ----
NAMES = "BEJ"
COMPS = ["r", "phi", "z"]
ROTATED = {(0, 1), (0, 2), (1, 0), (2, 1), (2, 2)}  # Bphi, Bz, Er, Jphi, Jz: written as -i X


def written(X, field, comp):
    return (X[1], -X[0]) if (field, comp) in ROTATED else X


def magnitude(X):
    return np.sqrt(X[0] * X[0] + X[1] * X[1])


# The extended pi, the 64-bit value nearest to pi.
PI_EXT = LD(0xC90FDAA22168C235) / LD(2**62)


def phase_deg(x, y):
    quarter_pi = PI_EXT / LD(4)
    half_pi = PI_EXT / LD(2)
    if x == 0:
        if y == 0:
            return LD("nan")
        t = half_pi if y > 0 else -half_pi
    else:
        q = to_double(y / x)
        if q == 1:
            t = quarter_pi
        elif q == -1:
            t = -quarter_pi
        else:
            t = LD(math.atan(q))
    p = t * d(57.29577951308238)
    if x < 0:
        p = p + LD(180)
    elif p < 0:
        p = p + LD(360)
    return p


def title_rows(coordinate):
    w = [coordinate]
    for field in range(3):
        for comp in range(3):
            x = NAMES[field] + COMPS[comp]
            for part in ("H", "TG", ""):
                w += ["real(" + x + part + ")", "imag(" + x + part + ")"]
    for field in range(3):
        for comp in range(3):
            for part in ("H", "TG", ""):
                w.append("|" + NAMES[field] + COMPS[comp] + part + "|")
    titles = [w]
    for field in range(3):
        x = NAMES[field]
        titles.append([coordinate, "|" + x + "|"] + ["|" + x + c + "|" for c in COMPS])
    for field in range(3):
        row = [coordinate]
        for c in COMPS:
            xc = NAMES[field] + c
            row += ["Re(" + xc + ")", "Im(" + xc + ")", "|" + xc + "|", "phase(" + xc + ")"]
        titles.append(row)
    return [row_text([t + "," for t in r]) for r in titles]


def file_rows(coordinates, points):
    files = [[] for _ in range(7)]
    for coordinate, v in zip(coordinates, points):
        w = [coordinate]
        for field in range(3):
            for comp in range(3):
                H, TG, total = v[(field, comp)]
                for X in (H, TG, written(total, field, comp)):
                    w += [X[0], X[1]]
        for field in range(3):
            for comp in range(3):
                w += [magnitude(X) for X in v[(field, comp)]]
        files[0].append(row_text(w))
        for field in range(3):
            M = [magnitude(v[(field, comp)][2]) for comp in range(3)]
            total = np.sqrt((M[0] * M[0] + M[1] * M[1]) + M[2] * M[2])
            files[1 + field].append(row_text([coordinate, total] + M))
        for field in range(3):
            w = [coordinate]
            for comp in range(3):
                X = v[(field, comp)][2]
                wr = written(X, field, comp)
                w += [wr[0], wr[1], magnitude(X), phase_deg(wr[0], wr[1])]
            files[4 + field].append(row_text(w))
    return files


FILES = ["W", "MagB", "MagE", "MagJ", "FullB", "FullE", "FullJ"]


def write_group(suffix, coordinate_title, coordinates, points):
    titles = title_rows(coordinate_title)
    rows = file_rows(coordinates, points)
    for n, name in enumerate(FILES):
        with open(os.path.join(OUT, "t" + name + suffix), "wb") as out:
            out.write((titles[n] + "".join(rows[n])).encode())


# The z line at the row rp selects, along the axial grid.
nz = math.floor(to_double((zx - z0) * LD(100)))
rp_row = math.floor(to_double((rp / a) * LD(N + 1)))
dz = d(0.01)
z_v = [LD(i) * dz + z0 for i in range(nz + 1)]
assert nz == 4 and rp_row == 1

# ---- axial power flow ----
Te15 = np.power(Tea, LD(1.5))
assert Te15 == 8
H_ei = (LD(1) * (d(4.63e-7) * no)) / (Te15 * fo)
L_ei = LD(math.log(to_double(Te15 / np.sqrt(no)))) + LD(23)
# Electron-ion rate (profile 1); the neutral rate is 0, the fixture having no neutral pressure.
nu = ((LD(1) * (H_ei * L_ei)) + LD(0)) * col
delta = (w_wce, nu * w_wce)


def over_k0_squared(x):
    return ((x * x) * (k0 * k0)) / ((k0 * k0) * (k0 * k0))


def root_of_double(x):
    return np.sqrt(LD(to_double(x)))


kpe = (root_of_double(no) * d(0.000188)) * root_of_double(LD(1))
kwh = root_of_double(w_wce) * kpe
square = (delta[0] * delta[0] - delta[1] * delta[1], delta[1] * delta[0] + delta[0] * delta[1])
c_, d_ = LD(1) - square[0], LD(0) - square[1]
den = c_ * c_ + d_ * d_
sigma_S = over_k0_squared(kwh) * ((delta[1] * c_ - delta[0] * d_) / den)
sigma_D = over_k0_squared(kwh) * ((-d_) / den)
sigma_P = -over_k0_squared(kpe) * ((-((LD(1) / Mratio) * nui)) / (LD(1) + nui * nui) + (-nu) / (LD(1) + nu * nu))


def squared_magnitude(E):
    m = LD(math.sqrt(to_double(E[0] * E[0] + E[1] * E[1])))
    return m * m


def axial_power():
    Cp = (d(3.14159265358979) * omega) * eps0
    SPz = [[None] * (nz + 1) for _ in range(ROWS)]
    for j in range(nz + 1):
        w = weights(z_v[j])
        for i in range(ROWS):
            Er, Ephi, Ez = field_sum(11, i, w), field_sum(14, i, w), field_sum(17, i, w)
            X = Er[0] * Ephi[0] + Er[1] * Ephi[1]
            SPz[i][j] = ((LD(2) * sigma_D) * X + (sigma_P * squared_magnitude(Ez) +
                                                 sigma_S * (squared_magnitude(Ephi) + squared_magnitude(Er)))) * Cp
    Pz = []
    for j in range(nz + 1):
        s = LD(0)
        for i in range(1, N):
            s = s + r_v[i] * SPz[i][j]
        Pz.append((((SPz[N][j] * a) + (dr * SPz[0][j])) * LD(0.5) + s) * dr)
    s = LD(0)
    for j in range(1, nz):
        s = s + Pz[j]
    Rz = (dz * LD(2)) * ((Pz[0] + Pz[nz]) * LD(0.5) + s)
    ErrZ = (Rant - Rz) / Rant
    return Pz, Rz, ErrZ


def main():
    os.makedirs(OUT, exist_ok=True)
    write_group("(rp,z).csv", "z", [LD(i) * dz + z0 for i in range(nz + 1)],
                [line_point(rp_row, weights(z)) for z in z_v])
    w = weights(zp)
    write_group("(r,zp).csv", "r", r_v, [line_point(i, w) for i in range(ROWS)])
    Pz, Rz, ErrZ = axial_power()
    with open(os.path.join(OUT, "axial_power.csv"), "wb") as out:
        lines = ["Pz[%d],%s" % (j, fmt(p)) for j, p in enumerate(Pz)]
        lines += ["Rz,%s" % fmt(Rz), "ErrZ,%s" % fmt(ErrZ)]
        out.write(("\r\n".join(lines) + "\r\n").encode())


if __name__ == "__main__":
    main()
