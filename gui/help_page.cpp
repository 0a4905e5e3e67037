/*
 * Builds the Help page's list and note and acts on each choice. Items 0 and 1 open an HTML
 * document from HelpDocumentFolder through the host's dialogs, and item 2 shows the about window
 * once one is set. A document that is not a regular file, or that the desktop cannot open, ends in
 * a warning naming the full path and the reason.
 */
#include "gui/help_page.h"

#include <QVBoxLayout>

#include "gui/about_box.h"
#include "gui/page_layout.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"

namespace orbek::gui {

// Defaults to the program's folder; pointing it elsewhere changes only where OpenHelpDocument
// looks.
std::filesystem::path (*HelpDocumentFolder)() = &platform::ProgramFolder;

HelpPage::HelpPage(PageHost& host) : WindowPage(host) {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(24, 24, 24, 24);
  box->setSpacing(24);
  Combo_Help = new platform::ComboBox({"ORBEK help", "Equations", "About "}, this);
  Combo_Help->setText("ORBEK help");
  SizeField(Combo_Help, 180);
  box->addWidget(Combo_Help);
  auto* note = new QLabel("Instructions and Equations are HTML documents: they open in your web browser.", this);
  QFont f = note->font();
  f.setPixelSize(17);
  note->setFont(f);
  note->setWordWrap(true);
  box->addWidget(note);
  box->addStretch(1);

  Combo_Help->onChange = [this] { Combo_HelpChange(); };
}

void HelpPage::OpenHelpDocument(const char* name) {
  // The documents are installed beside the program; the current directory is the output folder.
  const std::string path = (HelpDocumentFolder() / name).string();
  // With this overload a failed check is reported here instead of thrown, and is_regular_file
  // returns false, so the file counts as missing.
  std::error_code error;
  const char* problem = nullptr;
  // A missing file would reach the desktop's handler, which reports nothing the window can see.
  if (!std::filesystem::is_regular_file(path, error))
    problem = "the file does not exist.";
  else if (!host_.dialogs().openDocument(path))
    problem = "the desktop has no program that opens it.";
  if (problem)
    host_.dialogs().message("The help document \"" + path + "\" cannot be opened: " + problem, "Help",
                            platform::Icon::Warning);
}

void HelpPage::Combo_HelpChange() {
  switch (Combo_Help->itemIndex()) {
    case 0: OpenHelpDocument("ORBEK Instructions.html"); break;
    case 1: OpenHelpDocument("ORBEK Equations.html"); break;
    case 2:
      // Until setAboutWindow is called the pointer is null and this item shows nothing.
      if (about_) host_.dialogs().showModal(*about_);
      break;
    default: break;
  }
}

}  // namespace orbek::gui
