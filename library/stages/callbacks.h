#pragma once
// The main program's nine exports as the library reaches them: bound at the start of every run by
// their mangled names (platform/export_names.h) from the program's global scope, which stands for
// loading the program by its file name. The library never references the exports directly, so that
// a program without them loads it and is refused by the binding instead.

#include "platform/exports.h"

namespace orbek::library {

using CountFn = void (*)();
using FlowFn = void (*)(const char*);
using FlowValueFn = void (*)(char*, double);
using DebugFn = void (*)(char*);
using DebugValueFn = void (*)(char*, double);
using RsetFn = void (*)();
using AntUserFn = AntUserValue (*)(double, double, double, double, double, double, double) noexcept;

//! The bound exports, in the order of the export table; null until bound.
struct ProgramCallbacks {
  CountFn countup = nullptr;
  CountFn countmin = nullptr;
  CountFn countmax = nullptr;  //!< bound and checked, never called
  FlowFn programflow = nullptr;
  FlowValueFn programflowValue = nullptr;
  DebugFn debugmessage = nullptr;
  DebugValueFn debugmessageValue = nullptr;
  RsetFn RsetBTN = nullptr;
  AntUserFn Ant_User = nullptr;
  void* program = nullptr;  //!< the handle of the program's global scope, released at the end of the run
};

//! Opens the program's global scope and looks the nine names up in table order. True when every
//! one was found; otherwise the run computes nothing and calls none of them.
bool BindCallbacks();

//! Releases the handle that BindCallbacks took.
void ReleaseProgram();

}  // namespace orbek::library
