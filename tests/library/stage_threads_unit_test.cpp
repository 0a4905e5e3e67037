// The calculation library on several stage threads against the same run on one: every result file,
// the stage tables after every stage of every calculation, and every callback of the run (run log,
// debug log, progress steps, in order) byte for byte, in plain, scanned, bounded, failed and
// cancelled runs.

#include "core/threads/stage_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/run/outflags.h"
#include "formula/ant_user.h"
#include "library/stages/library_state.h"
#include "library/stages/stage_pipeline.h"
#include "library/run/run_control.h"
#include "tests/support/library_run_args.h"
#include "tests/support/recording_callbacks.h"
#include "tests/support/temporary_folder.h"

namespace orbek::testing {
namespace {

using library::lib;
using library::Row;
using library::Table;
using namespace run;
using namespace threads;

// ---- the stage tables: a 64-bit digest (FNV-1a over 8-byte words) of each, whole ----

struct Digest {
  // The running digest: every Add folds more bytes into it, so the same data added in another
  // order or split gives another value.
  std::uint64_t h = 0xcbf29ce484222325u;
  // Whole 8-byte words are folded first and any tail byte by byte; 20 bytes, for example, take two
  // word steps and then four byte steps.
  void Add(const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; bytes >= 8; bytes -= 8, p += 8) {
      std::uint64_t word;
      // Copying into a local word avoids reading through a possibly misaligned pointer; the value
      // depends on host byte order, which is the same for both runs compared.
      std::memcpy(&word, p, 8);
      h = (h ^ word) * 0x100000001b3u;
    }
    for (; bytes > 0; --bytes, ++p) h = (h ^ *p) * 0x100000001b3u;
  }
  template <typename T>
  void Add(const Table<T>& t) {
    // The row count goes in first, so tables with the same bytes but a different row count, such
    // as 2 by 6 against 3 by 4, still digest differently.
    const std::size_t rows = t.rows();
    Add(&rows, sizeof rows);
    // Hashes rows times columns elements from the first row in one pass, which requires the rows
    // to lie back to back; t[0] is read only when there is a row.
    if (t.rows() != 0) Add(t[0], t.rows() * t.columns() * sizeof(T));
  }
  template <typename T>
  void Add(const Row<T>& r) {
    // The size goes in first for the same reason as a table's row count.
    const std::size_t size = r.size();
    Add(&size, sizeof size);
    if (r.size() != 0) Add(r.begin(), r.size() * sizeof(T));
  }
  void Add(double x) { Add(&x, sizeof x); }
  void Add(const library::Complex& z) { Add(&z, sizeof z); }
};

// Gives one text line for the whole stage state, one digest per table in a fixed order; AfterStage
// appends a line after every stage, so FirstDifference on two records names the first stage whose
// state differs.
std::string TablesDigest() {
  std::ostringstream out;
  // The fold runs once per argument and gives each its own fresh Digest, so the line holds one
  // number per table rather than a single combined value.
  const auto add = [&out](const auto&... tables) {
    ((out << [&] {
       Digest d;
       d.Add(tables);
       return d.h;
     }() << ' '),
     ...);
  };
  const library::PreparationState& g = lib.grids;
  // split is an integer; the cast sends it through Add(double).
  add(g.r_v, g.k_v, g.IndexIntegral, static_cast<double>(g.split));
  const library::SolutionsState& s = lib.solutions;
  add(s.V12, s.V3, s.b1r, s.b1phi, s.b1z, s.b2r, s.b2phi, s.b2z, s.b3r, s.b3phi, s.b3z, s.b4r, s.b4phi, s.b4z, s.e1r,
      s.e1phi, s.e1z, s.e2r, s.e2phi, s.e2z, s.e3r, s.e3phi, s.e3z, s.e4r, s.e4phi, s.e4z, s.PSI, s.rho1, s.kappa1);
  const library::GeometricState& m = lib.geometric;
  add(m.T0, m.pk, m.pK, m.q, m.rho, m.F1, m.F2, m.G1, m.G2, m.GAMMA1, m.GAMMA2, m.HE1, m.HE2, m.DENE, m.A1, m.A2,
      m.F3, m.F4, m.G3, m.G4, m.GAMMA3, m.GAMMA4, m.HA3, m.HA4, m.DENA, m.A3, m.A4);
  const library::TotalFieldsState& f = lib.fields;
  add(f.DBr, f.DBphi, f.DBz, f.DEr, f.DEphi, f.DEz, f.DJr, f.DJphi, f.DJz);
  const library::CouplingsState& c = lib.couplings;
  add(c.K, c.KM, c.AI, c.SC, c.S, c.SCk, c.Sk, c.Pk, c.Pr, c.Pantk, c.Z, c.R, c.Rant, c.Err);
  out << '\n';
  return out.str();
}

// ---- the seams: a solver failure, a cancel within a k point, a cancel after a stage ----

int gFailingK = -1;   // k index whose start vectors are zero: its solver refuses at the first radius
int gCancelK = -1;    // k index whose right-hand side raises the cancel flag beyond gCancelFrom
double gCancelFrom = 0;
// The cancel comes at the gCancelCall-th end of stage gCancelStage; gStageCalls counts those ends.
int gCancelStage = -1, gCancelCall = 0, gStageCalls = 0;  // the cancel at a call of afterStage
std::string gTables;  // the digests after every stage

// Checks j against the k grid before indexing, so the index -1 of an unused seam never matches any
// k.
bool Is(double k, int j) { return j >= 0 && j <= lib.p.nk && k == lib.grids.k_v[j]; }

void ZeroStartVectors(double k, double* y, int n) {
  if (Is(k, gFailingK)) std::fill(y, y + n, 0.0);
}

// Raises the flag at every right-hand-side call past gCancelFrom at that k, not just the first.
void CancelWithin(double k, double r, double*, int) {
  if (Is(k, gCancelK) && r > gCancelFrom) *lib.p.cancelflag = 1;
}

// The digest is taken before the cancel check, so the stage that raises the cancel is still
// recorded.
void AfterStage(int stage) {
  gTables += TablesDigest();
  if (stage == gCancelStage && ++gStageCalls == gCancelCall) *lib.p.cancelflag = 1;
}

// Cases are filled by position in field order; -1 and 0 leave each seam off.
struct Case {
  const char* name;
  LibraryRunArgs run;
  int failingK = -1;
  int cancelK = -1;
  double cancelFrom = 0;
  int cancelStage = -1, cancelCall = 0;
};

struct Outcome {
  unsigned errflags = 0;
  std::string callbacks;                     // every callback with its text, in order
  std::map<std::string, std::string> files;  // every file the run wrote, by name
  std::string tables;                        // the digests after every stage of every calculation
};

// Each run starts from a fresh temporary current folder, a cleared recorder and reset globals, so
// files, events and digests hold only this run's output.
Outcome RunOn(unsigned threads, Case c) {
  SetStageThreads(threads);
  TemporaryCurrentFolder folder;
  Recorder::Instance().Clear();
  gFailingK = c.failingK, gCancelK = c.cancelK, gCancelFrom = c.cancelFrom;
  gCancelStage = c.cancelStage, gCancelCall = c.cancelCall, gStageCalls = 0;
  gTables.clear();
  // Clears any hooks left by an earlier run before installing this one's; afterStage is always
  // set, the other two only for the seam the case uses.
  lib.hooks = {};
  lib.hooks.afterStage = AfterStage;
  if (c.failingK >= 0) lib.hooks.startValues = ZeroStartVectors;
  if (c.cancelK >= 0) lib.hooks.afterRhs = CancelWithin;
  formula::SetAntUserFormula(c.run.KphiFormula);
  Outcome o;
  o.errflags = library::RunLibrary(ToArguments(c.run));
  lib.hooks = {};
  std::ostringstream log;
  // Each event is written as its call number and text on one line, so both the order and the
  // content of callbacks are compared.
  for (const Event& e : Recorder::Instance().Events()) log << static_cast<int>(e.call) << ' ' << e.text << '\n';
  o.callbacks = log.str();
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    // Binary mode keeps line ends as written, so they are compared too.
    std::ifstream in(entry.path(), std::ios::binary);
    o.files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  o.tables = gTables;
  return o;
}

class LibraryStageThreads : public ::testing::Test {
 protected:
  // Runs even when an assertion ends a test early, so the thread count and hooks never carry over
  // into other tests.
  void TearDown() override {
    SetStageThreads(0);
    lib.hooks = {};
  }
};

template <typename Edit>
LibraryRunArgs With(Edit edit) {
  LibraryRunArgs run;
  // The default output flags come before the edit, so a case can replace them.
  run.outflags = RPk | Skj | RPr;
  edit(run);
  return run;
}

// A plain substring search over all events; callers end a text with "\n" to anchor it at a line
// end.
bool Logged(const Outcome& o, const std::string& text) { return o.callbacks.find(text) != std::string::npos; }

// Empty when the texts are equal; else the first line where they differ, in both.
std::string FirstDifference(const std::string& want, const std::string& got) {
  if (want == got) return {};
  std::istringstream a(want), b(got);
  std::string x, y;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(a, x)), moreGot = static_cast<bool>(std::getline(b, y));
    // Both sides ran out while the texts differ, so only line ends differ: "a\n" against "a" reads
    // "a" on both, then nothing.
    if (!more && !moreGot) return "the same lines, other line ends";
    // A side that has run out shows as an empty string, since getline empties its string before
    // failing.
    if (x != y || more != moreGot) return "line " + std::to_string(line) + ": \"" + x + "\" against \"" + y + "\"";
  }
}

