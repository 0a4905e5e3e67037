// The workers' fields from the Inputs and Outputs pages: every edit converted to a number in field order, the k and z
// ranges of the cavity type, the output flags and the user formula.

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

#include "calc/stages/engine_state.h"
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

struct KZRange {
  long double km0, dk, kmx, z0, zx;
  std::uint8_t Automatic;
};

KZRange RunRanges(const InputsPage& w) {
  if (w.PageControl3->currentIndex() == 1) {
    const BoundedRanges r = BoundedKRange(Real(w.Edit_fo), Real(w.Edit_no0), Real(w.Edit_Bo0), Real(w.Edit_Lc));
    return {r.km0, r.dk, r.kmx, r.z0, r.zx, 1};
  }
  return {Real(w.Edit_km0), Real(w.Edit_dk), Real(w.Edit_kmx), Real(w.Edit_z0), Real(w.Edit_zx), 0};
}

// The runs of fields that both workers take in the same order and form.
template <class Worker>
void FillProbeFields(const InputsPage& in, const OutputsPage& out, Worker& t, const KZRange& range) {
  t.zp = Real(out.Edit_zp);
  t.rp = Real(out.Edit_rp);
  t.z0 = range.z0;
  t.zx = range.zx;
  t.EB = Real(in.Edit_EB);
}

template <class Worker>
void FillProfileAndFormulaFields(const InputsPage& in, const OutputsPage& out, Worker& t, const std::string& formula) {
  t.Pga = Real(in.Edit_Pga);
  t.Pgc = Real(in.Edit_Pgc);
  t.sP = Real(in.Edit_sP);
  t.tP = Real(in.Edit_tP);
  t.Tea = Real(in.Edit_Tea);
  t.Tec = Real(in.Edit_Tec);
  t.sT = Real(in.Edit_sT);
  t.tT = Real(in.Edit_t_T);
  t.q1 = Real(out.Edit_q1);
  t.q2 = Real(out.Edit_q2);
  t.q3 = Real(out.Edit_q3);
  t.q4 = Real(out.Edit_q4);
  t.KphiOn = out.Check_Kphi->isChecked() ? 1 : 0;
  t.KphiFormula = formula;
}

}  // namespace

void Launcher::StartUniformCalculation() {
  const InputsPage& in = inputs_;
  const OutputsPage& out = outputs_;
  const KZRange range = RunRanges(in);
  const std::string ion = in.ComboBox_ion->text();
  const std::string fileout = out.Edit_fileout->text().toStdString();
  ConstThCancel.store(0, std::memory_order_relaxed);
  auto t = std::make_unique<ConstTh>(host_.dialogs(), [this](const RunEnd& end) { ShowRunEnd(end); });
  t->a = Real(in.Edit_a);
  t->b = Real(in.Edit_b);
  t->c = Real(in.Edit_c);
  t->no0 = Real(in.Edit_no0);
  t->dno = Real(in.Edit_dno);
  t->nox = Real(in.Edit_nox);
  t->spare1 = 0.0;
  t->spare2 = 0.0;
  t->Bo0 = Real(in.Edit_Bo0);
  t->dBo = Real(in.Edit_dBo);
  t->Box = Real(in.Edit_Box);
  t->fo = Real(in.Edit_fo);
  t->m = Real(in.Edit_m);
  t->ant = in.ComboBox_ant->itemIndex();
  t->Nt = FieldInteger("Nt", in.Edit_Nt->text().toStdString());
  t->LA = Real(in.Edit_LA);
  t->N = Real(in.Edit_N);
  t->km0 = range.km0;
  t->dk = range.dk;
  t->kmx = range.kmx;
  t->ion = ion;
  t->col = Real(in.Edit_col);
  t->fileout = fileout;
  t->outflags = out.outflags;
  FillProbeFields(in, out, *t, range);
  t->debugMode = 0;
  t->spare3 = 0;
  t->useRant3 = 0;
  t->ei = Real(in.Edit_ei);
  t->ZA = Real(in.Edit_ZA1);
  t->Automatic = range.Automatic;
  t->Lc = Real(in.Edit_Lc);
  for (int i = 0; i < 7; ++i) {
    t->zpflags[i] = out.zpflags[i] != 0 ? 1 : 0;
    t->rpflags[i] = out.rpflags[i] != 0 ? 1 : 0;
  }
  FillProfileAndFormulaFields(in, out, *t, checkedKphiFormula_);
  t->dnoIncrem = in.RadioGroup_dno->itemIndex();
  t->dBoIncrem = in.RadioGroup_dBo->itemIndex();

  terminateRequest_ = t->TerminateRequest();
  t->Resume([this] { WorkerEnded(); });
  t.release();  // the worker frees itself
  running_ = Worker::Uniform;
}

void Launcher::StartProfileCalculation() {
  const InputsPage& in = inputs_;
  const OutputsPage& out = outputs_;
  const KZRange range = RunRanges(in);
  const std::string ion = in.ComboBox_ion->text();
  const std::string fileout = out.Edit_fileout->text().toStdString();
  std::atomic_ref<std::int32_t>(CalcThCancel).store(0, std::memory_order_relaxed);
  auto t = std::make_unique<CalcTh>(host_.dialogs(), [this](const RunEnd& end) { ShowRunEnd(end); });
  t->no0 = Real(in.Edit_no0);
  t->dno = Real(in.Edit_dno);
  t->nox = Real(in.Edit_nox);
  t->Bo0 = Real(in.Edit_Bo0);
  t->dBo = Real(in.Edit_dBo);
  t->Box = Real(in.Edit_Box);
  t->fo = Real(in.Edit_fo);
  t->spare1 = 0.0;
  t->spare2 = 0.0;
  t->m = Real(in.Edit_m);
  t->col = Real(in.Edit_col);
  t->N = Real(in.Edit_N);
  t->a = Real(in.Edit_a);
  t->b = Real(in.Edit_b);
  t->c = Real(in.Edit_c);
  t->dk = range.dk;
  t->km0 = range.km0;
  t->kmx = range.kmx;
  t->ion = ion;
  t->ant = in.ComboBox_ant->itemIndex();
  t->Nt = FieldInteger("Nt", in.Edit_Nt->text().toStdString());
  t->LA = Real(in.Edit_LA);
  t->fileout = fileout;
  t->outflags = out.outflags;
  FillProbeFields(in, out, *t, range);
  t->profile = in.DensityProfileKind();
  t->profcoef = DensityProfileCoefficients();
  t->useRungeKutta = 0;
  t->spare3 = 0;
  t->readSolutions = 0;
  t->reltol = 1e-10;
  t->abstol = 0.0;
  t->stfaMode = 0;
  t->EBmode = 1;
  t->ei = CheckedDouble(Real(in.Edit_ei));
  t->ZA = CheckedDouble(Real(in.Edit_ZA1));
  t->Automatic = range.Automatic;
  t->Lc = CheckedDouble(Real(in.Edit_Lc));
  t->zpflags = out.zpflags;
  t->rpflags = out.rpflags;
  FillProfileAndFormulaFields(in, out, *t, checkedKphiFormula_);
  t->cancelflag = &CalcThCancel;
  t->dnoIncrem = in.RadioGroup_dno->itemIndex();
  t->dBoIncrem = in.RadioGroup_dBo->itemIndex();
  t->CheckDoubleRange();
  formula::SetAntUserFormula(checkedKphiFormula_);

  terminateRequest_ = t->TerminateRequest();
  t->Resume([this] { WorkerEnded(); });
  t.release();  // the worker frees itself
  running_ = Worker::Profile;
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
