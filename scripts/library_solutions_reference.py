#!/usr/bin/python3
"""Radial wave solutions of one calculation of the calculation library, from an independent integration.

Run with Debian's interpreter (python3-scipy):
    /usr/bin/python3 scripts/library_solutions_reference.py key=value ... exact=k,k,... asymptotic=k,k,...
It writes the library's stored-solution files "W.prn" and "V3.prn" into the current directory, so that a
run of the library with readSolutions set turns these solutions into its result files.

The equations are the library's model, written apart from its C++ code: the cold magnetised plasma with
electron collisions (scripts/library_plasma_reference.py), the exact fourth-order system for
Y = (E_phi/c, E_z/c, b_phi, b_z) and the asymptotic second-order one for V = (b_z, E_phi/c) (b = i B,
fields going as exp(i(m phi + k z - omega t))), started on the first radius from the fields of the plasma
taken uniform there (scipy's Bessel functions). Every k of a kind is integrated at once on complex
vectors with scipy's explicit Runge-Kutta DOP853 at rtol 1e-12, from output radius to output radius.

The two regular solutions of the exact system grow apart by many orders of magnitude across the radius
(the Trivelpiece-Gould one grows like exp(k times the integral of sqrt(-P/S))); integrated as they are,
the error of solution 1 along solution 2 grows with it until it swamps solution 1. So at every output
radius the pair is orthonormalised (Gram-Schmidt, solution 2 first), and at the end every row is carried
into the basis of the last radius by the product of the later changes of basis. The rows then hold an
orthonormal basis of the same span at the plasma edge, expressed alike at every radius; the library's
results depend on the span only. The asymptotic solution is normalised alike and scaled back.

The keys are those of tests/library/files_runner (the library's argument names, profcoef as six numbers);
exact= and asymptotic= name the k values of the calculation (those of the run log). The environment
variable ORBEK_REFERENCE_RTOL sets another rtol, to check the reference's own convergence.
"""

import math
import os
import sys

import numpy as np
from scipy.integrate import solve_ivp
from scipy.special import jv, jvp

from library_plasma_reference import IONS, case_values

TWO_PI = 6.28318530717958
C_LIGHT = 3e8
RTOL = float(os.environ.get("ORBEK_REFERENCE_RTOL", "1e-12"))


class Plasma:
    """The plasma of one calculation: its constants and its dielectric elements at any radius."""

    def __init__(self, args):
        self.args = args
        coef = args["profcoef"]
        # The library takes the polynomial's coefficients from the highest power down.
        self.case = dict(profile=int(args["profile"]), stfaMode=int(args.get("stfaMode", 0)),
                         coef=tuple(coef[:3]) if int(args["profile"]) == 2 else tuple(reversed(coef)),
                         a=args["a"], ion=args["ion"], no=args["no0"], fo=args["fo"], col=args["col"],
                         Pga=args["Pga"], Pgc=args["Pgc"], sP=args["sP"], tP=args["tP"],
                         Tea=args["Tea"], Tec=args["Tec"], sT=args["sT"], tT=args["tT"])
        self.omega = args["fo"] * TWO_PI
        self.k0 = self.omega * 3.3333333333333334e-09
        self.kpe = 0.000188 * math.sqrt(args["no0"])
        self.w_wce = args["fo"] / (2.8e6 * args["Bo0"])
        self.M = 1836 * IONS[args["ion"][:2]][0]
        self.m = args["m"]
        self.n = int(self.m)  # the Bessel order: m truncated toward zero

    def elements(self, r):
        n, _, _, _, _, _, nu = case_values(self.case, r)
        X = self.kpe**2 * n / self.k0**2
        Y = X * self.w_wce
        w, W, M = self.w_wce * (1 + 1j * nu), self.w_wce, self.M
        S = 1 + Y * (w / (1 - w**2) - M * W / (M**2 * W**2 - 1))
        D = Y * (1 / (M**2 * W**2 - 1) + 1 / (1 - w**2))
        P = 1 - X * (1 / M + 1 / (1 + 1j * nu))
        return S, D, P


def positive_real(z):
    return np.where(np.real(z) >= 0, z, -z)


