// The wave stages on several threads against the same run on one: every result file, every stage
// array and every callback of the run (run log, debug log, progress steps, in order) byte for byte,
// in plain, scanned, bounded, faulted and cancelled runs.

#include "core/threads/stage_threads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calc/stages/engine_state.h"
#include "core/run/outflags.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/uniform_run_args.h"

namespace orbek::calc {
namespace {

using namespace run;
using namespace threads;
using threads::SetStageThreads;
using testing::Recorder;
using testing::UniformRunArgs;

// ---- what a run leaves behind ----

// The ten bytes of a long double's value; the other six of its sixteen are padding, left unset.
void Append(std::string& out, long double v) { out.append(reinterpret_cast<const char*>(&v), 10); }
void Append(std::string& out, const Complex& z) {
  Append(out, z.re);
  Append(out, z.im);
}
template <typename T>
void Append(std::string& out, const Grid2D<T>& a) {
  for (std::size_t i = 0; i < a.rows(); ++i)
    for (std::size_t j = 0; j < a.columns(); ++j) Append(out, a[i][j]);
}
template <typename T>
void Append(std::string& out, const Row<T>& a) {
  for (std::size_t j = 0; j < a.size(); ++j) Append(out, a[j]);
}

// Every array and result of the wave stages, whole (entries above the point's nk included).
std::string StageArrays() {
  std::string out;
  const auto add = [&out](const auto&... values) { (Append(out, values), ...); };
  const DielectricState& d = engine.dielectric;
  add(d.RLTerm, d.BTerm, d.T1, d.T2, d.T3);
  const BasisState& b = engine.basis;
  add(b.b1, b.b1P, b.b2, b.b2P, b.b3, b.e1z, b.e1zP, b.e2z, b.e2zP, b.e3z, b.e1phi, b.e2phi, b.e1r, b.e2r,
      b.b1phi, b.b2phi, b.b1r, b.b2r, b.b3r);
  const GeometricState& g = engine.geometric;
  add(g.T0, g.pk, g.pK, g.q, g.rho, g.F1, g.F2, g.G1, g.G2, g.GAMMA1, g.GAMMA2, g.HR1, g.HR2, g.RDEN, g.V1, g.V2,
      g.AR1, g.AR2, g.F3, g.H3, g.A3);
  const TotalFieldsState& f = engine.fields;
  add(f.DBrH, f.DBrTG, f.DBr, f.DBphiH, f.DBphiTG, f.DBphi, f.DBzH, f.DBzTG, f.DBz, f.DErH, f.DErTG, f.DEr,
      f.DEphiH, f.DEphiTG, f.DEphi, f.DEzH, f.DEzTG, f.DEz, f.DJrH, f.DJrTG, f.DJr, f.DJphiH, f.DJphiTG, f.DJphi,
      f.DJzH, f.DJzTG, f.DJz, f.DB3z, f.DE3z);
  const AntennaState& a = engine.antenna;
  add(a.K, a.KM, a.Ksq, a.KMsq, a.AI);
  const CouplingsState& c = engine.couplings;
  add(c.SC, c.S, c.SCk, c.Sk, c.Pk, c.Pr, c.Pantk, c.Pant3k, c.Z, c.R, c.Rant, c.Err, c.Rant3, c.Err3);
  return out;
}

struct Outcome {
  unsigned errflags = 0;
  std::string callbacks;                     // every callback with its text, in order
  std::map<std::string, std::string> files;  // every file the run wrote, by name
  std::string arrays;                        // the stage arrays after the outputs, before they are freed
  std::string lastPart;                      // the run log's last part line with a "(" (the allocation's have none)
  int stepsAfterLastPart = 0;                // progress steps right after it: its own and one per finished row
};

// The progress steps that directly follow the last run-log line that is a compute part's.
void FindLastPart(const std::vector<testing::Event>& events, Outcome& o) {
  for (std::size_t n = 0; n < events.size(); ++n) {
    const testing::Event& e = events[n];
    if (e.call != testing::Call::ProgramFlow || !e.text.starts_with("..part") || e.text.find('(') == std::string::npos)
      continue;
    o.lastPart = e.text;
    o.stepsAfterLastPart = 0;
    while (n + 1 < events.size() && events[n + 1].call == testing::Call::CountUp) ++o.stepsAfterLastPart, ++n;
  }
}

// ---- the cancel: at a given call of the hook after a given stage ----
std::size_t gCancelStage = 0;
int gCancelCall = 0;  // 0: never
int gCalls = 0;
void CancelAtCall(std::size_t stage) {
  if (stage == gCancelStage && ++gCalls == gCancelCall) ConstThCancel = 1;
}

std::string gArrays;
void KeepArrays() { gArrays = StageArrays(); }

struct Case {
  const char* name;
  UniformRunArgs args;
  std::size_t cancelStage = 0;
  int cancelCall = 0;
  const char* lastPart = nullptr;  // a stopped run: the last part line of its run log
  bool inARow = false;             // a fault in a row of that part: some rows finished, not all
};

Outcome RunOn(unsigned threads, const Case& c) {
  SetStageThreads(threads);
  testing::TemporaryCurrentFolder folder;
  Recorder::Instance().Clear();
  ConstThCancel = 0;
  gCancelStage = c.cancelStage, gCancelCall = c.cancelCall, gCalls = 0;
  gArrays.clear();
  engine.hooks = {CancelAtCall, KeepArrays};
  Outcome o;
  o.errflags = testing::RunUniform(c.args);
  engine.hooks = {};
  ConstThCancel = 0;
  std::ostringstream log;
  for (const testing::Event& e : Recorder::Instance().Events()) log << static_cast<int>(e.call) << ' ' << e.text << '\n';
  o.callbacks = log.str();
  FindLastPart(Recorder::Instance().Events(), o);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::ifstream in(entry.path(), std::ios::binary);
    o.files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  o.arrays = gArrays;
  return o;
}

class StageThreadCounts : public ::testing::Test {
 protected:
  void TearDown() override { SetStageThreads(0); }
};

// The inputs of one case: the window's start values with the Pr output, changed by edit.
template <typename Edit>
UniformRunArgs With(Edit edit) {
  UniformRunArgs args;
  args.outflags = RPr;
  edit(args);
  return args;
}

TEST_F(StageThreadCounts, EveryRunGivesTheSameBytesOnEveryThreadCount) {
  const Case cases[] = {
      {"every output at the defaults", With([](UniformRunArgs& a) {
         a.outflags = RPk | Skj | RPr | BEzp | BErp | RnB | Snj | RPz;
         for (int n = 0; n < 7; ++n) a.zpflags[n] = a.rpflags[n] = 1;
       })},
      {"m = -2, loop antenna", With([](UniformRunArgs& a) { a.m = -2, a.ant = 0; })},
      {"m = 0, type 1", With([](UniformRunArgs& a) { a.m = 0, a.ant = 1; })},
      {"m = 2, type 2", With([](UniformRunArgs& a) { a.m = 2, a.ant = 2; })},
      {"m = 3, type 3", With([](UniformRunArgs& a) { a.m = 3, a.ant = 3; })},
      {"m = -1, type 4", With([](UniformRunArgs& a) { a.m = -1, a.ant = 4; })},
      {"m = 25, t-turn helix", With([](UniformRunArgs& a) { a.m = 25, a.ant = 6, a.Nt = 3; })},
      {"3e11 cm^-3 at 50 G", With([](UniformRunArgs& a) { a.no0 = a.nox = 3e11L, a.Bo0 = 50; })},
      {"1e14 cm^-3 at 2000 G, scaled profiles", With([](UniformRunArgs& a) { a.no0 = a.nox = 1e14L, a.Bo0 = 2000; })},
#ifndef __SANITIZE_THREAD__  // 100 000 cells: seconds here, minutes under the thread sanitizer
      // The (r,zp) maps without a file: the single calculation alone.
      {"N = 199 with 500 wave numbers", With([](UniformRunArgs& a) {
         a.outflags = BEzp;
         a.N = 199, a.km0 = 5, a.dk = 1, a.kmx = 504;
       })},
#endif
      {"the user formula", With([](UniformRunArgs& a) {
         a.KphiOn = 1;
         a.KphiFormula = "q1*sin(k*q2)/(k+q3)";
         a.q1 = 2, a.q2 = 0.1L, a.q3 = 1;
       })},
      {"density scan with RnB, S-Pk and Pr", With([](UniformRunArgs& a) {
         a.outflags = RnB | RPk | Skj | RPr;
         a.no0 = 3e11L, a.dno = 2, a.nox = 1e14L, a.dnoIncrem = 1;
       })},
      {"bounded cavity", With([](UniformRunArgs& a) {
         a.outflags = RPk | Skj | RPr | RPz;
         a.Automatic = true;
         a.km0 = a.dk = 3.141592653589793L;
         a.kmx = 20 * a.dk;
       })},
      {"k <= k0 faults in the geometric stage", With([](UniformRunArgs& a) { a.km0 = 0.1L; }), 0, 0,
       "..part 1( T0 )"},
      // Without scaling, J_M(r T2) of the evanescent wave overflows from mid-radius on: the fault
      // is met in a row of the first basis loop, with the earlier rows written.
      {"unscaled profiles overflow in a basis row", With([](UniformRunArgs& a) {
         a.no0 = a.nox = 1e13L, a.Bo0 = 1000, a.kmx = 200, a.EB = 1e30L;
       }), 0, 0, "..part 1( b#'s )", true},
      {"cancel after the basis stage", With([](UniformRunArgs&) {}), 4, 1, "..part 4( b#phi's and b#r's )"},
      {"cancel at the third point of a field scan", With([](UniformRunArgs& a) {
         a.outflags = RnB;
         a.Bo0 = 50, a.dBo = 50, a.Box = 500;
       }), 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome serial = RunOn(1, c);
    EXPECT_FALSE(serial.arrays.empty());
    if (c.lastPart != nullptr) {
      EXPECT_EQ(serial.lastPart, c.lastPart);
    }
    if (c.inARow) {  // of the 50 rows, the part's own step aside
      EXPECT_GT(serial.stepsAfterLastPart, 2);
      EXPECT_LT(serial.stepsAfterLastPart, 50);
    }
    for (unsigned threads : {4u, 8u}) {
      SCOPED_TRACE(threads);
      const Outcome parallel = RunOn(threads, c);
      EXPECT_EQ(parallel.errflags, serial.errflags);
      EXPECT_EQ(parallel.callbacks, serial.callbacks);
      EXPECT_EQ(parallel.files, serial.files);
      EXPECT_TRUE(parallel.arrays == serial.arrays);
    }
  }
}

}  // namespace
}  // namespace orbek::calc
