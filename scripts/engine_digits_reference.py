#!/usr/bin/python3
"""Exact digits of the engine's arithmetic, from a second implementation of its formulas.

Run with Debian's interpreter (python3-numpy): /usr/bin/python3 scripts/engine_digits_reference.py
It rewrites wave_digits.csv, collision_digits.csv and function_digits.csv in tests/calc/data.

The engine's result files reproduce only with its exact arithmetic: x87 extended precision for the
quantities, the double-precision library functions at fixed rounding points, the textbook complex
product and quotient, and the order of operations of every formula. This script writes those
formulas once more, independently of the C++ code, and records what they give bit for bit, so that
a changed rounding point, a reordered product or a lost sign of zero shows up as a failing test.

- numpy's longdouble is the x87 80-bit type on x86-64 Linux, and its +, -, *, /, sqrt, pow, floor,
  ceil and arctan2 are the C long double operations (sqrtl, powl, ...).
- Python's math module calls the same glibc double functions (sqrt, log, exp, sin, cos, sinh,
  cosh, atan2) as the engine; d*() below round the argument to double and widen the result.
- A double literal of the engine is a Python float widened with L().

Values are written with 21 significant digits, which identify an 80-bit value exactly; a zero keeps
its sign. The fixtures depend on glibc's double functions, so they are regenerated (not edited)
when the platform's C library changes.
"""

import decimal
import math
import os

import numpy as np

L = np.longdouble
assert np.finfo(L).nmant == 63, "needs the x87 80-bit long double"

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "calc", "data")


# ---- real functions at the engine's rounding points ----

def dsqrt(x): return L(math.sqrt(float(x)))
def dlog(x): return L(math.log(float(x)))
def dexp(x): return L(math.exp(float(x)))
def dsin(x): return L(math.sin(float(x)))
def dcos(x): return L(math.cos(float(x)))
def dsinh(x): return L(math.sinh(float(x)))
def dcosh(x): return L(math.cosh(float(x)))
def dfabs(x): return L(math.fabs(float(x)))
def datan2(y, x): return L(math.atan2(float(y), float(x)))


# ---- textbook complex arithmetic in extended precision ----

class C:
    __slots__ = ("re", "im")

    def __init__(self, re, im=0):
        self.re = L(re)
        self.im = L(im)


def mul(x, y): return C(x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re)
def div(x, y):
    den = y.re * y.re + y.im * y.im
    return C((x.re * y.re + x.im * y.im) / den, (x.im * y.re - x.re * y.im) / den)
def add(x, y): return C(x.re + y.re, x.im + y.im)
def sub(x, y): return C(x.re - y.re, x.im - y.im)
def neg(x): return C(-x.re, -x.im)
def scale(d, x): return C(L(d) * x.re, L(d) * x.im)           # a real factor on both parts
def real_minus(d, x): return C(L(d) - x.re, -x.im)            # a real minus a complex
def real_plus(d, x): return C(L(d) + x.re, x.im)
def minus_real(x, d): return C(x.re - L(d), x.im)
def real_over(d, x):                                          # (d c - i d e)/(c^2 + e^2)
    den = x.re * x.re + x.im * x.im
    return C((L(d) * x.re) / den, (-(L(d) * x.im)) / den)
def over_real(x, d): return C(x.re / L(d), x.im / L(d))       # both parts divided


def cabs(z): return dsqrt(z.re * z.re + z.im * z.im)
def carg(z): return L(0) if (z.re == 0 and z.im == 0) else datan2(z.im, z.re)
def cexp(z):
    e = dexp(z.re)
    return C(e * dcos(z.im), e * dsin(z.im))
def cpow(z, p): return cexp(mul(C(p, 0), C(dlog(cabs(z)), carg(z))))
def csqrt(z):
    rho = dsqrt(dsqrt(z.re * z.re + z.im * z.im))
    half = carg(z) / 2
    return C(rho * dcos(half), rho * dsin(half))
def ccos(z): return C(dcos(z.re) * dcosh(z.im), -(dsin(z.re) * dsinh(z.im)))
def csin(z): return C(dsin(z.re) * dcosh(z.im), dcos(z.re) * dsinh(z.im))


