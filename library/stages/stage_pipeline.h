#pragma once
// The library's calculation as one table of stages, in their order, each with its compute driver
// and, when it owns tables, its allocate and free drivers. ComputeStages runs the compute drivers;
// the run's AllocateAll and DeallocateAll (library/run/run_control.h) run the allocate and free
// drivers in the same order.

#include <span>

namespace orbek::library {

struct PipelineStage {
  void (*compute)();   //!< the stage driver
  void (*allocate)();  //!< allocates the stage's tables, or nullptr when it has none
  void (*free)();      //!< frees them, or nullptr
};

//! The stages of a calculation in pipeline order.
std::span<const PipelineStage> PipelineStages();

//! One complete calculation at the current no and Bo: "computation" (no progress step), then the
//! stages, testing the cancel flag after each but the last.
void ComputeStages();

}  // namespace orbek::library
