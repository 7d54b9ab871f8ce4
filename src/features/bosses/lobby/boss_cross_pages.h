#pragma once

#include <memory>

#include "base/token.h"

namespace corvanth {

class BossData;
class BossDescTip;
class BossView;

// Plugs the two-layer grounds' page into the boss lobby, once for the cross-server tab and once
// for the ShangGu tab; and holds the boss description tip.
class BossCrossPages {
 public:
  BossCrossPages(BossData& data, BossView& lobby);
  ~BossCrossPages();

 private:
  std::unique_ptr<BossDescTip> desc_tip_;
  Scope scope_;
};

}  // namespace corvanth
