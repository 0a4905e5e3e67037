/*
 * Builds the log page as a grid: the run log and the debug log sit side by side under their
 * headings, each with its clear and save buttons beneath, and "&Cancel" is centred across all four
 * columns on the last row. A debug line must pass the model's duplicate test before it reaches the
 * memo. The clear handler empties memo and model together, so the memo shows what the model holds.
 * Both save buttons share one routine whose dialog starts in the output folder.
 */
#include "gui/log_page.h"

#include <QGridLayout>
#include <QPushButton>
#include <fstream>

#include "gui/outputs_page.h"
#include "gui/page_layout.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/guarded_connect.h"
#include "platform/text_lines.h"

namespace orbek::gui {

using platform::connectGuarded;

LogPage::LogPage(PageHost& host, const OutputsPage& outputs) : WindowPage(host), outputs_(outputs) {
  QWidget* page = this;
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(3);

  MemoRunning = new platform::Memo(page);
  MemoRunning->setReadOnly(true);
  // Only the run log gets the larger font and black text; the debug log keeps the default look.
  QFont logFont("DejaVu Sans");
  logFont.setPixelSize(15);
  MemoRunning->setFont(logFont);
  QPalette p = MemoRunning->palette();
  p.setColor(QPalette::Text, Qt::black);
  MemoRunning->setPalette(p);
  MemoDebugLog = new platform::Memo(page);
  MemoDebugLog->setReadOnly(true);

  Button_clear = new QPushButton("Clear Lo&g", page);
  Button_savelog = new QPushButton("Save Log", page);
  Button_clear_programmer_log = new QPushButton("Clear Log", page);
  Button_save_programmer_log = new QPushButton("Save Log", page);
  BN_Cancel = new QPushButton("&Cancel", page);
  // It starts disabled because no run is going; its later state is set by the launcher.
  BN_Cancel->setEnabled(false);
  for (auto* b : {Button_clear, Button_savelog, Button_clear_programmer_log, Button_save_programmer_log, BN_Cancel})
    b->setFixedSize(84, 24);

  grid->addWidget(Heading("Computation Log", page), 0, 0, 1, 2);
  grid->addWidget(Heading("Power Coupling", page), 0, 2, 1, 2);
  grid->addWidget(MemoRunning, 1, 0, 1, 2);
  grid->addWidget(MemoDebugLog, 1, 2, 1, 2);
  grid->addWidget(Button_clear, 2, 0, Qt::AlignLeft);
  grid->addWidget(Button_savelog, 2, 1, Qt::AlignLeft);
  grid->addWidget(Button_clear_programmer_log, 2, 2, Qt::AlignLeft);
  grid->addWidget(Button_save_programmer_log, 2, 3, Qt::AlignLeft);
  grid->addWidget(BN_Cancel, 3, 0, 1, 4, Qt::AlignHCenter);
  // Columns 1 and 3 take the spare width, so the two memos split it. The minimum widths of columns
  // 0 and 2 leave room for the 84-pixel buttons.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnMinimumWidth(0, 90);
  grid->setColumnMinimumWidth(2, 90);
  for (auto [control, name] : {std::pair<QWidget*, const char*>{BN_Cancel, "BN_Cancel"},
                               {MemoRunning, "MemoRunning"}, {MemoDebugLog, "MemoDebugLog"}})
    control->setObjectName(name);

  connectGuarded(Button_clear, &QPushButton::clicked, this, [this](bool) { Button_clearClick(); });
  connectGuarded(Button_savelog, &QPushButton::clicked, this, [this](bool) { Button_savelogClick(); });
  connectGuarded(Button_clear_programmer_log, &QPushButton::clicked, this,
                 [this](bool) { Button_clear_programmer_logClick(); });
  connectGuarded(Button_save_programmer_log, &QPushButton::clicked, this,
                 [this](bool) { Button_save_programmer_logClick(); });
}

// Always lines are added unconditionally. The other two rules may refuse a duplicate, and a
// refused line stays out of the memo too.
void LogPage::AddDebugLine(const std::string& line, DebugRule rule) {
  bool added = true;
  switch (rule) {
    case DebugRule::Always: debugLogModel_.AddLine(line); break;
    case DebugRule::ValueLine: added = debugLogModel_.AddValueLine(line); break;
    case DebugRule::RunLine: added = debugLogModel_.AddRunLine(line); break;
  }
  if (added) MemoDebugLog->addLine(line);
}

void LogPage::Button_clearClick() { MemoRunning->clearLines(); }

// Clearing the model as well means later lines are not refused as duplicates of lines that were
// cleared.
void LogPage::Button_clear_programmer_logClick() {
  MemoDebugLog->clearLines();
  debugLogModel_.Clear();
}

void LogPage::Button_savelogClick() { SaveLogLines(*MemoRunning); }

void LogPage::Button_save_programmer_logClick() { SaveLogLines(*MemoDebugLog); }

// A cancelled dialog returns without writing, and the chosen path is kept for the next save of
// either log. A failure to open or to write the file throws FileError after close.
void LogPage::SaveLogLines(const platform::Memo& memo) {
  platform::FileDialogOptions options;
  options.filter = "Log files(*.log)|*.log|Text files(*.txt)|*.txt|All files(*.*)|*.*";
  options.defaultExt = "log";
  options.fileName = savelogName_;
  options.initialDir = outputs_.OutputFolderText();
  const auto path = host_.dialogs().saveFile(options);
  if (!path) return;
  savelogName_ = *path;
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  if (out) out << platform::JoinLinesCrLf(memo.lines());
  out.close();
  if (!out) throw platform::FileError("Cannot create file \"" + *path + "\".");
}

}  // namespace orbek::gui
