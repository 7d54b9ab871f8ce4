/*
 * Fills the tower-defence tab and passes its buttons on to the controller or the server. Loading
 * binds the buttons, places the reward cells and subscribes to the two sources of change, the
 * controller's signal and the day counters; both lead to the same full redraw. That redraw stores
 * the entries left, and the glow on the add button and the enter button work from the stored
 * number.
 */
#include "features/dungeons/tower_defence/tafang_page.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/dungeons/buy_count_glow.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower_defence/defense_fb_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/day_counter/day_counter_data.h"
#include "player/role/role_data.h"
#include "protocol/day_counter.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {

void TaFangPage::LoadCallBack() {
  InittafangView();
  UntilRelease() += ctrl_.info_changed.Connect([this] { Flush(); });
}

void TaFangPage::OnFlush(const FlushRequests&) { OnFlushTFView(); }

// The sweep button is decided once a load: a player who levels up sees it after the next.
void TaFangPage::InittafangView() {
  OnClick("btn_tafang_add", [this] { OnClickTaFangCount(); });
  const BuildTowerFbTable::Other& other = ctrl_.Data().GetDefenseTowerOtherCfg();
  Show("btn_tafang_saodang", other.sweep_level <= RoleData::Level());
  OnClick("btn_tafang_saodang", [this] { OnClinkTfSaoDangHandler(); });
  OnClick("btn_tafang_enter", [this] { GoToTaFangFb(); });
  // The placeholder names run from ph_tafang_cell_0 to ph_tafang_cell_3. The cells must be placed
  // before the first redraw, which dereferences each of them.
  for (int k = 0; k < kRewardCells; ++k) {
    cells_[static_cast<size_t>(k)] = Place<BaseCell>(Format("ph_tafang_cell_%d", k));
  }
  UntilRelease() += GlobalEventSystem::Bind(OtherEventType::DAY_COUNT_CHANGE,
                                            [this](int id) { DaycountChange(id); });
}

// The buy dialog follows the same counters, in its controller.
void TaFangPage::DaycountChange(int counter_id) {
  // Entering and buying both change the figures shown, so either counter causes a redraw, as does
  // the any-counter id; other ids are ignored.
  if (counter_id == kAnyDayCounter || counter_id == DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES ||
      counter_id == DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES) {
    Flush();
  }
}

// Drops the handles to the released nodes and sets the count to 0, so entering is refused until a
// redraw has read the entries again.
void TaFangPage::DeleteTfFuBenPanelView() {
  cells_ = {};
  add_count_effect_ = nullptr;
  left_times_ = 0;
}

void TaFangPage::OnFlushTFView() {
  const BuildTowerFbTable::Other& other = ctrl_.Data().GetDefenseTowerOtherCfg();
  for (int k = 0; k < kRewardCells; ++k) {
    BaseCell& cell = *cells_[static_cast<size_t>(k)];
    // With two rewards configured, cells 0 and 1 are filled and cells 2 and 3 hidden; rewards past
    // the fourth are not shown.
    const bool has = static_cast<size_t>(k) < other.reward_item.size();
    cell.SetVisible(has);
    if (has) cell.SetData(other.reward_item[static_cast<size_t>(k)]);
  }
  Rich("rich_tafang_des_1")
      .Set(
          Colored(Lang("FuBenPanel", "FbLevelLimitTips", other.enter_level), COLOR3B::LIGHT_BROWN));
  Rich("rich_tafang_des_2").Set(Colored(Lang("FuBenPanel", "TaFangFbTips2"), COLOR3B::LIGHT_BROWN));
  // Stored before the glow is worked out at the end of this redraw, since that step reads the
  // field.
  left_times_ = ctrl_.EntriesLeft();
  Label& count = Text("lbl_tafang_count");
  count.Set(Format("%d/%d", left_times_, ctrl_.EntriesToday()));
  count.SetColor(left_times_ > 0 ? COLOR3B::GREEN : COLOR3B::RED);
  Show("img_tafang_remind", ctrl_.CheckTaFangCount());
  Show("img_tafang_stamp",
       FuBenPanelData::Instance().GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::TAFANG_FB));
  TafangAddCountBtnEffect();
}

void TaFangPage::TafangAddCountBtnEffect() {
  // The button glows once the entries are used up and a purchase is still open: 0 entries with 2
  // buys left glows, 1 entry or no buys left does not.
  const bool wanted = left_times_ <= 0 && ctrl_.BuysLeft() > 0;
  ShowBuyCountGlow(add_count_effect_, GetNode("btn_tafang_add"), "img_tafang_add_effect", wanted);
}

// The level and the rest are the server's to check.
void TaFangPage::GoToTaFangFb() {
  if (left_times_ > 0) return dungeon::SendTaFangFb();
  SysMsgCtrl::ErrorRemind(Lang("FuBenPanel", "HaveNotEnterTimes"));
}

void TaFangPage::OnClickTaFangCount() { ctrl_.OpenTaFangBuy(); }
void TaFangPage::OnClinkTfSaoDangHandler() { ctrl_.OpenTaFangSweepMsg(); }

}  // namespace corvanth
