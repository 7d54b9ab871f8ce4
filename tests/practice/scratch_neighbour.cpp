// A second translation unit with its own `Tally` in an unnamed namespace, for the scratch test.
#include <vector>

#include "practice/core/session.h"

namespace corvanth::practice {
namespace {

struct Tally {
  std::vector<int> seen;
};

}  // namespace

std::vector<int>& NeighbourTally(Scratch& scratch) { return scratch.Get<Tally>().seen; }

}  // namespace corvanth::practice
