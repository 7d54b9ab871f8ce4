/*
 * Joins the divine-equipment state to its windows, its server requests and the HUD. Two mirrored
 * messages feed data_: a new part list redraws the main view, while a melee report, a scene change
 * or a change of the melee's activity leads to UpdataHuiZhanTopTips, which decides between monster
 * count, count-down and no indicator. ShowIndicator then passes that decision to the HUD. The
 * handlers use view_ and imperial_city_follow_, which exist only once RegisterWindows has run at
 * the end of the constructor.
 */
#include "features/growth/equip_shen/equipment_shen_ctrl.h"

#include "base/maths.h"
#include "base/timers.h"
#include "features/growth/equip_shen/equipment_shen_tips.h"
#include "features/growth/equip_shen/equipment_shen_view.h"
#include "features/growth/equip_shen/imperial_city_follow.h"
#include "features/growth/equip_shen/imperial_city_reward.h"
#include "features/guidance/tasks/task_follow.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/ui_folders.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/shop/operate_results.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kCountDownSeconds = 1;

}  // namespace

// data_ is declared before jinjie_ in the class, so it is already built when jinjie_ receives it;
// keep that order. The callback is how the automatic advance sends its requests through this
// controller.
EquipmentShenCtrl::EquipmentShenCtrl()
    : jinjie_(data_, [this](int part, AutoBuy auto_buy, bool is_auto) {
        SendShenzhuangJinJie(part, auto_buy, is_auto);
      }) {
  RegisterProtocol<CSShenZhuangOperate>();
  RegisterProtocol<CSShenzhuangOperaReq>();
  RegisterMirror(data_.parts, {RemindId::equip_wushuang});
  RegisterMirror(data_.huizhan);
  scope_ += data_.parts.Connect([this] { OnShenZhaungInfo(); });
  scope_ += data_.huizhan.Connect([this] { OnHuangChengHuiZhanInfo(); });
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::equip_wushuang, [this] { return data_.GetEquipWuShuangRemindNum(); });
  // Closes the loop of the advance: jinjie_ sends through the callback given to it above, and the
  // server's answer to that operation comes back to it here.
  scope_ += OperateResults::Listen(
      MODULE_OPERATE_TYPE::OP_SHENZHUANG_JINJIE,
      [this](const SCOperateResult& result) { jinjie_.OnJinJieResult(result.result); });
  scope_ += Bind(SceneEventType::SCENE_CHANGE_COMPLETE, &EquipmentShenCtrl::OnSceneChangeComplete);
  scope_ += ActivityData::Instance().NotifyActChangeCallback([this](const ActivityChange& change) {
    OnActivityDataChangeCallback(change.activity_type, change.status);
  });
  RegisterWindows();
}

// Defined here because the header only forward-declares the window classes, and unique_ptr needs
// the complete types to destroy them.
EquipmentShenCtrl::~EquipmentShenCtrl() = default;

