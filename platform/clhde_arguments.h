#pragma once
// The 61 arguments of the calculation library's entry `clhde`, in their order, as one list.
//
// The declaration (platform/exports.h), the library's definition, its intake `ReadParameters` and the
// window's call are all generated from this list, so that they cannot disagree: a mismatch across
// dlsym would not be diagnosed by anyone and would hand the library shifted values. Reals are doubles,
// in the units of the parameter set.
//
// ORBEK_CLHDE_ARGUMENTS(X, SEP) expands X(type, name) for every argument, with SEP() between two of
// them (platform/argument_lists.h). ORBEK_CLHDE_ARGUMENT_LIST(X, OWN, SEP) is the same list with
// OWN(type, name) in place of X for the few arguments that the intake does not copy into the member
// of the same name of the library's LibraryParams: the spares, accepted and ignored; profcoef, whose
// six coefficients are those of the profile; ei, which is 0 unless Automatic; KphiFormula, which the
// library never reads (it evaluates the user's formula through the program's Ant_User). Every other
// argument is such a copy, so that a new one is one line here and one member there.
//
// Traps kept by the order: it starts with the density (the built-in engine starts with the radii),
// and dk comes before km0 and kmx.

#include "platform/argument_lists.h"

#define ORBEK_CLHDE_ARGUMENT_LIST(X, OWN, SEP)                                                                      \
  X(double, no0)                        /* density start [cm^-3] */                                                 \
  SEP() X(double, dno)                  /* density step [cm^-3], or points per decade */                            \
  SEP() X(double, nox)                  /* density end [cm^-3] */                                                   \
  SEP() X(double, Bo0)                  /* field start [G] */                                                       \
  SEP() X(double, dBo)                  /* field step [G], or points per decade */                                  \
  SEP() X(double, Box)                  /* field end [G] */                                                         \
  SEP() X(double, fo)                   /* wave frequency [Hz] */                                                   \
  SEP() OWN(double, spare1)             /* spare, ignored */                                                        \
  SEP() OWN(double, spare2)             /* spare, ignored */                                                        \
  SEP() X(double, m)                    /* azimuthal mode number */                                                 \
  SEP() X(double, col)                  /* multiplier of the electron collision rate */                             \
  SEP() X(double, N)                    /* number of radial steps, a whole number */                                \
  SEP() X(double, a)                    /* plasma radius [m] */                                                     \
  SEP() X(double, b)                    /* antenna radius [m] */                                                    \
  SEP() X(double, c)                    /* wall radius [m] */                                                       \
  SEP() X(double, dk)                   /* wave-number step [m^-1] */                                               \
  SEP() X(double, km0)                  /* wave-number start [m^-1] */                                              \
  SEP() X(double, kmx)                  /* wave-number end [m^-1] */                                                \
  SEP() X(const char*, ion)             /* ion name, the caller's text */                                           \
  SEP() X(int, ant)                     /* antenna type 0..6 */                                                     \
  SEP() X(int, Nt)                      /* turns of the t-turn helix, or Boswell gap angle [degrees] */             \
  SEP() X(double, LA)                   /* antenna length [m] */                                                    \
  SEP() X(const char*, fileout)         /* prefix of the result file names, the caller's text */                    \
  SEP() X(unsigned, outflags)           /* requested outputs */                                                     \
  SEP() X(double, zp)                   /* probe position of the (r,zp) maps [m] */                                 \
  SEP() X(double, rp)                   /* probe radius of the (rp,z) maps [m] */                                   \
  SEP() X(double, z0)                   /* axial range start [m] */                                                 \
  SEP() X(double, zx)                   /* axial range end [m] */                                                   \
  SEP() X(double, EB)                   /* threshold between the exact and the asymptotic equations */              \
  SEP() X(int, profile)                 /* density profile kind: 1 uniform, 2 s-t-fa, 4 polynomial */               \
  SEP() OWN(double*, profcoef)          /* the caller's six profile coefficients */                                 \
  SEP() X(int, useRungeKutta)           /* nonzero: the start-value copy path of the exact equations */             \
  SEP() OWN(int, spare3)                /* spare, ignored */                                                        \
  SEP() X(int, readSolutions)           /* nonzero: the solutions are read from W.prn and V3.prn */                 \
  SEP() X(double, reltol)               /* relative tolerance of the ODE solver */                                  \
  SEP() X(double, abstol)               /* absolute tolerance of the ODE solver */                                  \
  SEP() X(int, stfaMode)                /* 0: the s-t-fa form scaled by aPrime; else the fa-weighted form */        \
  SEP() X(int, EBmode)                  /* 0: the split criterion with the phase correction; else without */        \
  SEP() OWN(double, ei)                 /* image sign of the end plates */                                          \
  SEP() X(double, ZA)                   /* antenna midplane relative to the cavity midplane [m] */                  \
  SEP() X(int, Automatic)               /* bounded-cavity mode */                                                   \
  SEP() X(double, Lc)                   /* cavity length [m] */                                                     \
  SEP() X(int*, zpflags)                /* the caller's 7 file flags of the (r,zp) group */                         \
  SEP() X(int*, rpflags)                /* the caller's 7 file flags of the (rp,z) group */                         \
  SEP() X(double, Pga)                  /* neutral pressure at the edge [mTorr] */                                  \
  SEP() X(double, Pgc)                  /* neutral pressure on the axis [mTorr] */                                  \
  SEP() X(double, sP)                   /* pressure profile exponent */                                             \
  SEP() X(double, tP)                   /* pressure profile exponent */                                             \
  SEP() X(double, Tea)                  /* electron temperature at the edge [eV] */                                 \
  SEP() X(double, Tec)                  /* electron temperature on the axis [eV] */                                 \
  SEP() X(double, sT)                   /* temperature profile exponent */                                          \
  SEP() X(double, tT)                   /* temperature profile exponent */                                          \
  SEP() X(double, q1)                   /* parameter of the user antenna formula */                                 \
  SEP() X(double, q2)                   /* parameter of the user antenna formula */                                 \
  SEP() X(double, q3)                   /* parameter of the user antenna formula */                                 \
  SEP() X(double, q4)                   /* parameter of the user antenna formula */                                 \
  SEP() X(int, KphiOn)                  /* nonzero: the antenna current is the user formula */                      \
  SEP() OWN(const char*, KphiFormula)   /* the user's antenna formula, not read */                                  \
  SEP() X(int*, cancelflag)             /* the caller's cancel flag, read during the run */                         \
  SEP() X(int, dnoIncrem)               /* density scan: 0 linear, 1 logarithmic */                                 \
  SEP() X(int, dBoIncrem)               /* field scan: 0 linear, 1 logarithmic */

#define ORBEK_CLHDE_ARGUMENTS(X, SEP) ORBEK_CLHDE_ARGUMENT_LIST(X, X, SEP)

//! The arguments of one call, as the library receives them: one member per argument, in order.
struct ClhdeArguments {
  ORBEK_CLHDE_ARGUMENTS(ORBEK_ARGUMENT_MEMBER, ORBEK_ARGUMENT_NOTHING)
};
