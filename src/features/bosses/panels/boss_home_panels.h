#pragma once

#include <memory>

#include "base/token.h"

namespace corvanth {

class BossCallView;
class BossData;

// The windows of the home-server boss kinds that stand beside the lobby: the call-boss popup and
// the in-scene panels, with their routes, tour stops and the bag's use of a call item.
class BossHomePanels {
 public:
  explicit BossHomePanels(BossData& data);
  ~BossHomePanels();

  void OpenCallBossView();
  BossCallView& CallView() { return *call_view_; }

 private:
  void PlugIntoBag();

  BossData& data_;
  std::unique_ptr<BossCallView> call_view_;
  Scope scope_;
};

}  // namespace corvanth
