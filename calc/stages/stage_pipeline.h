#pragma once
// The stage pipeline of one calculation, in its order. Each stage has a driver that computes it and,
// when it owns arrays, an allocate and a free driver. ComputeStages runs the compute drivers in this
// order; the run's AllocateAll and DeallocateAll (calc/run/run_control.h) run the allocate and free
// drivers in the same order.

#include <span>

namespace orbek::calc {

struct PipelineStage {
  const char* name;    //!< its name in a failure line ("basis functions")
  void (*compute)();   //!< the stage driver
  void (*allocate)();  //!< allocates the stage's arrays, or nullptr when it has none
  void (*free)();      //!< frees them, or nullptr
};

//! The stages of a calculation in pipeline order.
std::span<const PipelineStage> PipelineStages();

//! One complete calculation at the current no and Bo. A fault or exception in a stage ends the
//! calculation at that point with its failure line ("basis functions at no = 1e+12, Bo = 200
//! failed: overflow"), errflags 0x40 and errcode 10; a cancel ends it after the stage that is
//! running. Either way it returns normally, with the fault flags clear.
void ComputeStages();

}  // namespace orbek::calc
