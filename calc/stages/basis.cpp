#include "calc/stages/basis.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <span>

#include "calc/stages/bessel.h"
#include "calc/stages/dielectric.h"
#include "calc/stages/engine_state.h"
#include "calc/stages/faults.h"
#include "calc/stages/reporting.h"
#include "core/threads/stage_threads.h"
#include "platform/exports.h"
#include "platform/fp_check.h"

namespace orbek::calc {

using threads::ParallelFor;
using threads::StageThreads;

namespace {

using Member = StageArray BasisState::*;
using Arrays = std::span<const Member>;

// The arrays of each part, in the order of allocation.
constexpr Member kPart1[] = {&BasisState::b1, &BasisState::b1P, &BasisState::b2, &BasisState::b2P, &BasisState::b3};
constexpr Member kPart2[] = {&BasisState::e1z, &BasisState::e1zP, &BasisState::e2z, &BasisState::e2zP,
                           &BasisState::e3z};
constexpr Member kPart3[] = {&BasisState::e1phi, &BasisState::e2phi, &BasisState::e1r, &BasisState::e2r};
constexpr Member kPart4[] = {&BasisState::b1phi, &BasisState::b2phi, &BasisState::b1r, &BasisState::b2r,
                           &BasisState::b3r};

// A real x over a complex c + id as the stage forms it: (x c - i x d)/(c^2 + d^2).
Complex RealOver(long double x, const Complex& z) {
  const long double den = z.re * z.re + z.im * z.im;
  return {(x * z.re) / den, -(x * z.im) / den};
}

// Bessel order of every function of the stage: m truncated toward zero.
int Order() { return static_cast<int>(engine.p.m); }

// The k-dependent combinations of one k point and the radius factor m/r of one row.
struct Point {
  long double r, k, ksq;
  long double mr;  // m/r with the real m
  Complex Q, F, G;
};

// Rows of one round of the stage threads in OverGrid: a round waits for its slowest thread (on a busy
// machine one that was descheduled), so many rows share one; the progress steps of a round's rows
// follow when it ends.
constexpr std::size_t kRowsPerRound = 64;
// The most that the rows held aside for a round may take [bytes]. They come on top of the arrays
// whose size the input checks cap, and at the caps' many k points one row is already large (10 rows
// by 100000 k points held 160 MB): there a round takes fewer rows, each still with work for every
// thread.
constexpr std::size_t kHeldRowsBytes = std::size_t{16} << 20;

std::size_t Rows() { return static_cast<std::size_t>(engine.p.N) + 1; }

// Rows of a round, and of heldRows for each array, as the allocation sized them.
std::size_t RoundRows() { return engine.basis.heldRows.rows() / std::size(kPart1); }

// Copies rows [first, end) of the part's arrays into heldRows, or back; a row of an array per cell
// of the stage threads (the copies cost a tenth of a fine grid's basis on one thread).
void HoldRows(Arrays arrays, std::size_t first, std::size_t end) {
  const std::size_t rows = end - first;
  ParallelFor(arrays.size() * rows, [&](std::size_t n) {
    const StageArray& array = engine.basis.*arrays[n / rows];
    const std::size_t i = first + n % rows;
    std::copy_n(array[i], array.columns(), engine.basis.heldRows[(n / rows) * RoundRows() + (i - first)]);
  });
}
void RestoreRows(Arrays arrays, std::size_t first, std::size_t from, std::size_t end) {
  const StageArray& held = engine.basis.heldRows;
  for (std::size_t a = 0; a < arrays.size(); ++a) {
    StageArray& array = engine.basis.*arrays[a];
    for (std::size_t i = from; i < end; ++i)
      std::copy_n(held[a * RoundRows() + (i - first)], array.columns(), array[i]);
  }
}

void LowerTo(std::atomic<std::size_t>& value, std::size_t to) {
  std::size_t now = value.load(std::memory_order_relaxed);
  while (to < now && !value.compare_exchange_weak(now, to, std::memory_order_relaxed)) {
  }
}

// Runs point(i, j) over rows i = 0.. while i <= N and k points j = 0..nk, writing the part's arrays,
// with a fault test and one progress step after each row: a fault ends the part with the rows up to
// its own written and the later ones untouched, and shows in the run log at that row.
//
// On several stage threads a round computes up to RoundRows() rows at once, with the rows' old
// values held aside: each cell notes its row when its thread's fault flags are up (a thread's cells
// come in row order, so the least noted row is the first faulty one), the rows after it get their
// old values back, and the tests and steps follow in the serial order.
template <typename PointFn>
void OverGrid(Arrays arrays, PointFn&& point) {
  const EngineParams& p = engine.p;
  if (StageThreads() == 1) {
    for (int i = 0; i <= p.N; ++i) {
      for (int j = 0; j <= p.nk; ++j) point(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
      ThrowIfFault();
      countup();
    }
    return;
  }
  const std::size_t rows = Rows();
  const auto columns = static_cast<std::size_t>(p.nk) + 1;
  for (std::size_t first = 0; first < rows; first += RoundRows()) {
    // Flags already up before the round: the serial loop stops after the round's first row.
    const bool faulted = platform::FpFaultRaised();
    const std::size_t end = faulted ? first + 1 : std::min(rows, first + RoundRows());
    std::atomic<std::size_t> faultRow{faulted ? first : rows};
    HoldRows(arrays, first, end);
    ParallelFor((end - first) * columns, [&](std::size_t n) {
      const std::size_t i = first + n / columns;
      point(i, n % columns);
      if (platform::FpFaultRaised()) LowerTo(faultRow, i);
    });
    const std::size_t f = faultRow.load(std::memory_order_relaxed);
    if (f + 1 < end) RestoreRows(arrays, first, f + 1, end);
    for (std::size_t i = first; i < end; ++i) {
      if (i >= f) ThrowIfFault();  // the faulty row: its flags are up on this thread by now
      countup();
    }
  }
}

Point PointAt(std::size_t i, std::size_t j, const DielectricElements& e) {
  const EngineParams& p = engine.p;
  Point c;
  c.r = engine.grids.r_v[i];
  c.k = engine.grids.k_v[j];
  c.ksq = c.k * c.k;
  c.mr = p.m / c.r;
  const long double k0sq = p.k0 * p.k0;
  c.Q = engine.dielectric.RLTerm[j];
  c.F = c.ksq - k0sq * e.S;
  c.G = k0sq * e.D;
  return c;
}

// E_phi and i E_r of one solution from its axial fields (e#z = E_z, b# = i B_z).
void TransverseE(const Point& c, const Complex& ez, const Complex& ezP, const Complex& b, const Complex& bP,
                 Complex& ephi, Complex& er) {
  const Complex kQ = RealOver(c.k, c.Q);
  const Complex omegaQ = RealOver(engine.p.omega, c.Q);
  ephi = kQ * ((c.mr * c.F) * ez + c.G * ezP) + omegaQ * ((c.mr * c.G) * b + c.F * bP);
  er = kQ * ((c.mr * c.G) * ez + c.F * ezP) + omegaQ * ((c.mr * c.F) * b + c.G * bP);
}

// i B_phi and B_r of one solution from its axial fields.
void TransverseB(const Point& c, const DielectricElements& e, const Complex& ez, const Complex& ezP,
                 const Complex& b, const Complex& bP, Complex& bphi, Complex& br) {
  const EngineParams& p = engine.p;
  const long double k0sq = p.k0 * p.k0;
  const Complex K1 = (c.ksq * e.S) - ((k0sq * e.R) * e.L);
  const Complex K2 = c.ksq * e.D;
  const Complex kQ = RealOver(c.k, c.Q);
  const Complex k0cQ = RealOver(p.k0, p.c_light * c.Q);
  bphi = k0cQ * ((c.mr * K2) * ez + K1 * ezP) + kQ * ((c.mr * c.F) * b + c.G * bP);
  br = -(kQ * ((c.mr * c.G) * b + c.F * bP)) - k0cQ * ((c.mr * K1) * ez + K2 * ezP);
}

}  // namespace

Complex BasisC1(const DielectricElements& e, long double k, const Complex& T) {
  const EngineParams& p = engine.p;
  const long double k0sq = p.k0 * p.k0;
  const Complex F = k * k - k0sq * e.S;
  return (((p.c_light * k) * p.k0) * e.D) / ((T * T) * e.S + e.P * F);
}

Complex BasisC2(const DielectricElements& e, long double k, const Complex& T) {
  const EngineParams& p = engine.p;
  const long double k0sq = p.k0 * p.k0;
  return (p.c_light * (e.S * (k * k + T * T) - (k0sq * e.R) * e.L)) / (((k * p.k0) * e.P) * e.D);
}

void ComputeBasisStage() {
  Log(".basis functions");
  BasisPart1();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  BasisPart2();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  BasisPart3();
  TestFpFlagsAtStageEnd();
  if (CancelRequested()) return;
  BasisPart4();
}

void BasisPart1() {
  Log("..part 1( b#'s )");
  BasisState& s = engine.basis;
  const DielectricState& d = engine.dielectric;
  const long double a = engine.p.a;
  const long double EB = engine.p.EB;
  const int M = Order();
  // J_M and J_(M+1) of each argument together, from tables of the two orders built once here.
  const BesselOrderTables JM = MakeBesselOrderTables(M), JM1 = MakeBesselOrderTables(M + 1);
  OverGrid(kPart1, [&](std::size_t i, std::size_t j) {
    const long double r = engine.grids.r_v[i];
    // The third argument a T decides for the whole k column whether the profiles are scaled.
    const Complex T1 = d.T1[j], T2 = d.T2[j];
    const Complex z1 = r * T1, z2 = r * T2;
    const BesselJPair J1 = ScaledBesselJPair(JM, JM1, z1, a * T1, EB);
    s.b1[i][j] = J1.J;
    s.b1P[i][j] = T1 * numerics::BesselJPrimeOf(M, z1, J1.J, J1.JNext);
    const BesselJPair J2 = ScaledBesselJPair(JM, JM1, z2, a * T2, EB);
    s.b2[i][j] = J2.J;
    s.b2P[i][j] = T2 * numerics::BesselJPrimeOf(M, z2, J2.J, J2.JNext);
    // J_(M+1)(r T3) waits for part 4, where b3r needs it: a fault of it belongs to that part.
    s.b3[i][j] = BesselJ(JM, r * d.T3[j]);
  });
}

void BasisPart2() {
  Log("..part 2( e#z's, e#zP's )");
  BasisState& s = engine.basis;
  const DielectricElements e = DielectricAt(engine.p.dr);
  OverGrid(kPart2, [&](std::size_t i, std::size_t j) {
    const Point c = PointAt(i, j, e);
    const Complex C1 = BasisC1(e, c.k, engine.dielectric.T1[j]);
    const Complex C2 = BasisC2(e, c.k, engine.dielectric.T2[j]);
    s.e1z[i][j] = C1 * s.b1[i][j];
    s.e1zP[i][j] = C1 * s.b1P[i][j];
    s.e2z[i][j] = C2 * s.b2[i][j];
    s.e2zP[i][j] = C2 * s.b2P[i][j];
    s.e3z[i][j] = Complex(0, 0);
  });
}

void BasisPart3() {
  Log("..part 3( e#phi's, e#r's )");
  BasisState& s = engine.basis;
  const DielectricElements e = DielectricAt(engine.p.dr);
  OverGrid(kPart3, [&](std::size_t i, std::size_t j) {
    const Point c = PointAt(i, j, e);
    TransverseE(c, s.e1z[i][j], s.e1zP[i][j], s.b1[i][j], s.b1P[i][j], s.e1phi[i][j], s.e1r[i][j]);
    TransverseE(c, s.e2z[i][j], s.e2zP[i][j], s.b2[i][j], s.b2P[i][j], s.e2phi[i][j], s.e2r[i][j]);
  });
}

void BasisPart4() {
  Log("..part 4( b#phi's and b#r's )");
  BasisState& s = engine.basis;
  const DielectricElements e = DielectricAt(engine.p.dr);
  OverGrid(kPart4, [&](std::size_t i, std::size_t j) {
    const Point c = PointAt(i, j, e);
    TransverseB(c, e, s.e1z[i][j], s.e1zP[i][j], s.b1[i][j], s.b1P[i][j], s.b1phi[i][j], s.b1r[i][j]);
    TransverseB(c, e, s.e2z[i][j], s.e2zP[i][j], s.b2[i][j], s.b2P[i][j], s.b2phi[i][j], s.b2r[i][j]);
  });
  // Solution 3 has E_z = 0; its B_r follows from b3 = J_M(r T3) alone. J_M(r T3) is b3 itself, the
  // same number part 1 formed from the same argument; J_(M+1) comes from the tables of M + 1.
  const int M = Order();
  const BesselOrderTables JM1 = MakeBesselOrderTables(M + 1);
  OverGrid(kPart4, [&](std::size_t i, std::size_t j) {
    const Point c = PointAt(i, j, e);
    const Complex T3 = engine.dielectric.T3[j];
    const Complex z3 = c.r * T3;
    const Complex J = s.b3[i][j];
    const Complex Jp = numerics::BesselJPrimeOf(M, z3, J, BesselJ(JM1, z3));
    const Complex W = c.G / c.F;
    const Complex U = DivideParts(RealOver(engine.p.m, T3), c.r);
    s.b3r[i][j] = RealOver(c.k, T3) * (Jp + (U * W) * J);
  });
}

namespace {

// One allocation or release step per part, each with its own "..part n" line.
void AllocatePart(const char* line, Arrays arrays) {
  Log(line);
  const auto rows = static_cast<std::size_t>(engine.p.N + 1);
  const auto columns = static_cast<std::size_t>(engine.p.nk) + 1;
  for (Member array : arrays) (engine.basis.*array).Allocate(rows, columns);
}

void FreePart(const char* line, Arrays arrays) {
  Log(line);
  for (Member array : arrays) (engine.basis.*array).Free();
}

}  // namespace

std::size_t BasisRoundRows(std::size_t rows, std::size_t columns) {
  const std::size_t rowBytes = std::size(kPart1) * columns * sizeof(Complex);
  return std::max<std::size_t>(1, std::min({kRowsPerRound, rows, kHeldRowsBytes / rowBytes}));
}

void AllocateBasis() {
  Log(".for basis functions");
  AllocatePart("..part 1", kPart1);
  AllocatePart("..part 2", kPart2);
  AllocatePart("..part 3", kPart3);
  AllocatePart("..part 4", kPart4);
  // Room for the rows of one round of the stage threads in each array of the widest part.
  const auto columns = static_cast<std::size_t>(engine.p.nk) + 1;
  engine.basis.heldRows.Allocate(BasisRoundRows(Rows(), columns) * std::size(kPart1), columns);
}

void FreeBasis() {
  Log(".for basis functions");
  FreePart("..part 1", kPart1);
  FreePart("..part 2", kPart2);
  FreePart("..part 3", kPart3);
  FreePart("..part 4", kPart4);
  engine.basis.heldRows.Free();
}

}  // namespace orbek::calc
