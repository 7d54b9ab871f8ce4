#include "features/guidance/reminders/remind_ctrl.h"

#include "base/maths.h"
#include "base/timers.h"
#include "features/guidance/reminders/remind_view.h"
#include "features/hud/hud.h"
#include "framework/constants/tab_index.h"
#include "player/activity/server_act_client_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// What a few reminders ask of the window that they open: a flag that names what to select, the
// operator event to show, or a page.
struct OpenParam {
  std::string_view remind_id;
  std::string text;
};

const std::vector<OpenParam>& OpenParams() {
  static const std::vector<OpenParam> params = {
      {RemindId::open_package, "select_first_gift"},
      {RemindId::open_tili_jiu, "select_tili_jiu"},
      {RemindId::open_yuyi_item, "open_yuyi_item"},
      {RemindId::server_zhizun_vip, std::to_string(ServerActClientId::BUY_MONTH_CARD)},
      {RemindId::free_jl_lottery, "liequ"},
      {RemindId::field1v1_dayreward, "dayreward"},
  };
  return params;
}

}  // namespace

RemindCtrl::RemindCtrl() : remind_view_(std::make_unique<RemindView>()) {
  scope_ += Hud::AddIcon({.name = kIconName,
                          .area = HudIconArea::kTop,
                          .order = 0,
                          .on_click = [this] { Open(); },
                          .remind_group = RemindGroupId::WenXinRemind,
                          .shown_if = [this] { return is_remind_btn_visible_; }});
  scope_ += remind_.WatchGroup(RemindGroupId::WenXinRemind, [this](int count) {
    SetRemindBtnVisible(count > 0);
    remind_view_->Flush();
  });
  scope_ += Tour::Add(*remind_view_);
}

// The registrations name the members above, which go before the base class's scope does.
RemindCtrl::~RemindCtrl() { scope_.Clear(); }

void RemindCtrl::Open() { remind_view_->Open(); }

std::vector<std::string> RemindCtrl::GetViewRemindList() const {
  return remind_.GetActRemindIdListInGroup(RemindGroupId::WenXinRemind);
}

void RemindCtrl::SetRemindBtnVisible(bool visible) {
  if (std::exchange(is_remind_btn_visible_, visible) != visible) Hud::Refresh();
}

void RemindCtrl::Follow(const std::string& id) {
  const Remind::RemindVo* vo = remind_.GetRemindVo(id);
  if (!vo || !vo->options.gate) return;
  const RemindCfg gate = *vo->options.gate;
  const OpenParam* param = FindBy(OpenParams(), &OpenParam::remind_id, id);
  FunOpen::Instance().OpenViewByName(gate.open_view_name, TabIndex::ByName(gate.tab_name),
                                     {.open_param = param ? param->text : ""});
  if (gate.is_show_once) Silence(id, gate.is_only);
}

// Puts the count at 0: until its feature next checks it, or for the rest of the run. The check is
// silenced at once, so that a re-check by the window just opened already counts 0; the count
// itself falls on the next frame.
void RemindCtrl::Silence(const std::string& id, bool for_good) {
  Remind::RemindVo* vo = remind_.GetRemindVo(id);
  if (!vo) return;
  std::function<int()> check = std::exchange(vo->check_fun, [] { return 0; });
  scope_ += GlobalTimerQuest::AddDelayTimer(
      [this, id, for_good, check = std::move(check)]() mutable {
        remind_.DoRemind(id);
        Remind::RemindVo* silenced = remind_.GetRemindVo(id);
        if (silenced && !for_good) silenced->check_fun = std::move(check);
      },
      0);
}

REGISTER_CONTROLLER(RemindCtrl);

}  // namespace corvanth
