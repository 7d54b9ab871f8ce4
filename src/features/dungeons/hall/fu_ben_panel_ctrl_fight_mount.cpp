/*
 * Plugs the fight-mount tab into the hall panel and looks after the sweep and buy dialogs that the
 * hall's tabs share. PlugInFightMount creates both dialogs first and then registers the tab, its
 * entry check and a tour sample for each dialog, so it has to run before either dialog is opened.
 * SyncDayCounts carries the day's entry and buy counts from the day counters into data_, where the
 * entry check reads them through GetFightMountRemindNum.
 */
#include "features/dungeons/hall/common_dialogs.h"
#include "features/dungeons/hall/fight_mount_page.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/day_counter/day_counter_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/vip/vip_data.h"
#include "protocol/day_counter.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// What the tour shows in the common dialogs: a sweep short of one item, and a buy with a next
// VIP level ahead.
constexpr int kTourSweepItem = 26416;
constexpr int kTourSweepNum = 3;
constexpr int kTourPrice = 80;
// Also fills the sample texts: 2 in the first and 2 + 1 = 3 in the second.
constexpr int kTourBuys = 2;

}  // namespace

void FuBenPanelCtrl::PlugInFightMount() {
  common_saodang_view_ = std::make_unique<CommonSaoDangView>();
  common_buy_view_ = std::make_unique<CommonBuyView>();
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::FuBenPanel),
      FuBenPanelTab(FUBEN_TAB_TYPE::FM, PageOf<FightMountPage>(std::ref(*this), std::ref(data_)),
                    {{"fight_mount_ui_cfg", "layout_fightmount_fuben"}}, RemindId::fb_fight_mount));
  scope_ += RegisterTabCheck(RemindId::fb_fight_mount,
                             [this] { return data_.GetFightMountRemindNum() > 0; });
  scope_ += Tour::Add(*common_saodang_view_, [this] {
    OpenCommonSaoDangView({.sweep_mark_id = kTourSweepItem, .sweep_mark_num = kTourSweepNum});
  });
  scope_ += Tour::Add(*common_buy_view_, [this] {
    // The next level is capped at the highest one, so a role already there sees its own level
    // rather than one past the end.
    const int vip = VipData::GetRoleVipLevel();
    OpenCommonVipBuyView({.need_gold = kTourPrice,
                          .can_buy_times = kTourBuys,
                          .buy_des1 = Lang("FuBenPanel", "CopperBuyTips", kTourBuys, kTourBuys),
                          .buy_des2 = Lang("FuBenPanel", "CopperBuyTips2", kTourBuys + 1),
                          .next_vip = std::min(vip + 1, VipData::GetMaxVIPLevel())});
  });
}

void FuBenPanelCtrl::SyncDayCounts() {
  const DayCounterData& counters = DayCounterData::Instance();
  for (const int id :
       {DAYCOUNT_ID_FIGHTMOUNT_FB_ENTER_TIMES, DAYCOUNT_ID_FIGHTMOUNT_FB_BUY_TIMES}) {
    data_.SetFightMountFbDayCount(id, counters.GetDayCount(id));
  }
  // Must follow the loop, as the entry check compares the counts just stored: with 1 free and 1
  // bought entry, 2 used leaves nothing to remind of.
  Remind::Instance().DoRemind(RemindId::fb_fight_mount);
}

void FuBenPanelCtrl::OpenCommonSaoDangView(CommonSaoDangRecord record) {
  common_saodang_view_->SetData(std::move(record));
}

void FuBenPanelCtrl::OpenCommonVipBuyView(CommonBuyRecord record) {
  common_buy_view_->SetData(std::move(record));
}

// The pointer is null until PlugInFightMount runs; asked before that, the answer is false.
bool FuBenPanelCtrl::GetCommonVipBuyIsOpen() const {
  return common_buy_view_ && common_buy_view_->IsOpen();
}

}  // namespace corvanth