// The windows are created first because the Tour entries below dereference them and the route
// opens view_. The icon's route must stay the name under which the route is registered.
void EquipmentShenCtrl::RegisterWindows() {
  view_ = std::make_unique<EquipmentShenView>(data_, jinjie_);
  tips_view_ = std::make_unique<EquipmentShenTips>(data_);
  imperial_city_follow_ = std::make_unique<ImperialCityFollow>();
  imperial_rank_reward_ = std::make_unique<ImperialCityReward>(data_);
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::ShenEquip,
      [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  scope_ += Hud::AddIcon({.name = MainuiIconName::ShenEquip,
                          .order = 6,
                          .route = GuideModuleName::ShenEquip,
                          .fun_name = GuideModuleName::ShenEquip,
                          .remind_ids = {RemindId::equip_wushuang}});
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(*tips_view_, [this] { OpenTipsView(); });
  scope_ += Tour::Add(*imperial_rank_reward_, [this] { OpenHuizhanRewardView(); });
  scope_ += Tour::Add(
      std::string(ImperialCityFollow::kTourName),
      [this] {
        imperial_city_follow_->Open();
        imperial_city_follow_->Flush();
      },
      0, [this] { imperial_city_follow_->Close(); });
}

void EquipmentShenCtrl::Open(std::optional<int> tab) { view_->Open(tab); }

void EquipmentShenCtrl::OpenTipsView() { tips_view_->Open(); }

// ---- Requests ----

void EquipmentShenCtrl::SendShenzhuangUpLevel(int part) {
  // Levelling travels in CSShenZhuangOperate, while advancing and infusing use
  // CSShenzhuangOperaReq. The two helpers have nearly the same name but take different operation
  // enums.
  SendShenZhuangOperate(SHEN_OPERA_TYPE::UPLEVEL, part);
}

// is_auto is not sent; it only helps data_ choose the repeat count. With auto-buy on, an automatic
// run and a pack size of 10, the request carries 10 attempts; with either one off it carries 1.
void EquipmentShenCtrl::SendShenzhuangJinJie(int part, AutoBuy auto_buy, bool is_auto) const {
  ReqShenzhaungOpreate(SHENZHUANG_OPERATE_TYPE::SHENZHUANG_OPREATE_JINJIE, part,
                       static_cast<int>(auto_buy),
                       data_.GetJinJieRepeatTimes(part, auto_buy, is_auto));
}

void EquipmentShenCtrl::SendShenzhuangShenZhu(int part) {
  ReqShenzhaungOpreate(SHENZHUANG_OPERATE_TYPE::SHENZHUANG_OPERATE_SHENZHU, part);
}

void EquipmentShenCtrl::SendShenzhuangInfo() { ReqShenzhaungOpreate(SHENZHUANG_OPERATE_TYPE::REQ); }

void EquipmentShenCtrl::ReqShenzhaungOpreate(SHENZHUANG_OPERATE_TYPE operate, int index,
                                             int is_auto_buy, int repeat_times) {
  Send(CSShenzhuangOperaReq{.operate_type = operate,
                            .index = index,
                            .is_auto_buy = is_auto_buy,
                            .repeat_times = repeat_times});
}

void EquipmentShenCtrl::SendShenZhuangOperate(SHEN_OPERA_TYPE operate, int param1, int param2,
                                              int param3, int param4) {
  Send(CSShenZhuangOperate{
      .operate = operate, .param1 = param1, .param2 = param2, .param3 = param3, .param4 = param4});
}

// ---- The part list ----

// Every tab redraws with the new list: the shown one on the next frame, the others when shown.
void EquipmentShenCtrl::OnShenZhaungInfo() { view_->FlushShenZhuang(); }

// ---- The melee ----

void EquipmentShenCtrl::OnHuangChengHuiZhanInfo() { UpdataHuiZhanTopTips(); }

// The order matters: UpdataHuiZhanTopTips may set is_open_, which UpdateHuizhanVisible then reads.
// Reversed, a player's first arrival in the melee would leave the panel hidden.
void EquipmentShenCtrl::OnSceneChangeComplete() {
  UpdataHuiZhanTopTips();
  UpdateHuizhanVisible();
}

// The panel shows in the melee's scene while the melee is open there; elsewhere it waits hidden.
// It does not wait for the task list to be hidden first: the two share the HUD's follow slot,
// where the panel takes the place and the task list gives way. Waiting would leave a player who
// never folds the task list without the ranking and the time left for the whole melee.
void EquipmentShenCtrl::UpdateHuizhanVisible() {
  const Scene* scene = Scene::TryInstance();
  const bool in_scene = scene && scene->GetSceneId() == kHuiZhanScene;
  imperial_city_follow_->SetVisible(in_scene && is_open_);
}

void EquipmentShenCtrl::OpenHuizhanRankView() {
  if (!imperial_city_follow_->IsOpen()) imperial_city_follow_->Open();
}

void EquipmentShenCtrl::OpenHuizhanFollow() {
  if (imperial_city_follow_->IsOpen()) imperial_city_follow_->Flush();
}

bool EquipmentShenCtrl::GetHuizhanIsOpen() const { return imperial_city_follow_->IsOpen(); }

void EquipmentShenCtrl::OpenHuizhanRewardView() { imperial_rank_reward_->Open(); }

// The CLOSE branch must follow UpdataHuiZhanTopTips, which can set is_open_ to true, so that false
// is the value that stays. This is the only place that clears the flag; leaving the scene does
// not.
void EquipmentShenCtrl::OnActivityDataChangeCallback(int activity_type, ACTIVITY_STATUS status) {
  if (activity_type != ACTIVITY_TYPE::HUANGCHENGHUIZHAN) return;
  UpdataHuiZhanTopTips();
  if (status == ACTIVITY_STATUS::OPEN) OpenHuizhanRankView();
  if (status == ACTIVITY_STATUS::CLOSE) {
    is_open_ = false;
    imperial_city_follow_->Close();
  }
}

// Measured against the server's clock and rounded down: a refresh at 100 seen at 97.4 gives 2. The
// last fraction of a second gives 0 and a time already past gives a negative number, and callers
// treat both as nothing left to count.
int64_t EquipmentShenCtrl::SecondsToRefresh() const {
  return FloorToInt64(static_cast<double>(data_.huizhan->next_refrestime) -
                      TimeCtrl::GetServerTime());
}

void EquipmentShenCtrl::UpdataHuiZhanTopTips() {
  const Scene* scene = Scene::TryInstance();
  const bool in_scene = scene && scene->GetSceneId() == kHuiZhanScene;
  if (!in_scene || !ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::HUANGCHENGHUIZHAN)) {
    huizhan_count_down_.Reset();
    ShowIndicator(std::nullopt);
    return;
  }
  // Reached only in the melee's scene with its activity open, so is_open_ first becomes true when
  // the player is there, not when the activity starts.
  is_open_ = true;
  OpenHuizhanFollow();
  // The limit itself belongs to the count-down: 6 monsters show the number 6, while 5 or fewer
  // show the seconds left.
  if (data_.huizhan->monster_num > kHuiZhanMonsterShown) {
    // The count of monsters stands until they are few; no count-down writes over it.
    huizhan_count_down_.Reset();
    ShowIndicator(HuiZhanIndicator{"huizhan_word_1", data_.huizhan->monster_num});
    return;
  }
  const int64_t seconds = SecondsToRefresh();
  if (seconds <= 0) {
    // The indicator keeps what it showed.
    huizhan_count_down_.Reset();
    return;
  }
  // A running timer is kept, so frequent reports do not restart its second. It needs no new target
  // either, since each tick computes the remaining time afresh from the latest report.
  if (!huizhan_count_down_.Active()) {
    huizhan_count_down_ =
        GlobalTimerQuest::AddRunQuest([this] { UpdateHuizhanCd(); }, kCountDownSeconds);
  }
  ShowIndicator(HuiZhanIndicator{"huizhan_word_2", seconds});
}

