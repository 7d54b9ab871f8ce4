#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/light_tower/light_tower_walk.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class AnimateSprite;
class BaseCell;
class LightTowerData;
class Sprite;

// The light tower's window: the board of five layers, each cell's prize and whether it is
// explored, the role's layer and cell, the draws of one and ten, the walk of a single draw's
// highlight, the layer rewards, the draw count and the time left.
class LightTowerView : public XuiBaseView {
 public:
  static constexpr std::string_view kFlushAllKey = "flush_all";
  static constexpr std::string_view kFlushLottery = "flush_lottery";
  static constexpr double kJumpRefreshDelay = 0.5;

  explicit LightTowerView(LightTowerData& data);
  ~LightTowerView() override;

  bool IsWalking() const { return walk_.has_value(); }
  // The board number that the highlight stands on; none while it is hidden.
  std::optional<int> HighlightCell() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void BuildBoard();
  void BuildCollects();
  void OnFlushAll();
  void Confirm(int count);
  void Draw(int count);
  void StartWalk();
  void Tick();
  void EndWalk();
  void FinalRefresh(bool ending);
  void MarkPosition(bool ending);
  void RedrawCells();
  void RedrawCollects();
  void MoveHighlight(int board_number);
  void ShowHighlight(bool shown);
  void SetButtonsEnabled(bool enabled);
  void OnClickCollect(int layer);
  void StartTimeLeft();
  void CancelTimers();

  LightTowerData& data_;
  std::map<int, Handle<BaseCell>> seek_item_list_;  // By board number; jump cells have none.
  std::map<int, Handle<Sprite>> select_effects_;    // The highlight's place on each cell.
  std::array<Handle<BaseCell>, 5> collect_list_;
  Handle<AnimateSprite> cell_eff_;
  Handle<AnimateSprite> reward_seek_effect_;
  std::unique_ptr<Alert> alert_;
  std::optional<LightTowerWalk> walk_;
  std::pair<bool, int> jump_{false, 1};  // Whether the walk's draw changed layer, and to which.
  std::optional<int> highlight_;
  bool highlight_shown_ = false;
  bool need_flush_ = true;
  bool need_flush_collect_ = false;
  bool btn_check_ = true;  // The draw's walk is shown.
  Token rotate_timer_;
  Token flush_timer_;
};

}  // namespace corvanth
