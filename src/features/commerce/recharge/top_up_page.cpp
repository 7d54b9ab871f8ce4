/*
 * Draws the list of top-up tiers and asks for confirmation before a payment starts. The page takes
 * its entries from the recharge data and hands them to a grid, whose items look up the tier row of
 * their entry and draw it. A tap brings the entry back to Confirm, which looks up the row again,
 * words the offer and asks. An entry without a tier row is neither shown nor paid for.
 */
#include "features/commerce/recharge/top_up_page.h"

#include "base/format.h"
#include "features/commerce/recharge/recharge_ctrl.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

// Tiers with display rules of their own: the card tier's picture, and a tier that never shows the
// first-purchase mark.
constexpr int64_t kCardTierGold = 18000;
constexpr int64_t kNoMarkGold = 980;
constexpr std::string_view kCardPicture = "card_icon_1";
constexpr std::string_view kReviewPicture = "gold_icon_1";

// Only these two types look up a first-purchase reward; for other types the item shows no bonus
// and the offer is the plain price and gold.
bool HasFirstBonus(RechargeItemType type) {
  return type == RechargeItemType::REWARD || type == RechargeItemType::CHAOZHI;
}

// The order of the tests matters: the audit picture overrides everything, then the card tier's
// fixed picture, then the first-purchase icon, and the tier's own icon is what remains.
std::string TierPicture(const RechargeEntry& entry, const RechargeTierRow& tier) {
  if (IS_AUDIT_VERSION()) return std::string(kReviewPicture);
  if (tier.gold == kCardTierGold) return std::string(kCardPicture);
  if (HasFirstBonus(entry.type) && tier.show_overbalance == 1) return tier.first_r_reward_icon;
  return tier.gold_icon;
}

// The offer, as the confirmation words it.
std::string OfferText(const RechargeEntry& entry, const RechargeTierRow& tier,
                      const RechargeRewardRow* reward) {
  if (!HasFirstBonus(entry.type)) return Lang("Recharge", "RechargeAlert", tier.money, tier.gold);
  const RechargeRewardRow none;
  // A missing reward row is read as a default-made one, so the tests below need no null check. The
  // local row has to outlive this reference, which is why it is declared first.
  const RechargeRewardRow& bonus = reward ? *reward : none;
  // Rule 1 words the offer by its bound gold alone; without any, the offer is empty and the
  // confirmation starts with the prompt that Confirm adds.
  if (bonus.show_rule == 1) {
    return bonus.extra_bind_gold > 0
               ? Lang("Recharge", "FirstGold", tier.money, tier.gold, bonus.extra_bind_gold)
               : "";
  }
  const std::string offer = bonus.extra_gold > 0
                                ? Lang("Recharge", "RechargeAlert", tier.money, tier.gold)
                                : Lang("Recharge", "RechargeBangDiLibao", tier.money);
  return bonus.show_discretion.empty() ? offer : offer + "<br>" + bonus.show_discretion;
}

// While the double top-up runs, the confirmation says what the tier brings in all.
std::string DoubleGoldLine(const RechargeTierRow& tier) {
  if (!ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::RAND_CHONGZHI_DOUBLE)) return "";
  // The line gives the doubled total, not the extra: a tier of 980 gold reads 1960.
  return Lang("Recharge", "IsDoubleGold", tier.gold * 2);
}

}  // namespace

void TopUpItemRender::OnFlush() {
  // The optional parts are hidden first, because the code below only turns on what the entry needs
  // and may return before it reaches them.
  for (const std::string_view name : {"layout_first", "lbl_tip_1", "lbl_tip_2"}) Show(name, false);
  const RechargeEntry& entry = GetData();
  const RechargeTierRow* tier = RechargeData::Instance().GetData(entry);
  // Also turns the item visible again when it gets an entry that has a row.
  SetVisible(tier != nullptr);
  if (!tier) return;
  Text("lbl_price").Set(Lang("Recharge", "Price", tier->money));
  Text("lbl_gold").Set(Format("%d %s", tier->gold, Lang("Common", "Gold")));
  Image("img_tier").SetPicture(ResPath::GetRechargePath(TierPicture(entry, *tier)));
  DrawMonthCard(entry);
  if (!HasFirstBonus(entry.type)) return;
  const RechargeRewardRow* reward = RechargeData::Instance().GetExtraReward(tier->gold);
  const int64_t extra_gold = reward ? reward->extra_gold : 0;
  const int show_rule = reward ? reward->show_rule : 0;
  // With extra gold 500 and rule 0 the first-purchase mark is used. With rule 1, or no extra gold,
  // a REWARD entry shows the two tips and replaces the gold amount written above by the bag's
  // name; a CHAOZHI entry keeps the amount and adds nothing.
  if (extra_gold > 0 && show_rule != 1) {
    Text("lbl_first_gold")
        .Set(Lang("Recharge", "FirstExtra", CommonDataManager::ConverMoney(extra_gold)));
    Show("layout_first", !IS_AUDIT_VERSION() && tier->gold != kNoMarkGold);
  } else if (entry.type == RechargeItemType::REWARD) {
    Text("lbl_tip_1").Set(Lang("Recharge", "BindGoldBagTips1"));
    Text("lbl_tip_2").Set(Lang("Recharge", "BindGoldBagTips2"));
    Show("lbl_tip_1");
    Show("lbl_tip_2");
    Text("lbl_gold").Set(Lang("Recharge", "BindGoldBag"));
  }
}

// An active month card turns its tier's price into the day's claim.
void TopUpItemRender::DrawMonthCard(const RechargeEntry& entry) {
  // The claim button and the price take turns: exactly one of them is shown, also when the card
  // runs out.
  const MonthCardRecord& card = RechargeData::Instance().GetMouthCardDay();
  const bool active = entry.is_mouth_card_day && card.time > 0;
  Show("btn_month_claim", active);
  Show("layout_price", !active);
  if (!active) return;
  // The claim opens once the card's day reaches the next reward day: on day 5 with next reward day
  // 5 it is enabled, with 6 it is not.
  Button("btn_month_claim").SetEnabled(card.day >= card.next_reward_day_idx);
  OnClick("btn_month_claim", [] { RechargeCtrl::SendMonthCardFetchDayReward(); });
}

void TopUpPage::LoadCallBack() {
  grid_ = Place<GridScroll<TopUpItemRender>>("ph_top_up_list");
  grid_->SetSelectCallBack([this](const RechargeEntry& entry, int) { Confirm(entry); });
  grid_->SetDataList(data_.GetShowList());
  // Only the load jumps to the first tier; a flush hands over a new list without asking for a
  // jump.
  grid_->JumpToIndex(1);
}

void TopUpPage::OnFlush(const FlushRequests&) {
  if (grid_) grid_->SetDataList(data_.GetShowList());
}

void TopUpPage::Confirm(const RechargeEntry& entry) {
  const RechargeTierRow* tier = data_.GetData(entry);
  if (!tier) return;
  // The claim button is the way to use an active month card.
  if (entry.is_mouth_card_day && data_.GetMouthCardDay().time > 0) return;
  std::string text = OfferText(entry, *tier, data_.GetExtraReward(tier->gold));
  text += "<br>" + Lang("Recharge", "WarmPrompt");
  if (const std::string line = DoubleGoldLine(*tier); !line.empty()) text += "<br>" + line;
  // An entry priced 0 asks nothing, and the text built for it is dropped.
  if (entry.money != 0)
    UntilClose() += recharge::AskToPay(std::move(text), PayKind::kGold, entry.money);
}

}  // namespace corvanth
