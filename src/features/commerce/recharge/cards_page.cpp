/*
 * Shows the investment cards, the selected card's rewards day by day, and either its price or the
 * claims still open. Choosing a card in the list runs Select, which stores the type and flushes;
 * the flush then fills the day list and the bought or unbought look from RechargeData. The entries
 * read the same data for their red dots and claim buttons. Buying and claiming leave through
 * RechargeCtrl, and nothing here marks a card bought or a day claimed before the data says so.
 */
#include "features/commerce/recharge/cards_page.h"

#include "features/commerce/recharge/recharge_ctrl.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/common/money_bar.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/common_struct.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// For the list entries, which are not handed the data as the page is.
const RechargeData& Data() { return RechargeData::Instance(); }

constexpr std::string_view kPriceDigits = "res/xui/recharge/num_102_";
constexpr float kPriceScale = 1.1F;
// Calls the eye to a card not yet bought.
constexpr int kOpenEffect = 22600;
constexpr double kOpenEffectFrameSeconds = 0.05;
// A card's item frame is of the quality two above its type.
constexpr int kFrameQualityStep = 2;

}  // namespace

// The entry's data is the bare card type, which picks its pictures by number: type 1 takes
// "month_card_bg1", "card_item1" and the frame "cell_quality_bg3". The red dot shows while any
// reached day is unclaimed.
void MonthCardTypeItemRender::OnFlush() {
  const int card_type = GetData();
  Image("img_month_card_bg")
      .SetPicture(ResPath::GetRechargePath(Format("month_card_bg%d", card_type)));
  Image("img_month_card_title")
      .SetPicture(ResPath::GetRechargePath(Format("month_card_title%d", card_type)));
  Image("img_card").SetPicture(ResPath::GetRechargePath(Format("card_item%d", card_type)));
  Image("img_card_frame")
      .SetPicture(ResPath::GetCommon(Format("cell_quality_bg%d", card_type + kFrameQualityStep)));
  Show("img_type_remind", Data().FirstClaimableDay(card_type).has_value());
}

void MonthCardItemRender::CreateChild() { cell_ = &Place<BaseCell>("ph_cell"); }

void MonthCardItemRender::OnFlush() {
  const InvestCardDayRow& row = GetData();
  // A row pays in one currency. Bound gold wins when its amount is above zero; otherwise the plain
  // gold amount is shown, even if that is 0.
  const bool bound = row.reward_gold_bind > 0;
  const int64_t amount = bound ? row.reward_gold_bind : row.reward_gold;
  // The cell shows only the currency's icon, with a count of 1; the real amount stands in
  // lbl_reward.
  cell_->SetData(
      {.item_id = bound ? COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL : COMMON_CONSTS::VIRTUAL_ITEM_GOLD,
       .num = 1});
  Image("img_money").SetPicture(ResPath::GetCommon(bound ? "bind_gold" : "glod"));
  Text("lbl_reward").Set(std::to_string(amount));
  Text("lbl_lingqu_tips").Set(row.description);
  // Days are stored from 0 and shown from 1: day 4 reads as day 5, while day 0 has a tip of its
  // own.
  Text("lbl_card_tips")
      .Set(row.day == 0 ? Lang("Recharge", "MountCardTips") : Lang("Recharge", "Day", row.day + 1));
  const bool reached = Data().IsDayReached(row.card_type, row.day);
  // A day not yet reached counts as not fetched, so it keeps the "LingQu" caption but its button
  // is off. A reached day can be pressed until it is fetched, when the caption turns to
  // "YiLingQu".
  const bool fetched = reached && Data().IsDayFetched(row.card_type, row.day);
  PushButton& button = Button("btn_lingjiang");
  button.SetCaption(Lang("Common", fetched ? "YiLingQu" : "LingQu"));
  button.SetEnabled(reached && !fetched);
  // Copied out of the row, so that the click handler holds no reference into the entry's data.
  const int card_type = row.card_type;
  const int day = row.day;
  OnClick("btn_lingjiang",
          [card_type, day] { RechargeCtrl::SendFetchInvestCardReward(card_type, day); });
}

