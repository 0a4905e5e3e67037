// A stand-in for the calculation library, built by the tests only: its `clhde` writes the 61
// arguments it received and the outcome of binding the program's nine exports into "clhde_args.txt"
// in the current directory (the run's output folder), calls back every export, and ends as a
// library run does with RsetBTN. A `fileout` that begins with "wait" keeps the run going until its
// cancel flag is set; "nobuttons" ends without RsetBTN, like a library that could not bind it.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/export_names.h"
#include "platform/exports.h"

namespace fake_trivane {
namespace {

// The exports, bound from the program's global scope by their mangled names.
void* Bind(std::size_t i) {
  void* self = dlopen(nullptr, RTLD_NOW);
  void* address = self ? dlsym(self, orbek::platform::kExportNames[i].mangled.data()) : nullptr;
  if (self) dlclose(self);
  return address;
}

struct Writer {
  std::FILE* f;
  void Num(const char* name, double v) { std::fprintf(f, "%s=%.17g\n", name, v); }
  void Int(const char* name, long v) { std::fprintf(f, "%s=%ld\n", name, v); }
  void Text(const char* name, const char* v) {
    std::fprintf(f, "%s=", name);
    for (const char* p = v; *p; ++p) {
      if (*p == '\n')
        std::fputs("\\n", f);
      else if (*p == '\r')
        std::fputs("\\r", f);
      else
        std::fputc(*p, f);
    }
    std::fputc('\n', f);
  }
};

}  // namespace
}  // namespace fake_trivane

__attribute__((visibility("default"))) unsigned clhde(
    ORBEK_CLHDE_ARGUMENTS(ORBEK_ARGUMENT_DECLARATION, ORBEK_ARGUMENT_COMMA)) {
  using namespace fake_trivane;
  using orbek::platform::kExportNames;
  void* bound[kExportNames.size()];
  for (std::size_t i = 0; i < kExportNames.size(); ++i) bound[i] = Bind(i);

  std::FILE* file = std::fopen("clhde_args.txt", "wb");
  if (!file) return 0x01;
  Writer w{file};
  const double reals1[] = {no0, dno, nox, Bo0, dBo, Box, fo, spare1, spare2, m, col, N, a, b, c, dk, km0, kmx};
  const char* names1[] = {"no0", "dno", "nox", "Bo0", "dBo", "Box", "fo", "spare1", "spare2",
                          "m",   "col", "N",   "a",   "b",   "c",   "dk", "km0",    "kmx"};
  for (int i = 0; i < 18; ++i) w.Num(names1[i], reals1[i]);
  w.Text("ion", ion);
  w.Int("ant", ant);
  w.Int("Nt", Nt);
  w.Num("LA", LA);
  w.Text("fileout", fileout);
  w.Int("outflags", outflags);
  w.Num("zp", zp);
  w.Num("rp", rp);
  w.Num("z0", z0);
  w.Num("zx", zx);
  w.Num("EB", EB);
  w.Int("profile", profile);
  for (int i = 0; i < 6; ++i) w.Num(("profcoef" + std::to_string(i)).c_str(), profcoef[i]);
  w.Int("useRungeKutta", useRungeKutta);
  w.Int("spare3", spare3);
  w.Int("readSolutions", readSolutions);
  w.Num("reltol", reltol);
  w.Num("abstol", abstol);
  w.Int("stfaMode", stfaMode);
  w.Int("EBmode", EBmode);
  w.Num("ei", ei);
  w.Num("ZA", ZA);
  w.Int("Automatic", Automatic);
  w.Num("Lc", Lc);
  for (int i = 0; i < 7; ++i) w.Int(("zpflags" + std::to_string(i)).c_str(), zpflags[i]);
  for (int i = 0; i < 7; ++i) w.Int(("rpflags" + std::to_string(i)).c_str(), rpflags[i]);
  const double reals2[] = {Pga, Pgc, sP, tP, Tea, Tec, sT, tT, q1, q2, q3, q4};
  const char* names2[] = {"Pga", "Pgc", "sP", "tP", "Tea", "Tec", "sT", "tT", "q1", "q2", "q3", "q4"};
  for (int i = 0; i < 12; ++i) w.Num(names2[i], reals2[i]);
  w.Int("KphiOn", KphiOn);
  w.Text("KphiFormula", KphiFormula);
  w.Int("cancelflag", __atomic_load_n(cancelflag, __ATOMIC_RELAXED));
  w.Int("dnoIncrem", dnoIncrem);
  w.Int("dBoIncrem", dBoIncrem);
  for (std::size_t i = 0; i < kExportNames.size(); ++i)
    std::fprintf(file, "bound %s=%d\n", kExportNames[i].mangled.data(), bound[i] != nullptr);

  // Every export, through the bound addresses.
  for (void* address : bound)
    if (!address) {
      std::fclose(file);
      return 0x20;
    }
  reinterpret_cast<void (*)()>(bound[1])();  // countmin
  for (int i = 0; i < 3; ++i) reinterpret_cast<void (*)()>(bound[0])();  // countup
  reinterpret_cast<void (*)()>(bound[2])();  // countmax
  char line[32];
  std::strcpy(line, "fake run");
  reinterpret_cast<void (*)(const char*)>(bound[3])(line);
  std::strcpy(line, "R = ");
  reinterpret_cast<void (*)(char*, double)>(bound[4])(line, 2.5);
  std::strcpy(line, "plain");
  reinterpret_cast<void (*)(char*)>(bound[5])(line);
  for (int i = 0; i < 2; ++i) {
    std::strcpy(line, "no = ");
    reinterpret_cast<void (*)(char*, double)>(bound[6])(line, 1e12);
    std::strcpy(line, "Rant = ");
    reinterpret_cast<void (*)(char*, double)>(bound[6])(line, 3.25);
  }
  if (KphiOn) {
    const AntUserValue current =
        reinterpret_cast<AntUserValue (*)(double, double, double, double, double, double, double)>(bound[8])(
            3, q1, q2, q3, q4, m, LA);
    std::fprintf(file, "Ant_User=%.17g,%.17g\n", current.re, current.im);
  }
  std::fclose(file);

  const auto RsetBTN = reinterpret_cast<void (*)()>(bound[7]);
  if (std::strncmp(fileout, "wait", 4) == 0) {
    RsetBTN();
    // The rest of the call: the worker still runs after the buttons were reset.
    for (int i = 0; i < 1000 && __atomic_load_n(cancelflag, __ATOMIC_RELAXED) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::strcpy(line, "cancel seen");
    reinterpret_cast<void (*)(const char*)>(bound[3])(line);
    return 0;
  }
  std::strcpy(line, "all done!");
  reinterpret_cast<void (*)(const char*)>(bound[3])(line);
  if (std::strcmp(fileout, "nobuttons") != 0) RsetBTN();
  return 0;
}