# ---- gamma, factorial and the modified Bessel functions ----

LANCZOS = (76.18009172947146, -86.50532032941677, 24.01409824083091, -1.231739572450155,
           0.1208650973866179e-2, -0.5395239384953e-5)


def ln_gamma(x):
    t = x + 5.5
    t = t - (x + 0.5) * math.log(t)
    ser = 1.000000000190015
    y = x
    for c in LANCZOS:
        y = y + 1
        ser = ser + c / y
    return L(math.log(2.5066282746310005 * ser / x) - t)


def gamma_fn(x): return L(math.exp(float(ln_gamma(x))))


_fact = [1.0, 1.0, 2.0, 6.0, 24.0] + [0.0] * 28
_fact_top = [4]


def factorial(n):
    if n > 32:
        return L(math.exp(float(ln_gamma(n + 1.0))))
    while _fact_top[0] < n:
        _fact_top[0] += 1
        j = _fact_top[0]
        _fact[j] = j * _fact[j - 1]
    return L(_fact[n])


# Abramowitz and Stegun 9.8.1 - 9.8.8, innermost coefficient first in the Horner chain.
I0_SMALL = (1.0, 3.5156229, 3.0899424, 1.2067492, 0.2659732, 0.0360768, 0.0045813)
I0_LARGE = (0.39894228, 0.01328592, 0.00225319, -0.00157565, 0.00916281, -0.02057706, 0.02635537,
            -0.01647633, 0.00392377)
I1_SMALL = (0.5, 0.87890594, 0.51498869, 0.15084934, 0.02658733, 0.00301532, 0.00032411)
K0_SMALL = (-0.57721566, 0.42278420, 0.23069756, 0.03488590, 0.00262698, 0.00010750, 0.00000740)
K0_LARGE = (1.25331414, -0.07832358, 0.02189568, -0.01062446, 0.00587872, -0.00251540, 0.00053208)
K1_SMALL = (1.0, 0.15443144, -0.67278579, -0.18156897, -0.01919402, -0.00110404, -0.00004686)
K1_LARGE = (1.25331414, 0.23498619, -0.03655620, 0.01504268, -0.00780353, 0.00325614, -0.00068245)
ONE_OVER_375 = L(1) / L(3.75)  # the long double nearest to 1/3.75, not a widened double


def horner(y, coefficients):
    acc = L(coefficients[-1])
    for c in reversed(coefficients[:-1]):
        acc = L(c) + y * acc
    return acc


def small_argument_variable(x):
    t = x * ONE_OVER_375
    return t * t


def bessi_zero(x):
    ax = dfabs(x)
    if ax < 3.75:
        return horner(small_argument_variable(x), I0_SMALL)
    return (dexp(ax) / dsqrt(ax)) * horner(L(3.75) / ax, I0_LARGE)


def bessi_one(x):
    ax = dfabs(x)
    if ax < 3.75:
        ans = ax * horner(small_argument_variable(x), I1_SMALL)
    else:
        y = L(3.75) / ax
        ans = L(0.02282967) + y * (L(-0.02895312) + y * (L(0.01787654) - y * L(0.00420059)))
        ans = L(0.39894228) + y * (L(-0.03988024) + y * (L(-0.00362018) + y * (L(0.00163801)
                                                                             + y * (L(-0.01031555) + y * ans))))
        ans = ans * (dexp(ax) / dsqrt(ax))
    return -ans if x < 0 else ans


def bessk_zero(x):
    if x <= 2:
        return (-dlog(x * L(0.5)) * bessi_zero(x)) + horner(x * x * L(0.25), K0_SMALL)
    return (dexp(-x) / dsqrt(x)) * horner(L(2) / x, K0_LARGE)


def bessk_one(x):
    if x <= 2:
        return (dlog(x * L(0.5)) * bessi_one(x)) + (L(1) / x) * horner(x * x * L(0.25), K1_SMALL)
    return (dexp(-x) / dsqrt(x)) * horner(L(2) / x, K1_LARGE)


