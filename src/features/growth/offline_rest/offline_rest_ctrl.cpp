/*
 * Runs offline rest between the server, the model and the windows. Each rest message goes into
 * data_ first; then the summary window is flushed, the message's reason picks further windows to
 * open or refresh, and the first message also starts the periodic refresh of the notifications. In
 * the other direction, routes, tour stops and other features reach the dialogs through the openers
 * here, and a confirmed use leaves as bag requests. The windows that show rest data hold a
 * reference to the same data_, so a change to the model has to come before any flush.
 */
#include "features/growth/offline_rest/offline_rest_ctrl.h"

#include "base/status.h"
#include "base/text.h"
#include "base/timers.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "features/growth/offline_rest/batch_use.h"
#include "features/growth/offline_rest/offline_insufficient.h"
#include "features/growth/offline_rest/offline_overstep_view.h"
#include "features/growth/offline_rest/offline_rest_view.h"
#include "features/growth/offline_rest/user_offline_view.h"
#include "features/login/channels/agent_ms.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/xui_base_view.h"
#include "world/logic/logic_seams.h"

namespace corvanth {
namespace {

// The settings window belongs to another feature; while it is open, its hang-up tab shows the rest
// time just bought.
void FlushOpenHangUpSettings() {
  for (const Handle<ViewCore>& view : ViewManager::Instance().OpenViews().Views()) {
    // The open views are of mixed types; one that is not an XuiBaseView casts to null and is
    // passed over.
    auto* window = dynamic_cast<XuiBaseView*>(view.Get());
    if (window && window->GetViewName() == GuideModuleName::Setting) {
      window->Flush(TabIndex::TabOf(TabIndex::setting_guaji));
    }
  }
}

}  // namespace

OfflineRestCtrl::OfflineRestCtrl()
    : view_(std::make_unique<OfflineRestView>(data_)),
      user_view_(std::make_unique<UserOffLineView>(data_)),
      overstep_view_(std::make_unique<OffLineOverstepView>()),
      insufficient_(std::make_unique<OffLineInsufficient>()) {
  RegisterProtocol(&OfflineRestCtrl::OnOfflineRestInfo);
  BiZuoCtrl& bizuo = BiZuoCtrl::Instance();
  // Other features get these as callbacks that read the model when called, so they see the current
  // value and not the one at construction.
  scope_ += bizuo.offline_rest_time.Provide([this] { return data_.GetRemainOfflineRestTime(); });
  scope_ += bizuo.open_offline_use.Provide([this](int item_id) { OpenUserOfflineView(item_id); });
  // The badge shows the rate only while the rule allows it; 0 hides it.
  scope_ += UiInstanceMgr::Instance().exp_per_minute.Provide([this] {
    return data_.CanShowGuaJiEfficiency(Status::NowTime()) ? data_.GetExpPerMinute() : 0;
  });
  scope_ += Bind(SceneEventType::GUAI_JI_CHANGE, [this](GUAI_JI_TYPE old_mode, GUAI_JI_TYPE mode) {
    // Only the step from no hang-up to monster hang-up stamps the start time. Entering monster
    // mode from any other mode keeps the earlier stamp.
    if (old_mode == GUAI_JI_TYPE::NOT && mode == GUAI_JI_TYPE::MONSTER) {
      data_.SetStartGuajiTime(Status::NowTime());
    }
  });
  AddRoutes();
  AddTourStops();
}

// Defined here because the header only forward-declares the window classes, and unique_ptr needs
// the complete types to delete them.
OfflineRestCtrl::~OfflineRestCtrl() = default;

void OfflineRestCtrl::AddRoutes() {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute("OfflineRestView", [this] { Open(); });
  scope_ += router.RegisterRoute("OffLineInsufficient", [this] { OpenInsufficient(); });
  scope_ += router.RegisterRoute(
      "UserOffLineView", [this](std::optional<int>, const RouteParams& params) {
        // The route's parameter is text; when it yields no number, the two-hour item is used.
        OpenUserOfflineView(ParseInt(params.open_param).value_or(OfflineRestData::kTwoHourItem));
      });
  scope_ += router.RegisterRoute("OffLineOverstepView", [this] {
    OpenOfflineOverstepView(OfflineRestData::kFiveHourItem, 1);
  });
}

void OfflineRestCtrl::AddTourStops() {
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(*insufficient_);
  // These two dialogs need an item before they can show, so their stops go through the openers
  // that set one, unlike the two windows above.
  scope_ += Tour::Add(*user_view_, [this] { OpenUserOfflineView(OfflineRestData::kTwoHourItem); });
  scope_ += Tour::Add(*overstep_view_,
                      [this] { OpenOfflineOverstepView(OfflineRestData::kFiveHourItem, 1); });
}

void OfflineRestCtrl::Open() { view_->Open(); }

void OfflineRestCtrl::OpenInsufficient() { insufficient_->Open(); }

void OfflineRestCtrl::OpenUserOfflineView(int item_id) {
  std::optional<int64_t> suggestion;
  // Only offline-time items are asked how many still fit; for any other item the suggestion stays
  // absent, which is different from a suggestion of 0.
  if (OfflineRestData::IsOfflineItem(item_id)) suggestion = data_.NeedUserNum(item_id);
  user_view_->SetData(item_id, suggestion);
}

void OfflineRestCtrl::OpenOfflineOverstepView(int item_id, int64_t count) {
  overstep_view_->SetData(item_id, count);
}

void OfflineRestCtrl::UseItems(int item_id, int64_t count) {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  // An item without a config goes out at price 0.
  const int64_t price = config ? config->need_gold : 0;
  // One request goes out for each stack used. A count of 1200 is first cut to 999; if the bag
  // holds less than the count, all that it holds is used, and a count below 1 sends nothing. The
  // price is the same in each request and is not multiplied by the portion.
  for (const ItemPortion& portion : UsePortions(ItemData::Instance(), item_id, count)) {
    BagCtrl::Instance().SendUseItem(portion.index, portion.num, 0, price);
  }
}

void OfflineRestCtrl::OpenHangUpSettings() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Setting, TabIndex::setting_guaji);
}

