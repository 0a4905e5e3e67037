/*
 * Writes the field-map CSV files of two line groups: (rp,z), a line along z, and (r,zp), a line
 * along r. DoGroup joins the seven file names, computes the line through RunChecked, writes the
 * files selected by the group's flags only when the line completed and no cancel is pending, and
 * then always frees the line. WriteGroup writes a title row per file, then the W, Mag and Full
 * rows from the line components in out.SB, out.SE and out.SJ.
 */
#include "output/field_map_files.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/engine_state.h"
#include "calc/numerics/number_format.h"
#include "calc/reporting.h"
#include "output/field_lines.h"
#include "output/field_sums.h"
#include "output/output_state.h"
#include "output/outside_faults.h"
#include "output/result_stream.h"

namespace orbek::output {

namespace {

constexpr int kFiles = 7;
// Index i ties kFileNames, flags and the streams together: 0 is W, 1 to 3 are Mag B/E/J, and 4 to
// 6 are Full B/E/J, an order the title and row writers rely on.
constexpr const char* kFileNames[kFiles] = {"W", "MagB", "MagE", "MagJ", "FullB", "FullE", "FullJ"};
constexpr Field kFields[] = {Field::B, Field::E, Field::J};
constexpr Component kComponents[] = {Component::r, Component::phi, Component::z};

using Streams = std::array<ResultStream, kFiles>;

// The two groups differ in their line: along z (alongR false) or along r.
struct Group {
  bool alongR;
  const char* suffix;
  // Points to kFiles entries, and a nonzero entry selects that file.
  const std::uint8_t* flags;
  const char* titleLine;
  const char* rowsLine;
};

Group RpzGroup() {
  return {false, "(rp,z).csv", calc::engine.p.rpflags, ".writing BErpz file title", ".writing results to BErpz file"};
}
Group RzpGroup() {
  return {true, "(r,zp).csv", calc::engine.p.zpflags, ".writing BErzp file title",
          "....writing results to BErzp file"};
}

const char* FieldName(Field f) { return f == Field::B ? "B" : f == Field::E ? "E" : "J"; }
const char* ComponentName(Component c) { return c == Component::r ? "r" : c == Component::phi ? "phi" : "z"; }

const LineComponent& LineOf(Field f, Component c) {
  const LineField& line = f == Field::B ? out.SB : f == Field::E ? out.SE : out.SJ;
  return c == Component::r ? line.r : c == Component::phi ? line.phi : line.z;
}

// The five totals whose phase convention carries a factor i: written as -i X.
bool Rotated(Field f, Component c) {
  // Five of the nine components are rotated: E_r, B_phi, B_z, J_phi and J_z.
  if (f == Field::E) return c == Component::r;
  return c != Component::r;  // B and J: phi and z
}

// -i X, so X = 3 + 4i is written as 4 - 3i; the magnitude is unchanged.
Complex Written(const Complex& X, bool rotated) { return rotated ? Complex{X.im, -X.re} : X; }

long double Magnitude(const Complex& X) { return std::sqrt(X.re * X.re + X.im * X.im); }

// Along r the line has the N + 1 radial points; along z it has nz + 1 points at z0 + i dz.
int PointCount(bool alongR) {
  const calc::EngineParams& p = calc::engine.p;
  return alongR ? static_cast<int>(p.N) + 1 : p.nz + 1;
}

long double Coordinate(bool alongR, int i) {
  const calc::EngineParams& p = calc::engine.p;
  return alongR ? calc::engine.grids.r_v[i] : static_cast<long double>(i) * p.dz + p.z0;
}

// ---- title rows ----

void WriteTitleRow(ResultStream& s, int file, bool alongR) {
  s.Text(alongR ? "r" : "z");
  auto text = [&s](const std::string& literal) { s.Text(literal.c_str()); };
  // The W title has 1 + 54 + 27 = 82 columns: the coordinate, the real and imaginary parts of H,
  // TG and the total for nine components, then their nine-by-three magnitudes.
  if (file == 0) {
    for (const Field f : kFields)
      for (const Component c : kComponents) {
        const std::string x = std::string(FieldName(f)) + ComponentName(c);
        for (const char* part : {"H", "TG", ""}) {
          text("real(" + x + part + ")");
          text("imag(" + x + part + ")");
        }
      }
    for (const Field f : kFields)
      for (const Component c : kComponents)
        for (const char* part : {"H", "TG", ""}) text("|" + std::string(FieldName(f)) + ComponentName(c) + part + "|");
  } else if (file <= 3) {
    // Mag files have 5 columns and Full files have 13, with file - 1 or file - 4 mapping to the
    // field.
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

// ---- data rows ----

void WriteWRows(ResultStream& s, bool alongR) {
  for (int i = 0; i < PointCount(alongR); ++i) {
    s.Value(Coordinate(alongR, i));
    for (const Field f : kFields)
      for (const Component c : kComponents) {
        const LineComponent& lc = LineOf(f, c);
        // Only the total is rotated; H and TG are written as stored, and the magnitudes below use
        // the unrotated values.
        const Complex total = Written(lc.total[i], Rotated(f, c));
        for (const Complex& v : {lc.H[i], lc.TG[i], total}) {
          s.Value(v.re);
          s.Value(v.im);
        }
      }
    for (const Field f : kFields)
      for (const Component c : kComponents) {
        const LineComponent& lc = LineOf(f, c);
        for (const Complex& v : {lc.H[i], lc.TG[i], lc.total[i]}) s.Value(Magnitude(v));
      }
    s.EndRow();
  }
}

void WriteMagRows(ResultStream& s, Field f, bool alongR) {
  for (int i = 0; i < PointCount(alongR); ++i) {
    const long double Mr = Magnitude(LineOf(f, Component::r).total[i]);
    const long double Mphi = Magnitude(LineOf(f, Component::phi).total[i]);
    const long double Mz = Magnitude(LineOf(f, Component::z).total[i]);
    s.Value(Coordinate(alongR, i));
    s.Value(std::sqrt((Mr * Mr + Mphi * Mphi) + Mz * Mz));
    s.Value(Mr);
    s.Value(Mphi);
    s.Value(Mz);
    s.EndRow();
  }
}

void WriteFullRows(ResultStream& s, Field f, bool alongR) {
  for (int i = 0; i < PointCount(alongR); ++i) {
    s.Value(Coordinate(alongR, i));
    for (const Component c : kComponents) {
      const Complex& X = LineOf(f, c).total[i];
      const Complex w = Written(X, Rotated(f, c));
      s.Value(w.re);
      s.Value(w.im);
      // The magnitude comes from X and the phase from the rotated w, so the phase includes the -i
      // factor.
      s.Value(Magnitude(X));
      s.Value(numerics::PhaseDeg(w.re, w.im));
    }
    s.EndRow();
  }
}

// Opens the selected files of the group only now that the line is complete, so that a cancelled
// or faulted line leaves the files of an earlier run as they were.
bool WriteGroup(const Group& g, const std::array<std::unique_ptr<char[]>, kFiles>& names) {
  Streams streams;
  bool written = true;
  for (int i = 0; i < kFiles; ++i)
    if (g.flags[i] && !streams[i].Open(names[i].get())) written = false;

  calc::Log(g.titleLine);
  for (int i = 0; i < kFiles; ++i)
    if (g.flags[i]) WriteTitleRow(streams[i], i, g.alongR);

  calc::Log(g.rowsLine);
  if (g.flags[0]) WriteWRows(streams[0], g.alongR);
  for (int i = 1; i <= 3; ++i)
    if (g.flags[i]) WriteMagRows(streams[i], kFields[i - 1], g.alongR);
  for (int i = 4; i <= 6; ++i)
    if (g.flags[i]) WriteFullRows(streams[i], kFields[i - 4], g.alongR);

  // written is placed after the &&, so every stream's Close runs even after an earlier failure.
  for (ResultStream& s : streams) written = s.Close() && written;
  return written;
}

// The seven joined names of a group, built whatever the flags.
std::array<std::unique_ptr<char[]>, kFiles> JoinedNames(const Group& g) {
  // All seven names are built before the line is computed, whether or not their flags are set.
  std::array<std::unique_ptr<char[]>, kFiles> names;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = std::string(kFileNames[i]) + g.suffix;
    names[i] = calc::ConcatStrings(calc::engine.p.fileout, name.c_str());
  }
  return names;
}

template <typename ComputeLine, typename FreeLine>
bool DoGroup(const char* line, const Group& g, ComputeLine computeLine, FreeLine freeLine) {
  calc::Log(line);
  const auto names = JoinedNames(g);
  const bool computed = RunChecked(computeLine);
  // Nothing computed after a cancel is written, nor a line that faulted.
  const bool written = computed && !calc::CancelRequested() ? WriteGroup(g, names) : true;
  // The line is freed in every case, whether or not it was computed or written.
  freeLine();
  return written;
}

}  // namespace

bool DoBEJrpzFiles() {
  return DoGroup(
      "doing BErpz file...", RpzGroup(),
      [] {
        // Only this group sets up its line before computing and finishes it after the frees.
        SetUpBEJrpzLine();
        CalculateSBnvRpz();
        CalculateSEnvRpz();
        CalculateSJnvRpz();
      },
      [] {
        FreeSBnv();
        FreeSEnv();
        FreeSJnv();
        FinishBEJrpzLine();
      });
}

bool DoBEJrzpFiles() {
  return DoGroup(
      "doing BErzp file...", RzpGroup(),
      [] {
        CalculateSBnvRzp();
        CalculateSEnvRzp();
        CalculateSJnvRzp();
      },
      [] {
        FreeSBnv();
        FreeSEnv();
        FreeSJnv();
      });
}

}  // namespace orbek::output
