#pragma once
// What a fuzz target exists for, marked as an input gets there. Each target names its aims
// (`FuzzAims`) and marks one (`MarkReached`) where an input has passed every check in front of
// the code under test. The seed replay (seed_replay.cpp) runs a target's seed corpus once and
// fails when some aim is reached by no seed: a refusal placed in front of that code would otherwise
// leave the fuzzing hollow, every input ending at the refusal, without a red run.

#include <string>
#include <string_view>
#include <vector>

namespace orbek::fuzz {

//! The aims of the target, each a short phrase ("RnB.csv plotted"). Defined by the target.
std::vector<std::string> FuzzAims();

//! Marks that the input being run has reached `aim`.
void MarkReached(std::string_view aim);

//! Whether some input run so far has reached `aim`.
bool WasReached(std::string_view aim);

}  // namespace orbek::fuzz
