#pragma once

#include <array>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/token.h"
#include "protocol/kuafu_guild_battle.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class KuafuGuildBattleData;
class ProgressSprite;

// The share of a pillar's hit points, in percent; 0 when its maximum is unknown.
double PillarHpPercent(const CrossGuildBattleFlagInfo& pillar);

// One guild of the city's ranking: its place, name, score and the pillars it holds. A tap marks
// nothing.
class GuildBattleRankRender : public UnmarkedRender<CrossGuildBattleRankItem> {
 private:
  void OnFlush() override;
};

// One pillar of the city: its name, its holder, its hit points; a tap flies to it.
class GuildBattleInfoRender : public UnmarkedRender<CrossGuildBattleFlagInfo> {
 public:
  // The crystal's centre, from the row's lower-left corner.
  static constexpr Vec2 kBarPosition{252, 28};

  explicit GuildBattleInfoRender(const KuafuGuildBattleData& data) : data_(data) {}

  double BarPercent() const;

 private:
  void CreateChild() override;
  void OnFlush() override;
  void FlyToPillar() const;

  const KuafuGuildBattleData& data_;
  Handle<ProgressSprite> bar_;
};

// The side window of a city scene: the pillars and the time left on one tab; the guild ranking,
// the personal score with its next step and reward on the other. It folds to a narrow strip.
class KuafuTaskFollowView : public XuiBaseView {
 public:
  static constexpr std::string_view kCountDownKey = "kuafu_guild_battle_time";
  static constexpr int kBattleTab = 1;
  static constexpr int kRankTab = 2;
  static constexpr double kFoldSeconds = 0.5;
  // What stays on screen while folded.
  static constexpr float kFoldedStrip = 33;

  explicit KuafuTaskFollowView(const KuafuGuildBattleData& data);
  ~KuafuTaskFollowView() override;

  void ToggleRank();
  bool IsFolded() const { return is_open_rank_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void SelectTab(int tab);
  void StartCountDown();
  void FlushOwnScore();

  const KuafuGuildBattleData& data_;
  Handle<ListView<GuildBattleRankRender>> rank_list_;
  Handle<ListView<GuildBattleInfoRender>> pillar_list_;
  std::array<Handle<BaseCell>, 2> reward_cells_;
  Token count_down_;
  // The panel's place when unfolded, in its parent's space.
  Vec2 unfolded_at_;
  bool is_open_rank_ = false;
};

}  // namespace corvanth
