#pragma once
// The field-map result files of both engines, one group per line: along z at the row that rp
// selects ("(rp,z).csv") or along r at zp ("(r,zp).csv"). Per group a W file (the parts of every
// component that the engine keeps, their magnitudes), three Mag files (magnitudes of B, E, J) and
// three Full files (real and imaginary part, magnitude, phase). The flags of a group (W, MagB, MagE,
// MagJ, FullB, FullE, FullJ) select the files; an unselected file is neither created nor changed.
//
// The totals Bphi, Bz, Er, Jphi and Jz carry a factor i in the stored phase convention and are
// written rotated by -i (w = -i X: real part Im X, imaginary part -Re X), in the W and the Full
// files alike; parts and the other totals are written as stored. Magnitudes are formed in the
// engine's number type, the phase by writers::PhaseDeg of the written pair.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/numerics/complex.h"
#include "core/writers/engine_adapter.h"
#include "core/writers/number_format.h"
#include "core/writers/result_stream.h"

namespace orbek::writers {

//! The seven files of a group, in the order of their flags.
inline constexpr int kFieldMapFiles = 7;
inline constexpr const char* kFieldMapFileNames[kFieldMapFiles] = {"W",     "MagB",  "MagE", "MagJ",
                                                                   "FullB", "FullE", "FullJ"};
inline constexpr Field kFields[] = {Field::B, Field::E, Field::J};
inline constexpr Component kComponents[] = {Component::r, Component::phi, Component::z};

//! The totals whose phase convention carries a factor i: written as -i X.
constexpr bool Rotated(Field f, Component c) {
  if (f == Field::E) return c == Component::r;
  return c != Component::r;  // B and J: phi and z
}

template <std::floating_point Real>
numerics::BasicComplex<Real> Written(const numerics::BasicComplex<Real>& X, bool rotated) {
  return rotated ? numerics::BasicComplex<Real>{X.im, -X.re} : X;
}

constexpr const char* FieldName(Field f) { return f == Field::B ? "B" : f == Field::E ? "E" : "J"; }
constexpr const char* ComponentName(Component c) {
  return c == Component::r ? "r" : c == Component::phi ? "phi" : "z";
}
constexpr const char* PartSuffix(WavePart p) { return p == WavePart::H ? "H" : p == WavePart::TG ? "TG" : ""; }

//! The title row of file (0..6) of a group: the coordinate "r" or "z", then the file's columns.
template <LineResults E>
void WriteFieldMapTitle(ResultStream& s, int file, bool alongR) {
  s.Text(alongR ? "r" : "z");
  auto text = [&s](const std::string& literal) { s.Text(literal.c_str()); };
  if (file == 0) {
    for (const Field f : kFields)
      for (const Component c : kComponents) {
        const std::string x = std::string(FieldName(f)) + ComponentName(c);
        for (const WavePart part : E::kWaveParts) {
          text("real(" + x + PartSuffix(part) + ")");
          text("imag(" + x + PartSuffix(part) + ")");
        }
      }
    for (const Field f : kFields)
      for (const Component c : kComponents)
        for (const WavePart part : E::kWaveParts)
          text("|" + std::string(FieldName(f)) + ComponentName(c) + PartSuffix(part) + "|");
  } else if (file <= 3) {
    const std::string x = FieldName(kFields[file - 1]);
    text("|" + x + "|");
    for (const Component c : kComponents) text("|" + x + ComponentName(c) + "|");
  } else {
    const std::string x = FieldName(kFields[file - 4]);
    for (const Component c : kComponents) {
      const std::string xc = x + ComponentName(c);
      text("Re(" + xc + ")");
      text("Im(" + xc + ")");
      text("|" + xc + "|");
      text("phase(" + xc + ")");
    }
  }
  s.EndRow();
}

//! W rows: the point, each component's parts as (real, imaginary) pairs (the total rotated where
//! it carries i), then the magnitudes of every part in the same order.
template <LineResults E>
void WriteWRows(ResultStream& s, bool alongR) {
  for (int i = 0; i < E::LinePoints(alongR); ++i) {
    s.Value(E::LineCoordinate(alongR, i));
    for (const Field f : kFields)
      for (const Component c : kComponents)
        for (const WavePart part : E::kWaveParts) {
          const auto X = E::LineValue(f, c, part, i);
          const auto v = part == WavePart::total ? Written(X, Rotated(f, c)) : X;
          s.Value(v.re);
          s.Value(v.im);
        }
    for (const Field f : kFields)
      for (const Component c : kComponents)
        for (const WavePart part : E::kWaveParts) s.Value(numerics::Modulus(E::LineValue(f, c, part, i)));
    s.EndRow();
  }
}

//! |Xr|, |Xphi|, |Xz| of the totals of field f at point i, and the Mag files' total of the three.
template <LineResults E>
struct TotalMagnitudes {
  typename E::Real r, phi, z, total;
};
template <LineResults E>
TotalMagnitudes<E> TotalMagnitudesAt(Field f, int i) {
  TotalMagnitudes<E> M;
  M.r = numerics::Modulus(E::LineValue(f, Component::r, WavePart::total, i));
  M.phi = numerics::Modulus(E::LineValue(f, Component::phi, WavePart::total, i));
  M.z = numerics::Modulus(E::LineValue(f, Component::z, WavePart::total, i));
  M.total = E::MagnitudeTotal(M.r, M.phi, M.z);
  return M;
}

//! Mag rows of field f: the point, the total magnitude from the three component magnitudes, then
//! |Xr|, |Xphi|, |Xz| of the totals.
template <LineResults E>
void WriteMagRows(ResultStream& s, Field f, bool alongR) {
  for (int i = 0; i < E::LinePoints(alongR); ++i) {
    const TotalMagnitudes<E> M = TotalMagnitudesAt<E>(f, i);
    s.Value(E::LineCoordinate(alongR, i));
    s.Value(M.total);
    s.Value(M.r);
    s.Value(M.phi);
    s.Value(M.z);
    s.EndRow();
  }
}

//! Full rows of field f: the point, then per component the written real and imaginary parts, the
//! magnitude and the phase of the written pair.
template <LineResults E>
void WriteFullRows(ResultStream& s, Field f, bool alongR) {
  for (int i = 0; i < E::LinePoints(alongR); ++i) {
    s.Value(E::LineCoordinate(alongR, i));
    for (const Component c : kComponents) {
      const auto X = E::LineValue(f, c, WavePart::total, i);
      const auto w = Written(X, Rotated(f, c));
      s.Value(w.re);
      s.Value(w.im);
      s.Value(numerics::Modulus(X));
      s.Value(writers::PhaseDeg(w.re, w.im));
    }
    s.EndRow();
  }
}

//! Why a computed line is no result to write, or nullptr. Every file of the group is written from
//! the parts and totals of the line and their magnitudes, so all of them must be finite, whatever
//! files are selected: a part that is not, or a magnitude that overflows (sqrt(re^2 + im^2) of
//! finite parts, beyond the double range from about 1e154 in the library). The phase of an exactly
//! zero value, which the Full files write as nan, is no fault.
template <LineResults E>
const char* LineProblem(bool alongR) {
  using std::isfinite;
  for (int i = 0; i < E::LinePoints(alongR); ++i)
    for (const Field f : kFields) {
      for (const Component c : kComponents)
        for (const WavePart part : E::kWaveParts) {
          const auto X = E::LineValue(f, c, part, i);
          if (!isfinite(X.re) || !isfinite(X.im)) return "the field line is not finite";
          if (!isfinite(numerics::Modulus(X))) return "a magnitude of the field line overflows";
        }
      if (!isfinite(TotalMagnitudesAt<E>(f, i).total)) return "a magnitude of the field line overflows";
    }
  return nullptr;
}

//! The step of a group's line in a failure line, alike in both engines.
constexpr const char* FieldLineStep(bool alongR) { return alongR ? "field line along r" : "field line along z"; }

//! The seven names of a group: the prefix, the file's name and the group's suffix.
inline std::array<std::string, kFieldMapFiles> FieldMapFileNames(const std::string& prefix, bool alongR) {
  std::array<std::string, kFieldMapFiles> names;
  for (int i = 0; i < kFieldMapFiles; ++i)
    names[i] = prefix + kFieldMapFileNames[i] + (alongR ? "(r,zp).csv" : "(rp,z).csv");
  return names;
}

//! Writes the selected files of a group from a complete line: opens them, logs titleLine and writes
//! the titles, logs rowsLine and writes the W, Mag and Full rows, closes them and adds the name of
//! each one completed to written. False when a selected file could not be written, which has its
//! failure line; the others are written all the same.
template <LineResults E>
bool WriteFieldMapGroup(bool alongR, const std::array<bool, kFieldMapFiles>& selected,
                        const std::array<std::string, kFieldMapFiles>& names, const char* titleLine,
                        const char* rowsLine, std::vector<std::string>& written) {
  std::array<ResultStream, kFieldMapFiles> streams;
  bool complete = true;
  const auto notWritten = [&](int i) {
    E::LogFailure(FileFailureLine(names[i], streams[i].failure()));
    complete = false;
  };
  for (int i = 0; i < kFieldMapFiles; ++i)
    if (selected[i] && !streams[i].Open(names[i])) notWritten(i);

  E::Log(titleLine);
  for (int i = 0; i < kFieldMapFiles; ++i)
    if (selected[i]) WriteFieldMapTitle<E>(streams[i], i, alongR);

  E::Log(rowsLine);
  if (selected[0]) WriteWRows<E>(streams[0], alongR);
  for (int i = 1; i <= 3; ++i)
    if (selected[i]) WriteMagRows<E>(streams[i], kFields[i - 1], alongR);
  for (int i = 4; i <= 6; ++i)
    if (selected[i]) WriteFullRows<E>(streams[i], kFields[i - 4], alongR);

  for (int i = 0; i < kFieldMapFiles; ++i) {
    if (!streams[i].IsOpen()) continue;
    if (streams[i].Close()) {
      written.push_back(names[i]);
    } else {
      notWritten(i);
    }
  }
  return complete;
}

}  // namespace orbek::writers
