/*
 * The server's cabin info drives a window, a HUD icon with a countdown, and a red dot. Opening
 * takes a round trip: Open only sends a request and raises a flag, and the next info decides
 * whether the window appears. Every info, requested or not, also flushes the view, refreshes the
 * HUD and restarts the countdown. The purchase and give-up requests carry the task type held in
 * the data at the time of sending.
 */
#include "features/events/mystery_house/mystery_house_ctrl.h"

#include "base/count_down_manager.h"
#include "features/events/mystery_house/mystery_house_view.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {

MysteryHouseCtrl::MysteryHouseCtrl() : view_(std::make_unique<MysteryHouseView>(*this)) {
  // The mirror stores each info, this hears it, and then the red dot is counted again.
  RegisterMirror(data_.mystery_house_info, {RemindId::mystery_house});
  scope_ += data_.mystery_house_info.Connect(
      [this](const SCMysteryCabinInfo& info) { OnMysteryCabinInfo(info); });
  RegisterProtocol<CSMysteryCabinGetTaskReq>();
  RegisterProtocol<CSMysteryCabinReq>();
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::mystery_house, [this] { return CheckRemindRemind(RemindId::mystery_house); });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::MysteryHouse,
                                              [this](auto&&...) { Open(); });
  // The icon stands once the server has spoken of the cabin; a tap asks for the task.
  scope_ += Hud::AddIcon({.name = MainuiIconName::MysteryHouse,
                          .area = HudIconArea::kTop,
                          .on_click = [this] { Open(); },
                          .remind_ids = {RemindId::mystery_house},
                          .shown_if = [this] { return data_.mystery_house_info.Received(); },
                          .on_built = [this](MainUiIcon&) { StartIconCountDown(); }});
  // The tour opens the window directly, without asking the server or touching open_on_reply_.
  scope_ += Tour::Add(*view_, [this] { view_->Open(); });
}

MysteryHouseCtrl::~MysteryHouseCtrl() {
  // The countdown's callbacks capture this controller, so it is dropped before the members go.
  icon_count_down_.Reset();
  open_on_reply_ = false;
}

void MysteryHouseCtrl::Open() {
  // Set before sending, so that the info that answers finds it. Repeated taps before the answer
  // still lead to a single opening.
  open_on_reply_ = true;
  SendMysteryCabinGetTaskReq();
}

void MysteryHouseCtrl::OnMysteryCabinInfo(const SCMysteryCabinInfo& info) {
  view_->Flush();
  if (open_on_reply_) {
    // Lowered at once, so that later infos update the window without opening it.
    open_on_reply_ = false;
    if (info.notice_task_count > 0) {
      view_->Open();
    } else if (view_->IsOpen()) {
      // The player asked again with the window already up, and no task is left to show.
      view_->Close();
    } else {
      SysMsgCtrl::ErrorRemind(Lang("MysteryHouse", "NoNumber"));
    }
  }
  // Checked for every info, after the opening above, so an info without a task type leaves the
  // window closed whatever its count says.
  if (info.task_type <= 0) view_->Close();
  Hud::Refresh();
  StartIconCountDown();
}

void MysteryHouseCtrl::StartIconCountDown() {
  // Seconds until the next notice: a notice at 1000 with the server clock at 910 leaves 90. Zero
  // or less clears the icon and starts no countdown.
  const double remaining =
      static_cast<double>(data_.GetMysteryHouseNextTaskNotice()) - TimeCtrl::GetServerTime();
  if (remaining <= 0) return CompleteCallBack();
  icon_count_down_.Reset();
  // Writes the full time at once, so a newly built icon has its text before the countdown is
  // added.
  UpdateCallBack(0, remaining);
  icon_count_down_ = CountDownManager::AddCountDown(
      kIconCountDown,
      {.total_time = remaining,
       .interval = 1,
       .on_update = [this](double elapsed, double total) { UpdateCallBack(elapsed, total); },
       .on_complete = [this] { CompleteCallBack(); }});
}

void MysteryHouseCtrl::UpdateCallBack(double elapsed, double total) {
  // The icon is looked up anew on each tick because it may be absent or rebuilt while the
  // countdown runs. A missing icon skips the drawing and the countdown goes on.
  MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::MysteryHouse);
  if (icon == nullptr) return;
  // With a total of 90 and 30 elapsed, the icon shows 60 seconds.
  const double left = total - elapsed;
  if (left > 0) {
    icon->SetBottomContent(TimeUtil::FormatSecond2MS(left));
  } else {
    ClearIcon(icon);
  }
}

void MysteryHouseCtrl::CompleteCallBack() {
  icon_count_down_.Reset();
  ClearIcon(hud::GetUiIcon(MainuiIconName::MysteryHouse));
}

void MysteryHouseCtrl::ClearIcon(MainUiIcon* icon) {
  if (icon == nullptr) return;
  icon->RemoveCountDown();
  icon->SetBottomContent("");
}

// The second argument tells the two answers apart: 1 to buy, 0 to give up.
void MysteryHouseCtrl::SendMysteryCabinReq(int task_type, int is_get_task) const {
  Send(CSMysteryCabinReq{.task_type = task_type, .is_get_task = is_get_task});
}

// Both answer the task the model holds now: a purchase until the server names one. The server
// judges whether there is a task to answer.
void MysteryHouseCtrl::SendMysteryBuy() const {
  SendMysteryCabinReq(data_.GetMysteryHouseTaskType(), 1);
}

void MysteryHouseCtrl::SendMysteryGiveUp() const {
  SendMysteryCabinReq(data_.GetMysteryHouseTaskType(), 0);
}

void MysteryHouseCtrl::SendMysteryCabinGetTaskReq() const { Send(CSMysteryCabinGetTaskReq{}); }

int MysteryHouseCtrl::CheckRemindRemind(std::string_view remind_id) const {
  // An id other than the cabin's counts as 0.
  return remind_id == RemindId::mystery_house ? data_.GetRemindNum() : 0;
}

REGISTER_CONTROLLER(MysteryHouseCtrl);

}  // namespace corvanth
