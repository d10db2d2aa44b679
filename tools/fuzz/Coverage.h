// The edges of the control flow that the instrumented readers took, so that the fuzzer keeps the inputs that reach new
// ones. Only code built with -fsanitize-coverage=trace-pc reports them.
#pragma once

#include <cstddef>

namespace Nimbo::Fuzz::Coverage {

// Before each run.
void Reset();
// Folds the last run into what all runs took, and gives how many edges, or counts of passes along one, were new.
std::size_t Merge();
// The edges that some run took.
std::size_t edgesSeen();

} // namespace Nimbo::Fuzz::Coverage
