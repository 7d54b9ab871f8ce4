#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "features/growth/meridian/meridian_data.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class Node;
class PushButton;

// The training page: the eight points with their levels and a glow by root bone, what the
// meridians give and what the next training adds, its cost, and the cool-down, which the one
// button trains through, clears once or removes for good.
class MeridianTrainPage : public TabPage {
 public:
  static constexpr std::string_view kCountDown = "jingmai_cd";

  explicit MeridianTrainPage(MeridianData& data) : data_(data) {}

  PushButton& TrainButton() const;
  void OnClickUpJingmai();
  // Whether no cool-down blocks training; nothing before the first redraw.
  std::optional<bool> GetCountDownTimeJm() const { return can_train_; }
  // Opens the VIP window, for a control that offers it.
  static void OnClickOpenVip();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void FlushAttributes();
  void FlushCostAndCoolDown();
  void FlushPoints();
  void ShowRemaining(double seconds);
  void AskToClear();

  MeridianData& data_;
  std::optional<bool> can_train_;
  bool forever_ticked_ = false;
  Token count_down_;
  std::array<Handle<AnimateSprite>, MentalityType::TYPE_COUNT> jingmai_effect_t_;
};

// The picture tier of a root-bone level, 0 to 5; none past 50 off a multiple of ten.
std::optional<int> GenguTier(int level);
// The effect of a root-bone tier.
int GenguTierEffect(int tier);
// A hidden glow where the marker stands, which hides.
AnimateSprite& GlowAtMarker(Node& marker);
// Shows the glow of that tier, or hides it without one; a glow already showing it runs on.
void ShowTierGlow(AnimateSprite& glow, std::optional<int> tier);

}  // namespace corvanth
