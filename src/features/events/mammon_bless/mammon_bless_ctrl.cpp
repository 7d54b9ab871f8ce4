#include "features/events/mammon_bless/mammon_bless_ctrl.h"

#include <utility>

#include "features/events/mammon_bless/mammon_bless_finish_view.h"
#include "features/events/mammon_bless/mammon_bless_follow.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_data.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"
#include "world/logic/logic_seams.h"
#include "world/objects/gather.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

// Opens the finish window from the console and the tour; nothing in the game routes to it.
constexpr std::string_view kFinishRoute = "mammon_bless_finish";
// Builds the panel from the console, as the activity's opening does.
constexpr std::string_view kFollowRoute = "mammon_bless_follow";

bool IsActivityOpen() {
  const ActivityData* activities = ActivityData::TryInstance();
  return activities != nullptr && activities->GetActivityIsOpen(ACTIVITY_TYPE::MAMMONBLESS);
}

// The task list would be up, were the blessing's panel not in its place.
bool IsTaskListWanted() {
  const MainuiData& hud = MainuiData::Instance();
  return hud.is_task_follow_wanted && !hud.task_info.is_hiding && MainuiData::CanShowTaskFollow();
}

}  // namespace

MammonBlessCtrl::MammonBlessCtrl()
    : follow_(std::make_unique<MammonBlessFollow>(data_, [this] { OnGatherComplete(); })),
      finish_view_(std::make_unique<MammonBlessFinishView>(data_)) {
  RegisterProtocol(&MammonBlessCtrl::OnCaishencifuInfo);
  RegisterProtocol(&MammonBlessCtrl::OnCaishencifuNextWaveNotice);
  scope_ += ActivityData::Instance().NotifyActChangeCallback(
      [this](const ActivityChange& change) { OnActivityDataChangeCallback(change); });
  scope_ += Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                 [this](SceneType, SceneType) { OnSceneChangeComplete(); });
  scope_ += Bind(MainUIEventType::MAIN_BTN_STATE, [this] { MainBtnStateChange(); });
  // A blessing that opened before the HUD was up gets its panel once it is.
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] {
    if (IsActivityOpen()) OpenMammonBlessFollow();
  });
  scope_ += Bind(SceneEventType::CLEAR_ALL_OPERATE, [this] { ClearOperateCache(); });
  scope_ += Bind(OtherEventType::DAY_COUNT_CHANGE, [this](int counter_id) {
    if (counter_id == kAnyDayCounter) OnDayCounterList();
  });
  RegisterSeams();

  FunOpen& routes = FunOpen::Instance();
  // The module's own name leads nowhere: the activity hall is the way in.
  scope_ += routes.RegisterRoute(GuideModuleName::MammonBless,
                                 [](std::optional<int>, const RouteParams&) {});
  scope_ += routes.RegisterRoute(
      kFinishRoute, [this](std::optional<int>, const RouteParams&) { finish_view_->Open(); });
  scope_ += routes.RegisterRoute(
      kFollowRoute, [this](std::optional<int>, const RouteParams&) { OpenMammonBlessFollow(); });
  scope_ += Tour::Add(*finish_view_, [this] { finish_view_->Open(); });
}

MammonBlessCtrl::~MammonBlessCtrl() { follow_->DestroyView(); }

void MammonBlessCtrl::RegisterSeams() {
  scope_ += Hud::Instance().is_capital_event_open.Provide([] { return IsActivityOpen(); });
  LogicSeams* seams = LogicSeams::TryInstance();
  if (seams == nullptr) return;
  scope_ += seams->capital_errands.Add([this] { return CheckMammonAutoGather(); });
  // Past the day's last box the server would refuse the gather, so it is not asked.
  scope_ += seams->gather_receivers.Add([this](Gather& gather) -> std::optional<GatherReception> {
    if (!data_.GetIsBox(gather.GetVo().gather_id) || !MammonBlessData::IsGatherComplete()) {
      return std::nullopt;
    }
    SysMsgCtrl::ErrorRemind(Lang("MammonBless", "GatherComplete"));
    return GatherReception::kHandled;
  });
}

void MammonBlessCtrl::OnCaishencifuNextWaveNotice(const SCCaishencifuNextWaveNotice& notice) {
  data_.SetNextRefreshTime(notice.next_flush_time);
  ShowNextWave();
}

// The next wave is news only in the boxes' scene while the blessing runs. Nothing is shown once
// the time has passed. The plain rule hands the time on whatever the scene, so a role far from the
// boxes, or one who stayed after the blessing closed, would be shown a wave it cannot reach.
void MammonBlessCtrl::ShowNextWave() const {
  const Scene* scene = Scene::TryInstance();
  const bool in_scene = scene != nullptr && scene->GetSceneId() == data_.GetBoxRefreshSceneId();
  const double seconds =
      in_scene && IsActivityOpen()
          ? static_cast<double>(data_.GetNextRefreshTime()) - TimeCtrl::GetServerTime()
          : 0;
  UiInstanceMgr::Instance().SetMammonBlessRefreshTime(seconds);
}

