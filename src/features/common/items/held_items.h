#pragma once

#include <cstdint>
#include <optional>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// How many of an item the player can pay with, wherever that item is kept.
class HeldItems : public Singleton<HeldItems> {
 public:
  static int64_t Count(int item_id);
  // Runs `listener` whenever a count may have changed.
  static Token Watch(Listener<> listener, Origin origin = Origin::current());

  // A feature with a bag of its own (seals) counts its items here, and says when they change.
  Hooks<std::optional<int64_t>(int item_id)> kept_elsewhere{"kept_elsewhere"};
  Signal<> changed_elsewhere;
};

}  // namespace corvanth
