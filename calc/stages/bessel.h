#pragma once
// The built-in engine's Bessel functions of the first kind J_n(z) of integer order and complex
// argument, their derivatives, and an exponentially scaled form for strongly evanescent radial
// waves.
//
// J_n and J'_n are the shared algorithm (core/numerics/bessel_j.h) with the engine's policy
// (calc/stages/extended_bessel_policy.h): the 31-term series below |z| = 11, Hankel's 10-term expansion
// from 11 on (|z| from the double square root) where it holds at the order, the backward recurrence
// where it does not (orders from 8 on near |z| = 11, numerics::ExpansionFrom). z = 0 is outside the
// domain: the series takes ln|z/2|, which raises the division-by-zero flag.
//
// Scaling: where a wave-number column decays strongly (EB <= |Im(a T)|), the engine multiplies
// J_n(z) by e^(i s z) with s = UpperHalfSign(z), which is e^(-|Im z|) times a phase, so that the
// product stays of order one where J_n itself grows like e^|Im z| and would overflow. The scaled
// expansion drops the Hankel function that grows with it; the recurrence gives e^(i s z) J_n whole.
//
// A stage that evaluates the same orders at many arguments builds BesselOrderTables once before its
// loops and takes BesselJ and ScaledBesselJPair with them: the same numbers, bit for bit, as the
// functions of an order n, with what a term takes from the order or the argument formed once; only
// where both orders of a pair take the recurrence do they share one, whose value at the higher order
// may differ from that order's own in the last bits.

#include "calc/stages/extended_bessel_policy.h"
#include "core/numerics/bessel_j.h"
#include "core/numerics/extended_complex.h"

namespace orbek::calc {

//! J_n(z) for any integer n; J_-n = (-1)^n J_n with (-1)^n formed as cos(n pi) + i sin(n pi), so
//! that J_-n carries an imaginary part of relative size 1e-16 for odd n.
Complex BesselJ(int n, const Complex& z);

//! dJ_n/dz = (n/z) J_n(z) - J_(n+1)(z).
Complex BesselJPrime(int n, const Complex& z);

//! The scaling test of a wave-number column, shared by every user of the scaled solutions:
//! EB <= |Im w| with w = a T and EB the threshold of the run's parameters.
bool ScalingApplies(long double imW, long double EB);

//! J_n(z), multiplied by e^(i s z) (s = UpperHalfSign(z)) when ScalingApplies(Im w, EB). The engine
//! passes w = a T, so that one wave-number column is scaled at every radius or at none.
Complex ScaledBesselJ(int n, const Complex& z, const Complex& w, long double EB);

//! (n/z) ScaledBesselJ(n, z, w, EB) - ScaledBesselJ(n + 1, z, w, EB): in the scaled case
//! e^(i s z) J'_n(z), not the derivative of the scaled function.
Complex ScaledBesselJPrime(int n, const Complex& z, const Complex& w, long double EB);

//! +1 when Re z > 0, or Re z = 0 and Im z >= 0; otherwise -1.
int RightHalfSign(const Complex& z);

//! -RightHalfSign(i z): +1 when Im z > 0, or Im z = 0 and Re z < 0; otherwise -1 (also for z = 0
//! and for positive real z). For Im z != 0, e^(i s z) decays like e^(-|Im z|).
int UpperHalfSign(const Complex& z);

// ---- the methods, for n >= 0 ----

//! sum_(i=0..30) (-1)^i (z/2)^(n+2i) / (i! Gamma(n+i+1)).
Complex BesselJSeries(int n, const Complex& z);

//! Hankel's expansion sqrt(2/(pi z)) [cos(chi) P - sin(chi) Q], chi = z - n pi/2 - pi/4, 10 terms.
Complex BesselJLarge(int n, const Complex& z);

//! e^(i s z) J_n(z) from the Hankel function that decays with it: e^(i z) H2_n(z)/2 for s = +1,
//! e^(-i z) H1_n(z)/2 for s = -1. The other half, of relative size e^(-2|Im z|), is dropped.
Complex ScaledBesselJLarge(int n, const Complex& z);

//! Hankel's symbol (n, k) = Gamma(n + k + 1/2) / (k! Gamma(n - k + 1/2)), as a product.
long double HankelSymbol(int n, int k);

// ---- many arguments at the orders of a stage ----

//! What J_n of one signed order n takes from the order alone: the shared tables and the scaled
//! expansion's e^(i s phi)/2 (phi = |n| pi/2 + pi/4) for both signs s. Built once, serially, before
//! a stage's loops and only read inside them.
struct BesselOrderTables {
  numerics::BesselOrder<ExtendedBesselPolicy> j;
  Complex scaled_phase[2];  //!< for s = -1 and s = +1

  const Complex& ScaledPhase(int s) const { return scaled_phase[s > 0 ? 1 : 0]; }
};

BesselOrderTables MakeBesselOrderTables(int n);

//! J_n(z) and J_(n+1)(z) of one argument.
struct BesselJPair {
  Complex J, JNext;
};

//! BesselJ(n, z) from the tables of n.
Complex BesselJ(const BesselOrderTables& n, const Complex& z);

//! ScaledBesselJ(n, z, w, EB) and ScaledBesselJ(n + 1, z, w, EB) from the tables of n and n + 1,
//! with what both orders take from z formed once.
BesselJPair ScaledBesselJPair(const BesselOrderTables& n, const BesselOrderTables& next, const Complex& z,
                              const Complex& w, long double EB);

}  // namespace orbek::calc
