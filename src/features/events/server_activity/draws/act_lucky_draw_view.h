#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class Node;

// The lucky stars' skip box: ticked, a draw lights its prize at once and the knapsack tells the
// prize without waiting for the run. The choice outlives the page, for the knapsack.
class LuckyStarSelectItemRender {
 public:
  // Takes the box's tick and touch area, and hides the tick.
  LuckyStarSelectItemRender(Node& tick, Node& touch);

  void SetIsHook(bool hooked);
  bool GetHookVisible() const;
  Node* GetImgHookNode() const { return tick_.Get(); }
  Node* GetBtnHookNode() const { return touch_.Get(); }

 private:
  Handle<Node> tick_;
  Handle<Node> touch_;
};

// The lucky stars: each 200 gold spent during the event earns a draw of one of eight prizes. A
// draw's highlight runs three laps round the cells and stops on the prize in the fourth, unless
// the player ticked the box that skips it.
class ActLotteryDrawView final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_lucky_draw";
  static constexpr int kCells = 8;
  static constexpr int kLaps = 4;  // The prize is lit in the last lap.
  static constexpr double kTickSeconds = 0.15;

  explicit ActLotteryDrawView(const OperatorPageArgs& args);
  ~ActLotteryDrawView() override;

  void RefreshView(std::string_view flush_param) override;
  // The run that ends with cell `hit`, 1 to 8, alone lit.
  void SendTurningHandler(int hit);

  bool Running() const { return rotate_timer_.Active(); }
  // The cells lit now, from 1.
  std::vector<int> Lit() const;
  // The cells lit since the last run began, one a tick.
  int LitCount() const { return lit_count_; }

 private:
  void CreateCells();
  void OnDrawn(int value);
  void Tick();
  void LightOnly(int cell);
  void EndRun();
  bool Skips() const { return btn_check_ && btn_check_->GetHookVisible(); }

  std::vector<Handle<BaseCell>> item_list_;
  std::vector<Handle<AnimateSprite>> item_list_eff_;
  std::optional<LuckyStarSelectItemRender> btn_check_;
  std::vector<std::string> open_param_;
  Token rotate_timer_;
  Token drawn_;
  int hit_ = 0;
  int position_ = 1;
  int lap_ = 1;
  int lit_count_ = 0;
};

}  // namespace corvanth
