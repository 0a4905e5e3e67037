#pragma once
// The calculation library's run state: one record for the whole library, reached by name as
// library::lib.
//
// Plain global data, not re-entrant: it serves one clhde call at a time. Nothing of it is "zero
// when loaded" on Linux (dlclose need not unload the library), so every run starts by resetting it
// whole (ResetLibraryState). Each stage keeps its tables in a record of its own, declared beside the
// stage (library/stages/*_state.h).

#include <cstddef>
#include <fstream>

#include "core/numerics/complex.h"
#include "library/stages/callbacks.h"
#include "library/stages/stage_tables.h"

namespace orbek::library {

//! The library's complex numbers: pairs of doubles with the textbook operations.
using Complex = numerics::BasicComplex<double>;

//! The arguments that the calculation uses, the quantities derived from them and the error record.
struct LibraryParams {
  // ---- inputs (set by ReadParameters) ----
  double no0 = 0, dno = 0, nox = 0;  //!< density start, step (or points per decade), end [cm^-3]
  double Bo0 = 0, dBo = 0, Box = 0;  //!< field start, step (or points per decade), end [G]
  double fo = 0;                     //!< wave frequency [Hz]
  double m = 0;                      //!< azimuthal mode number
  double col = 0;                    //!< multiplier of the electron collision rate
  double N = 0;                      //!< number of radial steps (N + 1 radii), a whole number
  double a = 0, b = 0, c = 0;        //!< plasma, antenna and wall radii [m]
  double dk = 0, km0 = 0, kmx = 0;   //!< wave-number step, first and last wave number [m^-1]
  const char* ion = "";              //!< ion name, the caller's text
  int ant = 0;                       //!< antenna type 0..6
  int Nt = 0;                        //!< turns of the t-turn helix, or the Boswell gap angle [degrees]
  double LA = 0;                     //!< antenna length [m]
  const char* fileout = "";          //!< prefix of every result file name, the caller's text
  unsigned outflags = 0;             //!< requested outputs (RPk 0x01 ... RPz 0x80)
  double zp = 0, rp = 0;             //!< probe positions of the (r,zp) and (rp,z) field maps [m]
  double z0 = 0, zx = 0;             //!< start and end of the axial range [m]
  double EB = 0;                     //!< threshold between the exact and the asymptotic equations
  int profile = 0;                   //!< density profile kind: 1 uniform, 2 s-t-fa, 4 polynomial
  double s = 0, tt = 0, fa = 0;      //!< s-t-fa profile: exponents and the edge fraction n(a)/no
  double a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0;  //!< polynomial profile [m^-1 .. m^-6]
  int useRungeKutta = 0;             //!< nonzero: the exact equations take the start-value copy path
  int readSolutions = 0;             //!< nonzero: the solutions are read from "W.prn" and "V3.prn"
  double reltol = 0, abstol = 0;     //!< tolerances of the ODE solver
  int stfaMode = 0;                  //!< 0: the s-t-fa form scaled by aPrime; else the fa-weighted form
  int EBmode = 0;                    //!< 0: the split criterion with the phase correction; else without
  double ei = 0;                     //!< image sign of the end plates, 0 unless Automatic
  double ZA = 0;                     //!< antenna midplane relative to the cavity midplane [m]
  int Automatic = 0;                 //!< bounded-cavity mode
  double Lc = 0;                     //!< cavity length [m]
  const int* zpflags = nullptr;      //!< 7 file flags of the (r,zp) group, the caller's array
  const int* rpflags = nullptr;      //!< 7 file flags of the (rp,z) group, the caller's array
  double Pga = 0, Pgc = 0, sP = 0, tP = 0;  //!< neutral pressure at a and on the axis [mTorr], exponents
  double Tea = 0, Tec = 0, sT = 0, tT = 0;  //!< electron temperature at a and on the axis [eV], exponents
  double q1 = 0, q2 = 0, q3 = 0, q4 = 0;    //!< parameters of the user antenna formula
  int KphiOn = 0;                    //!< nonzero: the antenna current is the user formula (Ant_User)
  int* cancelflag = nullptr;         //!< the main program's cancel flag, read at every test point
  int dnoIncrem = 0, dBoIncrem = 0;  //!< scan stepping: 0 linear, 1 logarithmic

