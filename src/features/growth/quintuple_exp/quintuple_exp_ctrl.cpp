#include "features/growth/quintuple_exp/quintuple_exp_ctrl.h"

#include <algorithm>

#include "base/status.h"
#include "features/events/activity_hall/activity_hall_ctrl.h"
#include "features/events/icon_hall/act_hall_ctrl.h"
#include "features/growth/quintuple_exp/quintuple_exp_view.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "protocol/fight.h"
#include "ui/windows/tour.h"
#include "world/fight/fight_data.h"
#include "world/fight/fight_events.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
// How long a panel opened by hand, for the tour or the console, counts down.
constexpr int64_t kByHandSeconds = 1800;

bool InFieldScene() {
  const Scene* scene = Scene::TryInstance();
  return scene == nullptr || scene->GetSceneType() == SceneType::Common;
}

}  // namespace

QuintupleExpCtrl::QuintupleExpCtrl() : view_(std::make_unique<QuintupleExpView>(data_)) {
  scope_ += ActivityData::Instance().NotifyActChangeCallback(
      [this](const ActivityChange& change) { OnActivityDataChangeCallback(change); });
  scope_ += Bind(MainUIEventType::MAIN_BTN_STATE, [this] { MainBtnStateChange(); });
  // A change of scene brings the task panel back; the rule decides again.
  scope_ += Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](SceneType, SceneType) {
    if (is_open_) UpdateQuintupExpVisible();
  });
  scope_ += Bind(ObjectEventType::FIGHT_EFFECT_CHANGE,
                 [this](bool is_main_role) { OnFightEffectChange(is_main_role); });
  scope_ += Bind(RoleEventType::MAIN_ROLE_EXP_GAIN,
                 [this](const SCChaExpChange& change) { SetExpNum(change.reason, change.delta); });
  scope_ += ItemData::Instance().NotifyAnyChange([this] { view_->Flush(QuintupleExpView::EXP); });
  // The module's own name leads to the activity hall; the panel's name opens the panel.
  scope_ += FunOpen::Instance().RegisterRoute("QuintupleExpView", [this] {
    OpenQuintupleExp(TimeCtrl::GetServerSeconds() + kByHandSeconds);
  });
  // The tour closes the activity as it found it, so the task panel comes back.
  scope_ += Tour::Add(
      "QuintupleExpView",
      [this] { OpenQuintupleExp(TimeCtrl::GetServerSeconds() + kByHandSeconds); }, 0,
      [this] { CloseQuintupleExp(); });
}

QuintupleExpCtrl::~QuintupleExpCtrl() { hud::ShowTaskFollow(true); }

bool QuintupleExpCtrl::GetViewIsOpen() const { return view_->IsOpen(); }

void QuintupleExpCtrl::OnActivityDataChangeCallback(const ActivityChange& change) {
  if (change.activity_type != ACTIVITY_TYPE::QUINTUPLE_EXP || change.is_cross_rand) return;
  if (change.status == ACTIVITY_STATUS::OPEN) OpenQuintupleExp(change.time.value_or(0));
  if (change.status == ACTIVITY_STATUS::CLOSE) CloseQuintupleExp();
}

void QuintupleExpCtrl::OpenQuintupleExp(int64_t end_time) {
  view_->Open(QuintupleExpView::EXP);
  // The end of the time shown closes only the panel: the activity stays open, and its counter
  // kept, until the server closes it.
  view_->SetCountDown(end_time, [this] {
    view_->Close();
    hud::ShowTaskFollow(true);
  });
  is_open_ = true;
  UpdateQuintupExpVisible();
}

void QuintupleExpCtrl::CloseQuintupleExp() {
  is_open_ = false;
  view_->Close();
  data_.EmptyExpNum();
  hud::ShowTaskFollow(true);
}

// The panel stands in the task panel's place, where the HUD lets it. The plain rule shows it only
// while the task panel already happens to be hidden, and in a field scene only the player's fold
// hides that one, so the panel would stay out of sight for most of the activity it counts. Here it
// hides the task panel itself, and gives the place back when the HUD refuses it or it closes.
void QuintupleExpCtrl::UpdateQuintupExpVisible() {
  // A panel closed at the end of its count-down leaves the task panel where it is.
  if (!view_->IsOpen()) return;
  const bool shown = MainuiData::CanShowActInfoPanel();
  view_->SetRealRootNodeVisible(shown);
  hud::ShowTaskFollow(!shown);
  view_->Flush(QuintupleExpView::EXP);
}

void QuintupleExpCtrl::SetExpNum(EXP_ADD_REASON reason, int64_t delta) {
  if (!is_open_ || reason != EXP_ADD_REASON::EXP_ADD_REASON_KILL_MONSTER || !InFieldScene()) {
    return;
  }
  data_.IncreaseExp(delta);
  view_->ChangeExpNum();
}

void QuintupleExpCtrl::OnFightEffectChange(bool is_main_role) {
  if (!is_main_role) return;
  const double now = Status::NowTime();
  for (const EffectInfo& effect : FightData::Instance().GetMainRoleEffectList()) {
    const bool left = effect.client_effect_type == EFFECT_CLIENT_TYPE::ECT_ITEM_EXP1;
    const bool right = effect.client_effect_type == EFFECT_CLIENT_TYPE::ECT_ITEM_EXP2;
    if (!left && !right) continue;
    const double duration = static_cast<double>(effect.Param(1)) / kMillisecondsPerSecond;
    const double seconds = std::max(duration - (now - effect.recv_time), 0.0);
    if (left) SetViewLeftTimer(seconds);
    if (right) SetViewRightTimer(seconds);
  }
}

void QuintupleExpCtrl::SetViewLeftTimer(double seconds) {
  if (view_->IsPanelShown()) view_->SetItemCountDown(QuintupleExpView::kLeftKey, seconds);
}

void QuintupleExpCtrl::SetViewRightTimer(double seconds) {
  if (view_->IsPanelShown()) view_->SetItemCountDown(QuintupleExpView::kRightKey, seconds);
}

void QuintupleExpCtrl::MainBtnStateChange() {
  if (is_open_) UpdateQuintupExpVisible();
}

void QuintupleExpCtrl::GoHangUp() const {
  const std::optional<GuaJiPos> spot = data_.GetGuaJiPos(RoleData::Level());
  Scene* scene = Scene::TryInstance();
  if (!spot || scene == nullptr) return;
  scene->GetMoveToPosCache().target_obj_type = SceneObjType::Monster;
  scene->GetSceneLogic().FlyToPos({spot->x, spot->y}, spot->scene_id, SceneObjType::Monster, false);
  if (ActHallCtrl* hall = ActHallCtrl::TryInstance()) hall->Close();
  if (ActIvityHallCtrl* hall = ActIvityHallCtrl::TryInstance()) hall->Close();
}

REGISTER_CONTROLLER(QuintupleExpCtrl);

}  // namespace corvanth
