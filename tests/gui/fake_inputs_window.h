/*
 * Implements InputsWindow with plain public fields, so the inputs-file writer and reader can run
 * without a display. The constructor sets a text for each edit key and the enabled state of five
 * keys. The getters return those fields unchanged and record nothing. Each setter stores its value
 * and appends a short tag to `calls`, so a test can check both the final state and the order in
 * which ApplyInputs set the fields. Tests also set and read the public fields directly.
 */
#pragma once
// A window for the inputs-file tests without Qt: it holds the start values of the main window and
// records every change in order.

#include <map>
#include <string>
#include <vector>

#include "gui/logic/inputs_file.h"

namespace orbek::gui::testing {

class FakeInputsWindow : public InputsWindow {
 public:
  FakeInputsWindow() {
    // These keys are the only edit keys the window will ever have: editText and setEditText look
    // them up with `at`, so any other key throws std::out_of_range instead of being added.
    const std::pair<const char*, const char*> defaults[] = {
        {"a", "0.05"},  {"b", "0.055"}, {"c", "0.15"},   {"no0", "1e12"}, {"dno", "0"},    {"nox", "1e12"},
        {"Pga", "10"},  {"Pgc", "10"},  {"sP", "1"},     {"tP", "1"},     {"Tea", "3"},    {"Tec", "3"},
        {"sT", "1"},    {"tT", "1"},    {"Bo0", "200"},  {"dBo", "0"},    {"Box", "100"},  {"fo", "1.356e+07"},
        {"m", "1"},     {"Nt", "0"},    {"LA", "0.2"},   {"N", "49"},     {"km0", "5"},    {"dk", "2"},
        {"kmx", "50"},  {"col", "1"},   {"zp", "0.2"},   {"rp", "0.02"},  {"z0", "-0.63"}, {"zx", "0.63"},
        {"s", "2"},     {"tt", "1"},    {"fa", "0.1"},   {"Lc", "1.0"},   {"ei", "-1"},    {"ZA", "0"},
        {"a1", "1"},    {"a2", "1"},    {"a3", "1"},     {"a4", "1"},     {"a5", "1"},     {"a6", "1"},
        {"q1", "0"},    {"q2", "0"},    {"q3", "0"},     {"q4", "0"}};
    for (auto [k, v] : defaults) edits[k] = v;
    // Only these five keys start with an entry in `enabled`. A test that reads another key with
    // operator[] sees false, and that read inserts the key.
    for (const char* k : {"nox", "Box", "Nt"}) enabled[k] = false;
    for (const char* k : {"LA", "m"}) enabled[k] = true;
  }

  std::string editText(std::string_view key) const override { return edits.at(std::string(key)); }
  void setEditText(std::string_view key, const std::string& text) override {
    // Uses `at`, so the key set stays fixed; RandomWindow relies on that when it loops over
    // `edits`.
    edits.at(std::string(key)) = text;
    calls.push_back("text " + std::string(key));
  }
  void setEditEnabled(std::string_view key, bool on) override {
    // Uses operator[], so any key may be enabled, even one with no entry yet.
    enabled[std::string(key)] = on;
    calls.push_back("enable " + std::string(key));
  }
  int antennaIndex() const override { return ant; }
  void setAntennaIndex(int index) override {
    ant = index;
    calls.push_back("ant");
  }
  std::string ionText() const override { return ion; }
  void selectIon(const std::string& text) override {
    ion = text;
    calls.push_back("ion");
  }
  int cavityPage() const override { return cavity; }
  void setCavityPage(int page) override {
    cavity = page;
    calls.push_back("cavity");
  }
  int profilePage() const override { return profile; }
  void setProfilePage(int page) override {
    profile = page;
    calls.push_back("profile");
  }
  // Only "dno increm." selects the dno index; every other key, whatever it is, selects dBoIncrem.
  int incrementIndex(std::string_view key) const override { return key == "dno increm." ? dnoIncrem : dBoIncrem; }
  void setIncrementIndex(std::string_view key, int index) override {
    (key == "dno increm." ? dnoIncrem : dBoIncrem) = index;
    calls.push_back("increment");
  }
  std::vector<std::string> comments() const override { return commentLines; }
  void setComments(const std::vector<std::string>& lines) override {
    commentLines = lines;
    calls.push_back("comments");
  }
  void focusFileStub() override { calls.push_back("focus fileout"); }

  std::map<std::string, std::string> edits;
  std::map<std::string, bool> enabled;
  // These start values match the end of kStartValueLine: "Ar", then "FALSE,STFA,0,0" for cavity 0,
  // profile 1 and both increments 0.
  int ant = 5;
  std::string ion = "Ar";
  int cavity = 0;
  int profile = 1;
  int dnoIncrem = 0;
  int dBoIncrem = 0;
  std::vector<std::string> commentLines;
  // The tags are "text <key>", "enable <key>", "ant", "ion", "cavity", "profile", "increment",
  // "comments" and "focus fileout".
  std::vector<std::string> calls;
};

}  // namespace orbek::gui::testing
