#pragma once

#include <functional>

#include "features/common/rewards/finish_painting.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildBattleData;

// The guild war's result: the guild's place, its score and the total, beside the painting of the
// player's profession.
class GuildBattleFinish : public XuiBaseView {
 public:
  // The profession is asked each time the view shows, so a changed one shows too.
  GuildBattleFinish(const GuildBattleData& data, std::function<int()> profession);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  const GuildBattleData& data_;
  std::function<int()> profession_;
  FinishPainting painting_;
};

}  // namespace corvanth
