#pragma once
// Elementary functions of a complex extended-precision argument, in the engine's rounding.
//
// Every real elementary function (sqrt, log, exp, sin, cos, sinh, cosh, atan2) is the double one:
// its argument is rounded to double and its result widened again. Sums, products and quotients stay
// in extended precision. The engine's digits depend on these rounding points, so the formulas below
// are the polar textbook forms, not those of <complex>.

#include "calc/stages/double_elementary.h"
#include "core/numerics/extended_complex.h"

namespace orbek::calc {

//! |z| = sqrt(re^2 + im^2), the extended sum handed to the double square root.
long double Abs(const Complex& z);

//! arg z = atan2(im, re) in (-pi, pi]; 0 for z = 0 (of either zero sign).
long double Arg(const Complex& z);

//! e^re (cos im + i sin im) of the double parts that every call rounds its argument to.
Complex ExpOfDoubleParts(double re, double im);

//! e^z = e^re (cos im + i sin im). Both parts are rounded to double before the one call, so that no
//! extended value is stored across the elementary functions (the series of the Bessel functions
//! takes one per term); the same numbers as rounding each argument at its own call.
inline Complex Exp(const Complex& z) { return ExpOfDoubleParts(static_cast<double>(z.re), static_cast<double>(z.im)); }

//! log z = ln|z| + i arg z, principal branch (cut along the negative real axis).
Complex Log(const Complex& z);

//! w^p = e^((p + 0i) log w) from log w: the power of a real p, with the logarithm formed once for
//! every power of the same w.
inline Complex PowOfLog(const Complex& log_w, long double p) { return Exp(Complex(p, 0) * log_w); }

//! Principal square root sqrt(sqrt(re^2 + im^2)) (cos(arg/2) + i sin(arg/2)); Re >= 0.
Complex Sqrt(const Complex& z);

//! cos(a + ib) = cos a cosh b - i sin a sinh b.
Complex Cos(const Complex& z);

//! sin(a + ib) = sin a cosh b + i cos a sinh b.
Complex Sin(const Complex& z);

}  // namespace orbek::calc
