// Cost of the complex Bessel functions on each method: the 31-term series below |z| = 11, the
// 10-term Hankel expansion above, the backward recurrence where the expansion does not hold, and the
// scaled forms of the first two; each value of an order on its own,
// and as the basis stage takes them, from the tables of its orders.

#include <benchmark/benchmark.h>

#include "calc/stages/bessel.h"

namespace {

using orbek::Complex;

constexpr long double EB = 23;  // the window's threshold of the scaled solutions

void BM_BesselJSeries(benchmark::State& state) {
  const Complex z(4.0, 3.0);  // |z| = 5
  for (auto _ : state) benchmark::DoNotOptimize(orbek::calc::BesselJ(1, z));
}
BENCHMARK(BM_BesselJSeries);

void BM_BesselJExpansion(benchmark::State& state) {
  const Complex z(16.0, 12.0);  // |z| = 20
  for (auto _ : state) benchmark::DoNotOptimize(orbek::calc::BesselJ(1, z));
}
BENCHMARK(BM_BesselJExpansion);

// The backward recurrence of the orders that the expansion does not reach: n = 20 at |z| = 20 (start
// order about 60), and n = 140 on the real axis at |z| = 3000 (about 3200).
void BM_BesselJRecurrence(benchmark::State& state) {
  const Complex z(16.0, 12.0);  // |z| = 20
  for (auto _ : state) benchmark::DoNotOptimize(orbek::calc::BesselJ(20, z));
}
BENCHMARK(BM_BesselJRecurrence);

void BM_BesselJRecurrenceAtAHighOrder(benchmark::State& state) {
  const Complex z(3000.0, 0.0);
  for (auto _ : state) benchmark::DoNotOptimize(orbek::calc::BesselJ(140, z));
}
BENCHMARK(BM_BesselJRecurrenceAtAHighOrder);

void BM_ScaledBesselJSeries(benchmark::State& state) {
  const Complex z(1.0, 9.0), w(2.0, 40.0);  // a scaled column, |z| < 11
  for (auto _ : state) benchmark::DoNotOptimize(orbek::calc::ScaledBesselJ(1, z, w, EB));
}
BENCHMARK(BM_ScaledBesselJSeries);

void BM_ScaledBesselJExpansion(benchmark::State& state) {
  const Complex z(2.0, 40.0), w(2.0, 40.0);  // a scaled column, |z| >= 11
  for (auto _ : state) benchmark::DoNotOptimize(orbek::calc::ScaledBesselJ(1, z, w, EB));
}
BENCHMARK(BM_ScaledBesselJExpansion);

void BM_BesselJPrime(benchmark::State& state) {
  const Complex z(4.0, 3.0);
  for (auto _ : state) benchmark::DoNotOptimize(orbek::calc::BesselJPrime(1, z));
}
BENCHMARK(BM_BesselJPrime);

// The basis stage's forms: the tables of the orders built once (outside the timing), then J_n and
// J_(n+1) of one argument together, or J_n alone, from them.
const orbek::calc::BesselOrderTables& Tables(int n) {
  static const orbek::calc::BesselOrderTables one = orbek::calc::MakeBesselOrderTables(1),
                                              two = orbek::calc::MakeBesselOrderTables(2);
  return n == 1 ? one : two;
}

void TimePair(benchmark::State& state, const Complex& z, const Complex& w) {
  const orbek::calc::BesselOrderTables &n = Tables(1), &next = Tables(2);
  for (auto _ : state) benchmark::DoNotOptimize(orbek::calc::ScaledBesselJPair(n, next, z, w, EB));
}

void BM_BesselJPairSeries(benchmark::State& state) { TimePair(state, {4.0, 3.0}, {1.0, 1.0}); }
BENCHMARK(BM_BesselJPairSeries);

void BM_BesselJPairExpansion(benchmark::State& state) { TimePair(state, {16.0, 12.0}, {1.0, 1.0}); }
BENCHMARK(BM_BesselJPairExpansion);

void BM_ScaledBesselJPairSeries(benchmark::State& state) { TimePair(state, {1.0, 9.0}, {2.0, 40.0}); }
BENCHMARK(BM_ScaledBesselJPairSeries);

void BM_ScaledBesselJPairExpansion(benchmark::State& state) { TimePair(state, {2.0, 40.0}, {2.0, 40.0}); }
BENCHMARK(BM_ScaledBesselJPairExpansion);

void BM_BesselJOfTablesSeries(benchmark::State& state) {
  const orbek::calc::BesselOrderTables& n = Tables(1);
  const Complex z(4.0, 3.0);
  for (auto _ : state) benchmark::DoNotOptimize(orbek::calc::BesselJ(n, z));
}
BENCHMARK(BM_BesselJOfTablesSeries);

}  // namespace
