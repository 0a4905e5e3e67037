#pragma once
// What the shared writers read of an engine: each engine gives one adapter, a type of static
// functions over its own run state (calc::EngineOutputs over the built-in engine's,
// library::LibraryOutputs over the calculation library's). The writing logic lives once, in the
// templates of this folder; the adapters are the only place that knows where an engine keeps a
// value, and they carry the points where the two engines' files differ on purpose:
// - Real: the number type the values are computed and written in (long double or double);
// - kWaveParts: the parts of each field component in the W files (the built-in engine's helicon
//   part, Trivelpiece-Gould part and total, 82 columns; the library's total alone, 28 columns);
// - kSpectrumHeads: row 0 of a spectrum file without a scan (Bo, no, R, Rant or no, Bo, R, Rant);
// - MagnitudeTotal: the order of the sum of the three squared component magnitudes of a Mag file;
// - TablesGateOpen, PlainFilesGateOpen: which writers an earlier error silences;
// - Log: the run-log line (with its progress step) of a writer; the texts stay each engine's own;
//   LogFailure: the line of a file that could not be written (run::FailureLine), as the engine
//   writes its failure lines.

#include <concepts>
#include <string>

#include "core/numerics/complex.h"

namespace orbek::writers {

enum class Field { B, E, J };
enum class Component { r, phi, z };
//! Helicon part, Trivelpiece-Gould part, and their sum, the total.
enum class WavePart { H, TG, total };

//! Row 0 of the spectrum file of a single calculation: its first two values.
enum class SpectrumHeads { BoThenNo, NoThenBo };

//! The values of one calculation that the scan-file writers read.
template <class E>
concept ScanResults = requires(int i) {
  requires std::floating_point<typename E::Real>;
  { E::HasScan() } -> std::same_as<bool>;  // dno or dBo not 0
  { E::ScanType() } -> std::same_as<int>;  // run::ScanTypeOf in the engine's number type
  { E::no() } -> std::same_as<typename E::Real>;
  { E::Bo() } -> std::same_as<typename E::Real>;
  { E::Tea() } -> std::same_as<typename E::Real>;
  { E::N() } -> std::same_as<int>;                  // radial rows 0..N
  { E::nk() } -> std::same_as<int>;                 // k points 0..nk of the calculation
  { E::LastSpectrumPoint() } -> std::same_as<int>;  // last k row of the spectrum columns
  { E::nz() } -> std::same_as<int>;                 // axial points 0..nz
  { E::r(i) } -> std::same_as<typename E::Real>;
  { E::k(i) } -> std::same_as<typename E::Real>;
  { E::z(i) } -> std::same_as<typename E::Real>;
  { E::R() } -> std::same_as<typename E::Real>;
  { E::Rant() } -> std::same_as<typename E::Real>;
  { E::Rz() } -> std::same_as<typename E::Real>;
  { E::Pk(i) } -> std::same_as<typename E::Real>;
  { E::Pantk(i) } -> std::same_as<typename E::Real>;
  { E::Sk(i) } -> std::same_as<typename E::Real>;
  { E::Pr(i) } -> std::same_as<typename E::Real>;
  { E::Pz(i) } -> std::same_as<typename E::Real>;
  { E::S(i, i) } -> std::same_as<typename E::Real>;
  { E::kSpectrumHeads } -> std::convertible_to<SpectrumHeads>;
  { E::TablesGateOpen() } -> std::same_as<bool>;
  { E::PlainFilesGateOpen() } -> std::same_as<bool>;
};

//! The line arrays of one field map that the field-map writers read.
template <class E>
concept LineResults = requires(int i, bool alongR, const char* line, const std::string& failure, typename E::Real x) {
  requires std::floating_point<typename E::Real>;
  E::kWaveParts.size();
  { E::LineValue(Field::B, Component::r, WavePart::total, i) }
      -> std::same_as<numerics::BasicComplex<typename E::Real>>;  // as summed, not rotated
  { E::LinePoints(alongR) } -> std::same_as<int>;                  // N + 1 along r, nz + 1 along z
  { E::LineCoordinate(alongR, i) } -> std::same_as<typename E::Real>;
  { E::MagnitudeTotal(x, x, x) } -> std::same_as<typename E::Real>;  // from |Xr|, |Xphi|, |Xz|
  E::Log(line);
  E::LogFailure(failure);
};

}  // namespace orbek::writers