def exact_matrices(pl, ks, r):
    """M(r, k) for every k: shape (K, 4, 4)."""
    S, D, P = pl.elements(r)
    m, k0 = pl.m, pl.k0
    u = m * ks / (k0 * r)
    M = np.zeros((len(ks), 4, 4), dtype=complex)
    M[:, 0, 0] = -(1 + m * D / S) / r
    M[:, 0, 2] = u / S
    M[:, 0, 3] = k0 * (1 - m**2 / (k0**2 * r**2 * S))
    M[:, 1, 0] = -ks * D / S
    M[:, 1, 2] = -k0 * (1 - ks**2 / (k0**2 * S))
    M[:, 1, 3] = -u / S
    M[:, 2, 0] = u
    M[:, 2, 1] = k0 * (P - m**2 / (k0**2 * r**2))
    M[:, 2, 2] = -1 / r
    M[:, 3, 0] = k0 * (ks**2 / k0**2 + D**2 / S - S)
    M[:, 3, 1] = -u
    M[:, 3, 2] = -ks * D / S
    M[:, 3, 3] = m * D / (S * r)
    return M


def asymptotic_root(pl, ks, S, D):
    R, L, k0sq = S + D, S - D, pl.k0**2
    return positive_real(np.sqrt((k0sq * R - ks**2) * (ks**2 - k0sq * L) / (ks**2 - k0sq * S)))


def asymptotic_matrices(pl, ks, r):
    S, D, _ = pl.elements(r)
    m, k0 = pl.m, pl.k0
    delta = ks**2 - k0**2 * S
    q = asymptotic_root(pl, ks, S, D)
    M = np.zeros((len(ks), 2, 2), dtype=complex)
    M[:, 0, 0] = -(m / r) * k0**2 * D / delta
    M[:, 0, 1] = -q**2 / k0
    M[:, 1, 0] = k0 * (1 + m**2 / (r**2 * delta))
    M[:, 1, 1] = (m * k0**2 * D / delta - 1) / r
    return M


def exact_start(pl, ks, r0):
    """The two regular solutions of the plasma taken uniform at r0: shape (K, 4, 2)."""
    S, D, P = pl.elements(r0)
    R, L, k0, K2 = S + D, S - D, pl.k0, ks**2
    A = (K2 - k0**2 * L) * (K2 - k0**2 * R)
    B = k0**2 * (R * L + P * S) - K2 * (S + P)
    root = np.sqrt(1 - 4 * S * P * A / B**2)
    F = K2 - k0**2 * S
    Y = np.zeros((len(ks), 4, 2), dtype=complex)
    for col, u in ((0, 1 - root), (1, 1 + root)):
        p = positive_real(np.sqrt(B / (2 * S) * u))
        if col == 0:  # E_z/B_z, in the form that is well conditioned on each root
            g = pl.omega * ks * D / (p**2 * S + P * F)
        else:
            g = C_LIGHT * (S * (K2 + p**2) - k0**2 * R * L) / (k0 * ks * P * D)
        J, dJ = jv(pl.n, p * r0), p * jvp(pl.n, p * r0)
        mr = pl.m / r0
        Y[:, 0, col] = ((pl.omega / A) * (F * dJ + mr * k0**2 * D * J)
                        + (ks / A) * (k0**2 * D * g * dJ + mr * F * g * J)) / C_LIGHT
        Y[:, 1, col] = g * J / C_LIGHT
        Y[:, 2, col] = ((k0 / (C_LIGHT * A)) * ((K2 * S - k0**2 * R * L) * g * dJ + mr * K2 * D * g * J)
                        + (ks / A) * (k0**2 * D * dJ + mr * F * J))
        Y[:, 3, col] = J
    return Y


def asymptotic_start(pl, ks, r0):
    S, D, _ = pl.elements(r0)
    q = asymptotic_root(pl, ks, S, D)
    J, dJ = jv(pl.n, q * r0), jvp(pl.n, q * r0)
    ratio = pl.k0**2 * D / (ks**2 - pl.k0**2 * S)
    V = np.zeros((len(ks), 2, 1), dtype=complex)
    V[:, 0, 0] = J
    V[:, 1, 0] = (-pl.omega / q) * (dJ + (pl.m / (q * r0)) * ratio * J) / C_LIGHT
    return V


