#include "gui/form_headquarter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "gui/inputs_file_texts.h"
#include "gui/logic/inputs_file.h"
#include "gui/window_inputs.h"
#include "platform/chart_view.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/exception_boundary.h"
#include "platform/focus_tracker.h"
#include "platform/program_folder.h"

namespace orbek::gui {

namespace {
constexpr int kClientWidth = 578;
constexpr int kClientHeight = 464;
constexpr int kStatusHeight = 19;
}  // namespace

TFormHeadquarter::TFormHeadquarter(platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      focus_(new platform::FocusTracker(this)) {
  setWindowTitle("ORBEK v. 1.0");
  setFixedSize(kClientWidth, kClientHeight);
  QFont face("DejaVu Sans");
  face.setPixelSize(11);
  setFont(face);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);
  statusHintLine = new QLabel(StatusBar1);
  statusHintLine->setAutoFillBackground(true);
  statusHintLine->setContentsMargins(4, 0, 4, 0);
  StatusBar1->addWidget(statusHintLine, 1);
  ProgressBar1 = new platform::ProgressBar(this);
  ProgressBar1->setGeometry(0, kClientHeight - 20, kClientWidth, 20);
  ProgressBar1->hide();

  PageControl1 = new QTabWidget(this);
  PageControl1->setGeometry(0, 0, kClientWidth - 1, kClientHeight - kStatusHeight);
  // As with a classic page control, a click on a tab focuses the tab row, so that a page is
  // entered only when the focus moves into one of its controls.
  PageControl1->tabBar()->setFocusPolicy(Qt::StrongFocus);
  buildInputsPage();
  buildOutputsPage();
  buildLogPage();
  buildPlotSelectionPage();
  buildPlotsPage();
  buildHelpPage();
  nameControls();
  PageControl1->setCurrentIndex(0);
  connectInputBehaviour();
  connectOutputBehaviour();
  connectLogHelpBehaviour();
  connectLaunchBehaviour();
  connectPlotBehaviour();
  RefuseInputsFieldSeparator(Edit_fileout);
  RefuseInputsFieldSeparator(ComboBox_ion->lineEdit());

  outflags = 0;
  ShowStatusHint("");
  PageControl1->tabBar()->setFocus();
  FormCreate();
}

TFormHeadquarter::~TFormHeadquarter() {
  // A window that goes while a calculation runs (the program's end) stops it first: the worker
  // reports to this window and shows its boxes through its dialogs until it has ended.
  closing_ = true;
  StopRunningWorker();
  ReleaseReportWindow(this);
}

void TFormHeadquarter::setInfoWindows(TAboutBox* about, TAboutBox_comments* comments) {
  about_ = about;
  comments_ = comments;
}

void TFormHeadquarter::nameControls() {
  // The system's names as object names, by which tools and the end-to-end drivers find the window
  // and its controls: the program exports nothing of its classes (the number edits carry theirs,
  // "Edit_" and the key, from numberEdit).
  const std::pair<QWidget*, const char*> names[] = {
      {this, "FormHeadquarter"},         {PageControl1, "PageControl1"},   {PageControl2, "PageControl2"},
      {PageControl3, "PageControl3"},    {Edit_Brow, "Edit_Brow"},         {Check_Input, "Check_Input"},
      {CheckBox_RPk, "CheckBox_RPk"},    {CheckBox_RPr, "CheckBox_RPr"},   {CheckBox_RPz, "CheckBox_RPz"},
      {CheckBox_BEzp, "CheckBox_BEzp"},  {Check_zp1, "Check_zp1"},         {Button_calculate, "Button_calculate"},
      {BN_Cancel, "BN_Cancel"},          {MemoRunning, "MemoRunning"},     {MemoDebugLog, "MemoDebugLog"},
      {CheckBox_RnB, "CheckBox_RnB"},    {CheckBox_BErp, "CheckBox_BErp"}, {Check_zp2, "Check_zp2"},
      {Check_zp3, "Check_zp3"},          {Check_zp4, "Check_zp4"},         {Check_zp5, "Check_zp5"},
      {Check_zp6, "Check_zp6"},          {Check_rp1, "Check_rp1"},         {Check_rp2, "Check_rp2"},
      {Check_rp3, "Check_rp3"},          {Check_rp4, "Check_rp4"},         {Check_rp5, "Check_rp5"},
      {Check_rp6, "Check_rp6"},          {RadioButtonRPk, "RadioButtonRPk"}, {RadioButtonRPr, "RadioButtonRPr"},
      {RadioButtonRPz, "RadioButtonRPz"}, {RadioButtonBEJrzp, "RadioButtonBEJrzp"},
      {RadioButtonBEJrpz, "RadioButtonBEJrpz"}, {RadioButton_RnB, "RadioButton_RnB"},
      {RadioGroup_RNB, "RadioGroup_RNB"}, {ComboBox_whichline, "ComboBox_whichline"},
      {Button_plot, "Button_plot"},      {Chart1, "Chart1"},
  };
  for (const auto& [control, name] : names) control->setObjectName(name);
}

void TFormHeadquarter::FormCreate() {
  std::error_code ec;
  Edit_Brow->setText(QString::fromStdString(std::filesystem::current_path(ec).string()));
}

void TFormHeadquarter::ShowStatusHint(const std::string& text) {
  statusHintLine->setText(QString::fromStdString(text));
  QPalette p = statusHintLine->palette();
  p.setColor(QPalette::Window, text.empty() ? palette().color(QPalette::Button) : QColor(Qt::yellow));
  statusHintLine->setPalette(p);
}

std::string TFormHeadquarter::statusHint() const { return statusHintLine->text().toStdString(); }

bool TFormHeadquarter::statusHintHighlighted() const {
  return statusHintLine->palette().color(QPalette::Window) == QColor(Qt::yellow);
}

void TFormHeadquarter::hint(QWidget* control, const char* text, bool kept) {
  control->setToolTip(QString::fromUtf8(text));
  const std::string line = text;
  focus_->onEnter(control, [this, line] { ShowStatusHint(line); });
  if (!kept) focus_->onExit(control, [this] { ShowStatusHint(""); });
}

QLineEdit* TFormHeadquarter::numberEdit(const std::string& key, const char* text, QWidget* parent) {
  auto* e = new QLineEdit(QString::fromUtf8(text), parent);
  e->setObjectName(QString::fromStdString("Edit_" + key));
  edits_[key] = e;
  return e;
}

std::string TFormHeadquarter::OutputFolderText() const {
  const char* home = std::getenv("HOME");
  return platform::HomeExpanded(Edit_Brow->text().toStdString(), home ? home : "");
}

QLineEdit* TFormHeadquarter::editOf(const std::string& key) const {
  const auto it = edits_.find(key);
  return it == edits_.end() ? nullptr : it->second;
}

bool TFormHeadquarter::WriteRunInputsFile() {
  WindowInputs inputs(*this);
  const std::string path = Edit_Brow->text().toStdString() + "/" + Edit_fileout->text().toStdString() + "Input.csv";
  return WriteInputsFile(path, true, inputs, dialogs_);
}

void TFormHeadquarter::closeEvent(QCloseEvent* event) {
  if (closeAfterRun_) {
    // Confirmed already; the window closes once the stopped worker has ended.
    if (CalculationRunning())
      event->ignore();
    else
      event->accept();
    return;
  }
  const bool running = CalculationRunning();
  platform::Answer answer = platform::Answer::No;
  platform::RunGuarded([&] {
    answer = dialogs_.message(running ? "Exit ORBEK? The running calculation will be cancelled." : "Exit ORBEK?",
                              "Exit?", platform::Icon::Question, platform::Buttons::YesNo);
  });
  if (answer != platform::Answer::Yes) {
    event->ignore();
  } else if (CalculationRunning()) {
    // The window does not close under a running calculation: the run is stopped and the window
    // closes when its worker has ended, without blocking the queue that the worker reports through,
    // and without the box at the end of the run, which would hold an unattended close open.
    closeAfterRun_ = true;
    closing_ = true;
    CancelRunningWorker();
    event->ignore();
  } else {
    event->accept();
  }
}

bool TFormHeadquarter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PageControl2->tabBar() && event->type() == QEvent::MouseButtonRelease)
    platform::RunGuarded([this] { PageControl2MouseUp(); });
  return QWidget::eventFilter(watched, event);
}

void TFormHeadquarter::PageControl2MouseUp() {
  ShowStatusHint(PageControl2->currentIndex() == 2 ? POLYNOMIAL_PROFILE_HINT : "");
}

}  // namespace orbek::gui