def bessi(n, x):
    if x == 0:
        return L(0)
    tox = L(2) / dfabs(x)
    bip, ans, bi = L(0), L(0), L(1)
    for j in range(2 * (n + int(math.sqrt(40.0 * n))), 0, -1):
        bim = bip + L(j) * tox * bi
        bip = bi
        bi = bim
        if dfabs(bi) > 1.0e10:
            ans, bi, bip = ans * L(1.0e-10), bi * L(1.0e-10), bip * L(1.0e-10)
        if j == n:
            ans = bip
    ans = ans * (bessi_zero(x) / bi)
    return -ans if (x < 0 and n % 2 == 1) else ans


def bessk(n, x):
    tox = L(2) / x
    bkm, bk = bessk_zero(x), bessk_one(x)
    for j in range(1, n):
        bkm, bk = bk, bkm + L(j) * tox * bk
    return bk


# ---- complex Bessel functions ----

PI = L(3.14159265358979)
TWO_OVER_PI = L(2 / 3.14159265358979)   # the double quotient
QUARTER_PI = L(3.14159265358979 / 4)
EXTENDED_PI = np.arctan2(L(0), L(-1))   # atan2l(0, -1), only in (-1)^p


def right_half_sign(z): return 1 if (z.re > 0 or (z.re == 0 and z.im >= 0)) else -1
def upper_half_sign(z): return -right_half_sign(C(-z.im, z.re))


def hankel_symbol(n, k):
    product = L(1)
    for j in range(1, 2 * k + 1):
        product = product * L((n + k) + 0.5 - j)
    return product / factorial(k)


def series(n, z):
    w = div(z, C(2, 0))
    total = C(0, 0)
    for i in range(31):
        t = cpow(w, L(n + 2 * i))
        d = factorial(i) * L(float(gamma_fn(n + i + 1.0)))
        if i % 2 == 1:
            t = neg(t)
        total = add(total, div(t, C(d, 0)))
    return total


def even_power(two_z, k): return C(1, 0) if k == 0 else cpow(two_z, L(2 * k))


def large(n, z):
    pre = csqrt(div(C(TWO_OVER_PI, 0), z))
    chi = C(z.re - L(n) * PI * L(0.5) - QUARTER_PI, z.im)
    c, d = ccos(chi), csin(chi)
    two_z = scale(2, z)
    total = C(0, 0)
    for k in range(10):
        term = div(sub(scale(hankel_symbol(n, 2 * k), c), div(scale(hankel_symbol(n, 2 * k + 1), d), two_z)),
                   even_power(two_z, k))
        total = add(total, term) if k % 2 == 0 else sub(total, term)
    return mul(pre, total)


def scaled_large(n, z):
    pre = csqrt(div(C(TWO_OVER_PI, 0), z))
    s = upper_half_sign(z)
    phi = L(n) * PI * L(0.5) + QUARTER_PI
    e = div(C(dcos(L(s) * phi), dsin(L(s) * phi)), C(2, 0))
    half_i_over_z = div(C(0, 0.5), z)
    two_z = scale(2, z)
    total = C(0, 0)
    for k in range(10):
        a = real_minus(hankel_symbol(n, 2 * k), scale(L(s) * hankel_symbol(n, 2 * k + 1), half_i_over_z))
        term = div(mul(a, e), even_power(two_z, k))
        total = add(total, term) if k % 2 == 0 else sub(total, term)
    return mul(pre, total)


def negative_order_factor(n):
    p = L((abs(n) - n) * 0.5)
    return C(dcos(p * EXTENDED_PI), dsin(p * EXTENDED_PI))


def bessel_j(n, z):
    b = large(abs(n), z) if cabs(z) >= 11 else series(abs(n), z)
    return mul(b, negative_order_factor(n))


def bessel_j_prime(n, z): return sub(mul(div(C(n, 0), z), bessel_j(n, z)), bessel_j(n + 1, z))


def scaled_bessel_j(n, z, w, eb):
    if eb <= abs(w.im):
        if cabs(z) >= 11:
            b = scaled_large(abs(n), z)
        else:
            phase = cexp(mul(mul(C(upper_half_sign(z), 0), C(0, 1)), z))
            b = mul(phase, series(abs(n), z))
    else:
        b = large(abs(n), z) if cabs(z) >= 11 else series(abs(n), z)
    return mul(b, negative_order_factor(n))


