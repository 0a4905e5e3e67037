#pragma once
// The built-in engine's state: one record for the whole engine, reached by name as calc::engine.
//
// The engine is procedural: stage operations take no arguments and work on this record. It is not
// re-entrant and serves one run at a time; every run overwrites the inputs and derives the rest anew.
// Each stage keeps its arrays in a record of its own, declared beside the stage (calc/stages/*_state.h).

#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/stages/antenna_state.h"
#include "calc/stages/basis_state.h"
#include "calc/stages/cancel_request.h"
#include "calc/stages/couplings_state.h"
#include "calc/stages/dielectric_state.h"
#include "calc/stages/geometric_state.h"
#include "calc/stages/grids_state.h"
#include "calc/stages/total_fields_state.h"
#include "core/physics/constants.h"

namespace orbek::calc {

//! The parameter block of a run: the inputs as the engine receives them and the derived quantities.
struct EngineParams {
  // ---- inputs (set by ReadParameters) ----
  long double a = 0, b = 0, c = 0;        //!< plasma, antenna and cavity radii [m]
  long double no0 = 0, dno = 0, nox = 0;  //!< density start, step (or points per decade), end [cm^-3]
  long double no = 0;                     //!< density of the current scan point [cm^-3]
  long double Bo0 = 0, dBo = 0, Box = 0;  //!< field start, step (or points per decade), end [G]
  long double Bo = 0;                     //!< field of the current scan point [G]
  long double fo = 0;                     //!< wave frequency [Hz]
  long double m = 0;                      //!< azimuthal mode number
  int ant = 0;                            //!< antenna type 0..6
  int Nt = 0;                             //!< turns of the t-turn helix, or gap angle of the Boswell antenna
  long double LA = 0;                     //!< antenna length [m]
  long double N = 0;                      //!< number of radial steps (trunc(N) + 1 radial points)
  long double km0 = 0, dk = 0, kmx = 0;   //!< wave-number start, step, end [m^-1]
  const char* ion = "";                   //!< ion name, the caller's text
  long double col = 0;                    //!< multiplier of the collision rates
  const char* fileout = "";               //!< prefix of every result file name, the caller's text
  unsigned outflags = 0;                  //!< requested outputs (RPk 0x01 ... RPz 0x80)
  long double zp = 0, rp = 0;             //!< probe positions of the (r,zp) and (rp,z) maps [m]
  long double z0 = 0, zx = 0;             //!< start and end of the axial range [m]
  long double ei = 0;                     //!< image sign of the cavity end plates (0 unless Automatic)
  long double ZA = 0;                     //!< antenna midplane relative to the cavity midplane [m]
  bool Automatic = false;                 //!< bounded-cavity mode
  long double Lc = 0;                     //!< cavity length [m]
  const std::uint8_t* zpflags = nullptr;  //!< 7 file flags of the (r,zp) group, the caller's array
  const std::uint8_t* rpflags = nullptr;  //!< 7 file flags of the (rp,z) group, the caller's array
  long double Pga = 0, Pgc = 0, sP = 0, tP = 0;  //!< neutral pressure profile [mTorr, mTorr, -, -]
  long double Tea = 0, Tec = 0, sT = 0, tT = 0;  //!< electron temperature profile [eV, eV, -, -]
  long double q1 = 0, q2 = 0, q3 = 0, q4 = 0;    //!< parameters of the user antenna formula
  int KphiOn = 0;                         //!< nonzero: the user formula replaces the antenna spectrum
  std::string KphiFormula;                //!< the user's antenna formula, the engine's own copy
  int dnoIncrem = 0, dBoIncrem = 0;       //!< scan stepping: 0 linear, 1 logarithmic
  long double EB = 0;                     //!< threshold of the high-field (scaled) solutions
  int debugMode = 0;                      //!< programmer's debug mode: debug files and dumps
  int useRant3 = 0;                       //!< nonzero: RnB.csv carries Rant3 instead of Rant

  // ---- derived run quantities ----
  int nz = 0;                             //!< number of z steps of the axial grids
  int nk = 0;                             //!< number of k intervals (k points 0..nk) of the current point
  int nkAlloc = 0;                        //!< with Automatic: k intervals of the largest range of the scan
  long double kmxAlloc = 0;               //!< with Automatic: that largest k maximum [m^-1]

  // ---- ion data and plasma constants ----
  long double ionA = 0;                   //!< ion mass number
  long double ionCol = 0;                 //!< gas column of the neutral rate table, 1..5
  long double c_light = 0;                //!< speed of light [m/s]
  long double mu0 = 0;                    //!< vacuum permeability [H/m]
  long double eps0 = 0;                   //!< vacuum permittivity [F/m]
  long double omega = 0;                  //!< wave angular frequency [rad/s]
  long double k0 = 0;                     //!< vacuum wave number omega/c [m^-1]
  long double kpe = 0;                    //!< electron plasma wave number [m^-1]
  long double w_wce = 0;                  //!< wave frequency over electron cyclotron frequency
  long double kwh = 0;                    //!< sqrt(w_wce) * kpe [m^-1]
  long double Mratio = 0;                 //!< ion to electron mass ratio
  long double nui = 0;                    //!< ion collision rate over omega
  Complex w_wceI;                         //!< ion-side frequency ratio with collisions

  // ---- grids ----
  long double dr = 0;                     //!< radial step a/(N + 1) [m]
  long double r0 = 0;                     //!< first radial point, equal to dr [m]
  long double dz = physics::Z_STEP;       //!< step of the axial grid [m], the same in every run
  int rpRow = 0;                          //!< radial row of the z line

  // ---- error state of the run ----
  unsigned errflags = 0;                  //!< error-flags word
  int errcode = -1;                       //!< index into ErrorMessages of the last error, -1 for none
};

//! Seams where a test injects a fault or a cancel into a run; both are empty in the program.
struct EngineHooks {
  void (*afterStage)(std::size_t stage) = nullptr;  //!< after each stage of ComputeStages, by position
  void (*afterOutputs)() = nullptr;                 //!< after ProduceOutputs, outside ComputeStages
};

//! The whole engine: parameters and every stage's arrays and results.
struct EngineState {
  EngineParams p;
  GridsState grids;
  DielectricState dielectric;
  BasisState basis;
  GeometricState geometric;
  TotalFieldsState fields;
  AntennaState antenna;
  CouplingsState couplings;
  EngineHooks hooks;
};

extern EngineState engine;

}  // namespace orbek::calc
