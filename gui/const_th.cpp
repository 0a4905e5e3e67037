#include "gui/const_th.h"

namespace orbek::gui {

decltype(&calc::RunUniformEngine) UniformEngine = &calc::RunUniformEngine;

void ConstTh::Execute() {
  errflags_ = UniformEngine(a, b, c, no0, dno, nox, spare1, spare2, Bo0, dBo, Box, fo, m, ant, Nt, LA, N, km0, dk, kmx,
                ion.c_str(), col, fileout.c_str(), outflags, zp, rp, z0, zx, EB, debugMode, spare3, useRant3, ei,
                ZA, Automatic != 0, Lc, zpflags.data(), rpflags.data(), Pga, Pgc, sP, tP, Tea, Tec, sT, tT, q1, q2,
                q3, q4, KphiOn, KphiFormula.c_str(), dnoIncrem, dBoIncrem);
}

}  // namespace orbek::gui
