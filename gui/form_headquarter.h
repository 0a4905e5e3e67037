#pragma once
// The main window: every input of a calculation lives in its controls, spread over six pages
// (0 Inputs, 1 Outputs, 2 Computation Log, 3 Plot Selection, 4 Plots, 5 Help).
//
// Construction is split by page (inputs_page.cpp, outputs_page.cpp, ...); the behaviour of the input
// and output pages is in input_behaviour.cpp and output_behaviour.cpp, the logs and help in
// log_help_behaviour.cpp, the inputs-file buttons in inputs_file_buttons.cpp, the plot selection
// page and "&Plot" in plot_behaviour.cpp, "&Calculate" and "&Cancel" in launch_behaviour.cpp and
// launch_fields.cpp, the engines' reports in engine_callbacks.cpp.

#include <QWidget>
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/debug_log_model.h"
#include "gui/logic/plot_window.h"
#include "gui/logic/run_end.h"
#include "platform/controls.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QGroupBox;
class QLineSeries;

namespace orbek::platform {
class ChartView;
class Dialogs;
class FocusTracker;
}  // namespace orbek::platform

namespace orbek::gui {

class TAboutBox;
class TAboutBox_comments;
class TFormHeadquarter;
class WindowInputs;

//! The folder of the help documents: the program's own folder. A test seam for documents that are
//! missing or present.
extern std::filesystem::path (*HelpDocumentFolder)();

//! The hint of the polynomial density profile: the library takes the polynomial in r in metres, so
//! the coefficients a1..a6 are in m^-1..m^-6.
inline constexpr const char* POLYNOMIAL_PROFILE_HINT = "n/no = 1 + a1 r + a2 r^2 + a3 r^3 +...  (r in metres)";

//! Which duplicate test a debug-log line passes at delivery.
enum class DebugRule {
  Always,     //!< a plain line of the library
  ValueLine,  //!< the library's rule for a line with a value
  RunLine     //!< the built-in engine's run-scoped rule
};

//! The window the engines' reports reach (engine_callbacks.cpp); set by the window on the GUI thread.
void SetReportWindow(TFormHeadquarter* window);
//! A window that goes: the reports reach nothing, unless another window has taken its place.
void ReleaseReportWindow(TFormHeadquarter* window);

//! Bits of `outflags`, the requested outputs.
enum OutFlag : std::uint32_t {
  RPk = 0x01, RPr = 0x02, BEzp = 0x04, BErp = 0x08, RnB = 0x10, Skj = 0x20, Snj = 0x40, RPz = 0x80
};

class TFormHeadquarter : public QWidget {
 public:
  explicit TFormHeadquarter(platform::Dialogs& dialogs, QWidget* parent = nullptr);
  ~TFormHeadquarter() override;

  //! The info windows, made after the main window.
  void setInfoWindows(TAboutBox* about, TAboutBox_comments* comments);

  //! The status-bar hint line: yellow while it holds a text, button-face coloured when empty.
  void ShowStatusHint(const std::string& text);
  std::string statusHint() const;
  bool statusHintHighlighted() const;

  //! End of the axial range [m]: from Lc with "Bounded", else Zmax; the start is its negative.
  long double AxialRangeEnd() const;
  long double AxialRangeStart() const;

  //! Saves the inputs with a run, as Folder/<file name stub>Input.csv, without a success box; false
  //! when a field that is no number refused the write (the launch ends).
  bool WriteRunInputsFile();

  std::uint32_t outflags = 0;
  //! The W, MagB, MagE, MagJ, FullB, FullE, FullJ files of the (r,zp) and the (rp,z) group.
  std::array<std::int32_t, 7> zpflags{};
  std::array<std::int32_t, 7> rpflags{};

  platform::FocusTracker& focus() { return *focus_; }
  platform::Dialogs& dialogs() { return dialogs_; }
  TAboutBox_comments* commentsWindow() const { return comments_; }
  //! The edit of a quantity by its inputs-file key ("a", "no0", "Nt", "ZA", ...), or nullptr.
  QLineEdit* editOf(const std::string& key) const;