  // ---- derived run quantities ----
  double no = 0, Bo = 0;             //!< density [cm^-3] and field [G] of the current calculation
  int nk = 0;                        //!< number of k intervals (k points 0..nk) of the current calculation
  int nkAlloc = 0;                   //!< with Automatic: the k intervals the tables are sized for
  int nz = 0;                        //!< number of axial steps of the field maps and of Pz
  double z0x100 = 0, zx100 = 0;      //!< z0 and zx times 100, as the axial-range check compares them

  // ---- plasma constants of the current calculation ----
  double c_light = 0;                //!< speed of light [m/s]
  double mu0 = 0;                    //!< vacuum permeability [H/m]
  double eps0 = 0;                   //!< vacuum permittivity [F/m]
  double omega = 0;                  //!< wave angular frequency [rad/s]
  double k0 = 0;                     //!< vacuum wave number [m^-1]
  double kpe = 0;                    //!< electron plasma wave number at the density no [m^-1]
  double w_wce = 0;                  //!< wave frequency over electron cyclotron frequency
  double ionA = 0;                   //!< ion mass number
  double ionCol = 0;                 //!< gas column of the neutral rate table, 1..5
  double Mratio = 0;                 //!< ion to electron mass ratio
  double dr = 0;                     //!< radial step a/(N + 1), also the first radius r0 [m]
  double aPrime = 0;                 //!< scaled radius of the s-t-fa profile [m]
  double IonCollisionRate = 0;       //!< ion collision rate over omega; the ions are collisionless
  Complex IonFrequencyRatio;         //!< w_wce (1 + i IonCollisionRate)

  // ---- error record of the run ----
  unsigned errflags = 0;             //!< error-flags word
  int errcode = -1;                  //!< index into ErrorMessages of the last error, -1 for none
};

}  // namespace orbek::library

#include "library/stages/couplings_state.h"
#include "library/stages/geometric_state.h"
#include "library/stages/preparation_state.h"
#include "library/stages/solutions_state.h"
#include "library/stages/total_fields_state.h"

namespace orbek::library {

//! Seams where a test changes a run; all empty in the program.
struct LibraryHooks {
  void (*afterStage)(int stage) = nullptr;  //!< after each stage of ComputeStages, by position
  //! May change each start vector of the ODE solves of the k point k [m^-1].
  void (*startValues)(double k, double* y, int n) = nullptr;
  //! After each right-hand side of them, at the radius r [m]. A hook that raises the cancel flag
  //! raises it within the solve of its k point, also on the stage threads (library/stages/k_point.h).
  void (*afterRhs)(double k, double r, double* ydot, int n) = nullptr;
  void (*computeStages)() = nullptr;  //!< in place of every calculation of the output dispatcher
};

//! The whole library: parameters, bound callbacks, the user-current record and every stage's tables.
struct LibraryState {
  LibraryParams p;
  ProgramCallbacks cb;
  std::ofstream kpKmFile;  //!< "KP_KM.csv", open from the first user-formula calculation to the end
  bool kpKmOpened = false; //!< the run has opened "KP_KM.csv" (once per run)
  PreparationState grids;
  SolutionsState solutions;
  GeometricState geometric;
  TotalFieldsState fields;
  CouplingsState couplings;
  LibraryHooks hooks;
};

extern LibraryState lib;

//! Frees and resets everything: the start of every run.
void ResetLibraryState();

//! The cancel test of every test point: the int at cancelflag, read atomically (the window writes it
//! from the GUI thread while the run reads it).
bool CancelRequested();

//! The run's radial grid points r_v[0..N], the rows of every solution table per k point.
inline std::size_t RadialPoints() { return static_cast<std::size_t>(lib.p.N) + 1; }

}  // namespace orbek::library
