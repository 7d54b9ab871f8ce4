#pragma once

#include <array>

#include "base/handle.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class AttrList;
class BaseCell;
class MarryBabyData;
class Node;
class NumberBar;
class ProgressBar;

// The guardian sprites of the selected born baby: four sprites circle its picture; the one
// picked shows its level, its training bar and what its next level adds, and is trained with a
// pill at a time or with one key.
class BabyGuardSpritePage : public TabPage {
 public:
  static constexpr double kRadius = 150;
  static constexpr double kRadiusDivisor = 1.1;
  static constexpr double kStepRadians = 0.005;  // Each frame, counter-clockwise.

  explicit BabyGuardSpritePage(const MarryBabyData& babies) : babies_(babies) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void HideCallBack() override { rotate_timer_.Reset(); }
  void CloseCallBack() override { rotate_timer_.Reset(); }
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void InitBabyGuideSpriteEff();
  void CircularMotion();
  void FlushSpriteEff();
  void OnClickBtnSpriteCallBack(int index);
  void FlushSpriteAttr();
  void FlushTopLevel(bool at_top);
  void ReInitBabyGuideSprite();
  void SendTrain(bool one_key);
  void BtnSpriteTotalAttr();

  const MarryBabyData& babies_;
  int sprite_index_ = 0;
  // Each sprite's box takes the press; its effect circles inside it.
  std::array<Handle<Node>, 4> guide_sprite_;
  Handle<AnimateSprite> sprite_head_;
  Token rotate_timer_;
  BaseCell* upgrade_item_ = nullptr;
  ProgressBar* progressbar_sprite_ = nullptr;
  NumberBar* shjl_capability_ = nullptr;
  AttrList* current_attrs_ = nullptr;
  AttrList* next_attrs_ = nullptr;
};

}  // namespace corvanth
