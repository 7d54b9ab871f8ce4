#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/draws/act_lucky_rows.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class BaseCell;

// The tomorrow reward: each draw turns a highlight round eight cells and stops on the one the
// server gives. A spin asks for its draw once, at its 32nd step; without an answer it ends by
// itself on the last cell won.
class ActMorrowWelfareView final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_morrow_welfare";
  static constexpr int kCells = 8;
  static constexpr int kRoundsBeforeDraw = 4;  // The draw goes out after this many rounds.
  static constexpr double kStepSeconds = 0.0565;
  static constexpr double kTick = 0.05;

  explicit ActMorrowWelfareView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;
  // The cell won, 1 to 8: the spin slows down onto it. Any other index stops the spin at once.
  void TurnToIndex(int index);
  int Selected() const { return cur_select_; }
  bool Spinning() const { return spinning_; }

 private:
  void CreateRollItems();
  void SetSelectIndex(std::optional<int> index = {});
  void OnClickGetButton();
  static void OnClickCheckButton();
  void SendTurningReady();
  // A step of the fast spin; the draw goes out at the 32nd.
  void OnTweeningCtrl();
  // The fast spin's end: shows the last cell won.
  void StopTweenCtrl();
  // A step of the slowing spin.
  void OnTweening();
  // The slowing spin's end, on the cell won: shows it and redraws the page.
  void StopTween();

  Handle<ListView<ActMorrowWelfareRender>> ring_;
  Token spin_;
  Token result_;
  int cur_select_ = 1;
  int reward_index_ = 1;
  int ready_index_ = 0;
  bool draw_sent_ = false;
  bool awaiting_result_ = false;  // A draw went out and its cell has not come.
  bool spinning_ = false;
};

// One day of the login gifts: up to four rewards, claimable from its day, claimed once.
struct LoginGiftDay {
  int day_index = 0;  // From 0: the event's first day.
  std::vector<ItemDataWrapper> reward_item;
  bool claimable = false;
  bool claimed = false;
};

class PictureItemRender final : public UnmarkedRender<LoginGiftDay> {
 public:
  static constexpr int kCells = 4;

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnClickLingQu() const;

  std::vector<Handle<BaseCell>> cells_;
};

// The login gifts: a gift for each day of the event, the unclaimed days first.
class ActPictureRewardView final : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_login_gift";

  explicit ActPictureRewardView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  void InitView() override;

  Handle<ListView<PictureItemRender>> list_;
};

// Registers the random activities' pages by their view kinds, for as long as the scope lives.
void RegisterRandPages(Scope& scope);

}  // namespace corvanth
