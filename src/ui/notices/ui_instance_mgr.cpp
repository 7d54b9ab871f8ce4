#include "ui/notices/ui_instance_mgr.h"

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "ui/controls/alert.h"
#include "ui/notices/text_plate.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

using namespace actions;
using Look = CountDownBadge::Look;

struct Placement {
  std::string_view name;
  Vec2 fraction;  // Of the screen.
};

// In the order of UiInstanceMgr::Slot. What shows in the open world keeps to the band over the
// role that the HUD leaves free. The automatic play's pieces (hang-up tip, state, fly button,
// efficiency) stack downwards without touching, the lowest just over the HUD's chat line and the
// row of tip icons on it, which take the screen's bottom 190 px once the chat line has grown to
// its three lines and the tips wear their red dots. The imperial melee's monster count shows in
// the open world with automatic battle on, so it stands over that stack. The count-down to the next
// wave (of questions, of blessing boxes) shows in the capital, where the HUD's icon rows stand
// unfolded across the top and the rolling notices pass under them, so it stands to the right.
constexpr Placement kPlacements[] = {
    {"normal_count_down", {0.5, 0.78}}, {"leave_count_down", {0.5, 0.58}},
    {"start_count_down", {0.5, 0.62}},  {"wave_count_down", {0.8, 0.58}},
    {"reward_counter", {0.5, 0.47}},    {"melee_counter", {0.5, 0.5}},
    {"scene_tip", {0.5, 0.7}},          {"floor_change", {0.5, 0.55}},
    {"skill_banner", {0.5, 0.56}},      {"auto_state", {0.5, 0.38}},
    {"btn_fly_hint", {0.5, 0.32}},      {"efficiency", {0.5, 0.27}},
    {"hang_up_tip", {0.5, 0.44}},
};

constexpr int kLayerZOrder = -1;
constexpr double kFadeSeconds = 0.3;
constexpr double kBannerSeconds = 1.4;
constexpr float kFloorTravel = 90;
constexpr double kRippleFrameSeconds = 0.04;

void Pass(Node& banner, double seconds) {
  banner.SetOpacity(0);
  banner.RunAction(
      Sequence({FadeIn(kFadeSeconds), Delay(seconds), FadeOut(kFadeSeconds), RemoveSelf()}));
}

void Pulse(Node& node) {
  node.RunAction(RepeatForever(Sequence({FadeTo(0.8, 200), FadeTo(0.8, 255)})));
}

}  // namespace

UiInstanceMgr::UiInstanceMgr() : layer_("UiInstanceMgr", kLayerZOrder) {
  using namespace LayerEventType;
  scope_ += GlobalEventSystem::Bind(
      SCREEN_TOUCH_BEGAN, [this](const Touch& touch) { ShowClickEffect(touch.location); });
  scope_ += GlobalEventSystem::Bind(SCREEN_TOUCH_MOVED, [this](const Touch& touch) {
    if (click_effect_) click_effect_->SetPosition(touch.location);
  });
  // The scene marks a tap on the ground in its own way.
  scope_ += GlobalEventSystem::Bind(TOUCH_BEGAN, [this] {
    if (click_effect_) click_effect_->RemoveFromParent();
  });
}

UiInstanceMgr::~UiInstanceMgr() {
  if (click_effect_) click_effect_->RemoveFromParent();
}

template <typename T, typename... Args>
T& UiInstanceMgr::Put(Slot slot, Args&&... args) {
  Remove(slot);
  const auto& [name, fraction] = kPlacements[static_cast<size_t>(slot)];
  T& piece = layer_.Add<T>(name, fraction, std::forward<Args>(args)...);
  pieces_[slot] = piece;
  return piece;
}

Node* UiInstanceMgr::Get(Slot slot) const {
  const Handle<Node>* piece = Find(pieces_, slot);
  return piece ? piece->Get() : nullptr;
}

void UiInstanceMgr::Remove(Slot slot) {
  if (Node* piece = Get(slot)) piece->RemoveFromParent();
}

void UiInstanceMgr::ShowClickEffect(Vec2 point) {
  if (click_effect_) click_effect_->RemoveFromParent();
  click_effect_ = RenderUnit::Instance().AboveUi().AddChild(
      RenderUnit::CreateAnimSprite({"res/effect/ui_ripple.png", "ui_ripple"},
                                   {.frame_interval = kRippleFrameSeconds, .loops = 1}));
  click_effect_->SetName("click_effect");
  click_effect_->SetPosition(point);
}

// ---- Count-downs ----

void UiInstanceMgr::PutCountDown(Slot slot, std::string_view caption, double seconds, Look look) {
  if (seconds <= 0) return Remove(slot);
  Put<CountDownBadge>(slot, caption, seconds, look);
}

void UiInstanceMgr::ShowSceneNormalCountDown(double seconds, SCENE_NOR_CD_TYPE type) {
  PutCountDown(Slot::kNormalCountDown, LangAt("Notice", "CountDownKinds", type), seconds,
               Look::kClock);
}

void UiInstanceMgr::OpenLeaveSceneCountDown(double seconds) {
  PutCountDown(Slot::kLeaveCountDown, Lang("Notice", "LeaveCountDown"), seconds, Look::kSeconds);
}

