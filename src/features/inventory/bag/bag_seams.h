#pragma once

#include <cstdint>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// What the bag asks of other features; it lives as long as the bag's controller.
struct BagSeams : Singleton<BagSeams> {
  // How much more inner energy the role can hold. Answered by the classic books.
  Seam<int64_t()> inner_energy_room{"inner_energy_room"};
};

}  // namespace corvanth
