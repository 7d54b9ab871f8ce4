#pragma once

#include <functional>
#include <optional>
#include <string>

#include "protocol/daily_activity.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The roll pool's entry at a position, or null.
using PhRewardPool = std::function<const PaoHuanRollItem*(int hit_seq)>;

// One card of the ring bonus roll, as dealt.
struct PhRewardCard {
  bool is_cover = true;
  int hit_seq = -1;           // The pool entry won; below 0 for none.
  int clint_click_index = 0;  // The card it was won with, 1 to 4; 0 for none.
};

// A card of the roll: face down, or turned over on the reward that it won.
class DailyPHRewardRender : public UnmarkedRender<PhRewardCard> {
 public:
  static constexpr double kHalfFlipSeconds = 0.3;

  explicit DailyPHRewardRender(PhRewardPool pool) : pool_(std::move(pool)) {}

  // Face down at once, or turned over in two halves.
  void SetCardCover(bool cover);
  bool IsFlipping() const { return is_flipping_; }

 private:
  void CreateChild() override;
  void OnFlush() override;

  PhRewardPool pool_;
  Handle<BaseCell> cell_;
  bool is_flipping_ = false;
};

// The bonus of ten rings: four cards face down, of which the player turns one. The server says
// what it won, and that card turns over. One tap for each showing of the window. The activity hall
// and the daily window each have one, with a layout and a pool of their own.
class ActPhRewardView : public XuiBaseView {
 public:
  static constexpr int kCardCount = 4;
  static constexpr int kAnswerReason = 1;  // A result that answers a tap.

  ActPhRewardView(std::string name, LayoutEntry layout, PhRewardPool pool);

  void SetFinishData(const PaoHuanRollResult& result);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void SelectCellItemCallBack(int position);
  void OnSelectItemCell(int position);
  void SetAllCardsCover(bool cover);

  PhRewardPool pool_;
  Handle<ListView<DailyPHRewardRender>> cards_;
  bool is_used_ = false;
  std::optional<PaoHuanRollResult> result_;
};

}  // namespace corvanth