def scaled_bessel_j_prime(n, z, w, eb):
    return sub(mul(div(C(n, 0), z), scaled_bessel_j(n, z, w, eb)), scaled_bessel_j(n + 1, z, w, eb))


# ---- one calculation of the wave stages: constants to basis functions ----

class Plasma:
    """Inputs as the window's parser delivers them (long doubles); uniform profiles (s = t = 1)."""

    def __init__(self, name, no, Bo, m, col, N, km0, dk, kmx, ionA, ionCol, G, Pg, Te, rows,
                 fo="1.356e7", a="0.05", EB="23"):
        self.name, self.rows = name, rows
        self.no, self.Bo, self.fo, self.m, self.col, self.N = L(no), L(Bo), L(fo), L(m), L(col), L(N)
        self.km0, self.dk, self.kmx, self.a, self.EB = L(km0), L(dk), L(kmx), L(a), L(EB)
        self.ionA, self.ionCol, self.Pg, self.Te = ionA, ionCol, L(Pg), L(Te)
        self.G = L(G)  # NeutralRateTable[floor(10 Te)][ionCol], the tabulated decimal as a double


def interval_count(km0, dk, kmx):
    q = (kmx - km0) / dk
    return max(0, int(np.ceil(q - L(1e-9) * max(L(1), abs(q)))))


