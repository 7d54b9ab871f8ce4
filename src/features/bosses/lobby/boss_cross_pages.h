#pragma once

#include "base/token.h"

namespace corvanth {

class BossData;
class BossView;

// Plugs the two-layer grounds' page into the boss lobby, once for the cross-server tab and once
// for the ShangGu tab.
class BossCrossPages {
 public:
  BossCrossPages(BossData& data, BossView& lobby);

 private:
  Scope scope_;
};

}  // namespace corvanth
