#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "base/singleton.h"

namespace corvanth {

// A small generator whose sequence depends on its seed alone, with any compiler.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  uint64_t Next();
  // Both ends included, in either order.
  int Int(int low, int high);
  // From `low` up to but not including `high`.
  double Real(double low = 0, double high = 1);
  bool Chance(double probability) { return Real() < probability; }

  // The container must not be empty.
  template <typename Container>
  auto& Pick(Container& container) {
    return container[Next() % std::size(container)];
  }

  template <typename Container>
  void Shuffle(Container& container) {
    for (size_t i = std::size(container); i > 1; --i) {
      std::swap(container[i - 1], container[Next() % i]);
    }
  }

 private:
  uint64_t state_;
};

// The client's generator. It is seeded once, so that a run repeats for its seed.
class SharedRandom : public Random, public Singleton<SharedRandom> {
 public:
  explicit SharedRandom(uint64_t seed) : Random(seed) {}
};

}  // namespace corvanth
