#pragma once

#include <memory>
#include <vector>

#include "base/handle.h"
#include "features/common/wheel_spin.h"
#include "protocol/act_roller.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ActRollerData;
class Alert;
class BaseCell;
struct LuckyRollCellRow;

// The lucky roll's window: the wheel of prizes round the start button, the pointer, the gold
// pool, the time left, the ten-roll and skip ticks, and the latest winners. A single roll spins
// while the server decides and stops on the cell it names.
class ActRollerView : public XuiBaseView {
 public:
  static constexpr FlushKey<int> kRollResult{"roll_result"};
  static constexpr double kPollSeconds = 5;
  static constexpr float kRingRadius = 150;
  static constexpr float kCellScale = 0.85F;

  explicit ActRollerView(const ActRollerData& data);
  ~ActRollerView() override;

  const WheelSpin& Spin() const { return spin_; }
  // Whether the prizes of single rolls are announced at once: the skip tick at the last one.
  bool IsHide() const { return is_hide_; }
  // The wheel positions (from 0) whose highlight shows.
  std::vector<int> LitCells() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void BuildWheel();
  void OnClickBegin();
  void Roll(int64_t cost);
  void Turning();
  void OnSpinEnded(WheelSpin::End end);
  void OnRollResult(int reward_index);
  void SelectCell(std::optional<int> position);
  void FlushWinners();
  void FlushTicks();
  void StartTimeLeft();
  void SetIsHide(bool hides);
  void ReleaseHeldNotices() const;

  const ActRollerData& data_;
  WheelSpin spin_;
  std::vector<Handle<BaseCell>> cells_;
  std::vector<Handle<Node>> highlights_;
  ListView<LuckyRollWinner>* winner_list_ = nullptr;
  std::unique_ptr<Alert> alert_window_;
  bool is_checkbox_ = false;
  bool is_checkhidebox_ = false;
  bool is_hide_ = false;
  bool open_update_ = false;
  Token poll_;
};

}  // namespace corvanth