// Changes the number and keeps the picture. At zero it leaves the last number standing and the
// timer running, so a later refresh time in a new report is picked up by a following tick.
void EquipmentShenCtrl::UpdateHuizhanCd() {
  const int64_t seconds = SecondsToRefresh();
  if (seconds <= 0 || !indicator_) return;
  ShowIndicator(HuiZhanIndicator{indicator_->image, seconds});
}

// The pictures are compared before indicator_ is overwritten, as the old one is gone afterwards.
// Going from 9 to 8 seconds keeps the badge and changes its number; going from the monster count
// to the seconds closes the old badge first. The new value is stored even when there is no
// UiInstanceMgr, so GetHuiZhanIndicator stays current.
void EquipmentShenCtrl::ShowIndicator(std::optional<HuiZhanIndicator> indicator) {
  if (indicator == indicator_) return;
  const bool same_picture = indicator && indicator_ && indicator->image == indicator_->image;
  indicator_ = std::move(indicator);
  UiInstanceMgr* badges = UiInstanceMgr::TryInstance();
  if (!badges) return;
  if (!indicator_) return badges->CloseHuiZhanAction();
  if (!same_picture) badges->CloseHuiZhanAction();
  badges->OpenHuiZhanAction(ResPath::GetScene(indicator_->image));
  badges->SetHuiZhanActionNum(indicator_->number);
}

REGISTER_CONTROLLER(EquipmentShenCtrl);

}  // namespace corvanth
