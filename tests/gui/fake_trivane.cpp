// A stand-in for the calculation library, built by the tests only: its `clhde` writes the 61
// arguments it received ("name=value", a line each, generated from the argument list) and the
// outcome of binding the program's nine exports into "clhde_args.txt" in the current directory (the
// run's output folder), calls back every export, and ends as a library run does with RsetBTN. A `fileout` that begins with "wait" keeps the run going until its
// cancel flag is set; "nobuttons" ends without RsetBTN, like a library that could not bind it.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstring>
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

// One argument as its line of the record: the six profile coefficients joined by commas, a group's
// seven file flags as seven digits.
void Write(Writer& w, const char* name, double v) { w.Num(name, v); }
void Write(Writer& w, const char* name, int v) { w.Int(name, v); }
void Write(Writer& w, const char* name, unsigned v) { w.Int(name, v); }
void Write(Writer& w, const char* name, const char* v) { w.Text(name, v); }
void Write(Writer& w, const char* name, const double* v) {
  std::fprintf(w.f, "%s=", name);
  for (int i = 0; i < 6; ++i) std::fprintf(w.f, i ? ",%.17g" : "%.17g", v[i]);
  std::fputc('\n', w.f);
}
// The run's cancel flag, which the window may set meanwhile, or a group's flags.
void Write(Writer& w, const char* name, int* v) {
  if (std::strcmp(name, "cancelflag") == 0) return w.Int(name, __atomic_load_n(v, __ATOMIC_RELAXED));
  std::fprintf(w.f, "%s=", name);
  for (int i = 0; i < 7; ++i) std::fprintf(w.f, "%d", v[i]);
  std::fputc('\n', w.f);
}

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
#define ORBEK_WRITE_ARGUMENT(type, name) Write(w, #name, name);
  ORBEK_CLHDE_ARGUMENTS(ORBEK_WRITE_ARGUMENT, ORBEK_ARGUMENT_NOTHING)
#undef ORBEK_WRITE_ARGUMENT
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
