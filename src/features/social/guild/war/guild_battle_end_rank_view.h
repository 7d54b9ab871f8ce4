#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "protocol/guild_activity.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// One member's line of a battle's end ranking: place (a medal for the first three), name, kills,
// deaths, towers and score.
class GuildBattleEndRankRender : public UnmarkedRender<GuildBattleEndRankEntry> {
 public:
  // The index of the player's own line, below the list.
  static constexpr int kOwnLine = 998;

 protected:
  void OnFlush() override;
};

// The ranking at a guild battle's end: every line, the player's own line again at the bottom, a
// win or lose banner, and a count-down of 30 seconds after which it closes itself.
class GuildBattleEndRankView : public XuiBaseView {
 public:
  static constexpr double kShowSeconds = 30;

  GuildBattleEndRankView();

  // Kept until the window is released; the next redraw shows them.
  void SetDataList(std::vector<GuildBattleEndRankEntry> rank_list, int is_win);
  // With a won battle of a few fighters, the role among them, unless it shows one already.
  void OpenForTour();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int /*index*/) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;
  void StartCountDown();

  std::optional<std::vector<GuildBattleEndRankEntry>> data_list_;
  int is_win_ = 0;
  Handle<ListView<GuildBattleEndRankRender>> list_;
  Handle<GuildBattleEndRankRender> own_line_;
  Token count_down_;
};

}  // namespace corvanth
