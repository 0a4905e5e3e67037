// The fields a launch hands to each engine: every edit in its own argument (a distinct value in
// every field, so that a swap shows), the cavity's k and z ranges, the output flags, the profile
// coefficients, the constants and the user formula; the library's arguments come through the real
// binding of a stand-in "Trivane.so".

#include <QTabWidget>
#include <cmath>
#include <fstream>
#include <map>

#include "fake_uniform_engine.h"
#include "launch_fixture.h"
#include "platform/export_names.h"
#include "platform/number_text.h"

namespace orbek::gui {
namespace {

using testing::FakeUniformEngine;

//! Distinct values for every number edit, by the edit's quantity name.
const std::map<std::string, std::string> kDistinct = {
    {"a", "0.051"},    {"b", "0.056"},  {"c", "0.151"},    {"no0", "1.1e12"}, {"dno", "1e11"},   {"nox", "2e12"},
    {"Bo0", "201"},    {"dBo", "7"},    {"Box", "300"},    {"fo", "1.357e7"}, {"m", "3"},        {"Nt", "4"},
    {"LA", "0.21"},    {"N", "48"},     {"km0", "5.5"},    {"dk", "2.5"},     {"kmx", "51"},     {"col", "1.25"},
    {"zp", "0.22"},    {"rp", "0.023"}, {"z0", "-0.61"},   {"zx", "0.62"},    {"EB", "24"},      {"ei", "1"},
    {"ZA", "0.03"},    {"Lc", "1.1"},   {"Pga", "11"},     {"Pgc", "12"},     {"sP", "1.3"},     {"tP", "1.4"},
    {"Tea", "3.1"},    {"Tec", "3.2"},  {"sT", "1.5"},     {"tT", "1.6"},     {"q1", "0.5"},     {"q2", "-2"},
    {"q3", "1e-3"},    {"q4", "4.5"},   {"s", "2.5"},      {"tt", "1.7"},     {"fa", "0.2"},     {"a1", "-1.1"},
    {"a2", "2.2"},     {"a3", "-3.3"},  {"a4", "4.4"},     {"a5", "-5.5"},    {"a6", "6.6"}};

class WorkerFields : public testing::LaunchFixture {
 protected:
  WorkerFields() {
    FakeUniformEngine::Reset();
    UniformEngine = &FakeUniformEngine::Run;
    pick(w().inputs().ComboBox_ant, 6);  // its rule sets m and Nt, typed over below
    for (const auto& [key, text] : kDistinct) w().numberEdits().find(key)->setText(QString::fromStdString(text));
    pick(w().inputs().ComboBox_ion, 1);  // "He"
    w().inputs().RadioGroup_dBo->setItemIndex(1);
    tick(w().outputs().CheckBox_RPk);
    tick(w().outputs().CheckBox_RPz);
    tick(w().outputs().Check_zp2);  // the (r,zp) group with its MagE file
    tick(w().outputs().Check_rp6);  // the (rp,z) group with its FullJ file
    formulaFile = folder / "formula.txt";
    std::ofstream(formulaFile, std::ios::binary) << "rem current\r\n(2*k)+(1)\r\n";
    tick(w().outputs().Check_Kphi);
    w().outputs().Edit_Kphi_Txt->setText(QString::fromStdString(formulaFile.string()));
  }
  void profilePage(int page) { w().focus().silently([&] { w().inputs().PageControl2->setCurrentIndex(page); }); }
  void cavityPage(int page) { w().focus().silently([&] { w().inputs().PageControl3->setCurrentIndex(page); }); }
  static long double L(const char* key) { return *platform::ParseDecimal(kDistinct.at(key)); }