void UiInstanceMgr::ShowFBLeaveCountDown(double seconds, const FbLeaveLook& look) {
  if (seconds <= 0) return Remove(Slot::kLeaveCountDown);
  Put<PictureCountDownBadge>(Slot::kLeaveCountDown, look.background, look.offset,
                             ResPath::GetCommon(look.digit_prefix), seconds);
}

void UiInstanceMgr::ShoWFBUpdateCountDown(double seconds) {
  PutCountDown(Slot::kStartCountDown, Lang("Notice", "GetReady"), seconds, Look::kLargeSeconds);
}

void UiInstanceMgr::CloseSceneCountDown() {
  Remove(Slot::kStartCountDown);
  Remove(Slot::kLeaveCountDown);
}

void UiInstanceMgr::SetAnswerRefreshTime(double seconds) {
  PutCountDown(Slot::kWaveCountDown, Lang("Notice", "AnswerCountDown"), seconds, Look::kSeconds);
}

void UiInstanceMgr::SetMammonBlessRefreshTime(double seconds) {
  PutCountDown(Slot::kWaveCountDown, Lang("Notice", "BlessingCountDown"), seconds, Look::kClock);
}

// ---- Counters and banners ----

void UiInstanceMgr::OpenRewardAction(std::string_view picture) {
  Put<CounterBadge>(Slot::kReward, picture);
}

void UiInstanceMgr::OpenHuiZhanAction(std::string_view picture) {
  // It is asked for again with every new number.
  if (!Get(Slot::kMelee)) Put<CounterBadge>(Slot::kMelee, picture);
}

void UiInstanceMgr::SetCounter(Slot slot, int64_t number) {
  if (auto* counter = dynamic_cast<CounterBadge*>(Get(slot))) counter->SetNumber(number);
}

void UiInstanceMgr::ShowSceneTips(std::string_view picture, double seconds) {
  Pass(Put<Sprite>(Slot::kSceneTip, picture), seconds - 2 * kFadeSeconds);
}

void UiInstanceMgr::ShowFloorChangeAction(bool is_rise) {
  const std::string words = Lang("Notice", is_rise ? "FloorUp" : "FloorDown");
  Node& banner = Put<TextPlate>(Slot::kFloorChange, words, "toast_banner");
  Pass(banner, kBannerSeconds);
  banner.RunAction(
      MoveBy(kBannerSeconds + 2 * kFadeSeconds, {0, is_rise ? kFloorTravel : -kFloorTravel}));
}

void UiInstanceMgr::AdvancedSkillTipShow(std::string_view skill_name) {
  Pass(Put<TextPlate>(Slot::kSkillBanner, skill_name, "toast_banner"), kBannerSeconds);
}

void UiInstanceMgr::CloseSceneEffect() {
  for (const Slot slot : {Slot::kSceneTip, Slot::kFloorChange, Slot::kSkillBanner}) Remove(slot);
}

// ---- Automatic play ----

void UiInstanceMgr::ShowXunLuUi(bool shown) {
  if (!shown) Remove(Slot::kFlyHint);
  if (std::exchange(finding_way_, shown) != shown) RedrawAutoState();
}

void UiInstanceMgr::ShowGuaiJiUi(bool shown) {
  if (std::exchange(auto_battle_, shown) != shown) RedrawAutoState();
}

void UiInstanceMgr::RedrawAutoState() {
  if (!finding_way_ && !auto_battle_) return Remove(Slot::kAutoState);
  const std::string words = Lang("Notice", finding_way_ ? "AutoPath" : "AutoBattle");
  Pulse(Put<TextPlate>(Slot::kAutoState, words, "toast_state"));
}

void UiInstanceMgr::SetFlyShopEffectVisible(bool shown) {
  if (!shown) return Remove(Slot::kFlyHint);
  if (Get(Slot::kFlyHint)) return;
  PushButton& button =
      Put<PushButton>(Slot::kFlyHint, Lang("Notice", "FlyThere"), Theme::Style("button_small"));
  button.SetAnchor(kAnchorCenter);
  button.SetOnClick([this] { fly_to_path_end(); });
}

void UiInstanceMgr::SetGuaJiEfficiencyVisible(bool shown) {
  // No rate, or none that may be shown yet, is no efficiency to boast of.
  const int64_t rate = shown ? exp_per_minute() : 0;
  if (rate <= 0) return Remove(Slot::kEfficiency);
  const std::string amount = CommonDataManager::ConverExp(rate);
  Put<TextPlate>(Slot::kEfficiency, Lang("Notice", "Efficiency", amount), "toast_exp");
}

void UiInstanceMgr::FlushGuaJiEfficiency() {
  SetGuaJiEfficiencyVisible(Get(Slot::kEfficiency) != nullptr);
}

void UiInstanceMgr::ShowGuaJiTipsAction() {
  Pulse(Put<TextPlate>(Slot::kHangUpTip, Lang("Notice", "HangUpTip"), "toast_gain"));
}

void UiInstanceMgr::ShowChongZhiView() {
  recharge_alert_ = Alert::Ask({.text = Lang("Notice", "RechargeAsk"),
                                .on_ok = [this] { open_recharge(); },
                                .ok_text = Lang("Common", "Recharge")});
}

}  // namespace corvanth
