// The radial solutions of every k point: against the closed forms of a uniform plasma, the rows a
// solver failure or a cancel leaves, the copy and file paths, and the tolerance floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "library/stages/complex_functions.h"
#include "library/stages/field_components.h"
#include "library/stages/ode_solve.h"
#include "library/stages/preparation.h"
#include "library/stages/solving.h"
#include "library/stages/start_values.h"
#include "library/stages/wave_equations.h"
#include "tests/library/library_fixture.h"
#include "tests/support/temporary_folder.h"

namespace orbek::testing {
namespace {

using library::Complex;
using library::lib;

constexpr int kExactColumns = 18, kAsymptoticColumns = 5;

double Modulus(const Complex& z) { return std::sqrt(z.re * z.re + z.im * z.im); }

template <std::size_t n>
std::array<Complex, n> Vector(const double* reals) {
  std::array<Complex, n> v;
  for (std::size_t l = 0; l < n; ++l) v[l] = {reals[l], reals[n + l]};
  return v;
}

template <std::size_t n>
double Largest(const std::array<Complex, n>& v) {
  double largest = 0;
  for (const Complex& z : v) largest = std::max(largest, Modulus(z));
  return largest;
}

class Solving : public LibraryFixture {
 protected:
  void Prepare() { RunStagesBefore(library::SolveDifferentialEquations); }
  int Radii() const { return static_cast<int>(p.N) + 1; }
  const double* ExactRow(int j, int i) { return lib.solutions.V12[static_cast<std::size_t>(j * Radii() + i)]; }
  const double* AsymptoticRow(int j, int i) { return lib.solutions.V3[static_cast<std::size_t>(j * Radii() + i)]; }
  std::vector<std::string> Log() const { return Recorder::Instance().RunLog(); }
  bool Logged(const std::string& line) const {
    const std::vector<std::string> log = Log();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
};

// ---- a uniform plasma: the solutions are the closed forms of the start values at every radius ----

class UniformSolutions : public Solving {
 protected:
  void Prepare(double m, double EB) {
    run.profile = 4;
    run.profcoef = {0, 0, 0, 0, 0, 0};
    run.m = m;
    run.ant = 1;
    run.km0 = 5, run.dk = 20, run.kmx = 45;  // k = 5, 25, 45 [m^-1]
    run.EB = EB;
    Solving::Prepare();
    library::SolveAllK();
    ASSERT_EQ(p.errflags, 0u);
  }
};

// The integration error at reltol 1e-10, relative to the largest component at the radius: at most
// 1.8e-7 measured (solution 3 at k = 5), 6e-8 for the exact solutions; it falls with reltol
// (6e-9 and 1.3e-9 at 1e-12), so it is the solver's and not a fault of the equations.
constexpr double kOracleTolerance = 3e-7;

// The stored pair is one basis of the two regular solutions, the same at every radius: solution 2
// is a multiple d of the closed form of solution 2, solution 1 a combination a one + b two, where
// the solve kept it independent of solution 2 (with EB this large from k = 25 on, up to e^40 apart).
// The constants are fitted over all radii by least squares; what remains must be the solver's error.
TEST_F(UniformSolutions, ExactSolutionsSpanTheClosedForms) {
  for (const double m : {0.0, 1.0, -1.0, 2.0}) {
    Prepare(m, 1e9);  // every k exact
    ASSERT_EQ(lib.grids.split, p.nk);
    for (int j = 0; j <= p.nk; ++j) {
      const double k = lib.grids.k_v[j];
      SCOPED_TRACE(::testing::Message() << "m = " << m << ", k = " << k);
      // Normal equations of the fits: solution 2 on two; solution 1 on (one, two).
      std::complex<double> g11 = 0, g12 = 0, g22 = 0, h1 = 0, h2 = 0, h22 = 0;
      for (int i = 0; i < Radii(); ++i) {
        const double* row = ExactRow(j, i);
        const auto one = library::UniformExactSolution(1, k, row[0]), two = library::UniformExactSolution(2, k, row[0]);
        const auto solved1 = Vector<4>(row + 1), solved2 = Vector<4>(row + 10);
        for (int l = 0; l < 4; ++l) {
          const auto o = library::Standard::ToStd(one[l]), t = library::Standard::ToStd(two[l]);
          g11 += std::conj(o) * o, g12 += std::conj(o) * t, g22 += std::conj(t) * t;
          h1 += std::conj(o) * library::Standard::ToStd(solved1[l]);
          h2 += std::conj(t) * library::Standard::ToStd(solved1[l]);
          h22 += std::conj(t) * library::Standard::ToStd(solved2[l]);
        }
      }
      const std::complex<double> det = g11 * g22 - g12 * std::conj(g12);
      const Complex a = library::Standard::FromStd((g22 * h1 - g12 * h2) / det);
      const Complex b = library::Standard::FromStd((g11 * h2 - std::conj(g12) * h1) / det);
      const Complex d = library::Standard::FromStd(h22 / g22);
      for (int i = 0; i < Radii(); ++i) {
        const double* row = ExactRow(j, i);
        EXPECT_EQ(row[9], row[0]) << "one radius for both";
        const auto one = library::UniformExactSolution(1, k, row[0]), two = library::UniformExactSolution(2, k, row[0]);
        const auto solved1 = Vector<4>(row + 1), solved2 = Vector<4>(row + 10);
        double diff1 = 0, diff2 = 0, size1 = 0, size2 = 0;
        for (int l = 0; l < 4; ++l) {
          diff1 = std::max(diff1, Modulus(solved1[l] - a * one[l] - b * two[l]));
          diff2 = std::max(diff2, Modulus(solved2[l] - d * two[l]));
          size1 = std::max({size1, Modulus(a * one[l]), Modulus(b * two[l])});
          size2 = std::max(size2, Modulus(d * two[l]));
        }
        EXPECT_LT(diff1, kOracleTolerance * size1) << "solution 1 at i = " << i;
        EXPECT_LT(diff2, kOracleTolerance * size2) << "solution 2 at i = " << i;
      }
    }
  }
}

TEST_F(UniformSolutions, AsymptoticSolutionMatchesTheClosedForm) {
  for (const double m : {0.0, 1.0, -1.0, 2.0}) {
    Prepare(m, -1e9);  // every k asymptotic
    ASSERT_EQ(lib.grids.split, -1);
    for (int j = 0; j <= p.nk; ++j) {
      const double k = lib.grids.k_v[j];
      SCOPED_TRACE(::testing::Message() << "m = " << m << ", k = " << k);
      for (int i = 0; i < Radii(); ++i) {
        const double* row = AsymptoticRow(j, i);
        const auto three = library::UniformAsymptoticSolution(k, row[0]);
        const auto solved = Vector<2>(row + 1);
        const double diff = std::max(Modulus(solved[0] - three[0]), Modulus(solved[1] - three[1]));
        EXPECT_LT(diff, kOracleTolerance * Largest(three)) << "i = " << i;
      }
    }
  }
}

// ---- an "s, t, fa" plasma against an independent integration ----

// Solution 2 at k = 15 and solution 3 at k = 45 from scripts/radial_solution_reference.py (scipy's
// DOP853 at rtol 1e-13 on the same equations, with scipy's Bessel functions), in a plasma with
// radial density, pressure and temperature profiles. Measured: 3.4e-8 relative at most.
TEST_F(Solving, MatchesAnIndependentIntegration) {
  run.km0 = 15, run.dk = 30, run.kmx = 45;
  run.Pga = 5, run.Pgc = 20, run.sP = 2, run.tP = 1.5, run.Tea = 2, run.Tec = 6, run.sT = 2, run.tT = 1;
  Prepare();
  library::SolveAllK();
  ASSERT_EQ(p.errflags, 0u);
  ASSERT_EQ(lib.grids.split, 0);
  std::ifstream in(ORBEK_TEST_DATA "/radial_solution_reference.csv");
  ASSERT_TRUE(in) << "run scripts/radial_solution_reference.py";
  std::string line;
  int compared = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.starts_with("solution")) continue;
    std::vector<double> v;
    for (std::size_t start = 0, end; start <= line.size(); start = end + 1) {
      end = std::min(line.find(',', start), line.size());
      v.push_back(std::stod(line.substr(start, end - start)));
    }
    const bool exact = v[0] == 2;
    const int i = static_cast<int>(v[2]), n = exact ? 4 : 2;
    const double* row = exact ? ExactRow(0, i) + 10 : AsymptoticRow(1, i) + 1;
    const double* radius = exact ? ExactRow(0, i) + 9 : AsymptoticRow(1, i);
    EXPECT_EQ(*radius, v[3]) << "the same summed radii";
    double diff = 0, size = 0;
    for (int l = 0; l < n; ++l) {
      const Complex want{v[4 + 2 * l], v[5 + 2 * l]}, got{row[l], row[n + l]};
      diff = std::max(diff, Modulus(got - want));
      size = std::max(size, Modulus(want));
    }
    EXPECT_LT(diff, kOracleTolerance * size) << "solution " << v[0] << ", row " << i;
    ++compared;
  }
  EXPECT_EQ(compared, 2 * Radii());
}

// ---- refusals: each ends its k only, with the one handling ----

// The k index the hooks spoil, and the radius beyond which they act.
int gSpoiledK = -1;
double gSpoiledFrom = 0;

bool Spoiled(double k) { return k == lib.grids.k_v[gSpoiledK]; }

void ZeroStartVector(double k, double* y, int n) {
  if (Spoiled(k)) std::fill(y, y + n, 0.0);
}

// Solution 2 starts as solution 1 (the hook sees solution 1 first).
void EqualStartVectors(double k, double* y, int n) {
  static double first[8];
  static bool second = false;
  if (!Spoiled(k)) return;
  if (second) std::copy(first, first + n, y);
  else std::copy(y, y + n, first);
  second = !second;
}

void NotANumberRhs(double k, double r, double* ydot, int) {
  if (Spoiled(k) && r > gSpoiledFrom) ydot[0] = std::numeric_limits<double>::quiet_NaN();
}

void CancelWithin(double k, double r, double*, int) {
  if (Spoiled(k) && r > gSpoiledFrom) *lib.p.cancelflag = 1;
}

using library::Table;

class SolverFailures : public Solving {
 protected:
  ~SolverFailures() override {
    lib.hooks = {};
    gSpoiledK = -1;
  }
  const double* Row(const Table<double>& table, int j, int i) const {
    return table[static_cast<std::size_t>(j * Radii() + i)];
  }
  // The rows of k index j: `written` rows with their radii, then the failing row with its radius
  // advanced and nothing else, then zeros.
  void CheckKeptRows(const Table<double>& table, int j, int written) const {
    const double h = (p.a - p.dr) / p.N;
    const bool exact = table.columns() == kExactColumns;
    const auto zero = [](double x) { return x == 0; };
    for (int i = 0; i < Radii(); ++i) {
      SCOPED_TRACE(::testing::Message() << "row " << i);
      const double* row = Row(table, j, i);
      const double* end = row + table.columns();
      const bool onlyRadii = exact ? std::all_of(row + 1, row + 9, zero) && std::all_of(row + 10, end, zero)
                                   : std::all_of(row + 1, end, zero);
      if (i <= written) {
        EXPECT_NEAR(row[0], p.dr + i * h, 1e-15);
        EXPECT_EQ(row[exact ? 9 : 0], row[0]);
      }
      if (i > 0 && i < written) {
        EXPECT_FALSE(onlyRadii) << "a kept row";
      }
      if (i == written) {
        EXPECT_TRUE(onlyRadii) << "the failing row has its radius and nothing else";
      }
      if (i > written) {
        EXPECT_TRUE(std::all_of(row, end, zero)) << "rows after it stay zero";
      }
    }
  }
  // Every row of k index j written, out to the radius a.
  void CheckSolved(const Table<double>& table, int j) const {
    for (int i = 1; i < Radii(); ++i)
      ASSERT_TRUE(std::none_of(Row(table, j, i) + 1, Row(table, j, i) + table.columns(), [](double x) {
        return x == 0;
      })) << "k index " << j << ", row " << i;
    EXPECT_NEAR(Row(table, j, Radii() - 1)[0], p.a, 1e-15) << "k index " << j;
  }
};

TEST_F(SolverFailures, EndTheirKOnlyWithTheOneHandling) {
  struct Case {
    const char* what;
    int N;
    double EB;    // 1e9: every k exact; -1e9: every k asymptotic; 23: exact up to k = 29
    int j;        // the k index that fails
    int written;  // the row it fails at: rows before it keep their values
    void (*startValues)(double, double*, int);
    void (*afterRhs)(double, double, double*, int);
    const char* flag;
  };
  const Case cases[] = {
      // The floor takes no scale from a vector that is all zero: CVODE refuses its error weights.
      {"zero start vector, exact", 49, 1e9, 1, 1, ZeroStartVector, nullptr, "CVode CV_ILL_INPUT"},
      {"zero start vector, asymptotic", 49, -1e9, 1, 1, ZeroStartVector, nullptr, "CVode CV_ILL_INPUT"},
      // The steps collapse until the step limit ends them.
      {"right-hand side not a number, exact", 49, 1e9, 1, 21, nullptr, NotANumberRhs, "CVode CV_TOO_MUCH_WORK"},
      {"right-hand side not a number, asymptotic", 49, -1e9, 1, 21, nullptr, NotANumberRhs, "CVode CV_TOO_MUCH_WORK"},
      // Two solutions that are one: no stretch however short keeps them independent.
      {"equal exact start vectors", 49, 1e9, 1, 1, EqualStartVectors, nullptr,
       ": the exact solutions lost their independence, r = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run.N = c.N, run.EB = c.EB;
    run.kmx = 11;  // k = 5, 7, 9, 11
    gSpoiledK = c.j;
    gSpoiledFrom = (c.written + 0.5) * (run.a / (c.N + 1));
    lib.hooks.startValues = c.startValues;
    lib.hooks.afterRhs = c.afterRhs;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Prepare();
    library::SolveAllK();
    const std::string terminal = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
    lib.hooks = {};

    EXPECT_EQ(p.errcode, 11);
    EXPECT_EQ(p.errflags, 0x80u);
    // The solver's own message goes to the debug log, with the k point, never to the terminal.
    EXPECT_EQ(terminal, "");
    if (std::string(c.flag).starts_with("CVode")) {
      const std::vector<std::string> debug = Recorder::Instance().DebugLines();
      EXPECT_TRUE(std::any_of(debug.begin(), debug.end(),
                              [](const std::string& l) { return l.starts_with("..cvode at k = 7: [CVODE ERROR] "); }));
    }
    const std::vector<std::string> log = Log();
    const auto failure = [](const std::string& l) { return l.starts_with("ERROR! solver at k = 7 failed: "); };
    EXPECT_EQ(std::count_if(log.begin(), log.end(), failure), 1);
    const auto line = std::find_if(log.begin(), log.end(), failure);
    if (line != log.end()) {
      if (c.flag) {
        EXPECT_NE(line->find(c.flag), std::string::npos) << *line;
      }
    }
    const bool exact = c.j <= lib.grids.split;
    const Table<double>& table = exact ? lib.solutions.V12 : lib.solutions.V3;
    CheckKeptRows(table, c.j, c.written);
    for (int j = 0; j <= p.nk; ++j)
      if (j != c.j) CheckSolved(j <= lib.grids.split ? lib.solutions.V12 : lib.solutions.V3, j);

    library::DeallocateAll();
    library::ReleaseProgram();
    Recorder::Instance().Clear();
  }
}

// A k point whose solve failed keeps zero rows, and the matching of its fields gives results that
// are not numbers: the calculation ends with the solver's failure (0x80, code 11), which the banner
// names, and not with a computation fault recorded over it. A calculation after an earlier one's
// failure still has faults of its own found.
TEST_F(SolverFailures, TheFailureIsWhatTheBannerNames) {
  run.kmx = 11;
  gSpoiledK = 1;
  Prepare();
  lib.hooks.startValues = ZeroStartVector;
  ::testing::internal::CaptureStdout();
  library::ComputeStages();
  ::testing::internal::GetCapturedStdout();
  lib.hooks = {};
  EXPECT_EQ(p.errflags, 0x80u);
  EXPECT_EQ(p.errcode, 11);
  library::EndBanner();
  const std::vector<std::string> log = Log();
  EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
            (std::vector<std::string>{"------", "ERROR!",
                                      "Error encountered while solving the wave equations. May be caused by "
                                      "inappropriate input values",
                                      "------"}));

  lib.hooks.afterStage = [](int stage) {
    if (stage == static_cast<int>(library::PipelineStages().size()) - 1) lib.couplings.R = std::nan("");
  };
  library::ComputeStages();
  lib.hooks = {};
  EXPECT_EQ(p.errflags, 0xc0u);
  EXPECT_EQ(p.errcode, 10);
}

// A cancel inside the integration of a k: that k stops at the next test point, no later k is
// solved, and the field components are skipped.
TEST_F(SolverFailures, CancelStopsWithinAK) {
  for (const double EB : {1e9, -1e9}) {
    SCOPED_TRACE(EB);
    run.EB = EB;
    run.kmx = 11;
    run.cancel = 0;
    gSpoiledK = 1;
    gSpoiledFrom = 0.0205;  // between rows 19 and 20 (r = 0.020 and 0.021)
    lib.hooks.afterRhs = CancelWithin;
    Prepare();
    library::SolveDifferentialEquations();
    lib.hooks = {};
    EXPECT_EQ(p.errflags, 0u);
    const std::vector<std::string> log = Log();
    EXPECT_TRUE(Logged(EB > 0 ? "..cvode, exact, k = 7" : "..cvode solver, asymptotic, k = 7"));
    EXPECT_FALSE(Logged(EB > 0 ? "..cvode, exact, k = 9" : "..cvode solver, asymptotic, k = 9"));
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with(".part "); }), 0);
    const Table<double>& table = EB > 0 ? lib.solutions.V12 : lib.solutions.V3;
    // The cancel came while integrating towards row 20 (r = 0.021); the exact loop sees it before
    // row 21, the asymptotic one after integrating row 20.
    const int stopped = EB > 0 ? 21 : 20;
    CheckKeptRows(table, 1, stopped);
    CheckSolved(table, 0);
    for (int j = 2; j <= p.nk; ++j)
      for (int i = 0; i < Radii(); ++i)
        ASSERT_TRUE(std::all_of(Row(table, j, i), Row(table, j, i) + table.columns(), [](double x) { return x == 0; }));
    library::DeallocateAll();
    library::ReleaseProgram();
    Recorder::Instance().Clear();
  }
}

