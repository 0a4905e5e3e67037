#pragma once
// The one parameter set of a run: what the window reads from its Inputs and Outputs pages and its
// fixed choices, for either engine, every real as the window reads it (extended precision).
//
// Each worker holds a copy and calls its engine with the members named by the engine's argument list
// (calc/run/uniform_arguments.h, platform/clhde_arguments.h), so that every argument of either list
// is a member here of the same name: a member that is missing does not compile. The launcher fills
// it (gui/launch_fields.cpp).

#include <array>
#include <cstdint>
#include <string>

namespace orbek::gui {

struct RunParameters {
  // ---- the pages' fields ----
  long double a = 0, b = 0, c = 0;        //!< plasma, antenna and cavity radii [m]
  long double no0 = 0, dno = 0, nox = 0;  //!< density start, step (or points per decade), end [cm^-3]
  long double Bo0 = 0, dBo = 0, Box = 0;  //!< field start, step (or points per decade), end [G]
  long double fo = 0;                     //!< wave frequency [Hz]
  long double m = 0;                      //!< azimuthal mode number
  std::int32_t ant = 0;                   //!< antenna type 0..6, the antenna list's index
  std::int32_t Nt = 0;                    //!< turns of the t-turn helix, or Boswell gap angle [degrees]
  long double LA = 0;                     //!< antenna length [m]
  long double N = 0;                      //!< number of radial steps
  long double col = 0;                    //!< multiplier of the collision rates
  std::string ion;                        //!< ion name
  std::string fileout;                    //!< prefix of the result file names
  std::uint32_t outflags = 0;             //!< requested outputs (RPk 0x01 ... RPz 0x80)
  //! The k and z ranges: the edits, or those of the bounded cavity with Automatic = 1.
  long double km0 = 0, dk = 0, kmx = 0;   //!< wave-number start, step, end [m^-1]
  long double z0 = 0, zx = 0;             //!< axial range start and end [m]
  std::uint8_t Automatic = 0;             //!< bounded-cavity mode
  long double zp = 0, rp = 0;             //!< probe position of the (r,zp) maps, radius of the (rp,z) maps [m]
  long double EB = 0;                     //!< threshold of the high-field (asymptotic) solutions
  long double ei = 0;                     //!< image sign of the cavity end plates, +1 or -1
  long double ZA = 0;                     //!< antenna midplane relative to the cavity midplane [m]
  long double Lc = 0;                     //!< cavity length [m]
  std::array<std::int32_t, 7> zpflags{};  //!< file flags of the (r,zp) group, 0 or 1
  std::array<std::int32_t, 7> rpflags{};  //!< file flags of the (rp,z) group, 0 or 1
  long double Pga = 0, Pgc = 0;           //!< neutral pressure at the edge and on the axis [mTorr]
  long double sP = 0, tP = 0;             //!< pressure profile exponents
  long double Tea = 0, Tec = 0;           //!< electron temperature at the edge and on the axis [eV]
  long double sT = 0, tT = 0;             //!< temperature profile exponents
  long double q1 = 0, q2 = 0, q3 = 0, q4 = 0;  //!< parameters of the user antenna formula
  std::int32_t KphiOn = 0;                //!< nonzero: the user formula replaces the antenna spectrum
  std::string KphiFormula;                //!< the user's antenna formula, as the launch checked it
  std::int32_t dnoIncrem = 0, dBoIncrem = 0;  //!< scan stepping: 0 linear, 1 logarithmic
  //! The density profile of a library run and its coefficients (the window's six, which the
  //! library reads during the run); a uniform run reads neither.
  std::int32_t profile = 0;               //!< 1 uniform, 2 s-t-fa, 4 polynomial
  double* profcoef = nullptr;             //!< s, tt, fa; or a6 .. a1 [m^-6 .. m^-1]
  std::int32_t* cancelflag = nullptr;     //!< the library run's cancel flag

  // ---- the window's fixed choices ----
  long double spare1 = 0, spare2 = 0;
  std::int32_t spare3 = 0, debugMode = 0, useRant3 = 0;
  std::int32_t useRungeKutta = 0, readSolutions = 0, stfaMode = 0, EBmode = 1;
  long double reltol = 1e-10, abstol = 0;  //!< tolerances of the library's ODE solver
};

}  // namespace orbek::gui
