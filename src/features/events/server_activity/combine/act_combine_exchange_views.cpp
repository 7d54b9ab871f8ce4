/*
 * Fits two of the events hall's shared pages to the merged server's celebration, by handing their
 * base classes settings and not by overriding much. The exchange page names its text nodes and
 * supplies its prize, while the group-buying page passes callbacks for its tiers, their rewards
 * and the current count. Those callbacks read the celebration's model through the
 * ServerActivityData singleton each time they run. They capture no `this`, because they are built
 * as arguments of the base constructor, before the page's members exist.
 */
#include "features/events/server_activity/combine/act_combine_exchange_views.h"

#include <vector>

#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "ui/text/rich_text.h"

namespace corvanth {

Act_Combine_ExchangeView::Act_Combine_ExchangeView(const OperatorPageArgs& args)
    : ActSynthesisPage(args, kLayout,
                       {.count_text = "material_txt%d", .count_label = "reward_txt"}) {}

std::optional<ItemDataWrapper> Act_Combine_ExchangeView::Prize() const {
  // The first exchange row stands for the page's prize; an empty sheet gives none.
  const std::vector<CombineItemRow>& rows = data_.combine.GetCombineExchangeCfg();
  if (rows.empty()) return std::nullopt;
  return rows.front().reward_item;
}

ActHeFuGroupBuyingView::ActHeFuGroupBuyingView(const OperatorPageArgs& args)
    : ActGroupBuyingView(
          args, {.needs =
                     [] {
                       std::vector<int> needs;
                       for (const CombineRewardRow& row :
                            ServerActivityData::Instance().combine.GetGroupBuyReward()) {
                         // One need is added per row of today, in table order, so a need shared by
                         // two rows appears twice here.
                         needs.push_back(row.groupbuy_active_need_person);
                       }
                       return needs;
                     },
                 .group =
                     [act_id = args.act_id](int need) {
                       // This reference, which the button below captures, is to the singleton's
                       // member and not to a local, so it stays valid after the callback returns.
                       const ActCombineData& combine = ServerActivityData::Instance().combine;
                       std::vector<ActRewardRecord> records;
                       for (const CombineGroupBuyEntry& entry : combine.GetGroupBuyEntries(need)) {
                         records.push_back({.act_id = act_id,
                                            .reward_seq = entry.row.seq,
                                            .is_geted = entry.fetched,
                                            .is_can_get = entry.can_get,
                                            .instruction = Lang("OpenServer", "GroupBuying", need),
                                            .btn_name = Lang("Common", "LingQu"),
                                            .item_list = entry.row.reward_item,
                                            .item_func = [&combine, seq = entry.row.seq] {
                                              // The sender is empty until the controller fills it
                                              // in, and calling an empty std::function throws;
                                              // until then a click does nothing. The seq is
                                              // captured by value because `entry` is gone once the
                                              // loop ends.
                                              if (combine.send_group_buy_fetch)
                                                combine.send_group_buy_fetch(seq);
                                            }});
                       }
                       return records;
                     },
                 .current = []() -> std::optional<int64_t> {
                   const ActCombineData& combine = ServerActivityData::Instance().combine;
                   // None means that the count is not known yet, which differs from a received
                   // count of 0.
                   if (!combine.activity_info.Received()) return std::nullopt;
                   return combine.activity_info->csa_first_charge_person_num;
                 },
                 .heading = "text_combine_group_buy",
                 .painting = "openserve_bg_6",
                 .time_line = "rich_text_one",
                 .shows_desc = false,
                 .empty_tier_ends_dots = true}) {
  // The count of first top-ups stands in the middle of its line, over the tabs.
  if (data_.GetClientActCfg(act_id_)) {
    Rich("rich_text_three").SetAlign(HAlign::kCenter, VAlign::kCenter);
  }
}

}  // namespace corvanth
