#include <gtest/gtest.h>

#include <vector>

#include "practice/core/session.h"

namespace corvanth::practice {

std::vector<int>& NeighbourTally(Scratch& scratch);

namespace {

// Shares its name, namespace and all with the neighbour's, but is another type.
struct Tally {
  int count = 7;
};

TEST(ScratchTest, TwoFeaturesUnnamedTypesOfOneNameKeepApart) {
  Scratch scratch;
  scratch.Get<Tally>().count = 3;
  NeighbourTally(scratch).push_back(11);
  NeighbourTally(scratch).push_back(12);

  EXPECT_EQ(scratch.Get<Tally>().count, 3);
  EXPECT_EQ(NeighbourTally(scratch), (std::vector<int>{11, 12}));
}

}  // namespace
}  // namespace corvanth::practice
