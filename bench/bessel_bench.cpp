// Cost of the complex Bessel functions on each method: the 31-term series below |z| = 11, the
// 10-term Hankel expansion above, and the scaled forms of both.

#include <benchmark/benchmark.h>

#include "calc/bessel.h"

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

}  // namespace
