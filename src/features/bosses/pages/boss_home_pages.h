#pragma once

#include "base/token.h"

namespace corvanth {

class BossData;

// Plugs the home-server kinds' own pages into the boss lobby: the personal bosses and the drop
// records.
class BossHomePages {
 public:
  explicit BossHomePages(BossData& data);

 private:
  Scope scope_;
};

}  // namespace corvanth
