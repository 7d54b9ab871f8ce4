/*
 * Asks for the settings of a new team room and sends them. The caller sets the team type before
 * opening, a flush fills in the limit, and the confirm button turns label and ticks into a create
 * request. The limit has no field of its own: the label's text is its only store, written by the
 * flush and the keypad and read back by ShownLimit.
 */
#include "features/dungeons/daily/pop/daily_team_view.h"

#include <limits>

#include "base/format.h"
#include "base/text.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "ui/controls/num_keypad.h"

namespace corvanth {
namespace {

constexpr std::string_view kLimitLabel = "text_capability_limit";
// Rooms are made in the one mode the dungeons have.
constexpr int kCreateMode = 0;

}  // namespace

DailyTeamView::DailyTeamView()
    : XuiBaseView({.name = "DailyTeamView",
                   .config_tab = {{"daily_pop_ui_cfg", "layout_daily_team"}},
                   .is_modal = true,
                   .background_opacity = 0}) {}

void DailyTeamView::LoadCallBack(int, int loaded_times) {
  // The handlers are bound on the first load only; binding again could make one tap flip a tick
  // twice.
  if (loaded_times > 1) return;
  Show("img_cap_limit_hook", false);
  OnClick("btn_edit_limit", [this] { AskLimit(); });
  OnClick("btn_capblity_limit", [this] {
    cap_limit_ = !cap_limit_;
    ShowTicks();
  });
  OnClick("btn_auto_start", [this] {
    auto_start_ = !auto_start_;
    ShowTicks();
  });
  OnClick("btn_ok", [this] { OnClickOk(); });
  OnClick("btn_cancel", [this] { Close(); });
}

void DailyTeamView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void DailyTeamView::OnFlush(const FlushRequests&, int) {
  // Each flush puts the role's own capability back, over a limit typed before.
  Text(kLimitLabel).Set(Format("%d", RoleData::Vo().capability));
  ShowTicks();
}

// Without a record the confirm button does nothing, so a closed dialog cannot make a room for an
// old team type.
void DailyTeamView::CloseCallBack(CloseReason) { record_.reset(); }

void DailyTeamView::ReleaseCallBack() { record_.reset(); }

void DailyTeamView::ShowTicks() {
  Show("img_cap_limit_hook", cap_limit_);
  Show("img_auto_start_hook", auto_start_);
}

int64_t DailyTeamView::ShownLimit() const {
  return ParseInt64(Text(kLimitLabel).Text()).value_or(0);
}

void DailyTeamView::AskLimit() {
  // The keypad's callback writes to this dialog's label, so its token ends when the dialog closes.
  UntilClose() += NumKeypad::Ask({.value = ShownLimit(), .on_ok = [this](int64_t value) {
                                    Text(kLimitLabel).Set(Format("%d", value));
                                  }});
}

void DailyTeamView::OnClickOk() {
  if (!record_) return;
  const int team_type = record_->team_type;
  // The server takes the limit as a whole number of its own width.
  const int64_t limit = cap_limit_ ? ShownLimit() : 0;
  // Narrowing without the clamp could turn a large limit into a wrong one: 3000000000 goes out as
  // 2147483647, and a negative number as 0. An unticked limit is also sent as 0.
  const int wire_limit =
      static_cast<int>(std::clamp<int64_t>(limit, 0, std::numeric_limits<int>::max()));
  DailyCtrl::SendTeamFbCreateRoom(team_type, kCreateMode, wire_limit, auto_start_);
  DailyCtrl::SendTeamFbReqRoomList(team_type);
  Close();
}

}  // namespace corvanth
