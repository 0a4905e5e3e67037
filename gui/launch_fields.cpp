// The workers' fields from the window: every edit converted to a number in field order, the k and z
// ranges of the cavity type, the output flags and the user formula.

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

#include "calc/engine_state.h"
#include "formula/ant_user.h"
#include "gui/calc_th.h"
#include "gui/const_th.h"
#include "gui/form_headquarter.h"
#include "gui/logic/field_numbers.h"
#include "gui/logic/run_ranges.h"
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

KZRange RunRanges(const TFormHeadquarter& w) {
  if (w.PageControl3->currentIndex() == 1) {
    const BoundedRanges r = BoundedKRange(Real(w.Edit_fo), Real(w.Edit_no0), Real(w.Edit_Bo0), Real(w.Edit_Lc));
    return {r.km0, r.dk, r.kmx, r.z0, r.zx, 1};
  }
  return {Real(w.Edit_km0), Real(w.Edit_dk), Real(w.Edit_kmx), Real(w.Edit_z0), Real(w.Edit_zx), 0};
}

// The runs of fields that both workers take in the same order and form.
template <class Worker>
void FillProbeFields(const TFormHeadquarter& w, Worker& t, const KZRange& range) {
  t.zp = Real(w.Edit_zp);
  t.rp = Real(w.Edit_rp);
  t.z0 = range.z0;
  t.zx = range.zx;
  t.EB = Real(w.Edit_EB);
}

template <class Worker>
void FillProfileAndFormulaFields(const TFormHeadquarter& w, Worker& t, const std::string& formula) {
  t.Pga = Real(w.Edit_Pga);
  t.Pgc = Real(w.Edit_Pgc);
  t.sP = Real(w.Edit_sP);
  t.tP = Real(w.Edit_tP);
  t.Tea = Real(w.Edit_Tea);
  t.Tec = Real(w.Edit_Tec);
  t.sT = Real(w.Edit_sT);
  t.tT = Real(w.Edit_t_T);
  t.q1 = Real(w.Edit_q1);
  t.q2 = Real(w.Edit_q2);
  t.q3 = Real(w.Edit_q3);
  t.q4 = Real(w.Edit_q4);
  t.KphiOn = w.Check_Kphi->isChecked() ? 1 : 0;
  t.KphiFormula = formula;
}

}  // namespace

void TFormHeadquarter::StartUniformCalculation() {
  const KZRange range = RunRanges(*this);
  const std::string ion = ComboBox_ion->text();
  const std::string fileout = Edit_fileout->text().toStdString();
  ConstThCancel.store(0, std::memory_order_relaxed);
  auto t = std::make_unique<ConstTh>(dialogs_, [this](const RunEnd& end) { ShowRunEnd(end); });
  t->a = Real(Edit_a);
  t->b = Real(Edit_b);
  t->c = Real(Edit_c);
  t->no0 = Real(Edit_no0);
  t->dno = Real(Edit_dno);
  t->nox = Real(Edit_nox);
  t->spare1 = 0.0;
  t->spare2 = 0.0;
  t->Bo0 = Real(Edit_Bo0);
  t->dBo = Real(Edit_dBo);
  t->Box = Real(Edit_Box);
  t->fo = Real(Edit_fo);
  t->m = Real(Edit_m);
  t->ant = ComboBox_ant->itemIndex();
  t->Nt = FieldInteger("Nt", Edit_Nt->text().toStdString());
  t->LA = Real(Edit_LA);
  t->N = Real(Edit_N);
  t->km0 = range.km0;
  t->dk = range.dk;
  t->kmx = range.kmx;
  t->ion = ion;
  t->col = Real(Edit_col);
  t->fileout = fileout;
  t->outflags = outflags;
  FillProbeFields(*this, *t, range);
  t->debugMode = 0;
  t->spare3 = 0;
  t->useRant3 = 0;
  t->ei = Real(Edit_ei);
  t->ZA = Real(Edit_ZA1);
  t->Automatic = range.Automatic;
  t->Lc = Real(Edit_Lc);
  for (int i = 0; i < 7; ++i) {
    t->zpflags[i] = zpflags[i] != 0 ? 1 : 0;
    t->rpflags[i] = rpflags[i] != 0 ? 1 : 0;
  }
  FillProfileAndFormulaFields(*this, *t, checkedKphiFormula_);
  t->dnoIncrem = RadioGroup_dno->itemIndex();
  t->dBoIncrem = RadioGroup_dBo->itemIndex();

  terminateRequest_ = t->TerminateRequest();
  t->Resume([this] { WorkerEnded(); });
  t.release();  // the worker frees itself
  running_ = Worker::Uniform;
}

