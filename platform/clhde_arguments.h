#pragma once
// The 61 arguments of the calculation library's entry `clhde`, in their order, as one list.
//
// The declaration (platform/exports.h), the library's definition and the window's call are all
// generated from this list, so that they cannot disagree: a mismatch across dlsym would not be
// diagnosed by anyone and would hand the library shifted values.
//
// ORBEK_CLHDE_ARGUMENTS(X, SEP) expands X(type, name) for every argument, with SEP between two of
// them (platform/argument_lists.h). Traps kept by the order: it starts with the density (the built-in
// engine starts with the radii), and dk comes before km0 and kmx.

#include "platform/argument_lists.h"

#define ORBEK_CLHDE_ARGUMENTS(X, SEP)                                                                \
  X(double, no0) SEP X(double, dno) SEP X(double, nox) SEP X(double, Bo0) SEP X(double, dBo)         \
  SEP X(double, Box) SEP X(double, fo) SEP X(double, spare1) SEP X(double, spare2) SEP X(double, m)  \
  SEP X(double, col) SEP X(double, N) SEP X(double, a) SEP X(double, b) SEP X(double, c)             \
  SEP X(double, dk) SEP X(double, km0) SEP X(double, kmx) SEP X(const char*, ion) SEP X(int, ant)    \
  SEP X(int, Nt) SEP X(double, LA) SEP X(const char*, fileout) SEP X(unsigned, outflags)             \
  SEP X(double, zp) SEP X(double, rp) SEP X(double, z0) SEP X(double, zx) SEP X(double, EB)          \
  SEP X(int, profile) SEP X(double*, profcoef) SEP X(int, useRungeKutta) SEP X(int, spare3)          \
  SEP X(int, readSolutions) SEP X(double, reltol) SEP X(double, abstol) SEP X(int, stfaMode)         \
  SEP X(int, EBmode) SEP X(double, ei) SEP X(double, ZA) SEP X(int, Automatic) SEP X(double, Lc)     \
  SEP X(int*, zpflags) SEP X(int*, rpflags) SEP X(double, Pga) SEP X(double, Pgc) SEP X(double, sP)  \
  SEP X(double, tP) SEP X(double, Tea) SEP X(double, Tec) SEP X(double, sT) SEP X(double, tT)        \
  SEP X(double, q1) SEP X(double, q2) SEP X(double, q3) SEP X(double, q4) SEP X(int, KphiOn)         \
  SEP X(const char*, KphiFormula) SEP X(int*, cancelflag) SEP X(int, dnoIncrem) SEP X(int, dBoIncrem)

//! The arguments of one call, as the library receives them: one member per argument, in order.
struct ClhdeArguments {
  ORBEK_CLHDE_ARGUMENTS(ORBEK_ARGUMENT_MEMBER, ORBEK_ARGUMENT_NOTHING)
};