TEST_F(LibraryStageThreads, EveryRunGivesTheSameBytesOnEveryThreadCount) {
  const Case cases[] = {
      {"every output at the defaults", With([](LibraryRunArgs& r) {
         r.outflags = RPk | Skj | RPr | BEzp | BErp | RnB | Snj | RPz;
         r.zpflags.fill(1);
         r.rpflags.fill(1);
       })},
      {"polynomial profile, temperature and pressure profiles, m = -2, loop", With([](LibraryRunArgs& r) {
         r.profile = 4;
         r.profcoef = {0, 0, 0, 0, -100, 0};  // n(r)/no = 1 - 100 r^2
         r.Tea = 2, r.Tec = 6, r.sT = 2, r.tT = 1, r.Pga = 5, r.Pgc = 20, r.sP = 2, r.tP = 1.5;
         r.m = -2, r.ant = 0;
       })},
      {"m = -1, type 1", With([](LibraryRunArgs& r) { r.m = -1, r.ant = 4, r.Nt = 60; })},
      {"m = 0, two loops", With([](LibraryRunArgs& r) { r.m = 0, r.ant = 1; })},
      {"m = 0, opposite loops", With([](LibraryRunArgs& r) { r.m = 0, r.ant = 2; })},
      {"m = 2, Nagoya III", With([](LibraryRunArgs& r) { r.m = 2, r.ant = 3; })},
      {"m = 3, t-turn helix", With([](LibraryRunArgs& r) { r.m = 3, r.ant = 6, r.Nt = 2; })},
      {"the user formula", With([](LibraryRunArgs& r) {
         r.KphiOn = 1;
         r.KphiFormula = "(q1*k)/(k+q3)\n";
         r.q1 = 2, r.q3 = 1;
       })},
#ifndef __SANITIZE_THREAD__  // 100 000 points and 500 solves: a second here, minutes under the sanitizer
      {"N = 199 with 500 wave numbers", With([](LibraryRunArgs& r) {
         r.outflags = RPk | Skj | RPr | BEzp;
         r.zpflags.fill(1);
         r.N = 199, r.km0 = 5, r.dk = 1, r.kmx = 504;
       })},
#endif
      {"density scan with RnB, S-Pk and Pr", With([](LibraryRunArgs& r) {
         r.outflags = RnB | RPk | Skj | RPr;
         r.no0 = 5e11, r.dno = 2, r.nox = 2e12, r.dnoIncrem = 1;
       })},
      {"field scan with Pz", With([](LibraryRunArgs& r) {
         r.outflags = RPk | Skj | RPr | RPz;
         r.Bo0 = 100, r.dBo = 150, r.Box = 400;
       })},
      {"bounded cavity", With([](LibraryRunArgs& r) {
         r.outflags = RPk | Skj | RPr | RPz;
         r.Automatic = 1;
         r.ei = 1;
         r.km0 = r.dk = 3.14159265358979;
       })},
      {"solver failure at an exact k", With([](LibraryRunArgs&) {}), 3},
      {"solver failure at an asymptotic k", With([](LibraryRunArgs&) {}), 17},
      {"cancel within an exact k", With([](LibraryRunArgs&) {}), -1, 6, 0.02},
      {"cancel within an asymptotic k", With([](LibraryRunArgs&) {}), -1, 16, 0.03},
      {"cancel after the solving stage", With([](LibraryRunArgs&) {}), -1, -1, 0, 5, 1},
      {"cancel at the third point of a field scan", With([](LibraryRunArgs& r) {
         r.outflags = RnB;
         r.Bo0 = 50, r.dBo = 50, r.Box = 300;
       }), -1, -1, 0, 6, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The one-thread run is the reference that the 4- and 8-thread runs must match.
    const Outcome serial = RunOn(1, c);
    EXPECT_FALSE(serial.tables.empty());
    if (c.failingK >= 0) {
      EXPECT_EQ(serial.errflags, ERR_SOLVER);
      EXPECT_TRUE(Logged(serial, "ERROR! solver at k = "));
    } else {
      EXPECT_EQ(serial.errflags, 0u);
    }
    if (c.cancelK >= 0) {  // stopped within the k point: the next is not begun
      // Assumes the default k grid 5, 7, 9, …: cancelK 6 must log "k = 17" and never begin "k =
      // 19".
      EXPECT_TRUE(Logged(serial, "k = " + std::to_string(5 + 2 * c.cancelK) + "\n"));
      EXPECT_FALSE(Logged(serial, "k = " + std::to_string(7 + 2 * c.cancelK) + "\n"));
    }
    for (unsigned threads : {4u, 8u}) {
      SCOPED_TRACE(threads);
      const Outcome parallel = RunOn(threads, c);
      EXPECT_EQ(parallel.errflags, serial.errflags);
      EXPECT_EQ(FirstDifference(serial.callbacks, parallel.callbacks), "");
      EXPECT_EQ(FirstDifference(serial.tables, parallel.tables), "");
      // With equal counts, finding each reference file by name below also shows that both runs
      // wrote the same set of names.
      EXPECT_EQ(serial.files.size(), parallel.files.size());
      for (const auto& [name, bytes] : serial.files) {
        SCOPED_TRACE(name);
        const auto file = parallel.files.find(name);
        ASSERT_NE(file, parallel.files.end());
        EXPECT_EQ(FirstDifference(bytes, file->second), "");
      }
    }
  }
}

}  // namespace
}  // namespace orbek::testing