// The order matters: the select callback needs the price bar and both lists in place, so the first
// selection comes last. Until then the type is -1 and a flush draws nothing.
void CardsPage::LoadCallBack() {
  month_card_type_ = -1;
  // The flag is dropped before the reminder runs, so that the reminder works with its new value.
  RoleData::Instance().SetDayFirstLoginFlag(false);
  Remind::Instance().DoRemind(RemindId::recharge_card);
  Place<MoneyBar>("ph_money");
  price_ = Place<NumberBar>("ph_card_price", kPriceDigits, NumberBarGravity::Left);
  price_->SetScale(kPriceScale);
  days_ = Place<ListView<MonthCardItemRender>>("ph_day_list");
  cards_ = Place<ListView<MonthCardTypeItemRender>>("ph_card_list");
  cards_->SetSelectCallBack([this](const int& card_type, int) { Select(card_type); });
  cards_->SetDataList({std::begin(kCardOrder), std::end(kCardOrder)});
  auto& open_effect = Place<ModelAnimate>("ph_open_effect", ResPath::GetEffectAnimPath);
  open_effect.SetFrameInterval(kOpenEffectFrameSeconds);
  open_effect.Show(kOpenEffect);
  OnClick("layout_open_card", [this] { OnClickOpenMonthCard(); });
  cards_->SelectIndex(1);
}

// A card without a configured price hides the number instead of leaving the previous card's price
// standing.
void CardsPage::Select(int card_type) {
  month_card_type_ = card_type;
  const std::optional<int> money = data_.CardMoney(card_type);
  price_->SetVisible(money.has_value());
  if (money) price_->SetNumber(*money);
  Flush();
}

void CardsPage::OnFlush(const FlushRequests&) {
  if (month_card_type_ < 0 || !days_) return;
  // Below zero means the card is not bought; 0 and above is a bought card.
  const int day_index = data_.GetMonthCardState(month_card_type_);
  const bool bought = day_index >= 0;
  Show("ph_open_effect", !bought);
  Show("lbl_open_tip", !bought);
  // The grey of a bought card is told in words, so that it reads as the card's state.
  Show("lbl_bought_tip", bought);
  Image("img_card_bg").SetGray(bought);
  days_->SetDataList(data_.GetMouthCardCfg(month_card_type_));
  // List positions count from 1 and days from 0, so a first claimable day of 4 jumps to entry 5.
  // With nothing to claim, or no card bought, the list goes to its top.
  days_->JumpToIndex(bought ? data_.FirstClaimableDay(month_card_type_).value_or(0) + 1 : 1);
  // The types are the same as before; they are set again so that the entries redraw their red dots
  // after a claim.
  cards_->SetDataList({std::begin(kCardOrder), std::end(kCardOrder)});
}

// The type is read once at the top, so the price in the question and the card paid for are the
// same one. Without a configured price no payment is offered.
void CardsPage::OnClickOpenMonthCard() {
  const int card_type = month_card_type_;
  if (card_type < 0) return;
  if (data_.GetMonthCardState(card_type) >= 0) return RechargeCtrl::SendBuyInvestCard(card_type);
  const std::optional<int> money = data_.CardMoney(card_type);
  if (!money) return;
  // Refused before the question rather than after it: confirming a payment that cannot be made
  // would ask the player for nothing.
  if (IS_ON_CROSSSERVER()) {
    return SysMsgCtrl::ErrorRemind(Lang("Recharge", "OnCrossServerBuyMonthCard"));
  }
  UntilClose() += recharge::AskToPay(Lang("Recharge", "MonthCardTips", *money), PayKind::kCard,
                                     *money, card_type);
}

}  // namespace corvanth