  //! The library's record of one run, "name=value" per line.
  std::map<std::string, std::string> libraryRecord() const {
    std::map<std::string, std::string> r;
    std::ifstream in(out / "clhde_args.txt");
    for (std::string line; std::getline(in, line);) {
      const auto eq = line.find('=');
      if (eq != std::string::npos) r[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return r;
  }

  std::filesystem::path formulaFile;
};

TEST_F(WorkerFields, UniformRunGetsEveryFieldInItsPlace) {
  profilePage(0);
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  ASSERT_EQ(FakeUniformEngine::calls, 1);
  const auto& r = FakeUniformEngine::recorded;
  struct Real { const char* key; long double got; };
  const Real reals[] = {
      {"a", r.a},     {"b", r.b},     {"c", r.c},     {"no0", r.no0}, {"dno", r.dno}, {"nox", r.nox},
      {"Bo0", r.Bo0}, {"dBo", r.dBo}, {"Box", r.Box}, {"fo", r.fo},   {"m", r.m},     {"LA", r.LA},
      {"N", r.N},     {"km0", r.km0}, {"dk", r.dk},   {"kmx", r.kmx}, {"col", r.col}, {"zp", r.zp},
      {"rp", r.rp},   {"z0", r.z0},   {"zx", r.zx},   {"EB", r.EB},   {"ei", r.ei},   {"ZA", r.ZA},
      {"Lc", r.Lc},   {"Pga", r.Pga}, {"Pgc", r.Pgc}, {"sP", r.sP},   {"tP", r.tP},   {"Tea", r.Tea},
      {"Tec", r.Tec}, {"sT", r.sT},   {"tT", r.tT},   {"q1", r.q1},   {"q2", r.q2},   {"q3", r.q3},
      {"q4", r.q4}};
  for (const auto& f : reals) {
    SCOPED_TRACE(f.key);
    EXPECT_EQ(f.got, L(f.key)) << "the extended value of the field's text";
  }
  EXPECT_EQ(r.spare1, 0);
  EXPECT_EQ(r.spare2, 0);
  EXPECT_EQ(r.ant, 6);
  EXPECT_EQ(r.Nt, 4);
  EXPECT_EQ(r.ion, "He");
  EXPECT_EQ(r.fileout, "t");
  EXPECT_EQ(r.outflags, 0x01u | 0x20u | 0x80u | 0x04u | 0x08u) << "S-Pk with its Skj, Pz and both W groups";
  EXPECT_EQ(r.debugMode, 0);
  EXPECT_EQ(r.spare3, 0);
  EXPECT_EQ(r.useRant3, 0);
  EXPECT_FALSE(r.Automatic);
  const std::uint8_t zp[7] = {0, 0, 1, 0, 0, 0, 0}, rp[7] = {0, 0, 0, 0, 0, 0, 1};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(r.zpflags[i], zp[i]) << i;
    EXPECT_EQ(r.rpflags[i], rp[i]) << i;
  }
  EXPECT_EQ(r.KphiOn, 1);
  EXPECT_EQ(r.KphiFormula, "(2*k)+(1)\n") << "the formula line with its line end, CR LF read as one";
  EXPECT_EQ(r.dnoIncrem, 0);
  EXPECT_EQ(r.dBoIncrem, 1);
}

TEST_F(WorkerFields, BoundedCavityGivesTheModesOfItsLength) {
  profilePage(0);
  cavityPage(1);
  type(w().inputs().Edit_fo, "1.356e7");
  type(w().inputs().Edit_no0, "1e12");
  type(w().inputs().Edit_Bo0, "200");
  type(w().inputs().Edit_Lc, "1");
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  const auto& r = FakeUniformEngine::recorded;
  const long double pi = 3.141592653589793;
  EXPECT_EQ(r.km0, pi);
  EXPECT_EQ(r.dk, pi);
  EXPECT_EQ(r.kmx, 18 * pi) << "kh = 1.12e-7 sqrt(fo no0/Bo0) = 29.2 is 9 steps of pi";
  EXPECT_EQ(r.zx, 100 * static_cast<long double>(0.005)) << "Lc/2 rounded to 0.005 m, in extended";
  EXPECT_EQ(r.z0, -r.zx);
  EXPECT_TRUE(r.Automatic);
  EXPECT_EQ(r.Lc, 1);
}

TEST_F(WorkerFields, LibraryRunGetsEveryFieldThroughTheBinding) {
  LibraryFolder = [] { return std::filesystem::path(FAKE_TRIVANE_DIR); };
  profilePage(2);
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  const auto got = libraryRecord();
  ASSERT_FALSE(got.empty()) << "the stand-in library did not run";
  const char* reals[] = {"no0", "dno", "nox", "Bo0", "dBo", "Box", "fo", "m",  "col", "N",  "a",  "b",  "c",
                         "dk",  "km0", "kmx", "LA",  "zp",  "rp",  "z0", "zx", "EB",  "ei", "ZA", "Lc", "Pga",
                         "Pgc", "sP",  "tP",  "Tea", "Tec", "sT",  "tT", "q1", "q2",  "q3", "q4"};
  for (const char* key : reals) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(got.count(key));
    EXPECT_EQ(std::stod(got.at(key)), static_cast<double>(L(key))) << "the field's value rounded to double";
  }
  const std::map<std::string, std::string> exact = {
      {"spare1", "0"},       {"spare2", "0"},    {"ion", "He"},        {"ant", "6"},        {"Nt", "4"},
      {"fileout", "t"},      {"outflags", "173"}, {"profile", "4"},    {"useRungeKutta", "0"}, {"spare3", "0"},
      {"readSolutions", "0"}, {"reltol", "1e-10"}, {"abstol", "0"},    {"stfaMode", "0"},   {"EBmode", "1"},
      {"Automatic", "0"},    {"KphiOn", "1"},    {"KphiFormula", "(2*k)+(1)\\n"}, {"cancelflag", "0"},
      {"dnoIncrem", "0"},    {"dBoIncrem", "1"}, {"zpflags2", "1"},   {"zpflags0", "0"},   {"rpflags6", "1"},
      {"rpflags5", "0"},     {"Ant_User", "7,0"}};
  for (const auto& [key, value] : exact) {
    SCOPED_TRACE(key);
    EXPECT_EQ(got.count(key) ? got.at(key) : "(missing)", value);
  }
  // The polynomial's coefficients from the highest power down.
  const char* poly[] = {"a6", "a5", "a4", "a3", "a2", "a1"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(std::stod(got.at("profcoef" + std::to_string(i))), static_cast<double>(L(poly[i]))) << i;
  for (const auto& name : platform::kExportNames)
    EXPECT_EQ(got.at("bound " + std::string(name.mangled)), "1") << name.decorated;
}

TEST_F(WorkerFields, ProfileFitKeepsTheOtherCoefficients) {
  LibraryFolder = [] { return std::filesystem::path(FAKE_TRIVANE_DIR); };
  profilePage(2);
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  profilePage(1);  // "s, t, fa": the first three become s, t, fa, the last three stay a3, a2, a1
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  const auto got = libraryRecord();
  const char* expected[] = {"s", "tt", "fa", "a3", "a2", "a1"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(std::stod(got.at("profcoef" + std::to_string(i))), static_cast<double>(L(expected[i]))) << i;
  EXPECT_EQ(got.at("profile"), "2");
}

}  // namespace
}  // namespace orbek::gui
