#pragma once

#include <array>

#include "base/handle.h"
#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class GuildBattleRankedData;

// The end of a ranked guild battle: won or lost, the contribution and the rewards of the stages
// reached. However it closes, by its button, a tap outside or its count-down, the player leaves.
class GuildBattleRankedEndView : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "guild_battle_ranked_close_timer";
  static constexpr double kCloseSeconds = 10;

  explicit GuildBattleRankedEndView(const GuildBattleRankedData& data);
  ~GuildBattleRankedEndView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void StartCountDown();

  const GuildBattleRankedData& data_;
  std::array<Handle<BaseCell>, 3> cells_;
  Token count_down_;
};

}  // namespace corvanth