def wave_stages(pc, out):
    def real(name, x): out.append((pc.name, name, 0, 0, C(x, 0)))
    def cplx(name, i, j, z): out.append((pc.name, name, i, j, z))

    # constants and collision rates
    c_light = L(300000000.0)
    omega = L(6.28318530717958) * pc.fo
    k0 = omega / c_light
    kpe = np.sqrt(L(float(pc.no))) * L(0.000188)
    w_wce = pc.fo / (pc.Bo * L(2800000.0))
    kwh = np.sqrt(L(float(w_wce))) * kpe
    Mratio = L(pc.ionA) * 1836
    nui = L(0)
    w_wceI = C(w_wce, w_wce * nui)
    dr = pc.a / (pc.N + 1)

    def profile(r, edge, axis):
        u = L(1) - np.power(r / pc.a, L(1))
        return edge + (axis - edge) * np.power(u, L(1))

    Te = profile(dr, pc.Te, pc.Te)
    Pg = profile(dr, pc.Pg, pc.Pg)
    assert int(np.floor(Te * 10)) == int(np.floor(pc.Te * 10))
    neutral = (pc.G * (np.sqrt(Te) * (Pg * 210000))) / (L(6.28318530717958) * pc.fo)
    Te15 = np.power(Te, L(1.5))
    ion = ((L(1) * (L(4.63e-7) * pc.no)) / (Te15 * pc.fo)) * (L(math.log(float(Te15 / np.sqrt(pc.no)))) + 23)
    nu = pc.col * (ion + neutral)
    delta = C(w_wce, nu * w_wce)
    for name, x in (("omega", omega), ("k0", k0), ("kpe", kpe), ("w_wce", w_wce), ("kwh", kwh), ("dr", dr),
                    ("CollisionRate", nu)):
        real(name, x)

    # dielectric elements at r = dr; the constant 1 of the element formulas is the complex (1, 0)
    one = C(1, 0)
    A = (kwh * kwh) / (k0 * k0)
    M = Mratio
    S = add(one, scale(A, sub(div(delta, sub(one, mul(delta, delta))),
                              div(scale(M, w_wceI), sub(scale(M * M, mul(w_wceI, w_wceI)), one)))))
    D = scale(A, add(div(one, sub(one, mul(delta, delta))), div(one, sub(scale(M * M, mul(w_wceI, w_wceI)), one))))
    P = sub(one, scale((kpe * kpe) / (k0 * k0), add(div(one, C(M, M * nui)), div(one, C(1, nu)))))
    R = add(D, S)
    Lh = sub(S, D)
    for name, z in (("S", S), ("D", D), ("P", P), ("R", R), ("L", Lh)):
        cplx(name, 0, 0, z)

    # grids
    nk = interval_count(pc.km0, pc.dk, pc.kmx)
    k_v = [L(j) * pc.dk + pc.km0 for j in range(nk)] + [pc.kmx]
    rows = int(pc.N) + 1
    r_v = [L(i) * dr + dr for i in range(rows)]
    k0sq = k0 * k0

    # dielectric stage
    def right_half_root(z): return neg(z) if z.re < 0 else z
    RL, T1, T2, T3 = [], [], [], []
    for j, k in enumerate(k_v):
        ksq = k * k
        rl = mul(real_minus(ksq, scale(k0sq, R)), real_minus(ksq, scale(k0sq, Lh)))
        bt = sub(scale(k0sq, add(mul(R, Lh), mul(S, P))), scale(ksq, add(P, S)))
        w = real_minus(1, div(mul(mul(scale(4, S), P), rl), mul(bt, bt)))
        q = div(bt, scale(2, S))
        root_w = csqrt(w)
        t1 = right_half_root(csqrt(mul(q, real_minus(1, root_w))))
        t2 = right_half_root(csqrt(mul(q, real_plus(1, root_w))))
        t3 = right_half_root(csqrt(div(mul(minus_real(scale(k0sq, R), ksq), real_minus(ksq, scale(k0sq, Lh))),
                                       real_minus(ksq, scale(k0sq, S)))))
        RL.append(rl), T1.append(t1), T2.append(t2), T3.append(t3)
        for name, z in (("k_v", C(k, 0)), ("RLTerm", rl), ("BTerm", bt), ("T1", t1), ("T2", t2), ("T3", t3)):
            cplx(name, 0, j, z)
    for i in pc.rows:
        cplx("r_v", i, 0, C(r_v[i], 0))

    # basis functions at the chosen rows
    order = int(pc.m)
    m = pc.m
    for i in pc.rows:
        r = r_v[i]
        mr = m / r
        for j, k in enumerate(k_v):
            ksq = k * k
            Q = RL[j]
            F = real_minus(ksq, scale(k0sq, S))
            G = scale(k0sq, D)
            t1, t2, t3 = T1[j], T2[j], T3[j]
            b1 = scaled_bessel_j(order, scale(r, t1), scale(pc.a, t1), pc.EB)
            b1P = mul(t1, scaled_bessel_j_prime(order, scale(r, t1), scale(pc.a, t1), pc.EB))
            b2 = scaled_bessel_j(order, scale(r, t2), scale(pc.a, t2), pc.EB)
            b2P = mul(t2, scaled_bessel_j_prime(order, scale(r, t2), scale(pc.a, t2), pc.EB))
            b3 = bessel_j(order, scale(r, t3))
            C1 = div(scale(((c_light * k) * k0), D), add(mul(mul(t1, t1), S), mul(P, F)))
            C2 = div(scale(c_light, sub(mul(S, real_plus(ksq, mul(t2, t2))), mul(scale(k0sq, R), Lh))),
                     mul(scale(k * k0, P), D))
            e1z, e1zP, e2z, e2zP = mul(C1, b1), mul(C1, b1P), mul(C2, b2), mul(C2, b2P)
            e3z = C(0, 0)
            kQ, omegaQ = real_over(k, Q), real_over(omega, Q)

            def transverse_e(ez, ezP, b, bP):
                ephi = add(mul(kQ, add(mul(scale(mr, F), ez), mul(G, ezP))),
                           mul(omegaQ, add(mul(scale(mr, G), b), mul(F, bP))))
                er = add(mul(kQ, add(mul(scale(mr, G), ez), mul(F, ezP))),
                         mul(omegaQ, add(mul(scale(mr, F), b), mul(G, bP))))
                return ephi, er

            e1phi, e1r = transverse_e(e1z, e1zP, b1, b1P)
            e2phi, e2r = transverse_e(e2z, e2zP, b2, b2P)
            K1 = sub(scale(ksq, S), mul(scale(k0sq, R), Lh))
            K2 = scale(ksq, D)
            k0cQ = real_over(k0, scale(c_light, Q))

            def transverse_b(ez, ezP, b, bP):
                bphi = add(mul(k0cQ, add(mul(scale(mr, K2), ez), mul(K1, ezP))),
                           mul(kQ, add(mul(scale(mr, F), b), mul(G, bP))))
                br = sub(neg(mul(kQ, add(mul(scale(mr, G), b), mul(F, bP)))),
                         mul(k0cQ, add(mul(scale(mr, K1), ez), mul(K2, ezP))))
                return bphi, br

            b1phi, b1r = transverse_b(e1z, e1zP, b1, b1P)
            b2phi, b2r = transverse_b(e2z, e2zP, b2, b2P)
            J = bessel_j(order, scale(r, t3))
            Jp = bessel_j_prime(order, scale(r, t3))
            W = div(G, F)
            U = over_real(real_over(m, t3), r)
            b3r = mul(real_over(k, t3), add(Jp, mul(mul(U, W), J)))
            for name, z in (("b1", b1), ("b1P", b1P), ("b2", b2), ("b2P", b2P), ("b3", b3),
                            ("e1z", e1z), ("e1zP", e1zP), ("e2z", e2z), ("e2zP", e2zP), ("e3z", e3z),
                            ("e1phi", e1phi), ("e2phi", e2phi), ("e1r", e1r), ("e2r", e2r),
                            ("b1phi", b1phi), ("b2phi", b2phi), ("b1r", b1r), ("b2r", b2r), ("b3r", b3r)):
                cplx(name, i, j, z)


