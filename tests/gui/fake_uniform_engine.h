#pragma once
// A stand-in for the built-in engine's entry, put into the worker's seam: it records the 54
// arguments it gets and reports like a short run; with `waitForCancel` it keeps running until
// "&Cancel" sets its flag.

#include <atomic>
#include <chrono>
#include <thread>

#include "calc/stages/engine_state.h"
#include "platform/exports.h"
#include "tests/support/uniform_run_args.h"

namespace orbek::gui::testing {

struct FakeUniformEngine {
  static inline orbek::testing::UniformRunArgs recorded;
  static inline std::atomic<int> calls{0};
  static inline std::atomic<bool> waitForCancel{false};
  static inline std::atomic<bool> sawCancel{false};

  static void Reset() {
    recorded = {};
    calls = 0;
    waitForCancel = false;
    sawCancel = false;
  }

  static unsigned Run(long double a, long double b, long double c, long double no0, long double dno, long double nox,
                      long double spare1, long double spare2, long double Bo0, long double dBo, long double Box,
                      long double fo, long double m, int ant, int Nt, long double LA, long double N, long double km0,
                      long double dk, long double kmx, const char* ion, long double col, const char* fileout,
                      unsigned outflags, long double zp, long double rp, long double z0, long double zx,
                      long double EB, int debugMode, int spare3, int useRant3, long double ei, long double ZA,
                      bool Automatic, long double Lc, const std::uint8_t* zpflags, const std::uint8_t* rpflags,
                      long double Pga, long double Pgc, long double sP, long double tP, long double Tea,
                      long double Tec, long double sT, long double tT, long double q1, long double q2,
                      long double q3, long double q4, int KphiOn, const char* KphiFormula, int dnoIncrem,
                      int dBoIncrem) {
    auto& r = recorded;
    r.a = a, r.b = b, r.c = c, r.no0 = no0, r.dno = dno, r.nox = nox, r.spare1 = spare1, r.spare2 = spare2;
    r.Bo0 = Bo0, r.dBo = dBo, r.Box = Box, r.fo = fo, r.m = m, r.ant = ant, r.Nt = Nt, r.LA = LA, r.N = N;
    r.km0 = km0, r.dk = dk, r.kmx = kmx, r.ion = ion, r.col = col, r.fileout = fileout, r.outflags = outflags;
    r.zp = zp, r.rp = rp, r.z0 = z0, r.zx = zx, r.EB = EB, r.debugMode = debugMode, r.spare3 = spare3;
    r.useRant3 = useRant3, r.ei = ei, r.ZA = ZA, r.Automatic = Automatic, r.Lc = Lc;
    for (int i = 0; i < 7; ++i) r.zpflags[i] = zpflags[i], r.rpflags[i] = rpflags[i];
    r.Pga = Pga, r.Pgc = Pgc, r.sP = sP, r.tP = tP, r.Tea = Tea, r.Tec = Tec, r.sT = sT, r.tT = tT;
    r.q1 = q1, r.q2 = q2, r.q3 = q3, r.q4 = q4, r.KphiOn = KphiOn, r.KphiFormula = KphiFormula;
    r.dnoIncrem = dnoIncrem, r.dBoIncrem = dBoIncrem;
    ++calls;
    programflow("fake engine");
    if (waitForCancel) {
      for (int i = 0; i < 2000 && ConstThCancel.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      sawCancel = ConstThCancel.load() != 0;
      programflow("cancel seen");
    }
    RsetBTN();
    return 0;
  }
};

}  // namespace orbek::gui::testing
