/*
 * Supplies the third top-up reward with its own values and showcase, while the base window does
 * the rest. The constructor passes a spec of names, a layout entry and two data functions, and
 * does no drawing itself. MakeShowcase is the hook that the base calls for the art: a pet, an
 * effect and a power figure.
 */
#include "features/commerce/recharge/recharge_reward_third_view.h"

#include "features/commerce/recharge/recharge_reward_data.h"
#include "features/common/model_animate.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr int kPet = 1;
constexpr int kFlowerEffect = 3154;
constexpr float kPetScale = 1.5F;
// The flower stands left of and above its mark.
constexpr Vec2 kFlowerOffset{-30, 90};
constexpr int kPower = 1500;

}  // namespace

RechargeRewardThirdView::RechargeRewardThirdView()
    : RechargeRewardOnceView({.view_name = GuideModuleName::RechargeThird,
                              .title_key = "ThirdTitle",
                              .layout_entry = 4,
                              .gift = &RechargeRewardData::GetSanRechargeExtraReward,
                              .state = &RechargeRewardData::ThirdState,
                              .is_third = 1}) {}

void RechargeRewardThirdView::MakeShowcase() {
  auto& pet = Place<ModelAnimate>("ph_show_display2", ResPath::GetPetAnimPath);
  pet.SetScale(kPetScale);
  // Half the standing interval, so the pet's frames change twice as often as at the standing rate.
  pet.SetFrameInterval(FrameTime::Stand / 2);
  pet.Show(kPet);

  auto& flower = Place<ModelAnimate>("ph_show_display", ResPath::GetEffectAnimPath);
  flower.SetFrameInterval(FrameTime::ModuleEffect);
  flower.SetAnimPosition(kFlowerOffset);
  flower.Show(kFlowerEffect);

  PlacePower("ph_power", kPower);
}

}  // namespace corvanth