TEST_F(Solving, CopyPathRepeatsTheStartValues) {
  run.useRungeKutta = 1;
  run.EB = 1e9;
  run.kmx = 9;
  Prepare();
  library::SolveAllK();
  EXPECT_TRUE(Logged("..runga-kutta, exact, k = 5"));
  EXPECT_FALSE(Logged("..cvode, exact, k = 5"));
  for (int j = 0; j <= p.nk; ++j)
    for (int i = 1; i < Radii(); ++i) {
      const double* row = ExactRow(j, i);
      const double* start = ExactRow(j, 0);
      EXPECT_TRUE(std::equal(row + 1, row + 9, start + 1) && std::equal(row + 10, row + 18, start + 10));
      EXPECT_NEAR(row[0], p.a * (i + 1) / (p.N + 1), 1e-15);
    }
}

// Stored solutions: the numbers in table order, as far as the files go; no solver runs.
TEST_F(Solving, ReadsStoredSolutionsAsFarAsTheFilesGo) {
  TemporaryCurrentFolder folder;
  run.N = 2;    // 3 radii
  run.kmx = 9;  // k = 5, 7, 9
  run.readSolutions = 1;
  const auto write = [](const char* name, int count, int perLine) {
    std::ofstream out(name, std::ios::binary);
    for (int n = 1; n <= count; ++n) out << n * 0.25 << (n % perLine == 0 ? "\r\n" : " ");
  };
  write("W.prn", 2 * 18 + 5, 18);   // k 0 needs 3 rows: the third stops after 5 numbers
  write("V3.prn", 6 * 5 + 7, 5);    // k 1 and 2 need 6 rows; the rest is not read
  Prepare();
  lib.grids.split = 0;
  library::SolveAllK();
  EXPECT_TRUE(Logged("..reading files for V1,2,3"));
  for (const std::string& line : Log()) EXPECT_FALSE(line.starts_with("..cvode")) << line;
  const Table<double>& V12 = lib.solutions.V12;
  for (std::size_t n = 0; n < V12.rows() * 18; ++n)
    ASSERT_EQ(V12[n / 18][n % 18], n < 2 * 18 + 5 ? (n + 1) * 0.25 : 0) << n;
  const Table<double>& V3 = lib.solutions.V3;
  for (std::size_t n = 0; n < V3.rows() * 5; ++n)
    ASSERT_EQ(V3[n / 5][n % 5], n < 3 * 5 ? 0 : (n - 3 * 5 + 1) * 0.25) << n;
}

