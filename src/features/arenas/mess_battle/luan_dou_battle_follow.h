#pragma once

#include <string>

#include "base/handle.h"
#include "base/token.h"
#include "features/common/arenas/follow_slide.h"
#include "features/hud/mainui_multi_layout.h"
#include "protocol/mess_battle.h"
#include "ui/layout/xui.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class LuanDouBattleData;
class PushButton;
class Sprite;

// A ranking row: the place from 1, the name and a figure, with a medal on the first three rows.
// Rows are not chosen.
template <typename Entry>
class LuanDouRankRowRender : public UnmarkedRender<Entry> {
 public:
  static constexpr int kMedals = 3;
  static constexpr float kMedalScale = 0.7F;
  // From the left end of the place's label, past its digits.
  static constexpr Vec2 kMedalOffset = {32, 0};

  const Sprite* Medal() const { return medal_.Get(); }

 protected:
  void OnFlush() override;
  // The figure's label and what it shows.
  virtual std::string FigureLabel() const = 0;
  virtual std::string Figure(const Entry& entry) const = 0;

 private:
  void AddMedal();

  Handle<Sprite> medal_;
};

// A row of the damage ranking: the share of the boss's wounds.
class LuanDouHurtRankItemRender : public LuanDouRankRowRender<MessBattleHurtEntry> {
 protected:
  std::string FigureLabel() const override { return "lbl_hurt"; }
  std::string Figure(const MessBattleHurtEntry& entry) const override;
};

// A row of the score ranking.
class LuanDouJiFenRankItemRender : public LuanDouRankRowRender<MessBattleScoreEntry> {
 protected:
  std::string FigureLabel() const override { return "lbl_jifen"; }
  std::string Figure(const MessBattleScoreEntry& entry) const override;
};

// The panel at the left of the HUD in the mess battle. The battle tab shows the turn, the boss's
// life, the player's score and place, the time to the next redistribution and the damage ranking,
// with a button that walks to the boss; the other tab shows the score ranking. It slides out of
// sight, leaving a button at the screen's edge that brings it back. It exists from entering the
// battle to leaving it; while it does not, its redraws and tab switches do nothing.
class LuanDouBattleFollow {
 public:
  static constexpr float Width = 247;
  static constexpr float Height = 297;
  static constexpr float kFromTop = 175;
  static constexpr float kShowButtonFromTop = 152;
  static constexpr float kStripHeight = 44;
  static constexpr double kSlideSeconds = 0.3;
  static constexpr std::string_view kNextWaveKey = "act_nextwave";
  static constexpr std::string_view kChosenTab = "title_bg_10";
  static constexpr std::string_view kOtherTab = "title_bg_11";

  explicit LuanDouBattleFollow(const LuanDouBattleData& data)
      : data_(data), slide_(Width, kSlideSeconds) {}
  ~LuanDouBattleFollow();
  LuanDouBattleFollow(const LuanDouBattleFollow&) = delete;
  LuanDouBattleFollow& operator=(const LuanDouBattleFollow&) = delete;

  // Does nothing while the panel is built.
  void Init();
  void DestroyTaskView();
  bool IsBuilt() const { return slide_.Panel() != nullptr; }

  void OnClickInfo();
  void OnClickRank();
  void FlushLuanDouBattleFollowView();
  void FlushRoleInfo();
  void FlushRank();
  void OnClickLeft();
  void OnClickRight();
  void OnClickToBoss();
  void SetVisible(bool visible);
  bool GetVisible() const;

  MainuiMultiLayout* Panel() const { return slide_.Panel(); }
  LayoutPanel* InfoPage() const { return info_page_.Get(); }
  LayoutPanel* RankPage() const { return rank_page_.Get(); }
  PushButton* InfoTab() const { return info_tab_.Get(); }
  PushButton* RankTab() const { return rank_tab_.Get(); }
  Node* ShowButton() const { return slide_.ShowButton(); }
  ListView<LuanDouHurtRankItemRender>* HurtList() const { return hurt_list_.Get(); }
  ListView<LuanDouJiFenRankItemRender>* JiFenList() const { return jifen_list_.Get(); }

 private:
  void BuildStrip(MainuiMultiLayout& panel);
  void BuildPages(MainuiMultiLayout& panel);
  void ShowTab(bool info);
  std::string JiFenText() const;
  void UpdateNextWaveTime();
  void UpdataRollerTime(double end_time, double now);

  const LuanDouBattleData& data_;
  Handle<LayoutPanel> info_page_;
  Handle<LayoutPanel> rank_page_;
  Handle<PushButton> info_tab_;
  Handle<PushButton> rank_tab_;
  Handle<ListView<LuanDouHurtRankItemRender>> hurt_list_;
  Handle<ListView<LuanDouJiFenRankItemRender>> jifen_list_;
  FollowSlide slide_;
  Token next_wave_;
};

}  // namespace corvanth
