#pragma once
// The 54 arguments of the built-in engine's entry `RunUniformEngine`, in their order, as one list.
//
// The declaration and definition of the entry (calc/run/entry.h), the window's call and the
// arguments' struct are all generated from this list, as the calculation library's are from its own
// (platform/clhde_arguments.h). Reals are extended precision; ion, fileout and KphiFormula are the
// caller's texts (KphiFormula is copied), zpflags and rpflags the caller's 7 byte flags of the
// (r,zp) and (rp,z) groups. spare1, spare2 and spare3 are accepted and ignored.
//
// ORBEK_UNIFORM_ARGUMENTS(X, SEP) expands X(type, name) for every argument, with SEP between two of
// them (platform/argument_lists.h). Traps kept by the order: it starts with the radii (the library
// starts with the density), km0 comes before dk and kmx, and EB, debugMode, spare3 and useRant3
// stand between zx and ei.

#include <cstdint>

#include "platform/argument_lists.h"

#define ORBEK_UNIFORM_ARGUMENTS(X, SEP)                                                                   \
  X(long double, a) SEP X(long double, b) SEP X(long double, c) SEP X(long double, no0)                   \
  SEP X(long double, dno) SEP X(long double, nox) SEP X(long double, spare1) SEP X(long double, spare2)    \
  SEP X(long double, Bo0) SEP X(long double, dBo) SEP X(long double, Box) SEP X(long double, fo)           \
  SEP X(long double, m) SEP X(int, ant) SEP X(int, Nt) SEP X(long double, LA) SEP X(long double, N)        \
  SEP X(long double, km0) SEP X(long double, dk) SEP X(long double, kmx) SEP X(const char*, ion)           \
  SEP X(long double, col) SEP X(const char*, fileout) SEP X(unsigned, outflags) SEP X(long double, zp)     \
  SEP X(long double, rp) SEP X(long double, z0) SEP X(long double, zx) SEP X(long double, EB)             \
  SEP X(int, debugMode) SEP X(int, spare3) SEP X(int, useRant3) SEP X(long double, ei)                     \
  SEP X(long double, ZA) SEP X(bool, Automatic) SEP X(long double, Lc) SEP X(const std::uint8_t*, zpflags) \
  SEP X(const std::uint8_t*, rpflags) SEP X(long double, Pga) SEP X(long double, Pgc)                      \
  SEP X(long double, sP) SEP X(long double, tP) SEP X(long double, Tea) SEP X(long double, Tec)           \
  SEP X(long double, sT) SEP X(long double, tT) SEP X(long double, q1) SEP X(long double, q2)             \
  SEP X(long double, q3) SEP X(long double, q4) SEP X(int, KphiOn) SEP X(const char*, KphiFormula)        \
  SEP X(int, dnoIncrem) SEP X(int, dBoIncrem)

//! The arguments of one call, as the engine receives them: one member per argument, in order.
struct UniformArguments {
  ORBEK_UNIFORM_ARGUMENTS(ORBEK_ARGUMENT_MEMBER, ORBEK_ARGUMENT_NOTHING)
};
