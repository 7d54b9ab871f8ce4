#include "features/guidance/unlocks/fun_open_tips.h"

#include <utility>

#include "base/runner.h"
#include "base/status.h"
#include "base/timers.h"
#include "features/guidance/guide/function_guide.h"
#include "features/guidance/popups/guide_popups.h"
#include "features/guidance/story/story.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/guidance/unlocks/fun_open_view.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/resources/res_path.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kAutoClickSeconds = 3;
constexpr double kLandingSeconds = 1;  // Long enough to see the new icon in its place.

}  // namespace

FunOpenTips::FunOpenTips() : funopen_view_(std::make_unique<FunOpenView>()) {
  funopen_view_->SetCompleteCallBack(std::bind_front(&FunOpenTips::EndFunOpenTip, this));
  const auto is_tiping = [this] { return is_funopen_tiping_; };
  scope_ += FunOpen::Instance().announce.Provide([this](const FunOpenRow& row) { Announce(row); });
  scope_ += FunctionGuide::Instance().pause_holders.Add(is_tiping);
  scope_ += TaskGuide::Instance().attention_holders.Add(is_tiping);
  scope_ += TaskGuide::Instance().fast_mode_clicks.Register(
      FastModeClick::kUnlockShowcase, [this] { funopen_view_->ClickHandler(); });
  scope_ += Story::Instance().playing_changed.Connect([this] { UpdateFunOpenTipPauseState(); });
  scope_ += Tour::Add(*funopen_view_, [this] {
    StartFunOpenTip("tour", ResPath::GetMainui(MainuiIconName::Compose), nullptr);
  });
}

FunOpenTips::~FunOpenTips() = default;

std::string FunOpenTips::GetFunOpenTipingName() const { return funopen_view_->GetFunOpenName(); }

void FunOpenTips::Announce(const FunOpenRow& row) {
  using enum FunOpenType;
  if (row.open_type == OpenView) return GuidePopups::Instance().OpenShowcase(row);
  const FunOpen& functions = FunOpen::Instance();
  const bool has_own_icon = row.open_type == Fly || row.open_type == UnOpenMainuiFly;
  Node* target = functions.GetFunUi(has_own_icon ? row.name : row.ModuleName());
  // With neither an icon nor a window, the feature is not part of this client.
  if (!target && !functions.HasRoute(row.ModuleName())) return;
  StartFunOpenTip(row.name, row.IconPath(), target);
}

void FunOpenTips::StartFunOpenTip(const std::string& fun_name, const std::string& icon_path,
                                  Node* target) {
  if (fun_name.empty()) return;
  // Other pop-ups wait until the announcements are over and the last icon has landed. The HUD's
  // menu stays as the player left it: the showcase and its dark backdrop have the screen alone.
  if (!turn_.Active()) turn_ = PopupQueue::Instance().HoldTurn(*funopen_view_);
  landing_timer_.Reset();
  FunOpen::Instance().icons_changed.Emit(true);
  funopen_view_->SetFunOpenName(fun_name, icon_path, target);
  if (!PopupQueue::Instance().IsWaiting(*funopen_view_)) return HoldTheGame();
  hold_on_opening_ = ViewManager::Instance().on_opened.Connect([this](XuiBaseView* view) {
    if (view != funopen_view_.get()) return;
    hold_on_opening_.Reset();
    HoldTheGame();
  });
}

void FunOpenTips::HoldTheGame() {
  if (!is_funopen_tiping_) BeginSequence();
  next_auto_click_time_ = Status::NowTime() + kAutoClickSeconds;
  Scene& scene = Scene::Instance();
  scene.GetMainRole().ChangeToCommonState();
  scene.ClearAllOperate();
}

void FunOpenTips::BeginSequence() {
  is_funopen_tiping_ = true;
  BaseSceneLogic& logic = Scene::Instance().GetSceneLogic();
  is_guajiing_on_funopen_ = logic.GetIsGuaiJiing();
  // Left on and only remembered, automatic battle would set the role going again on the next
  // frame, undoing the stop that holds the game while the tip shows; so it is paused here and, as
  // it would be anyway, switched on against monsters when the last tip has landed.
  if (is_guajiing_on_funopen_) logic.SetGuaiJi(GUAI_JI_TYPE::NOT);
  landing_timer_.Reset();
  SetOtherOpenViewVisible(false);
  updates_ = Runner::AddRunObj([this] { Update(); });
}

void FunOpenTips::Update() {
  const double now = Status::NowTime();
  // A tip behind a cut-scene, or waiting for the player's window to close, has not been seen yet.
  if (Story::Instance().GetIsStoring() || PopupQueue::Instance().IsWaiting(*funopen_view_)) {
    next_auto_click_time_ = now + kAutoClickSeconds;
  }
  if (now <= next_auto_click_time_) return;
  funopen_view_->ClickHandler();
  // A tip that has only just opened refuses, and is asked again.
  if (!funopen_view_->IsOpen()) next_auto_click_time_ = now + kAutoClickSeconds;
}

void FunOpenTips::EndFunOpenTip(const std::string& fun_name, bool is_last) {
  const FunOpen& functions = FunOpen::Instance();
  Node* ui = functions.GetFunUi(fun_name);
  if (ui && functions.GetFunIsOpened(fun_name)) ui->SetVisible(true);
  if (!is_last) return;

  is_funopen_tiping_ = false;
  updates_.Reset();
  SetOtherOpenViewVisible(true);
  landing_timer_ = GlobalTimerQuest::AddDelayTimer([this] { turn_.Reset(); }, kLandingSeconds);
  if (std::exchange(is_guajiing_on_funopen_, false)) {
    Scene::Instance().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  }
}

void FunOpenTips::UpdateFunOpenTipPauseState() {
  hidden_for_story_.Reset();
  if (!Story::Instance().GetIsStoring()) return;
  hidden_for_story_ = ViewManager::Instance().OpenViews().TempHideAllView(
      [this](const ViewCore& view) { return &view == funopen_view_.get(); });
}

void FunOpenTips::SetOtherOpenViewVisible(bool visible) {
  OpenViewList& views = ViewManager::Instance().OpenBaseViews();
  others_hidden_ = visible ? Token() : views.TempHideAllView(HideViewFilterFun);
}

bool FunOpenTips::HideViewFilterFun(const ViewCore& view) { return view.GetCloseBtn() != nullptr; }

}  // namespace corvanth
