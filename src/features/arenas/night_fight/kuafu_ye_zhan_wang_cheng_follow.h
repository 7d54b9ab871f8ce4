#pragma once

#include "base/handle.h"
#include "features/common/arenas/follow_slide.h"
#include "features/hud/mainui_multi_layout.h"
#include "protocol/night_fight.h"
#include "ui/layout/xui.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class KuafuYeZhanWangChengData;
class Sprite;

// A row of the fight's ranking: place, name and score in the colour of the role's side, with a
// medal for the first three. Rows are not chosen.
class YeZhanWangChengRankItemRender : public UnmarkedRender<NightFightRankEntry> {
 public:
  static constexpr int kMedals = 3;
  static constexpr float kMedalScale = 0.7F;
  // From the left end of the place's label, past its digits.
  static constexpr Vec2 kMedalOffset = {36, 0};

  const Sprite* Medal() const { return medal_.Get(); }

 protected:
  void OnFlush() override;

 private:
  void ShowMedal(int rank_value);

  Handle<Sprite> medal_;
};

// The panel at the left of the HUD in the night fight: the turn, the player's score and place, the
// seconds to the next dealing of sides and the ranking. It slides out of sight, leaving a button
// at the screen's edge that brings it back. It exists from entering the fight to leaving it; while
// it does not, its redraws do nothing.
class KuafuYeZhanWangChengFollow {
 public:
  static constexpr float Width = 247;
  static constexpr float Height = 297;
  static constexpr float kFromTop = 255;
  static constexpr float kShowButtonFromTop = 225;
  static constexpr float kStripHeight = 5;
  static constexpr float kHideButtonX = 270;
  static constexpr double kSlideSeconds = 0.3;
  // The scene's count-down to the next dealing shows from this many seconds before it.
  static constexpr double kCountDownSeconds = 31;
  // From this turn on the sides are dealt no more.
  static constexpr int kLastTurn = 6;

  explicit KuafuYeZhanWangChengFollow(const KuafuYeZhanWangChengData& data)
      : data_(data), slide_(Width, kSlideSeconds) {}
  ~KuafuYeZhanWangChengFollow();
  KuafuYeZhanWangChengFollow(const KuafuYeZhanWangChengFollow&) = delete;
  KuafuYeZhanWangChengFollow& operator=(const KuafuYeZhanWangChengFollow&) = delete;

  // Does nothing while the panel is built.
  void Init();
  void DestroyTaskView();
  bool IsBuilt() const { return slide_.Panel() != nullptr; }
  void FlushKuafuYeZhanWangChengFollowView();

  void OnClickHide();
  void OnClickShow();
  bool GetVisible() const;

  MainuiMultiLayout* Panel() const { return slide_.Panel(); }
  LayoutPanel* Page() const { return page_.Get(); }
  Node* ShowButton() const { return slide_.ShowButton(); }
  ListView<YeZhanWangChengRankItemRender>* RankList() const { return rank_list_.Get(); }

 private:
  void BuildStrip(MainuiMultiLayout& panel);
  void BuildPage(MainuiMultiLayout& panel);
  static void FlushCountDown(LayoutPanel& page, const NightFightRoleInfo& info);

  const KuafuYeZhanWangChengData& data_;
  Handle<LayoutPanel> page_;
  Handle<ListView<YeZhanWangChengRankItemRender>> rank_list_;
  FollowSlide slide_;
};

}  // namespace corvanth