def orthonormal(Y):
    """Gram-Schmidt of the columns of every (4, c) block, the last column first, done twice; returns the
    orthonormal blocks Q and the changes of basis T with Q = Y T."""
    K, _, cols = Y.shape
    Q = Y.copy()
    T = np.tile(np.eye(cols, dtype=complex), (K, 1, 1))
    for _ in range(2):
        for c in reversed(range(cols)):
            for d in range(c + 1, cols):
                proj = np.einsum("ki,ki->k", Q[:, :, d].conj(), Q[:, :, c])
                Q[:, :, c] -= proj[:, None] * Q[:, :, d]
                T[:, :, c] -= proj[:, None] * T[:, :, d]
            norm = np.sqrt(np.einsum("ki,ki->k", Q[:, :, c].conj(), Q[:, :, c]).real)
            Q[:, :, c] /= norm[:, None]
            T[:, :, c] /= norm[:, None]
    return Q, T


def integrate(matrices, Y0, radii):
    """The solutions at every radius, in the basis of the last one: shape (len(radii), K, n, c)."""
    K, n, cols = Y0.shape
    Y, T0 = orthonormal(Y0)
    rows, changes = [Y], [T0]

    def rhs(r, y):
        return np.matmul(matrices(r), y.reshape(K, n, cols)).ravel()

    for r_from, r_to in zip(radii[:-1], radii[1:]):
        solution = solve_ivp(rhs, (r_from, r_to), Y.ravel(), method="DOP853", rtol=RTOL, atol=1e-15)
        if not solution.success:
            raise SystemExit("the reference integration failed: " + solution.message)
        Y, T = orthonormal(solution.y[:, -1].reshape(K, n, cols))
        rows.append(Y)
        changes.append(T)
    # Row i is in the basis after the change at radius i; carry it through the changes of the later radii.
    carry = np.tile(np.eye(cols, dtype=complex), (K, 1, 1))
    for i in range(len(radii) - 1, -1, -1):
        rows[i] = np.matmul(rows[i], carry)
        carry = np.matmul(changes[i], carry)
    return np.array(rows)


def output_radii(args):
    a, N = args["a"], int(args["N"])
    r0 = a / (args["N"] + 1)
    h = (a - r0) / args["N"]
    radii = [r0]
    for _ in range(N):
        radii.append(radii[-1] + h)
    return radii


def write_file(name, ks, matrices, start, radii):
    """The rows of every k, radius minor: per row the radius and the reals of each solution."""
    with open(name, "w") as f:
        if not ks:
            return
        ks = np.array(ks)
        rows = integrate(lambda r: matrices(ks, r), start(ks, radii[0]), radii)
        for j in range(len(ks)):
            for i, r in enumerate(radii):
                values = []
                for c in range(rows.shape[3]):
                    v = rows[i, j, :, c]
                    values += [r] + [float(x.real) for x in v] + [float(x.imag) for x in v]
                f.write(" ".join(repr(v) for v in values) + "\n")


def write_files(args, exact_ks, asymptotic_ks):
    pl = Plasma(args)
    radii = output_radii(args)
    write_file("W.prn", exact_ks, lambda ks, r: exact_matrices(pl, ks, r), lambda ks, r0: exact_start(pl, ks, r0),
               radii)
    write_file("V3.prn", asymptotic_ks, lambda ks, r: asymptotic_matrices(pl, ks, r),
               lambda ks, r0: asymptotic_start(pl, ks, r0), radii)


DEFAULTS = dict(no0=1e12, Bo0=200, fo=1.356e7, m=1, col=1, N=49, a=0.05, ion="Ar", profile=2, stfaMode=0,
                profcoef=[2, 1, 0.1, 0, 0, 0], Pga=10, Pgc=10, sP=1, tP=1, Tea=3, Tec=3, sT=1, tT=1)


def parse(argv):
    args, exact, asymptotic = dict(DEFAULTS), [], []
    for item in argv:
        key, value = item.split("=", 1)
        if key == "exact":
            exact = [float(v) for v in value.split(",") if v]
        elif key == "asymptotic":
            asymptotic = [float(v) for v in value.split(",") if v]
        elif key == "ion":
            args[key] = value
        elif key == "profcoef":
            args[key] = [float(v) for v in value.split(",")]
        elif key in DEFAULTS:
            args[key] = float(value)
    return args, exact, asymptotic


if __name__ == "__main__":
    write_files(*parse(sys.argv[1:]))