void TFormHeadquarter::StartProfileCalculation() {
  const KZRange range = RunRanges(*this);
  const std::string ion = ComboBox_ion->text();
  const std::string fileout = Edit_fileout->text().toStdString();
  std::atomic_ref<std::int32_t>(CalcThCancel).store(0, std::memory_order_relaxed);
  auto t = std::make_unique<CalcTh>(dialogs_, [this](const RunEnd& end) { ShowRunEnd(end); });
  t->no0 = Real(Edit_no0);
  t->dno = Real(Edit_dno);
  t->nox = Real(Edit_nox);
  t->Bo0 = Real(Edit_Bo0);
  t->dBo = Real(Edit_dBo);
  t->Box = Real(Edit_Box);
  t->fo = Real(Edit_fo);
  t->spare1 = 0.0;
  t->spare2 = 0.0;
  t->m = Real(Edit_m);
  t->col = Real(Edit_col);
  t->N = Real(Edit_N);
  t->a = Real(Edit_a);
  t->b = Real(Edit_b);
  t->c = Real(Edit_c);
  t->dk = range.dk;
  t->km0 = range.km0;
  t->kmx = range.kmx;
  t->ion = ion;
  t->ant = ComboBox_ant->itemIndex();
  t->Nt = FieldInteger("Nt", Edit_Nt->text().toStdString());
  t->LA = Real(Edit_LA);
  t->fileout = fileout;
  t->outflags = outflags;
  FillProbeFields(*this, *t, range);
  t->profile = DensityProfileKind();
  t->profcoef = DensityProfileCoefficients();
  t->useRungeKutta = 0;
  t->spare3 = 0;
  t->readSolutions = 0;
  t->reltol = 1e-10;
  t->abstol = 0.0;
  t->stfaMode = 0;
  t->EBmode = 1;
  t->ei = CheckedDouble(Real(Edit_ei));
  t->ZA = CheckedDouble(Real(Edit_ZA1));
  t->Automatic = range.Automatic;
  t->Lc = CheckedDouble(Real(Edit_Lc));
  t->zpflags = zpflags;
  t->rpflags = rpflags;
  FillProfileAndFormulaFields(*this, *t, checkedKphiFormula_);
  t->cancelflag = &CalcThCancel;
  t->dnoIncrem = RadioGroup_dno->itemIndex();
  t->dBoIncrem = RadioGroup_dBo->itemIndex();
  t->CheckDoubleRange();
  formula::SetAntUserFormula(checkedKphiFormula_);

  terminateRequest_ = t->TerminateRequest();
  t->Resume([this] { WorkerEnded(); });
  t.release();  // the worker frees itself
  running_ = Worker::Profile;
}

double* TFormHeadquarter::DensityProfileCoefficients() {
  const int kind = DensityProfileKind();
  if (kind == 2) {
    const QLineEdit* stfa[] = {Edit_s, Edit_tt, Edit_fa};
    for (int i = 0; i < 3; ++i) profileCoefficients_[i] = CheckedDouble(Real(stfa[i]));
  } else if (kind == 4) {
    const QLineEdit* poly[] = {Edit_a6, Edit_a5, Edit_a4, Edit_a3, Edit_a2, Edit_a1};
    for (int i = 0; i < 6; ++i) profileCoefficients_[i] = CheckedDouble(Real(poly[i]));
  }
  return profileCoefficients_.data();
}

}  // namespace orbek::gui
