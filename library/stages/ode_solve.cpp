#include "library/stages/ode_solve.h"

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunmatrix/sunmatrix_dense.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace orbek::library {

// The context argument and the error-handler call are those of SUNDIALS 6; 7 changed both.
static_assert(SUNDIALS_VERSION_MAJOR == 6);
// The state vectors are the library's doubles, handed over without conversion.
static_assert(std::is_same_v<sunrealtype, double>);

namespace {

struct ContextFree {
  void operator()(SUNContext context) const { SUNContext_Free(&context); }
};
struct VectorDestroy {
  void operator()(N_Vector v) const { N_VDestroy(v); }
};
struct MatrixDestroy {
  void operator()(SUNMatrix A) const { SUNMatDestroy(A); }
};
struct LinearSolverFree {
  void operator()(SUNLinearSolver LS) const { SUNLinSolFree(LS); }
};
struct IntegratorFree {
  void operator()(void* mem) const { CVodeFree(&mem); }
};

// The SUNDIALS handles are pointers; their owners hold what they point to.
template <typename Handle, typename Free>
using Owner = std::unique_ptr<std::remove_pointer_t<Handle>, Free>;

template <typename T>
T* Created(T* object) {
  if (!object) throw std::bad_alloc();
  return object;
}

// The name of a flag; CVODE hands it out as a text the caller frees.
std::string FlagName(char* (*nameOf)(long int), int flag) {
  char* name = nameOf(flag);
  std::string text = name ? name : std::to_string(flag);
  std::free(name);
  return text;
}

void Check(int flag, const char* call, double r, char* (*nameOf)(long int) = CVodeGetReturnFlagName) {
  if (flag < 0) throw SolverFailure{call, FlagName(nameOf, flag), r};
}

}  // namespace

// Declared in the order of creation, so that they are freed in reverse: the integrator first
// (it refers to the linear solver, the matrix and the context), the context last.
struct OdeSolve::Resources {
  RightHandSide f = nullptr;
  const void* system = nullptr;
  std::exception_ptr error;  // what the right-hand side threw; the integrator was told -1
  long evaluations = 0;
  std::vector<std::string> messages;  // the integrator's, until the caller takes them
  double reltol = 0;
  std::optional<ComplexErrorWeights> weights;
  Owner<SUNContext, ContextFree> context;
  Owner<N_Vector, VectorDestroy> y, abstol;
  Owner<SUNMatrix, MatrixDestroy> A;
  Owner<SUNLinearSolver, LinearSolverFree> LS;
  Owner<void*, IntegratorFree> mem;
};

namespace {

// C frames cannot carry a C++ exception: it is kept for AdvanceTo, and the integrator stops on the
// unrecoverable -1.
extern "C" int OdeRhs(sunrealtype r, N_Vector y, N_Vector ydot, void* user) noexcept {
  auto& s = *static_cast<OdeSolve::Resources*>(user);
  try {
    ++s.evaluations;
    s.f(s.system, r, N_VGetArrayPointer(y), N_VGetArrayPointer(ydot));
    return 0;
  } catch (...) {
    s.error = std::current_exception();
    return -1;
  }
}

// The integrator's message, kept for the caller in place of its printing.
extern "C" void KeepMessage(int error_code, const char* module, const char* function, char* msg, void* user) noexcept {
  auto& s = *static_cast<OdeSolve::Resources*>(user);
  try {
    s.messages.push_back(std::string("[") + module + (error_code == CV_WARNING ? " WARNING] " : " ERROR] ") + function +
                         ": " + msg);
  } catch (...) {
    // A message that cannot be kept is lost; the refusal's flag still tells the failure.
  }
}

// The complex weights: both parts of a component by its modulus. CVODE refuses a weight that is not
// positive, as it refuses its own.
extern "C" int ComplexWeights(N_Vector y, N_Vector ewt, void* user) noexcept {
  const auto& s = *static_cast<const OdeSolve::Resources*>(user);
  const double* v = N_VGetArrayPointer(y);
  const double* abstol = N_VGetArrayPointer(s.abstol.get());
  double* w = N_VGetArrayPointer(ewt);
  const std::size_t half = static_cast<std::size_t>(N_VGetLength(y)) / 2;
  for (std::size_t i = 0; i < half; ++i) {
    const double bound = s.reltol * std::sqrt(v[i] * v[i] + v[half + i] * v[half + i]) + abstol[i];
    if (!(bound > 0)) return -1;
    w[i] = w[half + i] = s.weights->tightening[i] / bound;
  }
  return 0;
}

}  // namespace

void OdeSolve::SetTolerances(double r) {
  Resources& s = *resources_;
  if (s.weights) {
    Check(CVodeWFtolerances(s.mem.get(), ComplexWeights), "CVodeWFtolerances", r);
  } else {
    Check(CVodeSVtolerances(s.mem.get(), s.reltol, s.abstol.get()), "CVodeSVtolerances", r);
  }
}

OdeSolve::OdeSolve(RightHandSide f, const void* system, double r0, std::span<const double> y0, double reltol,
                   std::span<const double> abstol, std::optional<ComplexErrorWeights> weights)
    : resources_(std::make_unique<Resources>()) {
  Resources& s = *resources_;
  s.f = f;
  s.system = system;
  s.reltol = reltol;
  s.weights = weights;
  const auto n = static_cast<sunindextype>(y0.size());
  SUNContext context = nullptr;
  if (SUNContext_Create(nullptr, &context) != 0) throw std::bad_alloc();
  s.context.reset(context);
  s.y.reset(Created(N_VNew_Serial(n, context)));
  std::copy(y0.begin(), y0.end(), N_VGetArrayPointer(s.y.get()));
  s.abstol.reset(Created(N_VNew_Serial(n, context)));
  std::copy(abstol.begin(), abstol.end(), N_VGetArrayPointer(s.abstol.get()));
  s.A.reset(Created(SUNDenseMatrix(n, n, context)));
  s.LS.reset(Created(SUNLinSol_Dense(s.y.get(), s.A.get(), context)));
  s.mem.reset(Created(CVodeCreate(CV_BDF, context)));
  void* mem = s.mem.get();
  try {
    Check(CVodeSetErrHandlerFn(mem, KeepMessage, &s), "CVodeSetErrHandlerFn", r0);
    Check(CVodeInit(mem, OdeRhs, r0, s.y.get()), "CVodeInit", r0);
    Check(CVodeSetUserData(mem, &s), "CVodeSetUserData", r0);
    SetTolerances(r0);
    Check(CVodeSetLinearSolver(mem, s.LS.get(), s.A.get()), "CVodeSetLinearSolver", r0, CVodeGetLinReturnFlagName);
    Check(CVodeSetMaxNumSteps(mem, MAX_STEPS), "CVodeSetMaxNumSteps", r0);
  } catch (const SolverFailure& failure) {
    setupFailure_ = failure;
  }
}

OdeSolve::~OdeSolve() = default;

void OdeSolve::AdvanceTo(double r) {
  if (setupFailure_) throw *setupFailure_;
  Resources& s = *resources_;
  sunrealtype reached = 0;
  const int flag = CVode(s.mem.get(), r, s.y.get(), &reached, CV_NORMAL);
  if (s.error) std::rethrow_exception(std::exchange(s.error, nullptr));
  Check(flag, "CVode", r);
}

void OdeSolve::Restart(double r, std::span<const double> y, std::span<const double> abstol) {
  Resources& s = *resources_;
  std::copy(y.begin(), y.end(), N_VGetArrayPointer(s.y.get()));
  std::copy(abstol.begin(), abstol.end(), N_VGetArrayPointer(s.abstol.get()));
  Check(CVodeReInit(s.mem.get(), r, s.y.get()), "CVodeReInit", r);
  SetTolerances(r);
}

std::span<const double> OdeSolve::y() const {
  N_Vector y = resources_->y.get();
  return {N_VGetArrayPointer(y), static_cast<std::size_t>(N_VGetLength(y))};
}

long OdeSolve::RhsEvaluations() const { return resources_->evaluations; }

std::vector<std::string> OdeSolve::TakeMessages() { return std::exchange(resources_->messages, {}); }

}  // namespace orbek::library