CASES = [
    # the main window's defaults: argon, 10 mTorr, 3 eV (table row 30: 8.995)
    Plasma("defaults", "1e12", "200", "1", "1", "49", "5", "2", "50", 40, 4, 8.995, "10", "3", rows=[0, 24, 49]),
    # without collisions every element is real: the signs of the zero imaginary parts pick the branches
    Plasma("collisionless m = -1", "1e12", "200", "-1", "0", "49", "5", "2", "50", 40, 4, 8.995, "10", "3",
           rows=[0, 49]),
    # the Trivelpiece-Gould columns are exponentially scaled (EB <= a |Im T2|)
    Plasma("high field m = 2", "1e13", "1000", "2", "1", "49", "5", "2", "15", 40, 4, 8.995, "10", "3",
           rows=[0, 49]),
    # helium at 5 eV (row 50: 5.644), m = 0, a wide k range: both Bessel methods in every column
    Plasma("helium m = 0 wide k", "3e11", "120", "0", "1", "9", "0.5", "25", "400", 4, 2, 5.644, "3", "5",
           rows=[0, 5, 9]),
]


# ---- the collision model along the radius, with profiles that are not flat ----

class Profiles:
    a, no, fo, col, ionCol = L("0.05"), L("1.7e12"), L("1.356e7"), L("1.3"), 3  # neon
    Tea, Tec, sT, tT = L(2), L("4.5"), L(2), L("1.5")
    Pga, Pgc, sP, tP = L(4), L(12), L("1.5"), L(2)
    # NeutralRateTable column of neon at the rows that Te(r) reaches (20 .. 45)
    NEON = {20: 2.196, 21: 2.216, 22: 2.235, 23: 2.253, 24: 2.271, 25: 2.289, 26: 2.306, 27: 2.323, 28: 2.34,
            29: 2.357, 30: 2.373, 31: 2.388, 32: 2.404, 33: 2.419, 34: 2.434, 35: 2.449, 36: 2.463, 37: 2.477,
            38: 2.491, 39: 2.505, 40: 2.518, 41: 2.531, 42: 2.544, 43: 2.556, 44: 2.568, 45: 2.581}


def collision_rows():
    pr = Profiles

    def profile(r, edge, axis, s, t):
        u = L(1) - np.power(r / pr.a, s)
        return edge + (axis - edge) * np.power(u, t)

    rows = []
    for i in range(21):
        r = (pr.a / 20) * i
        Pg = profile(r, pr.Pga, pr.Pgc, pr.sP, pr.tP)
        Te = profile(r, pr.Tea, pr.Tec, pr.sT, pr.tT)
        row = np.floor(Te * 10)
        G = L(pr.NEON[int(row)])
        neutral = (G * (np.sqrt(Te) * (Pg * 210000))) / (L(6.28318530717958) * pr.fo)
        Te15 = np.power(Te, L(1.5))
        ion = ((L(1) * (L(4.63e-7) * pr.no)) / (Te15 * pr.fo)) * (L(math.log(float(Te15 / np.sqrt(pr.no)))) + 23)
        for name, v in (("PressureProfile", Pg), ("TemperatureProfile", Te), ("NeutralRateRow", row),
                        ("ElectronNeutralRate", neutral), ("ElectronIonRate", ion),
                        ("CollisionRate", pr.col * (ion + neutral))):
            rows.append((name, r, v))
    return rows


