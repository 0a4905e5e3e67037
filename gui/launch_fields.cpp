// The run's parameter set from the Inputs and Outputs pages (every edit converted to a number, the k and z ranges of
// the cavity type, the output flags and the user formula) and the workers that take it.

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>
#include <utility>

#include "core/run/antennas_and_profiles.h"
#include "formula/ant_user.h"
#include "gui/calc_th.h"
#include "gui/const_th.h"
#include "gui/inputs_page.h"
#include "gui/launcher.h"
#include "gui/logic/field_numbers.h"
#include "gui/logic/run_ranges.h"
#include "gui/outputs_page.h"
#include "platform/controls.h"
#include "platform/errors.h"
#include "platform/fp_check.h"

namespace orbek::gui {

namespace {

//! The edit's number; its object name is "Edit_" and its quantity name, which a conversion error names.
std::string KeyOf(const QLineEdit* edit) { return edit->objectName().mid(5).toStdString(); }

long double Real(const QLineEdit* edit) { return FieldNumber(KeyOf(edit), edit->text().toStdString()); }

//! A field the library takes as a double: a value beyond its range is refused here, at the launch.
double CheckedDouble(long double x) {
  platform::ClearFpFaults();
  const double d = static_cast<double>(x);
  platform::ThrowOnFpFault();
  return d;
}

//! The k and z ranges: the bounded cavity's (Automatic = 1), or the edits'.
void ReadRunRanges(const InputsPage& w, RunParameters& p) {
  if (w.PageControl3->currentIndex() == CAVITY_BOUNDED) {
    const BoundedRanges r = BoundedKRange(Real(w.Edit_fo), Real(w.Edit_no0), Real(w.Edit_Bo0), Real(w.Edit_Lc));
    p.km0 = r.km0;
    p.dk = r.dk;
    p.kmx = r.kmx;
    p.z0 = r.z0;
    p.zx = r.zx;
    p.Automatic = 1;
    return;
  }
  p.km0 = Real(w.Edit_km0);
  p.dk = Real(w.Edit_dk);
  p.kmx = Real(w.Edit_kmx);
  p.z0 = Real(w.Edit_z0);
  p.zx = Real(w.Edit_zx);
  p.Automatic = 0;
}

}  // namespace

RunParameters Launcher::ReadRunParameters() {
  const InputsPage& in = inputs_;
  const OutputsPage& out = outputs_;
  RunParameters p;
  ReadRunRanges(in, p);
  p.ion = in.ComboBox_ion->text();
  p.fileout = out.Edit_fileout->text().toStdString();
  // The edits in the order of the built-in engine's fields: of two fields that are no number, the
  // first is the one named.
  p.a = Real(in.Edit_a);
  p.b = Real(in.Edit_b);
  p.c = Real(in.Edit_c);
  p.no0 = Real(in.Edit_no0);
  p.dno = Real(in.Edit_dno);
  p.nox = Real(in.Edit_nox);
  p.Bo0 = Real(in.Edit_Bo0);
  p.dBo = Real(in.Edit_dBo);
  p.Box = Real(in.Edit_Box);
  p.fo = Real(in.Edit_fo);
  p.m = Real(in.Edit_m);
  p.ant = in.ComboBox_ant->itemIndex();
  p.Nt = FieldInteger("Nt", in.Edit_Nt->text().toStdString());
  p.LA = Real(in.Edit_LA);
  p.N = Real(in.Edit_N);
  p.col = Real(in.Edit_col);
  p.outflags = out.outflags;
  p.zp = Real(out.Edit_zp);
  p.rp = Real(out.Edit_rp);
  p.EB = Real(in.Edit_EB);
  p.ei = Real(in.Edit_ei);
  p.ZA = Real(in.Edit_ZA1);
  p.Lc = Real(in.Edit_Lc);
  p.zpflags = out.zpflags;
  p.rpflags = out.rpflags;
  p.Pga = Real(in.Edit_Pga);
  p.Pgc = Real(in.Edit_Pgc);
  p.sP = Real(in.Edit_sP);
  p.tP = Real(in.Edit_tP);
  p.Tea = Real(in.Edit_Tea);
  p.Tec = Real(in.Edit_Tec);
  p.sT = Real(in.Edit_sT);
  p.tT = Real(in.Edit_t_T);
  p.q1 = Real(out.Edit_q1);
  p.q2 = Real(out.Edit_q2);
  p.q3 = Real(out.Edit_q3);
  p.q4 = Real(out.Edit_q4);
  p.KphiOn = out.Check_Kphi->isChecked() ? 1 : 0;
  p.KphiFormula = checkedKphiFormula_;
  p.dnoIncrem = in.RadioGroup_dno->itemIndex();
  p.dBoIncrem = in.RadioGroup_dBo->itemIndex();
  p.profile = in.DensityProfileKind();
  if (p.profile != run::UNIFORM_DENSITY) p.profcoef = DensityProfileCoefficients();
  p.cancelflag = &CalcThCancel;
  return p;
}

void Launcher::StartUniformCalculation() {
  const RunParameters p = ReadRunParameters();
  ConstThCancel.store(0, std::memory_order_relaxed);
  auto t = std::make_unique<ConstTh>(host_.dialogs(), [this](const RunEnd& end) { ShowRunEnd(end); });
  t->Take(p);
  StartWorker(std::move(t), Worker::Uniform);
}

void Launcher::StartProfileCalculation() {
  const RunParameters p = ReadRunParameters();
  std::atomic_ref<std::int32_t>(CalcThCancel).store(0, std::memory_order_relaxed);
  auto t = std::make_unique<CalcTh>(host_.dialogs(), [this](const RunEnd& end) { ShowRunEnd(end); });
  t->Take(p);
  t->CheckDoubleRange();
  formula::SetAntUserFormula(checkedKphiFormula_);
  StartWorker(std::move(t), Worker::Profile);
}

void Launcher::StartWorker(std::unique_ptr<CalculationThread> t, Worker kind) {
  terminateRequest_ = t->TerminateRequest();
  t->Resume([this] { WorkerEnded(); });
  t.release();  // the worker frees itself
  running_ = kind;
}

double* Launcher::DensityProfileCoefficients() {
  const InputsPage& in = inputs_;
  const run::ProfileKind kind = in.DensityProfileKind();
  if (kind == run::STFA_DENSITY) {
    const QLineEdit* stfa[] = {in.Edit_s, in.Edit_tt, in.Edit_fa};
    for (int i = 0; i < 3; ++i) profileCoefficients_[i] = CheckedDouble(Real(stfa[i]));
  } else if (kind == run::POLYNOMIAL_DENSITY) {
    const QLineEdit* poly[] = {in.Edit_a6, in.Edit_a5, in.Edit_a4, in.Edit_a3, in.Edit_a2, in.Edit_a1};
    for (int i = 0; i < 6; ++i) profileCoefficients_[i] = CheckedDouble(Real(poly[i]));
  }
  return profileCoefficients_.data();
}

}  // namespace orbek::gui
