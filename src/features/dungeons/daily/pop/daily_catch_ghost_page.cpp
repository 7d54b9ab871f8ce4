/*
 * Runs the ghost hunt's tab. Loading places the reward cells, sets the fixed texts, wires the two
 * buttons and follows the day's record; each flush then fills the cells and rewrites the line with
 * today's counts. The activity protocols may be absent, and both steps allow for that. Release
 * drops the cell handles, which the next load fills again.
 */
#include "features/dungeons/daily/pop/daily_catch_ghost_page.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/day_activity/zhua_gui_invite.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/controls/desc_tip.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kTextSize = 22;

// Wraps text in the one colour and size that the page's title and description share.
std::string White(std::string_view markup) {
  return HtmlTool::GetHtml(markup, COLOR3B::WHITE, kTextSize);
}

}  // namespace

void DailyCatchGhostPage::LoadCallBack() {
  for (size_t i = 0; i < act_big_reward_cell_.size(); ++i) {
    // The layout numbers its places from 1, so index 0 takes ph_big_reward_cell_1.
    act_big_reward_cell_[i] = Place<BaseCell>(Format("ph_big_reward_cell_%d", i + 1));
  }
  Rich("rich_act_name_title").Set(White(Lang("Daily", "ZhuaGuiTittle")));
  OnClick("btn_pic_tips", [this] { OnOpenTips(); });
  Button("btn_enter_activity").SetCaption(Lang("Activity", "WorldInvite"));
  OnClick("btn_enter_activity", [this] { GoToJoinTheActivity(); });
  // The day's counts change as ghosts fall, while the page is shown.
  if (const DailyActivityProtocols* daily = activities::Daily()) {
    // The subscription is tied to the loaded page and ends at its release, before the widgets it
    // would refresh could be missing.
    UntilRelease() += daily->zhuagui_day.Follow(*this);
  }
}

void DailyCatchGhostPage::OnFlush(const FlushRequests&) {
  for (const Handle<BaseCell>& cell : act_big_reward_cell_) {
    // A handle may be empty if its cell was not placed, so each is tested before use.
    if (cell) cell->SetData({.item_id = kRewardItem, .num = 1, .is_bind = 0});
  }
  // Before the hunt's first record the counts are the record's defaults.
  const DailyActivityProtocols* daily = activities::Daily();
  // A copy is taken, so both numbers in the line below come from the same record.
  const SCZhuaGuiRoleInfo today = daily ? daily->GetCurDayZhuaGuiInfo() : SCZhuaGuiRoleInfo{};
  Rich("rich_act_desc")
      .Set(White(Lang("Activity", "DayZhuaGuiInfo", today.zhuagui_day_gethuoli,
                      today.zhuagui_day_catch_count)));
}

void DailyCatchGhostPage::ReleaseCallBack() { act_big_reward_cell_ = {}; }

void DailyCatchGhostPage::GoToJoinTheActivity() { ZhuaGuiInvite::WorldInvite(); }

void DailyCatchGhostPage::OnOpenTips() {
  DescTip::SetContent(Lang("Daily", "DailyActTipsZhuaGui"), Lang("Daily", "ZhuaGuiTittle"));
}

}  // namespace corvanth