# ---- single functions at chosen arguments ----

def function_rows():
    rows = []
    def real(name, n, x, v): rows.append((name, n, C(x, 0), C(0, 0), C(v, 0)))
    xs = [L(1) / L(1000), L(1) / L(2), L("1.9999"), L(2), L(5) / L(2), L("3.7499"), L("3.75"), L(5),
          L(25) / L(2), L(40), L(-5) / L(2), L(-7)]
    for x in xs:
        real("bessi_zero", 0, x, bessi_zero(x))
        real("bessi_one", 1, x, bessi_one(x))
        for n in (2, 3, 5):
            real("bessi", n, x, bessi(n, x))
        if x > 0:
            real("bessk_zero", 0, x, bessk_zero(x))
            real("bessk_one", 1, x, bessk_one(x))
            for n in (2, 3, 5):
                real("bessk", n, x, bessk(n, x))
    for x in (0.5, 1.0, 2.5, 7.0, 31.5):
        real("gamma_fn", 0, L(x), gamma_fn(x))
    for n in (0, 1, 5, 19, 25, 32, 33, 40):
        real("factorial", n, L(0), factorial(n))
    for n, k in ((0, 1), (1, 1), (3, 4), (6, 19)):
        real("HankelSymbol", n, L(k), hankel_symbol(n, k))
    eb = L(23)
    zs = [C(L(1) / L(1000), L(1) / L(2000)), C(1, L(1) / L(2)), C(5, -3), C(L("10.999"), 0), C(11, 0),
          C(L("7.7"), L("7.7")), C(15, 2), C(40, -25), C(3, 30), C(L(1) / L(10), 12)]
    for z in zs:
        for n in range(-3, 5):
            for name, v in (("BesselJ", bessel_j(n, z)), ("BesselJPrime", bessel_j_prime(n, z))):
                rows.append((name, n, z, C(0, 0), v))
            for w in (C(0, 25), C(1, L("22.9"))):
                rows.append(("ScaledBesselJ", n, z, w, scaled_bessel_j(n, z, w, eb)))
                rows.append(("ScaledBesselJPrime", n, z, w, scaled_bessel_j_prime(n, z, w, eb)))
    return rows


# ---- writers ----

def text(x):
    """21 significant digits: the 80-bit value exactly, read back with strtold; zeros keep their sign."""
    x = L(x)
    if x == 0:
        return "-0" if np.signbit(x) else "0"
    n, d = x.as_integer_ratio()
    with decimal.localcontext() as ctx:
        ctx.prec = 21
        ctx.rounding = decimal.ROUND_HALF_EVEN
        v = decimal.Decimal(n) / decimal.Decimal(d)
    return "{:.20e}".format(v)


def write(name, header, rows):
    with open(os.path.join(DATA, name), "w", newline="\n") as f:
        f.write("# generated by scripts/engine_digits_reference.py with numpy %s; do not edit\n" % np.__version__)
        f.write(",".join(header) + "\n")
        for row in rows:
            f.write(",".join(row) + "\n")


def main():
    stage_values = []
    for pc in CASES:
        wave_stages(pc, stage_values)
    write("wave_digits.csv", ["case", "quantity", "i", "j", "re", "im"],
          [(case, q, str(i), str(j), text(z.re), text(z.im)) for case, q, i, j, z in stage_values])
    write("collision_digits.csv", ["function", "r", "value"],
          [(f, text(r), text(v)) for f, r, v in collision_rows()])
    write("function_digits.csv", ["function", "n", "xr", "xi", "wr", "wi", "re", "im"],
          [(f, str(n), text(x.re), text(x.im), text(w.re), text(w.im), text(v.re), text(v.im))
           for f, n, x, w, v in function_rows()])


if __name__ == "__main__":
    main()
