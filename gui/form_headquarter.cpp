#include "gui/form_headquarter.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>

#include "gui/logic/page_indexes.h"
#include "gui/window_inputs.h"
#include "gui/window_plots.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/exception_boundary.h"
#include "platform/focus_tracker.h"
#include "platform/guarded_connect.h"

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
  // The system's names as object names, by which tools and the end-to-end drivers find the window
  // and its controls: the program exports nothing of its classes. Each page names its own controls.
  setObjectName("FormHeadquarter");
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
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(0, 0, kClientWidth - 1, kClientHeight - kStatusHeight);
  // As with a classic page control, a click on a tab focuses the tab row, so that a page is
  // entered only when the focus moves into one of its controls.
  PageControl1->tabBar()->setFocusPolicy(Qt::StrongFocus);
  // In the order of MainPage.
  PageControl1->addTab(TabSheet_inputs = new InputsPage(*this), "&Inputs");
  PageControl1->addTab(TabSheet_outputs = new OutputsPage(*this, *TabSheet_inputs), "&Outputs");
  PageControl1->addTab(TabSheet_log = new LogPage(*this, *TabSheet_outputs), "Computation &Log");
  PageControl1->addTab(TagSheet_PlotSelection = new PlotSelectionPage(*this, *TabSheet_inputs), "&Plot Selection");
  PageControl1->addTab(TabSheet1 = new PlotsPage, "Pl&ots");
  PageControl1->addTab(TabSheet_Help = new HelpPage(*this), "&Help");
  PageControl1->setCurrentIndex(PAGE_INPUTS);

  inputsFile_ = std::make_unique<WindowInputs>(*TabSheet_inputs, *TabSheet_outputs, *this);
  launcher_ = std::make_unique<Launcher>(*this, *TabSheet_inputs, *TabSheet_outputs, *TabSheet_log, *ProgressBar1,
                                         *inputsFile_, *this);
  connectWindowButtons();

  ShowStatusHint("");
  PageControl1->tabBar()->setFocus();
  FormCreate();
}

TFormHeadquarter::~TFormHeadquarter() {
  // A run still going is stopped while the pages it reports to are there.
  launcher_->StopBeforeWindowGoes();
}

void TFormHeadquarter::setInfoWindows(TAboutBox* about, TAboutBox_comments* comments) {
  TabSheet_Help->setAboutWindow(about);
  TabSheet_inputs->setCommentsWindow(comments);
}

InputsWindow& TFormHeadquarter::inputsFile() { return *inputsFile_; }

void TFormHeadquarter::connectWindowButtons() {
  using platform::connectGuarded;
  connectGuarded(TabSheet_inputs->Button_writeinputs, &QPushButton::clicked, this,
                 [this](bool) { Button_writeinputsClick(); });
  connectGuarded(TabSheet_inputs->Button_readinputs, &QPushButton::clicked, this,
                 [this](bool) { Button_readinputsClick(); });
  connectGuarded(TabSheet_outputs->BPlot_Input, &QPushButton::clicked, this, [this](bool) { BPlot_InputClick(); });
  connectGuarded(TagSheet_PlotSelection->Button_plot, &QPushButton::clicked, this,
                 [this](bool) { Button_plotClick(); });
}

void TFormHeadquarter::FormCreate() {
  std::error_code ec;
  platform::SetEditText(*TabSheet_outputs->Edit_Brow, std::filesystem::current_path(ec).string());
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

void TFormHeadquarter::showPage(int page) {
  focus_->silently([&] { PageControl1->setCurrentIndex(page); });
}

void TFormHeadquarter::Button_plotClick() {
  WindowPlots view(*TabSheet_inputs, *TagSheet_PlotSelection, *this);
  TabSheet1->Plot(view);
}

void TFormHeadquarter::closeEvent(QCloseEvent* event) {
  Launcher& launcher = *launcher_;
  if (launcher.closeAfterRun()) {
    // Confirmed already; the window closes once the stopped worker has ended.
    if (launcher.CalculationRunning())
      event->ignore();
    else
      event->accept();
    return;
  }
  const bool running = launcher.CalculationRunning();
  platform::Answer answer = platform::Answer::No;
  platform::RunGuarded([&] {
    answer = dialogs_.message(running ? "Exit ORBEK? The running calculation will be cancelled." : "Exit ORBEK?",
                              "Exit?", platform::Icon::Question, platform::Buttons::YesNo);
  });
  if (answer != platform::Answer::Yes) {
    event->ignore();
  } else if (launcher.CalculationRunning()) {
    // The window does not close under a running calculation: the run is stopped and the window
    // closes when its worker has ended, without blocking the queue that the worker reports through.
    launcher.CancelForClose();
    event->ignore();
  } else {
    event->accept();
  }
}

}  // namespace orbek::gui
