// The fields a launch hands to each engine: every edit in its own argument (a distinct value in
// every field, so that a swap shows), the cavity's k and z ranges, the output flags, the profile
// coefficients, the constants and the user formula; the library's arguments come through the real
// binding of a stand-in "Trivane.so".

#include <QTabWidget>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>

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

//! An argument that is no number edit's, as text: whole numbers, texts and flag groups as digits.
std::string Text(const std::string& v) { return v; }
std::string Text(long double v) { return platform::FloatToStr(v); }
template <typename T>
  requires std::is_integral_v<T>
std::string Text(T v) {
  return std::to_string(v);
}
std::string Text(const std::uint8_t (&flags)[7]) {
  std::string digits;
  for (std::uint8_t f : flags) digits += std::to_string(f);
  return digits;
}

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
  static long double L(const std::string& key) { return *platform::ParseDecimal(kDistinct.at(key)); }

  //! The profile coefficients as the stand-in library records them: the doubles of these edits.
  static std::string Coefficients(std::initializer_list<const char*> keys) {
    std::string text;
    for (const char* key : keys) {
      char number[32];
      std::snprintf(number, sizeof number, "%.17g", static_cast<double>(L(key)));
      text += (text.empty() ? "" : ",") + std::string(number);
    }
    return text;
  }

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

// Every argument of the built-in engine's list: a number edit's holds the extended value of its text,
// any other the value the window gives it.
TEST_F(WorkerFields, UniformRunGetsEveryFieldInItsPlace) {
  profilePage(0);
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  ASSERT_EQ(FakeUniformEngine::calls, 1);
  const auto& r = FakeUniformEngine::recorded;
  const std::map<std::string, std::string> others = {
      {"spare1", "0"}, {"spare2", "0"}, {"ant", "6"}, {"ion", "He"}, {"fileout", "t"},
      {"outflags", "173"},  // S-Pk with its Skj, Pz and both W groups
      {"debugMode", "0"}, {"spare3", "0"}, {"useRant3", "0"}, {"Automatic", "0"},
      {"zpflags", "0010000"}, {"rpflags", "0000001"}, {"KphiOn", "1"},
      {"KphiFormula", "(2*k)+(1)\n"},  // the formula line with its line end, CR LF read as one
      {"dnoIncrem", "0"}, {"dBoIncrem", "1"}};
  const auto expect = [&](const char* name, const auto& got) {
    SCOPED_TRACE(name);
    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(got)>>) {
      if (kDistinct.count(name)) {
        EXPECT_EQ(got, L(name)) << "the extended value of the field's text";
        return;
      }
    }
    ASSERT_TRUE(others.count(name)) << "no value expected";
    EXPECT_EQ(Text(got), others.at(name));
  };
#define ORBEK_EXPECT_ARGUMENT(type, name) expect(#name, r.name);
  ORBEK_UNIFORM_ARGUMENTS(ORBEK_EXPECT_ARGUMENT, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_EXPECT_ARGUMENT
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

// Every argument of the library's list through the real binding: a number edit's holds its value
// rounded to double, any other the value the window gives it.
TEST_F(WorkerFields, LibraryRunGetsEveryFieldThroughTheBinding) {
  LibraryFolder = [] { return std::filesystem::path(FAKE_TRIVANE_DIR); };
  profilePage(2);
  calculate();
  ASSERT_TRUE(waitForRunEnd());
  const auto got = libraryRecord();
  ASSERT_FALSE(got.empty()) << "the stand-in library did not run";
  const std::map<std::string, std::string> others = {
      {"spare1", "0"}, {"spare2", "0"}, {"ion", "He"}, {"ant", "6"}, {"fileout", "t"}, {"outflags", "173"},
      {"profile", "4"},
      {"profcoef", Coefficients({"a6", "a5", "a4", "a3", "a2", "a1"})},  // from the highest power down
      {"useRungeKutta", "0"}, {"spare3", "0"}, {"readSolutions", "0"}, {"reltol", "1e-10"}, {"abstol", "0"},
      {"stfaMode", "0"}, {"EBmode", "1"}, {"Automatic", "0"}, {"zpflags", "0010000"}, {"rpflags", "0000001"},
      {"KphiOn", "1"}, {"KphiFormula", "(2*k)+(1)\\n"}, {"cancelflag", "0"}, {"dnoIncrem", "0"},
      {"dBoIncrem", "1"}};
  const auto expect = [&](const char* name) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(got.count(name)) << "not recorded";
    if (kDistinct.count(name)) {
      EXPECT_EQ(std::stod(got.at(name)), static_cast<double>(L(name))) << "the field's value rounded to double";
      return;
    }
    ASSERT_TRUE(others.count(name)) << "no value expected";
    EXPECT_EQ(got.at(name), others.at(name));
  };
#define ORBEK_EXPECT_ARGUMENT(type, name) expect(#name);
  ORBEK_CLHDE_ARGUMENTS(ORBEK_EXPECT_ARGUMENT, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_EXPECT_ARGUMENT
  EXPECT_EQ(got.at("Ant_User"), "7,0");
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
  EXPECT_EQ(got.at("profcoef"), Coefficients({"s", "tt", "fa", "a3", "a2", "a1"}));
  EXPECT_EQ(got.at("profile"), "2");
}

}  // namespace
}  // namespace orbek::gui
