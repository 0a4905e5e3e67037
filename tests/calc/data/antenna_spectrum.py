#!/usr/bin/python3
"""Reference antenna current spectra for tests/calc/antenna_test.cpp.

Evaluates the physical closed forms of each antenna's Kphi(k) with mpmath at 30 digits, with the
engine's pi (the double 3.14159265358979), and writes antenna_spectrum.csv beside this script.
The t-turn helix uses the Dirichlet kernel sum_n exp(i(Nt+1-2n)e) = sin(Nt e)/sin(e) rather than
the engine's explicit sum over the turns, so the two share no step.

Columns: ant, k, LA, Nt, m, automatic, ZA, Lc, ei, Re K, Im K
Run: /usr/bin/python3 tests/calc/data/antenna_spectrum.py
"""
import os
import mpmath as mp

mp.mp.dps = 30
PI = mp.mpf(3.14159265358979)  # the engine's pi, a double value


def kphi(ant, k, LA, Nt, m):
    k, LA, Nt, m = (mp.mpf(v) for v in (k, LA, Nt, m))
    half = k * LA / 2
    if ant == 0:
        return mp.mpc(1)
    if ant == 1:
        return mp.mpc(2 * mp.cos(half))
    if ant == 2:
        return mp.mpc(0, -2 * mp.sin(half))
    if ant == 3:
        return mp.mpc(0, -2 / (PI * m) * mp.sin(half) * mp.sin(m * PI / 2))
    if ant == 4:  # Nt: angle subtended by one gap, degrees
        return mp.mpc(0, -2 / (PI * m) * mp.cos(m * Nt * PI / 360) * mp.sin(half))
    if ant == 5:
        u = k * LA - m * PI
        return mp.mpc(-2 * k * LA / (m * PI) * mp.sin(u / 2) / u)
    if ant == 6:
        e = half / Nt
        x = e - m * PI
        return mp.mpc(2 * (mp.sin(x) / x * mp.sin(Nt * e) / mp.sin(e) + mp.sin(half) / (PI * m)))
    raise ValueError(ant)


def cavity(ant, k, LA, Nt, m, ZA, Lc, ei):
    """Antenna at ZA plus its image in the end plates, weighted by the plate sign trunc(ei)."""
    k = mp.mpf(k)
    sign = int(ei)
    return (kphi(ant, k, LA, Nt, m) * mp.expj(-k * ZA)
            + sign * kphi(ant, -k, LA, Nt, m) * mp.expj(k * (mp.mpf(ZA) - mp.mpf(Lc))))


rows = []
ks = ["0", "5", "7.3", "23", "49", "-12.5"]
free = [(0, 1, 0, 1), (1, 1, 0, 0), (2, 1, 0, 0), (3, 1, 0, 1), (3, 1, 0, 3), (4, 1, 30, 1),
        (4, 1, 45, 3), (5, 1, 0, 1), (5, 1, 0, -1), (5, 1, 0, 2), (6, 1, 1, 1), (6, 1, 3, 1),
        (6, 1, 4, -1)]
for ant, _, Nt, m in free:
    for k in ks:
        if ant == 6 and k == "0":
            continue  # sin(e)/e removable at k = 0: the engine's sum is exact there, the kernel is 0/0
        rows.append((ant, k, "0.2", Nt, m, 0, "0", "1", "0", kphi(ant, mp.mpf(k), "0.2", Nt, m)))
for ant, Nt, m in [(0, 0, 1), (1, 0, 0), (5, 0, 1), (6, 3, 1)]:
    for ZA, Lc, ei in [("0", "1", "-1"), ("0.1", "1", "-1"), ("-0.15", "0.8", "1")]:
        for k in ["3.14159265358979", "5", "23"]:
            rows.append((ant, k, "0.2", Nt, m, 1, ZA, Lc, ei,
                         cavity(ant, k, "0.2", Nt, m, mp.mpf(ZA), Lc, float(ei))))

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "antenna_spectrum.csv")
with open(out, "w") as f:
    f.write("# ant,k,LA,Nt,m,automatic,ZA,Lc,ei,reK,imK  (mpmath, 30 digits; antenna_spectrum.py)\n")
    for ant, k, LA, Nt, m, auto, ZA, Lc, ei, K in rows:
        f.write(f"{ant},{k},{LA},{Nt},{m},{auto},{ZA},{Lc},{ei},"
                f"{mp.nstr(K.real, 25)},{mp.nstr(K.imag, 25)}\n")
