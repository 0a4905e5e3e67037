/*
 * Sets the calling thread's x87 and SSE units to round to nearest with every exception masked,
 * then clears all sticky flags.
 */
#include "platform/fp_setup.h"

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#include <xmmintrin.h>
#endif

namespace orbek::platform {

void SetUpFloatingPoint() {
#if defined(__x86_64__) || defined(__i386__)
  fpu_control_t cw = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM |
                     _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
  _FPU_SETCW(cw);
  _MM_SET_EXCEPTION_MASK(_MM_MASK_MASK);
#endif
  std::fesetround(FE_TONEAREST);
  // Cleared last, after the control words are set, so that no earlier flag counts as a fault.
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace orbek::platform
