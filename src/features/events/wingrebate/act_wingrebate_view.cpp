/*
 * Draws the rebate window: a list of reward rows with their claim buttons, and the time left.
 * Opening it asks the server for totals; a flush rebuilds the list from the data, and each row
 * then draws its own entry. A claim click sends requests through the controller.
 */
#include "features/events/wingrebate/act_wingrebate_view.h"

#include <algorithm>

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/events/wingrebate/act_wingrebate_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kRuleFont = 19;
constexpr int kTimeFont = 22;
constexpr float kCellScale = 0.9F;

}  // namespace

void WingrebateItemRender::CreateChild() {
  cell_ = &Place<BaseCell>("ph_cell");
  cell_->SetScale(kCellScale);
  OnClick("btn_lingqu", [this] {
    // Read at the click rather than when the button is made, so the request names the row that the
    // renderer holds at that moment.
    const int seq = GetData().row.seq;
    ActWingrebateCtrl::ShowWingData();
    ActWingrebateCtrl::SendFetch(seq);
    Remind::Instance().DoRemind(RemindId::wing_rebate);
    // A row whose claim the server has already told shows it at once; the rest waits for its word.
    if (ActWingrebateCtrl::Instance().Data().RewardFlagData(seq).value_or(false))
      ShowState(true, true);
  });
}

// Reached is decisive: a claimed row whose totals are below a mark still shows img_no_reward.
// Reached and unclaimed shows the button with its dot.
void WingrebateItemRender::ShowState(bool reached, bool claimed) {
  Show("img_yes_reward", reached && claimed);
  Show("btn_lingqu", reached && !claimed);
  Show("img_red_dot", reached && !claimed);
  Show("img_no_reward", !reached);
}

void WingrebateItemRender::OnFlush() {
  const WingRebateEntry& entry = GetData();
  const WingRebateRow& row = entry.row;
  const ActWingrebateData& data = ActWingrebateCtrl::Instance().Data();
  // Before the first info the state marks are left as they are, since claims are not known yet;
  // the reward and the rule text are drawn regardless.
  if (data.info.Received()) {
    ShowState(entry.reached, entry.claimed);
    Remind::Instance().DoRemind(RemindId::wing_rebate);
  }
  Text("lbl_gold_num").Set(std::to_string(row.num_gold));
  cell_->SetData(row.reward_item);
  // Each mark is passed twice, around its total, recharge first and then consumption. The order
  // has to match the placeholders of the language entry.
  Rich("rich_day_richarge")
      .Set(HtmlTool::GetHtml(Lang("Wingrebate", "Rule", row.recharge_gold_num, data.TotalRecharge(),
                                  row.recharge_gold_num, row.consume_gold_num, data.TotalConsume(),
                                  row.consume_gold_num),
                             COLOR3B::BROWN, kRuleFont));
}

ActWingrebateView::ActWingrebateView(const ActWingrebateData& data)
    : XuiBaseView({.name = "ActWingrebateView",
                   .title = Lang("Wingrebate", "Title"),
                   .config_tab = {{"wingrebate_ui_cfg", 1}, {"wingrebate_ui_cfg", 2}},
                   .size = {900, 540},
                   .texture_path_list = {"res/xui/wingback.png"},
                   .is_modal = true}),
      data_(data) {}

void ActWingrebateView::LoadCallBack(int, int loaded_times) {
  // Later calls stop here, so the list is placed and the buttons are wired once.
  if (loaded_times > 1) return;
  list_ = Place<ListView<WingrebateItemRender>>("ph_wing_rebate_list");
  OnClick("btn_chongzhi", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge); });
  OnClick("btn_guize", [] {
    DescTip::SetContent(Lang("Wing_Rebate", "Wing_Rebate_rules"),
                        Lang("Wing_Rebate", "UpgradePlayTitle"));
  });
}

void ActWingrebateView::OpenCallBack() { ActWingrebateCtrl::ShowWingData(); }

void ActWingrebateView::OnFlush(const FlushRequests&, int) {
  list_->SetDataList(data_.GetWingTabData());
  // Every flush moves the list back to its start, where the unclaimed rows are, so a scroll
  // position does not survive new data.
  list_->JumpToIndex(1);
  const std::optional<ActivityStatus> status = ActivityData::Instance().GetActivityStatuByType(
      ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_YUANBAOFANHUAN);
  // No status, or no switch ahead: no time line.
  if (!status || !status->next_time) return Rich("rich_time").Set("");
  // A switch time already past counts as 0 instead of going negative. With next_time 90000 seconds
  // ahead, the line reads 1 day, 1 hour, 0 minutes. It is computed per flush and does not tick by
  // itself here.
  const int64_t left = std::max<int64_t>(*status->next_time - TimeCtrl::GetServerSeconds(), 0);
  const TimeSpan span = TimeUtil::Format2TableDHM(left);
  Rich("rich_time")
      .Set(HtmlTool::GetHtml(Lang("Wingrebate", "Time", span.day, span.hour, span.min),
                             COLOR3B::WHITE, kTimeFont));
}

}  // namespace corvanth
