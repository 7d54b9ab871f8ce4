#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "framework/constants/tab_index.h"
#include "protocol/game_enum.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class AttrList;
class BaseCell;
class HuaShenAutoUpgrade;
class HuaShenData;
class ModelAnimate;
class NumberBar;
class ProgressBar;

// The guardian-spirit page: five spirit orbs circling a transformation's model; the chosen
// spirit's level, attributes with the next level's gain, material and experience, upgraded once or
// automatically.
class HuaShenProtectedPage : public TabPage {
 public:
  static constexpr int kTab = TabIndex::TabOf(TabIndex::meridian_shjl);
  static constexpr int kOrbs = GameEnum::HUASHEN_SPIRIT_MAX_ID_LIMIT + 1;
  static constexpr float kRadius = 130;
  static constexpr double kTurnPerFrame = 0.005;  // Radians, counter-clockwise.

  HuaShenProtectedPage(HuaShenData& data, HuaShenAutoUpgrade& upgrade);
  ~HuaShenProtectedPage() override;

  void SetSelectHuashenIndexPro(int id);
  void OnClickSelectSprite(int spirit);
  int SelectSprite() const { return select_sprite_; }
  // The orbs' angle of each about the centre, in radians.
  double OrbAngle(int spirit) const;

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;

  void RunCircular();
  void FlushHuashenDisplayPro();
  void FlushHuaShenProView();
  void FlushSpriteUpgradeItem();
  void SetHuashenProLevelVal(int exp, int need);
  void FlushSpriteAttr();
  Vec2 Centre() const;
  void ForgetShownExp();
  void Turn(int step);

  HuaShenData& data_;
  HuaShenAutoUpgrade& upgrade_;
  int select_sprite_ = 0;
  int direction_;
  std::optional<int> pre_huashenpro_value_;
  std::optional<int> pre_huashenpro_all_value_;
  Handle<ModelAnimate> pro_display_;
  Handle<AnimateSprite> cur_sprite_eff_;
  Handle<ProgressBar> pro_progressbar_;
  Handle<BaseCell> upgrade_item_;
  Handle<NumberBar> level_digits_;
  Handle<NumberBar> sprite_level_digits_;
  Handle<AttrList> attrs_;
};

}  // namespace corvanth
