/*
 * Shows who won the last batch's top prize, drawn from the activity info reached through the
 * controller. Loading, opening and showing each send a query, and the subscription made at first
 * load lets later answers reach the window. OnFlush reads the record afresh, then writes both
 * texts or blanks both.
 */
#include "features/events/lucky_buy/lucky_buy_last_view.h"

#include "features/events/lucky_buy/lucky_buy_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/markup.h"

namespace corvanth {

LuckyBuyLastView::LuckyBuyLastView(LuckyBuyCtrl& ctrl)
    : XuiBaseView({.name = "LuckyBuyLastView",
                   .config_tab = {{"luck_buy_ui_cfg", 3}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      ctrl_(ctrl) {}

// Each of the three asks the server again: the winner may have changed since.
void LuckyBuyLastView::LoadCallBack(int, int loaded_times) {
  ctrl_.SendCSAQueryActivityInfo();
  // Later loads stop here, so the info is followed once.
  if (loaded_times > 1) return;
  UntilRelease() += ctrl_.Combine().activity_info().Follow(*this);
}

void LuckyBuyLastView::OpenCallBack() { ctrl_.SendCSAQueryActivityInfo(); }

void LuckyBuyLastView::ShowIndexCallBack(int) {
  ctrl_.SendCSAQueryActivityInfo();
  Flush();
}

void LuckyBuyLastView::OnFlush(const FlushRequests&, int) {
  const CloudBuyRecord& winner =
      ctrl_.Combine().GetCombineActivityInfo().cloud_buy_last_top_reward_role;
  RichText& name = Rich("rich_winner_name");
  RichText& item = Rich("rich_winner_item");
  name.SetHAlign(HAlign::kCenter);
  item.SetHAlign(HAlign::kCenter);
  // Blanking both texts keeps an earlier winner from staying up.
  if (winner.role_name.empty()) {
    name.Set("");
    item.Set("");
    return;
  }
  // A player's name may hold markup characters, so it is escaped before the rich text parses the
  // line.
  const std::string line = Lang("LuckyBuy", "LuckyBuyWinnerList", EscapeMarkup(winner.role_name));
  name.Set(HtmlTool::GetHtml(line, COLOR3B::LIGHT_BROWN, kFontSize));
  const std::string prize = Lang("LuckyBuy", "LuckyBuyWinnerItem", winner.item_id);
  item.Set(HtmlTool::GetHtml(prize, COLOR3B::LIGHT_BROWN, kFontSize));
}

}  // namespace corvanth
