// The files the window reads whole are named by the user, or by an inputs file a user was given
// ("Upload Plot Inputs" reads <prefix>Input.csv by itself), and may be no regular file at all: a
// folder, a named pipe, a link to a device without end. Every reader refuses them unread and at
// once, with a box that names the file and says why. Each read runs in a child process with a
// deadline: one that waits or grows fails the test instead of holding the suite.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "gui/logic/inputs_file.h"
#include "gui/logic/kphi_file.h"
#include "gui/logic/plots.h"
#include "tests/gui/fake_inputs_window.h"
#include "tests/gui/fake_plot_window.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace orbek::gui {
namespace {

// The first box a read raised, or "no box".
std::string FirstBox(const platform::ScriptedDialogs& dialogs) {
  const auto boxes = dialogs.messages();
  return boxes.empty() ? "no box" : boxes[0].caption + ": " + boxes[0].text;
}

TEST(SpecialFiles, EveryReaderRefusesThemAtOnceNamingTheFile) {
  orbek::testing::TemporaryCurrentFolder folder;
  // Each name ends in the plot file's name, so that the plot reads it under its prefix.
  ASSERT_EQ(mkdir("folderS-Pk.csv", 0700), 0);
  ASSERT_EQ(mkfifo("pipeS-Pk.csv", 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", "zeroS-Pk.csv"), 0);
  struct Kind {
    const char* prefix;
    const char* why;
  };
  const Kind kinds[] = {{"folder", "it is a folder, not a file"},
                        {"pipe", "it is a named pipe, not a regular file"},
                        {"zero", "it is a device, not a regular file"}};
  struct Reader {
    const char* name;
    const char* named;  // how its box names the file
    std::function<std::string(const std::string& prefix)> read;
  };
  const Reader readers[] = {
      {"inputs file", "File IO Error: The file",
       [](const std::string& prefix) {
         testing::FakeInputsWindow window;
         platform::ScriptedDialogs dialogs;
         ReadInputsFile(prefix + "S-Pk.csv", window, dialogs);
         return FirstBox(dialogs) + (window.calls.empty() ? "" : " (the window changed)");
       }},
      {"Kphi file", "File IO Error: The Kphi file",
       [](const std::string& prefix) { return "File IO Error: " + ReadKphiFile(prefix + "S-Pk.csv").refusal; }},
      {"plot file", "File IO Error: The requested output file",
       [](const std::string& prefix) {
         testing::FakePlotWindow w;
         w.file = PlotFile::RPk;
         w.edits["fileout"] = prefix;
         platform::ChartModel chart;
         PlotSelected(w, chart);
         return FirstBox(w.boxes);
       }},
  };
  for (const Reader& reader : readers) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(reader.name) + ", " + kind.prefix);
      const std::string path = std::string(kind.prefix) + "S-Pk.csv";
      const auto outcome =
          orbek::testing::RunInChild([&] { return reader.read(kind.prefix); }, std::chrono::seconds(5));
      EXPECT_EQ(outcome.failure, "");
      EXPECT_EQ(outcome.text, std::string(reader.named) + " \"" + path + "\" was not read: " + kind.why + ".");
    }
  }
}

}  // namespace
}  // namespace orbek::gui