  // ---- Handlers (the system's names) ----
  void FormCreate();
  void ComboBox_antChange();
  void Edit_dkChange();
  void Edit_dkExit();
  void Edit_eiExit();
  void Edit_dnoChange();
  void Edit_dBoChange();
  void TabSheet_outputsShow();
  void PageControl2MouseUp();
  void Button1Click();
  void CheckBox_RPkClick();
  void CheckBox_RPrClick();
  void CheckBox_RnBClick();
  void CheckBox_RPzClick();
  void WGroupClick(bool rpGroup, int element);
  void Check_KphiClick();
  void Button_KphiClick();
  void Combo_HelpChange();
  void Button_clearClick();
  void Button_savelogClick();
  void Button_clear_programmer_logClick();
  void Button_save_programmer_logClick();
  void Button_commentsClick();
  void Button_writeinputsClick();
  void Button_readinputsClick();
  void BPlot_InputClick();
  void TagSheet_PlotSelectionEnter();
  void PreparePlotSelection();
  void RadioGroup_RNBClick();
  void Check_MagnClick();
  void Button_plotClick();

  // ---- Calculation launch (launch_behaviour.cpp, launch_fields.cpp) ----
  void Button_calculateClick();
  //! True when the launch must stop (a box was shown), false when the folder is usable.
  bool CheckOutputFolder(const std::string& folder);
  void StartCalculation();
  //! True when the run may start.
  bool CheckRunInputs();
  void StartUniformCalculation();
  void StartProfileCalculation();
  //! 1 uniform, 2 "s, t, fa", 4 polynomial: the active density-profile page.
  int DensityProfileKind() const;
  //! The six profile coefficients of the active page; the library reads them during the run.
  double* DensityProfileCoefficients();
  //! The formula line of the user's file (line end included), empty when there is none or the
  //! box is not ticked; an unreadable file is reported in a box.
  std::string ReadKphiFormula();
  void BN_CancelClick();
  //! From the start of a worker until it has freed itself.
  bool CalculationRunning() const { return running_ != Worker::None; }

  // ---- Engine reports, applied on the GUI thread in the order sent (engine_callbacks.cpp) ----
  //! A line of the run log; the box at the end of the run says what the engine's lines said.
  void AddRunLine(const std::string& line);
  void AddDebugLine(const std::string& line, DebugRule rule);
  void MarkDebugRunStart();
  //! End of a run (RsetBTN): "&Cancel" disabled; "&Calculate" comes back once the worker has ended.
  void ResetButtonsAfterRun();

  // ---- Controls (the system's names) ----
  QStatusBar* StatusBar1;
  QLabel* statusHintLine;
  platform::ProgressBar* ProgressBar1;
  QTabWidget* PageControl1;
  QWidget *TabSheet_inputs, *TabSheet_outputs, *TabSheet_log, *TagSheet_PlotSelection, *TabSheet1, *TabSheet_Help;

  // Page 0, Inputs
  QLineEdit *Edit_a, *Edit_b, *Edit_c, *Edit_fo, *Edit_m, *Edit_Nt, *Edit_LA;
  platform::ComboBox *ComboBox_ion, *ComboBox_ant;
  QTabWidget* PageControl3;
  QWidget *TabSheet_Manual, *TabSheet_Auto;
  QLineEdit *Edit_km0, *Edit_dk, *Edit_kmx, *Edit_zx, *Edit_z0, *Edit_Lc, *Edit_ei, *Edit_ZA1;
  QLineEdit *Edit_no0, *Edit_dno, *Edit_nox, *Edit_Bo0, *Edit_dBo, *Edit_Box;
  platform::RadioGroup *RadioGroup_dno, *RadioGroup_dBo;
  QTabWidget* PageControl2;
  QWidget *TabSheet_uniform, *TabSheet_stfa, *TabSheet_polynomial;
  QLineEdit *Edit_s, *Edit_tt, *Edit_fa, *Edit_a1, *Edit_a2, *Edit_a3, *Edit_a4, *Edit_a5, *Edit_a6;
  QLineEdit *Edit_Pgc, *Edit_Pga, *Edit_sP, *Edit_tP, *Edit_Tec, *Edit_Tea, *Edit_sT, *Edit_t_T;
  QLineEdit *Edit_N, *Edit_col, *Edit_EB;
  QPushButton *Button_comments, *Button_readinputs, *Button_writeinputs;

  // Page 1, Outputs
  QLineEdit *Edit_Brow, *Edit_fileout, *Edit_zp, *Edit_rp, *Edit_Kphi_Txt, *Edit_q1, *Edit_q2, *Edit_q3, *Edit_q4;
  QPushButton *Button1, *BPlot_Input, *Button_Kphi, *Button_calculate;
  QCheckBox *Check_Input, *CheckBox_RPk, *CheckBox_RPr, *CheckBox_RPz, *CheckBox_RnB, *Check_Kphi;
  QGroupBox *GroupBox_zp, *GroupBox3;
  //! Element i of each group is the box of zpflags[i] (rpflags[i]): the "All" box, then 1..6.
  std::array<QCheckBox*, 7> zpBoxes{}, rpBoxes{};
  QCheckBox *CheckBox_BEzp, *CheckBox_BErp;
  QCheckBox *Check_zp1, *Check_zp2, *Check_zp3, *Check_zp4, *Check_zp5, *Check_zp6;
  QCheckBox *Check_rp1, *Check_rp2, *Check_rp3, *Check_rp4, *Check_rp5, *Check_rp6;

