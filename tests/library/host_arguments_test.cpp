// The 61 arguments of clhde in their order, through the real binding path: a run with a distinct
// value in every argument that a run shows, read back from the run log, the debug log and the files.
// The call is written out in the order of the library's argument table (tests/support), so a list
// that named or ordered the arguments otherwise would hand the library other values.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "formula/ant_user.h"
#include "tests/library/library_host.h"
#include "tests/support/result_file_reader.h"
#include "tests/support/temporary_folder.h"

namespace orbek::testing {
namespace {

// Distinct values, none of them 0 or +-1, each valid for the checks.
LibraryRunArgs Sentinels() {
  LibraryRunArgs r;
  r.no0 = 1.25e12, r.dno = 0.5e12, r.nox = 1.75e12;
  r.Bo0 = 230, r.dBo = 40, r.Box = 270;
  r.fo = 1.37e7, r.spare1 = 3.5, r.spare2 = 4.5, r.m = 3, r.col = 0.75, r.N = 29;
  r.a = 0.045, r.b = 0.0525, r.c = 0.135;
  r.dk = 2.25, r.km0 = 6.5, r.kmx = 24.5;
  r.ion = "He", r.ant = 5, r.Nt = 7, r.LA = 0.185, r.fileout = "sentinel";
  r.outflags = 0xFF;  // every output
  r.zp = 0.075, r.rp = 0.0175, r.z0 = -0.235, r.zx = 0.315, r.EB = 23.5;
  r.profile = 2, r.profcoef = {2.5, 1.5, 0.15, 0, 0, 0};
  r.spare3 = 13, r.reltol = 2e-10, r.abstol = 0, r.stfaMode = 0, r.EBmode = 1;
  r.ei = -1, r.ZA = 0.0125, r.Automatic = 0, r.Lc = 1.15;
  r.zpflags = {1, 1, 0, 0, 0, 0, 0};  // W and MagB of the (r,zp) group
  r.rpflags = {1, 0, 0, 0, 1, 0, 0};  // W and FullB of the (rp,z) group
  r.Pga = 9.5, r.Pgc = 12.5, r.sP = 1.5, r.tP = 1.25, r.Tea = 2.75, r.Tec = 3.25, r.sT = 2.5, r.tT = 1.75;
  r.q1 = 0.125, r.q2 = 0.375, r.q3 = 0.625, r.q4 = 0.875;
  r.KphiOn = 1, r.KphiFormula = "(q1)+(q2*1i)\n";
  r.dnoIncrem = 0, r.dBoIncrem = 0;
  return r;
}

// What one run shows of its arguments.
std::map<std::string, std::string> Observed(const std::filesystem::path& folder) {
  std::map<std::string, std::string> seen;
  const std::vector<std::string> debug = Recorder::Instance().DebugLines();
  seen["fileout"] = debug.empty() ? "" : debug.front();
  for (const std::string& line : debug)
    if (line.rfind("no = ", 0) == 0 || line.rfind("Bo = ", 0) == 0) seen[line.substr(0, 2) + " points"] += line.substr(5) + " ";
  const auto rows = [&](const char* name) { return FileRows((folder / name).string()); };
  const auto field = [](const std::vector<std::string>& r, std::size_t row, std::size_t f) {
    return row < r.size() && f < Fields(r[row]).size() ? Fields(r[row])[f] : std::string("-");
  };
  const auto rnb = rows("sentinelRnB.csv");
  seen["RnB title"] = rnb.empty() ? "" : rnb.front();
  seen["RnB densities"] = field(rnb, 1, 0) + " " + field(rnb, 2, 0);
  const auto pr = rows("sentinelPr.csv");
  seen["Pr rows"] = std::to_string(pr.size());
  seen["Pr Tea, last radius"] = field(pr, 1, 0) + " " + field(pr, pr.size() - 1, 0);
  const auto spk = rows("sentinelS-Pk.csv");
  seen["S-Pk rows"] = std::to_string(spk.size());
  seen["S-Pk k"] = field(spk, 2, 0) + " " + field(spk, 3, 0) + " " + field(spk, spk.size() - 1, 0);
  const auto pz = rows("sentinelPz.csv");
  seen["Pz rows, first z"] = std::to_string(pz.size()) + " " + field(pz, 2, 0);
  const auto wrz = rows("sentinelW(r,zp).csv");
  seen["W(r,zp) rows"] = std::to_string(wrz.size());
  const auto wzr = rows("sentinelW(rp,z).csv");
  seen["W(rp,z) first z"] = field(wzr, 1, 0);
  for (const char* name : {"MagB(r,zp).csv", "MagE(r,zp).csv", "FullB(r,zp).csv", "FullB(rp,z).csv",
                           "MagB(rp,z).csv", "S.prn"})
    seen[std::string("exists ") + name] = std::filesystem::exists(folder / ("sentinel" + std::string(name))) ? "1" : "0";
  const auto kpkm = rows("KP_KM.csv");
  seen["KP_KM first line"] = kpkm.size() > 1 ? kpkm[1] : "";
  return seen;
}

const std::map<std::string, std::string> kExpected = {
    {"fileout", "sentinel"},
    // The RnB scan (density outer), then the shared spectrum scan (field outer).
    {"no points", "1.25e+12 1.25e+12 1.75e+12 1.75e+12 1.25e+12 1.75e+12 1.25e+12 1.75e+12 "},
    {"Bo points", "230 270 230 270 230 230 270 270 "},
    {"RnB title", "0,230,270,"},
    {"RnB densities", "1250000000000 1750000000000"},
    {"Pr rows", "32"},                       // N + 3
    {"Pr Tea, last radius", "2.75 0.044999999999999998335"},
    {"S-Pk rows", "11"},                     // nk + 3, nk = 8
    {"S-Pk k", "6.5 8.75 24.5"},
    {"Pz rows, first z", "58 -0.23499999999999998668"},  // nz = 55
    {"W(r,zp) rows", "31"},                  // title and N + 1 radii
    {"W(rp,z) first z", "-0.23499999999999998668"},
    {"exists MagB(r,zp).csv", "1"},
    {"exists MagE(r,zp).csv", "0"},
    {"exists FullB(r,zp).csv", "0"},
    {"exists FullB(rp,z).csv", "1"},
    {"exists MagB(rp,z).csv", "0"},
    {"exists S.prn", "1"},
    {"KP_KM first line", "6.5,0.185,3,0.125,0.375,0.625,0.875,(0.125,0.375)"},
};

TEST(LibraryArguments, EveryArgumentReachesItsPlace) {
  TemporaryCurrentFolder folder;
  LibraryRunArgs r = Sentinels();
  formula::SetAntUserFormula(r.KphiFormula);
  ASSERT_EQ(RunLoadedLibrary(r), 0u);
  const std::map<std::string, std::string> seen = Observed(folder.path());
  for (const auto& [what, value] : kExpected) EXPECT_EQ(seen.at(what), value) << what;
}

// The observation tells neighbours apart: the same run with dk and km0 handed over in each other's
// place shows another k grid.
TEST(LibraryArguments, SwappedNeighboursShowInTheRun) {
  TemporaryCurrentFolder folder;
  LibraryRunArgs r = Sentinels();
  std::swap(r.dk, r.km0);
  formula::SetAntUserFormula(r.KphiFormula);
  ASSERT_EQ(RunLoadedLibrary(r), 0u);
  const std::map<std::string, std::string> seen = Observed(folder.path());
  EXPECT_NE(seen.at("S-Pk k"), kExpected.at("S-Pk k"));
  EXPECT_NE(seen.at("KP_KM first line"), kExpected.at("KP_KM first line"));
}

}  // namespace
}  // namespace orbek::testing