// The two-hour item first, then the five-hour one; without either, the shop.
void OfflineRestCtrl::LookForMoreRest() {
  const ItemData& items = ItemData::Instance();
  if (items.GetHasItemInBag(OfflineRestData::kTwoHourItem)) {
    OpenUserOfflineView(OfflineRestData::kTwoHourItem);
  } else if (items.GetHasItemInBag(OfflineRestData::kFiveHourItem)) {
    OpenUserOfflineView(OfflineRestData::kFiveHourItem);
  } else {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Shop, TabIndex::shop_moyu);
  }
}

void OfflineRestCtrl::OpenAfterUse(int item_id) {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  if (config && !config->open_panel.empty()) {
    FunOpen::Instance().OpenViewNameByCfg(config->open_panel, item_id);
  }
}

void OfflineRestCtrl::OnOfflineRestInfo(const SCOfflineRestInfo& message) {
  // Must stay ahead of everything below: the window flush, the level limit and the notifications
  // all read the model that this fills.
  data_.SetOfflineRestData(message, Status::NowTime());
  view_->Flush();
  using enum OFFLINE_REST_INFO_NOTIFY_REASON;
  // A reason without a case does nothing special, but still reaches the timer check after the
  // switch.
  switch (static_cast<OFFLINE_REST_INFO_NOTIFY_REASON>(message.notify_reson)) {
    case OFFLINE_REST_INFO_NOTIFY_REASON_BUY_TIME:
      FlushOpenHangUpSettings();
      if (BiZuoCtrl::Instance().View().IsOpen()) BiZuoCtrl::Instance().Flush();
      // Once the timer runs, the end of this method returns early. Without this call, time just
      // bought would reach the notifications only at the next tick, up to 600 seconds later.
      RefreshNotifications();
      break;
    case OFFLINE_REST_INFO_NOTIFY_REASON_LOGIN:
      if (message.add_exp > 0) Open();
      // Independent of the summary above, so one login can open both windows. The limit is strict:
      // exactly kLowTimeSeconds left opens no pop-up, and neither does a role below the level
      // limit.
      if (message.remain_offline_rest_time < OfflineRestData::kLowTimeSeconds &&
          RoleData::Level() >= data_.GetOfflineRestLimitLevel()) {
        OpenInsufficient();
      }
      break;
    case OFFLINE_REST_INFO_NOTIFY_REASON_GET_EXP_CHANGE:
      UiInstanceMgr::Instance().FlushGuaJiEfficiency();
      break;
  }
  // Whichever message comes first refreshes at once and starts the repeating timer; later ones
  // stop here, so no second timer is ever stacked on the first.
  if (notify_timer_.Active()) return;
  RefreshNotifications();
  notify_timer_ = GlobalTimerQuest::AddRunQuest([this] { RefreshNotifications(); }, kNotifyPeriod);
}

void OfflineRestCtrl::RefreshNotifications() const {
  // Read once, so that the number and its text below describe the same moment.
  const int64_t remaining = data_.GetRemainOfflineRestTime();
  // The refresh period is passed along as well, because a notification needs more rest time left
  // than one period.
  AgentMs::Instance().InitQuintupleExp(static_cast<int64_t>(kNotifyPeriod),
                                       {.remaining = remaining,
                                        .remaining_text = OfflineRestData::GetTimeStr(remaining),
                                        .exp_per_minute = data_.GetExpPerMinutePankValue(),
                                        .starts_after = data_.GetHangBeginCalcTime()});
}

REGISTER_CONTROLLER(OfflineRestCtrl);

}  // namespace corvanth
