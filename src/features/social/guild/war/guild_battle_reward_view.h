#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "features/social/guild/war/guild_war_rules.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// A place's reward window, for the siege and for the guild war's territories: who holds the place,
// the three rewards, and the claim button, which glows while the reward is the player's to take.
// A claim runs the owner's request and closes the window; a tap around it closes it too.
class GuildBattleRewardView : public XuiBaseView {
 public:
  // `claim` sends the owner's request.
  GuildBattleRewardView(std::string name, std::function<void()> claim);

  void SetData(GuildBattleRewardRecord record);
  const std::optional<GuildBattleRewardRecord>& Record() const { return record_; }
  void OnClickGetReward();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int /*index*/) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void ShowClaimEffect(bool shown);

  std::function<void()> claim_;
  std::optional<GuildBattleRewardRecord> record_;
  std::vector<Handle<BaseCell>> cells_;
  Handle<AnimateSprite> claim_effect_;
};

}  // namespace corvanth