// ---- the tolerance floor ----

TEST_F(Solving, CollisionlessPlasmaIsSolvedAtEveryK) {
  run.col = 0;  // real coefficients: parts of the start vectors are exactly zero and stay zero
  run.dk = 6;   // k = 5, 11, ..., 47, 50: from 11 to the split at 29 the roots are real
  Prepare();
  library::SolveAllK();
  EXPECT_EQ(p.errflags, 0u);
  for (const std::string& line : Log()) EXPECT_FALSE(line.starts_with("ERROR! solver failed")) << line;

  // Without the floor the start vector of k = 11 is refused.
  double y0[8];
  const library::KPoint point{lib.grids.k_v[1], 1};
  library::ExactStartValues2(y0, point.k);
  EXPECT_GT(std::count(y0, y0 + 8, 0.0), 0);
  const double none[8] = {};
  library::OdeSolve plain(library::ExactRhs, &point, p.dr, y0, p.reltol, none);
  ::testing::internal::CaptureStdout();
  EXPECT_THROW(plain.AdvanceTo(2 * p.dr), library::SolverFailure);
  ::testing::internal::GetCapturedStdout();
}

// With collisions no start component is zero, and the floor changes the solutions by far less than
// the integration error of either solve (6e-8 to 1.8e-7 relative in the uniform plasma above).
// Measured: no change at all here, since every component stays far above the floor and the error
// weights come out the same to the last bit. The bound leaves room for a component that passes
// close to zero, which the solver holds to full relative accuracy without the floor.
TEST_F(Solving, FloorLeavesCollisionalSolutionsUnchanged) {
  Prepare();
  const double reltol = p.reltol;
  double largest = 0;
  for (const int j : {0, 12, 23}) {
    const library::KPoint point{lib.grids.k_v[j], j};
    for (const bool exact : {true, false}) {
      double y0[8];
      if (exact)
        library::ExactStartValues2(y0, point.k);
      else
        library::AsymptoticStartValues(y0, point.k);
      const std::span<const double> start(y0, exact ? 8 : 4);
      double floored[8];
      const double none[8] = {};
      library::AbsoluteTolerances(start, reltol, 0, {floored, start.size()});
      const auto rhs = exact ? library::ExactRhs : library::AsymptoticRhs;
      library::OdeSolve withFloor(rhs, &point, p.dr, start, reltol, {floored, start.size()});
      library::OdeSolve without(rhs, &point, p.dr, start, reltol, {none, start.size()});
      for (int i = 1; i < Radii(); ++i) {
        const double r = p.dr + i * ((p.a - p.dr) / p.N);
        withFloor.AdvanceTo(r);
        without.AdvanceTo(r);
        double diff = 0, size = 0;
        for (std::size_t l = 0; l < start.size(); ++l) {
          diff = std::max(diff, std::fabs(withFloor.y()[l] - without.y()[l]));
          size = std::max(size, std::fabs(without.y()[l]));
        }
        largest = std::max(largest, diff / size);
      }
    }
  }
  EXPECT_LT(largest, 2e-8);
}

}  // namespace
}  // namespace orbek::testing
