/*
 * Keeps every reached aim in one set that lasts the whole process, so marks from all inputs run so
 * far add up for WasReached to query.
 */
#include "tests/fuzz/fuzz_aims.h"

#include <functional>
#include <set>

namespace orbek::fuzz {

namespace {

// The transparent std::less<> lets contains take a string_view directly, without building a
// std::string for each lookup.
std::set<std::string, std::less<>>& Reached() {
  static std::set<std::string, std::less<>> reached;
  return reached;
}

}  // namespace

void MarkReached(std::string_view aim) {
  if (!Reached().contains(aim)) Reached().emplace(aim);
}

bool WasReached(std::string_view aim) { return Reached().contains(aim); }

}  // namespace orbek::fuzz
