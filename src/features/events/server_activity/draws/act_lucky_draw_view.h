#pragma once

#include <string>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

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
  // The skip box: the tick shows, and the knapsack tells a draw's prize at once.
  void SetIsHook(bool hooked);
  bool GetHookVisible() const;

  std::vector<Handle<BaseCell>> item_list_;
  std::vector<Handle<AnimateSprite>> item_list_eff_;
  std::vector<std::string> open_param_;
  Token rotate_timer_;
  Token drawn_;
  int hit_ = 0;
  int position_ = 1;
  int lap_ = 1;
  int lit_count_ = 0;
};

}  // namespace corvanth
