#pragma once
// The 54 arguments of the built-in engine's entry `RunUniformEngine`, in their order, as one list.
//
// The declaration and definition of the entry (calc/run/entry.h), the window's call, the arguments'
// struct and the engine's intake `ReadParameters` are all generated from this list, as the
// calculation library's are from its own (platform/clhde_arguments.h). Reals are extended precision,
// in the units of the parameter set.
//
// ORBEK_UNIFORM_ARGUMENTS(X, SEP) expands X(type, name) for every argument, with SEP() between two of
// them (platform/argument_lists.h). ORBEK_UNIFORM_ARGUMENT_LIST(X, OWN, SEP) is the same list with
// OWN(type, name) in place of X for the few arguments that the intake does not copy into the member
// of the same name of EngineParams (calc/stages/engine_state.h): the spares, accepted and ignored; ei,
// which is 0 unless Automatic; EB, debugMode, spare3 and useRant3, which SetDebugOptions takes. Every
// other argument is such a copy, so that a new one is one line here and one member there.
//
// Traps kept by the order: it starts with the radii (the library starts with the density), km0 comes
// before dk and kmx, and EB, debugMode, spare3 and useRant3 stand between zx and ei.

#include <cstdint>

#include "platform/argument_lists.h"

#define ORBEK_UNIFORM_ARGUMENT_LIST(X, OWN, SEP)                                                                    \
  X(long double, a)                     /* plasma radius [m] */                                                     \
  SEP() X(long double, b)               /* antenna radius [m] */                                                    \
  SEP() X(long double, c)               /* cavity radius [m] */                                                     \
  SEP() X(long double, no0)             /* density start [cm^-3] */                                                 \
  SEP() X(long double, dno)             /* density step [cm^-3], or points per decade */                            \
  SEP() X(long double, nox)             /* density end [cm^-3] */                                                   \
  SEP() OWN(long double, spare1)        /* spare, ignored */                                                        \
  SEP() OWN(long double, spare2)        /* spare, ignored */                                                        \
  SEP() X(long double, Bo0)             /* field start [G] */                                                       \
  SEP() X(long double, dBo)             /* field step [G], or points per decade */                                  \
  SEP() X(long double, Box)             /* field end [G] */                                                         \
  SEP() X(long double, fo)              /* wave frequency [Hz] */                                                   \
  SEP() X(long double, m)               /* azimuthal mode number */                                                 \
  SEP() X(int, ant)                     /* antenna type 0..6 */                                                     \
  SEP() X(int, Nt)                      /* turns of the t-turn helix, or Boswell gap angle [degrees] */             \
  SEP() X(long double, LA)              /* antenna length [m] */                                                    \
  SEP() X(long double, N)               /* number of radial steps */                                                \
  SEP() X(long double, km0)             /* wave-number start [m^-1] */                                              \
  SEP() X(long double, dk)              /* wave-number step [m^-1] */                                               \
  SEP() X(long double, kmx)             /* wave-number end [m^-1] */                                                \
  SEP() X(const char*, ion)             /* ion name, the caller's text */                                           \
  SEP() X(long double, col)             /* multiplier of the collision rates */                                     \
  SEP() X(const char*, fileout)         /* prefix of the result file names, the caller's text */                    \
  SEP() X(unsigned, outflags)           /* requested outputs */                                                     \
  SEP() X(long double, zp)              /* probe position of the (r,zp) maps [m] */                                 \
  SEP() X(long double, rp)              /* probe radius of the (rp,z) maps [m] */                                   \
  SEP() X(long double, z0)              /* axial range start [m] */                                                 \
  SEP() X(long double, zx)              /* axial range end [m] */                                                   \
  SEP() OWN(long double, EB)            /* threshold of the high-field solutions */                                 \
  SEP() OWN(int, debugMode)             /* programmer's debug mode */                                               \
  SEP() OWN(int, spare3)                /* spare, ignored */                                                        \
  SEP() OWN(int, useRant3)              /* nonzero: RnB.csv carries Rant3 */                                        \
  SEP() OWN(long double, ei)            /* image sign of the cavity end plates */                                   \
  SEP() X(long double, ZA)              /* antenna midplane relative to the cavity midplane [m] */                  \
  SEP() X(bool, Automatic)              /* bounded-cavity mode */                                                   \
  SEP() X(long double, Lc)              /* cavity length [m] */                                                     \
  SEP() X(const std::uint8_t*, zpflags) /* the caller's 7 byte flags of the (r,zp) group */                         \
  SEP() X(const std::uint8_t*, rpflags) /* the caller's 7 byte flags of the (rp,z) group */                         \
  SEP() X(long double, Pga)             /* neutral pressure at the edge [mTorr] */                                  \
  SEP() X(long double, Pgc)             /* neutral pressure on the axis [mTorr] */                                  \
  SEP() X(long double, sP)              /* pressure profile exponent */                                             \
  SEP() X(long double, tP)              /* pressure profile exponent */                                             \
  SEP() X(long double, Tea)             /* electron temperature at the edge [eV] */                                 \
  SEP() X(long double, Tec)             /* electron temperature on the axis [eV] */                                 \
  SEP() X(long double, sT)              /* temperature profile exponent */                                          \
  SEP() X(long double, tT)              /* temperature profile exponent */                                          \
  SEP() X(long double, q1)              /* parameter of the user antenna formula */                                 \
  SEP() X(long double, q2)              /* parameter of the user antenna formula */                                 \
  SEP() X(long double, q3)              /* parameter of the user antenna formula */                                 \
  SEP() X(long double, q4)              /* parameter of the user antenna formula */                                 \
  SEP() X(int, KphiOn)                  /* nonzero: the user formula replaces the antenna spectrum */               \
  SEP() X(const char*, KphiFormula)     /* the user's antenna formula, copied */                                    \
  SEP() X(int, dnoIncrem)               /* density scan: 0 linear, 1 logarithmic */                                 \
  SEP() X(int, dBoIncrem)               /* field scan: 0 linear, 1 logarithmic */

#define ORBEK_UNIFORM_ARGUMENTS(X, SEP) ORBEK_UNIFORM_ARGUMENT_LIST(X, X, SEP)

//! The arguments of one call, as the engine receives them: one member per argument, in order.
struct UniformArguments {
  ORBEK_UNIFORM_ARGUMENTS(ORBEK_ARGUMENT_MEMBER, ORBEK_ARGUMENT_NOTHING)
};