void MammonBlessCtrl::OnActivityDataChangeCallback(const ActivityChange& change) {
  if (change.activity_type != ACTIVITY_TYPE::MAMMONBLESS) return;
  if (change.status == ACTIVITY_STATUS::OPEN) OpenMammonBlessFollow();
  if (change.status == ACTIVITY_STATUS::CLOSE) CloseMammonBlessFollow();
}

void MammonBlessCtrl::OpenMammonBlessFollow() {
  if (follow_->IsBuilt()) return;
  follow_->Init();
  if (follow_->IsBuilt()) OnSceneChangeComplete();
}

void MammonBlessCtrl::CloseMammonBlessFollow() {
  follow_->DestroyView();
  ShowNextWave();
  CloseActPanel();
  OfferBoxesLeft();
}

void MammonBlessCtrl::OnSceneChangeComplete() {
  if (!follow_->IsBuilt()) return;
  ShowNextWave();
  const Scene* scene = Scene::TryInstance();
  const bool in_scene = scene != nullptr && scene->GetSceneId() == data_.GetBoxRefreshSceneId();
  if (in_scene && !MammonBlessData::IsGatherComplete()) {
    OpenActPanel();
  } else {
    CloseActPanel();
  }
  UpdateMammonBlessVisible();
}

void MammonBlessCtrl::UpdateMammonBlessVisible() {
  if (!follow_->IsBuilt()) return;
  const Scene* scene = Scene::TryInstance();
  const bool in_scene = scene != nullptr && scene->GetSceneId() == data_.GetBoxRefreshSceneId();
  follow_->SetVisible(in_scene && !MammonBlessData::IsGatherComplete() && !IsTaskListWanted());
}

// The HUD's flag is on in its usual state and off while the menu is unfolded or the HUD is away:
// the panel gives way then, and the rule decides again once the menu folds. The plain rule hides
// the panel on every change of the flag, which would leave it hidden once the menu folds again.
void MammonBlessCtrl::MainBtnStateChange() {
  if (!follow_->IsBuilt()) return;
  if (!MainuiData::Instance().is_mianui_showbtn_on) return follow_->SetVisible(false);
  UpdateMammonBlessVisible();
}

void MammonBlessCtrl::OnDayCounterList() {
  if (!follow_->IsBuilt()) return;
  if (MammonBlessData::IsGatherComplete()) return CloseActPanel();
  UpdateMammonBlessVisible();
}

void MammonBlessCtrl::OnGatherComplete() {
  CloseActPanel();
  finish_view_->Open();
}

void MammonBlessCtrl::OpenActPanel() {
  if (std::exchange(holds_task_place_, true)) return;
  hud::ShowTaskFollow(false);
}

void MammonBlessCtrl::CloseActPanel() {
  follow_->SetVisible(false);
  if (std::exchange(holds_task_place_, false)) hud::ShowTaskFollow(true);
}

// While boxes are left to gather, the capital's automatic battle and tasking wait for them, also
// when none lies near enough to walk to yet.
bool MammonBlessCtrl::CheckMammonAutoGather() {
  if (!IsActivityOpen() || MammonBlessData::IsGatherComplete()) return false;
  follow_->GoToGather();
  return true;
}

void MammonBlessCtrl::ClearOperateCache() { follow_->ClearOperateCache(); }

bool MammonBlessCtrl::IsVisible() const { return follow_->IsBuilt() && follow_->IsVisible(); }

void MammonBlessCtrl::GoToActivity() const {
  Scene* scene = Scene::TryInstance();
  if (scene == nullptr) return;
  const BlessingGatherOtherRow& other = data_.GetOtherCfg();
  scene->GetSceneLogic().FlyToPos({other.flush_pos_x, other.flush_pos_y}, other.scene_id,
                                  SceneObjType::Unknown, false);
}

// Offers to open the boxes still in the bag. Only the offer's callback uses them, and only while
// the grid still holds boxes, so a grid that came to hold something else is left alone. The plain
// rule asks for the stack as it was counted when offered; boxes opened or gained in the seconds
// the offer waits would make that ask for boxes the grid no longer holds, or leave some unopened,
// so the callback counts the stack as it stands.
void MammonBlessCtrl::OfferBoxesLeft() {
  ItemPrompts* prompts = ItemPrompts::TryInstance();
  const int box_id = data_.GetOtherCfg().box_item_id;
  const ItemDataWrapper* grid = ItemData::Instance().GetItem(box_id);
  if (prompts == nullptr || grid == nullptr || grid->num <= 0) return;
  const int index = grid->index;
  prompts->Offer({.id = box_id,
                  .index = index,
                  .click_callback =
                      [index, box_id] {
                        const int64_t left =
                            ItemData::Instance().GetItemNumInBagByIndex(index, box_id);
                        if (left > 0) BagCtrl::Instance().SendUseItem(index, left, 0, 0);
                      },
                  .is_end_callback = true});
}

REGISTER_CONTROLLER(MammonBlessCtrl);

}  // namespace corvanth
