#pragma once
// Run control of the built-in engine: the entry of a uniform-density run, the parameter intake and
// checks, the allocation of every stage array and the stage pipeline of one calculation.
//
// A run: StartBanner -> ReadParameters -> SetDebugOptions -> output and input tests -> AllocateAll
// -> ProduceOutputs (ComputeStages once per scan point) -> DeallocateAll -> EndBanner -> RsetBTN
// (the pipeline drivers are in calc/stages/stage_pipeline.h).
// Every run ends with the end banner and the end-of-run notification, also one stopped by a test.
//
// The run sits above the engine's output side (it hands over to ProduceOutputs, which runs the
// pipeline), so it is a library of its own, orbek_calc_run; the stages and the output side do
// not depend on it.

#include <cstdint>

namespace orbek::calc {

//! The entry of a uniform-density run, called once per run by the worker thread. Reals in the
//! units of the parameter set (m, cm^-3, G, Hz, eV, mTorr); ion and fileout are the caller's texts,
//! KphiFormula is copied; zpflags and rpflags are the caller's 7 file flags of the (r,zp) and (rp,z)
//! groups. spare1, spare2 and spare3 are accepted and ignored.
//! \return errflags of the run (0 on success).
unsigned RunUniformEngine(long double a, long double b, long double c, long double no0, long double dno,
                          long double nox, long double spare1, long double spare2, long double Bo0,
                          long double dBo, long double Box, long double fo, long double m, int ant, int Nt,
                          long double LA, long double N, long double km0, long double dk, long double kmx,
                          const char* ion, long double col, const char* fileout, unsigned outflags,
                          long double zp, long double rp, long double z0, long double zx, long double EB,
                          int debugMode, int spare3, int useRant3, long double ei, long double ZA,
                          bool Automatic, long double Lc, const std::uint8_t* zpflags,
                          const std::uint8_t* rpflags, long double Pga, long double Pgc, long double sP,
                          long double tP, long double Tea, long double Tec, long double sT, long double tT,
                          long double q1, long double q2, long double q3, long double q4, int KphiOn,
                          const char* KphiFormula, int dnoIncrem, int dBoIncrem);

//! Intake of the parameter set into EngineParams (the entry's arguments without EB, debugMode,
//! spare3 and useRant3). Derives nothing that could fault: nk and nz follow the checks.
void ReadParameters(long double a, long double b, long double c, long double no0, long double dno,
                    long double nox, long double spare1, long double spare2, long double Bo0, long double dBo,
                    long double Box, long double fo, long double m, int ant, int Nt, long double LA,
                    long double N, long double km0, long double dk, long double kmx, const char* ion,
                    long double col, const char* fileout, unsigned outflags, long double zp, long double rp,
                    long double z0, long double zx, long double ei, long double ZA, bool Automatic,
                    long double Lc, const std::uint8_t* zpflags, const std::uint8_t* rpflags,
                    long double Pga, long double Pgc, long double sP, long double tP, long double Tea,
                    long double Tec, long double sT, long double tT, long double q1, long double q2,
                    long double q3, long double q4, int KphiOn, const char* KphiFormula, int dnoIncrem,
                    int dBoIncrem);

//! Stores EB, debugMode and useRant3 and logs the debug-mode notices to the debug log.
void SetDebugOptions(long double EB, int debugMode, int spare3, int useRant3);

//! The sizes of a run that pass the checks: nk (k intervals) and nz (axial steps).
void DeriveRunSizes();

//! Logs "allocating memory..." and allocates every stage array of the run, in pipeline order; with
//! Automatic the arrays are sized first for the largest k range of the run's scan (SizeKGrid).
void AllocateAll();
//! Logs "deallocating memory..." and frees every stage array of the run, in the same order.
void DeallocateAll();

//! The first run-log lines of a run; clears the error record and resets the progress bar.
void StartBanner();
//! The last run-log lines: the error message of the run or "all done!".
void EndBanner();

}  // namespace orbek::calc
