#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class MarryRingData;
class NumberBar;
class ProgressBar;
struct RingLevelRow;

// The ring tab: the four couple rings, the selected one's hearts, progress, attributes with the
// love bonus and the gain of its next level; an automatic star-up that feeds one piece of material
// per request until the next star, and the purchase of the next slot's ring.
class HunJiePage : public TabPage {
 public:
  explicit HunJiePage(MarryRingData& rings) : rings_(rings) {}

  // The server's word on a step of the automatic star-up: 1 lets it take the next, 0 stops it.
  void OnRingResult(int result);

 private:
  // The ring last drawn, to tell what a new record changed.
  struct DrawnRing {
    int progress = 0;
    int item_id = 0;
    int star = 0;
  };

  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ShowIndexCallBack() override;
  void CloseCallBack() override { StopAutoUp(); }
  void ReleaseCallBack() override;

  void BuildRingCells();
  void FlushRingCells();
  void FlushBuyableSlot();
  void ClickRingCallBack(int slot);
  void SelectRing(int slot);
  void OpenPurchase(int slot);
  void ChangeUpQuality();
  void FlushRingLook(int item_id, int star);
  void FlushRingRow(const RingLevelRow& row, int progress);
  void FlushNextRow(const RingLevelRow& row, double factor);
  void FlushNoRow();
  void FlushButton();
  void SetLoverPanel();
  void DetectChange();
  void SetProgress(int progress, int exp, bool animated);
  void ClearProgress();

  void OnAutoUpStarHandler();
  void UpStarHandler();
  void AutoMarryGradeUpOnce();
  void StopAutoUp();

  void ShowLevelUpEffect(int effect_id);
  void ShowLevelHeartUpEffect(int star);
  void AttrFloatingText(int gain);

  MarryRingData& rings_;
  int cur_ring_ = 0;
  bool is_auto_up_ = false;
  std::optional<DrawnRing> drawn_;
  std::array<BaseCell*, 4> cells_{};
  std::array<Vec2, 4> cell_homes_{};  // Where each cell rests between its jumps.
  BaseCell* stuff_cell_ = nullptr;
  ProgressBar* bar_ = nullptr;
  NumberBar* power_ = nullptr;
  Handle<AnimateSprite> level_effect_;
  Handle<AnimateSprite> heart_effect_;
  Token next_step_;
  Token purchase_;
};

}  // namespace corvanth