  // Page 2, Computation Log
  platform::Memo *MemoRunning, *MemoDebugLog;
  QPushButton *Button_clear, *Button_savelog, *Button_clear_programmer_log, *Button_save_programmer_log, *BN_Cancel;

  // Page 3, Plot Selection
  QRadioButton *RadioButtonRPk, *RadioButtonRPr, *RadioButtonRPz, *RadioButtonBEJrzp, *RadioButtonBEJrpz,
      *RadioButton_RnB;
  QGroupBox* GroupBox_whichline;
  platform::ComboBox *ComboBox_whichline, *ComboBox_field, *ComboBox_component, *ComboBox_type;
  QCheckBox* Check_Magn;
  platform::RadioGroup* RadioGroup_RNB;
  platform::ComboBox *ComboBox_Rn, *ComboBox_RB;
  QPushButton* Button_plot;
  //! The (Bo, no) pairs of the which-line items of a two-variable scan, entry i for item i; kept
  //! when the list is filled with single values.
  std::vector<ScanPair> ScanPairs;

  // Page 4, Plots
  //! The chart; the plots fill its model, Series1..3 draw model series 0..2.
  platform::ChartView* Chart1;
  QLineSeries *Series1, *Series2, *Series3;

  // Page 5, Help
  platform::ComboBox* Combo_Help;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildInputsPage();
  void buildOutputsPage();
  void buildLogPage();
  void buildPlotSelectionPage();
  void buildPlotsPage();
  void buildHelpPage();
  void nameControls();
  void connectInputBehaviour();
  void connectOutputBehaviour();
  void connectLogHelpBehaviour();
  void connectLaunchBehaviour();

  enum class Worker { None, Uniform, Profile };
  //! The launch's checks after the overwrite questions; true when the click goes on.
  bool PrepareOutputFolder(const std::string& folder);
  //! The box at the end of a run (from the worker, as it frees itself); none while the window goes.
  void ShowRunEnd(const RunEnd& end);
  //! The worker has freed itself: the window is idle again (and closes when that was asked for).
  void WorkerEnded();
  //! Asks the running worker to stop: its terminate request and its engine's cancel flag.
  void CancelRunningWorker();
  //! Cancels a running worker and waits for it, keeping the GUI queue going.
  void StopRunningWorker();
  //! The formula line of the file in Edit_Kphi_Txt; nullopt after the box of a file that cannot be read
  //! or is too large for a formula file.
  std::optional<std::string> ReadKphiFormulaFile();
  //! A refusal of the launch: the box on the named page.
  void RefuseInput(int page, const std::string& text);
  void connectPlotBehaviour();

  //! An edit of an inputs-file quantity: default text, its key in the inputs file.
  QLineEdit* numberEdit(const std::string& key, const char* text, QWidget* parent);
  //! Shows the hint on the status line while the control holds the focus (unless `kept`, the
  //! line keeps it after the focus has left) and as its tooltip.
  void hint(QWidget* control, const char* text, bool kept = false);
  void SaveLogLines(const platform::Memo& memo);
  void OpenHelpDocument(const char* name);
  //! The output folder as typed, with a leading "~" or "~/" standing for the home folder.
  std::string OutputFolderText() const;

  platform::Dialogs& dialogs_;
  platform::FocusTracker* focus_;
  TAboutBox* about_ = nullptr;
  TAboutBox_comments* comments_ = nullptr;
  std::map<std::string, QLineEdit*> edits_;
  //! The last name chosen in the log save dialog, shared by both logs.
  std::string savelogName_;

  calc::DebugLogModel debugLogModel_;
  Worker running_ = Worker::None;
  std::shared_ptr<std::atomic<bool>> terminateRequest_;
  //! The window closes when the worker that a confirmed close stopped has ended.
  bool closeAfterRun_ = false;
  //! The window goes (a confirmed close, its destruction): its run ends without a box, which no one
  //! might be there to answer.
  bool closing_ = false;
  RunLogRecord runLog_;
  std::array<double, 6> profileCoefficients_{};
  //! The user formula that the launch checked; the run gets this text.
  std::string checkedKphiFormula_;
};

}  // namespace orbek::gui
