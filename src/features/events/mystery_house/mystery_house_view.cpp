/*
 * Draws the cabin's current task from the controller's data. Each flush picks the purchase or the
 * combat-power panel by task type, fills it from the row for param2 and the server's value in
 * param1, then restarts the countdown. The buttons change nothing here: they send a request
 * through the controller, and the window shows whatever the data holds at the next flush.
 */
#include "features/events/mystery_house/mystery_house_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/events/mystery_house/mystery_house_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kCellZOrder = 100;
constexpr int kContentFontSize = 22;

std::string Digits(int64_t value) { return Format("%d", value); }

}  // namespace

MysteryHouseView::MysteryHouseView(MysteryHouseCtrl& ctrl)
    : XuiBaseView({.name = "MysteryHouseView",
                   .view_name = std::string(GuideModuleName::MysteryHouse),
                   .config_tab = {{"mystery_house_ui_cfg", "layout_mystery_house"}},
                   .texture_path_list = {"res/xui/mystery_house.png"},
                   .is_modal = true}),
      ctrl_(ctrl) {}

void MysteryHouseView::LoadCallBack(int, int loaded_times) {
  // The cells and click handlers are set up on the first load only; a repeated load would
  // otherwise place and bind them again.
  if (loaded_times > 1) return;
  buy_cell_ = Place<BaseCell>("ph_item_buy");
  buy_cell_->SetZOrder(kCellZOrder);
  cap_cell_ = Place<BaseCell>("ph_item_cap");
  cap_cell_->SetZOrder(kCellZOrder);
  // Both task types share this button; only its caption changes in OnFlush.
  OnClick("btn_buy", [this] { ctrl_.SendMysteryBuy(); });
  OnClick("btn_give_up", [this] { ctrl_.SendMysteryGiveUp(); });
}

void MysteryHouseView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void MysteryHouseView::OnFlush(const FlushRequests&, int) {
  const MysteryHouseData& data = ctrl_.Data();
  const bool is_buy = data.GetMysteryHouseTaskType() == MysteryHouseData::kBuyTask;
  Show("layout_buy", is_buy);
  Show("layout_cap", !is_buy);
  Button("btn_buy").SetCaption(Lang("MysteryHouse", is_buy ? "BtnBuyText" : "BtnCapText"));
  if (is_buy) {
    FlushBuyPanel();
  } else {
    FlushCapPanel();
  }
  const std::string content = Lang("MysteryHouse", is_buy ? "Buy" : "Cap");
  Rich("rich_content").Set(HtmlTool::GetHtml(content, COLOR3B::BLACK, kContentFontSize));
  Text("lbl_num").Set(Lang("MysteryHouse", "Num", data.GetMysteryHouseNoticeTaskCount()));
  StartCountDown();
}

// A task number without a row leaves the panel as it was.
void MysteryHouseView::FlushBuyPanel() {
  const MysteryHouseData& data = ctrl_.Data();
  const MysteryBuyItemRow* row = data.GetBuyItemCfg(data.GetMysteryHouseParam2());
  if (row == nullptr) return;
  // The struck line spans the list price's digits, however many there are.
  Text("lbl_gold_old").Set(Digits(row->item_price));
  Arrange("layout_old_price");
  Text("lb_gold_curr").Set(Digits(data.GetMysteryHouseParam1()));
  ShowReward(buy_cell_.Get(), "lbl_buy_item_name", row->reward_item);
}

void MysteryHouseView::FlushCapPanel() {
  const MysteryHouseData& data = ctrl_.Data();
  const MysteryCapRewardRow* row = data.GetCapRewardCfg(data.GetMysteryHouseParam2());
  if (row == nullptr) return;
  // Reaching the target exactly counts: with a target of 5000, a power of 5000 shows green and
  // 4999 shows red.
  const int64_t own = RoleData::Vo().capability;
  const int64_t target = data.GetMysteryHouseParam1();
  Text("lbl_my_cap").Set(Digits(own), target <= own ? COLOR3B::GREEN : COLOR3B::RED);
  Text("lbl_target_cap").Set(Digits(target));
  ShowReward(cap_cell_.Get(), "lbl_cap_item_name", row->reward_item);
}

void MysteryHouseView::ShowReward(BaseCell* cell, std::string_view name_label,
                                  const ItemDataWrapper& item) {
  // The cell takes the item before its config is looked up, so an item without a config still
  // reaches the cell while the name label keeps its earlier text.
  if (cell) cell->SetData(item);
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  if (config == nullptr) return;
  Text(name_label).Set(config->name, ITEM_COLOR[config->color]);
}

// Counts down the time the task lasts; a task already over leaves the label alone.
void MysteryHouseView::StartCountDown() {
  // Comes before the early return, so a flush with no time left doesn't keep the previous task's
  // countdown.
  count_down_.Reset();
  const double remaining = static_cast<double>(ctrl_.Data().GetMysteryHouseNextTaskContinue()) -
                           TimeCtrl::GetServerTime();
  if (remaining <= 0) return;
  const auto tick = [this](double elapsed, double total) {
    // Rounds up so that a started second still shows whole: of 90 seconds with 0.4 gone, 89.6 are
    // left and the label says 90.
    const double left = std::ceil(total - elapsed);
    Text("lbl_timer").Set(Lang("Common", "RemainTime", TimeUtil::FormatSecond(left)));
  };
  // Fills the label at once instead of leaving the old text until the manager's first update.
  tick(0, remaining);
  count_down_ = CountDownManager::AddCountDown(
      kCountDown,
      {.total_time = remaining, .interval = 1, .on_update = tick, .on_complete = [this] {
         count_down_.Reset();
       }});
}

// The countdown's callbacks hold this window's pointer and write to its label, so the token is
// dropped here along with the cell handles.
void MysteryHouseView::ReleaseCallBack() {
  count_down_.Reset();
  buy_cell_ = {};
  cap_cell_ = {};
}

}  // namespace corvanth
