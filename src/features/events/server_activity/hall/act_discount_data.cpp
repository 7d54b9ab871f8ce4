/*
 * Joins the table's goods with the phase list that the server sent, and gives the sale page its
 * rows, its remaining counts and its time texts. Every question is worked out from info and the
 * table at the time of the call, so an answer goes stale as soon as a new reply or the clock
 * changes it. A phase is named by its position in the server's list, and a good by its phase and
 * item_seq together.
 */
#include "features/events/server_activity/hall/act_discount_data.h"

#include <algorithm>

#include "base/maths.h"
#include "base/xml_util.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/server_act_client_id.h"
#include "player/role/role_data.h"

namespace corvanth {

// Entries keep their phase positions, so that a phase that has not started shifts no other.
const DiscountPhase* ActDiscountData::Phase(int phase) const {
  // A phase without a close time has not started and reads as null, just like a missing one, so
  // callers need a single test.
  const DiscountPhase* entry = At(info->phase_list, phase);
  return entry && entry->close_timestamp > 0 ? entry : nullptr;
}

const DiscountItemRow* ActDiscountData::Row(int phase, int item_seq) const {
  for (const DiscountItemRow& row : table_->item_cfg) {
    if (row.phase == phase && row.item_seq == item_seq) return &row;
  }
  return nullptr;
}

int ActDiscountData::GetPurchaseCount(int phase, int item_seq) const {
  const DiscountPhase* entry = Phase(phase);
  const int* count = entry ? At(entry->buy_count_list, item_seq) : nullptr;
  // A missing count and a negative one both read as nothing bought.
  return count ? std::max(0, *count) : 0;
}

int ActDiscountData::GetPurchaseNumLeft(int phase, int item_seq) const {
  const DiscountItemRow* row = Row(phase, item_seq);
  if (!row) return 0;
  // The subtraction runs in 64 bits so that it cannot overflow before the clamp. A limit of 5 with
  // 7 bought gives -2, which display code raises to 0. A phase that has not started has no
  // purchases, so its goods report their full limit.
  return ClampToInt(int64_t{row->buy_limit_count} - GetPurchaseCount(phase, item_seq));
}

int64_t ActDiscountData::GetPurchaseEndTime(int phase) const {
  const DiscountPhase* entry = Phase(phase);
  return entry ? entry->close_timestamp : 0;
}

int ActDiscountData::GetActiveValue(int phase) const {
  for (const DiscountPhaseRow& row : table_->phase_cfg) {
    if (row.phase == phase) return row.active_level;
  }
  return 0;
}

bool ActDiscountData::DiscountUpperSorters(const DiscountGoods& a, const DiscountGoods& b) {
  // Higher phases come first, but inside a phase item_seq rises: phase 2 item 0, phase 2 item 1,
  // then phase 1 item 0.
  if (a.phase != b.phase) return a.phase > b.phase;
  return a.item_seq < b.item_seq;
}

std::vector<DiscountGoods> ActDiscountData::GetPurchaseDiscountData() const {
  const int64_t now = TimeCtrl::GetServerSeconds();
  const int level = RoleData::Vo().level;
  std::vector<DiscountGoods> goods;
  for (const DiscountItemRow& row : table_->item_cfg) {
    const int64_t end = GetPurchaseEndTime(row.phase);
    // An end of 0 marks a phase that has not started; one whose end has passed is dropped too.
    if (end == 0 || end < now) continue;
    DiscountGoods record{.seq = row.seq,
                         .phase = row.phase,
                         .item_seq = row.item_seq,
                         .price = row.price,
                         .show_price = row.show_price,
                         .reward_item = row.reward_item,
                         .remain_buy = std::max(0, GetPurchaseNumLeft(row.phase, row.item_seq)),
                         .cur_value = level,
                         .need_value = GetActiveValue(row.phase),
                         .instruction = GetDiscountItemDesc(row.phase, row.item_seq),
                         .residue = GetDiscountItemDescResidue(row.phase, row.item_seq),
                         .is_super = row.overbalance,
                         .btn_name = Lang("OpenServer", "Buy")};
    // This looks at the remaining count alone. A good whose phase needs a higher level than the
    // role's still counts as buyable here; cur_value and need_value carry the level test to the
    // reader.
    record.is_can_buy = record.remain_buy > 0;
    goods.push_back(std::move(record));
  }
  std::ranges::sort(goods, DiscountUpperSorters);
  // This must follow the sort and must be stable, so that each half keeps the sorted order. With
  // phase 2 item 0 sold out, the order 2/0, 2/1, 1/0 becomes 2/1, 1/0, 2/0.
  std::ranges::stable_partition(goods, &DiscountGoods::is_can_buy);
  return goods;
}

std::string ActDiscountData::PhaseTimeText(int phase) const {
  const int64_t end = GetPurchaseEndTime(phase);
  if (end <= 0) return {};
  const TimeSpan left =
      TimeUtil::Format2TableDHM(static_cast<double>(end - TimeCtrl::GetServerSeconds()));
  return Lang("Common", "TimeStr", left.day, left.hour, left.min);
}

const std::string* ActDiscountData::ConfiguredDesc() const {
  const ClientActivityRow* row = owner_.GetClientActCfg(ServerActClientId::DISCOUNT_ONSELL1);
  // An empty description counts as none, so the callers fall back to the language texts.
  return row && !row->item_desc.empty() ? &row->item_desc : nullptr;
}

std::string ActDiscountData::GetDiscountItemDesc(int phase, int item_seq) const {
  const std::string left = std::to_string(std::max(0, GetPurchaseNumLeft(phase, item_seq)));
  const std::string time = PhaseTimeText(phase);
  if (const std::string* desc = ConfiguredDesc()) {
    // The count is filled in first and the time into that result, so both tags of the configured
    // text are replaced.
    return XmlUtil::RelaceTagContent(XmlUtil::RelaceTagContent(*desc, "limit_value_1", left),
                                     "limit_value_2", time);
  }
  return Lang("OpenServer", "SellLeft", left, time);
}

std::pair<std::string, std::string> ActDiscountData::GetDiscountItemDescResidue(
    int phase, int item_seq) const {
  // The configured text already carries the count and the time, so the two separate lines stay
  // empty beside it.
  if (ConfiguredDesc()) return {};
  const int left = std::max(0, GetPurchaseNumLeft(phase, item_seq));
  return {Lang("OpenServer", "SellLeftNum", left),
          Lang("OpenServer", "SellLeftTime", PhaseTimeText(phase))};
}

bool ActDiscountData::GetIsDiscountOpen() const {
  const int64_t now = TimeCtrl::GetServerSeconds();
  return std::ranges::any_of(
      info->phase_list, [now](const DiscountPhase& phase) { return phase.close_timestamp > now; });
}

// Counts goods, not purchases: remaining numbers of 2, 0 and -1 in a running phase add 1. It walks
// the server's count list, whose positions serve as item_seq, and a position without a table row
// adds nothing. The role's level plays no part.
int ActDiscountData::GetDiscountRemindNum() const {
  const int64_t now = TimeCtrl::GetServerSeconds();
  int count = 0;
  for (size_t p = 0; p < info->phase_list.size(); ++p) {
    const DiscountPhase& phase = info->phase_list[p];
    if (phase.close_timestamp <= now) continue;
    for (size_t q = 0; q < phase.buy_count_list.size(); ++q) {
      if (GetPurchaseNumLeft(static_cast<int>(p), static_cast<int>(q)) > 0) ++count;
    }
  }
  return count;
}

bool ActDiscountData::CheckPurchaseDiscountCanBuy() const {
  // While the flag is set the answer is false, whatever is on sale.
  if (dis_has_open_) return false;
  return std::ranges::any_of(GetPurchaseDiscountData(), [](const DiscountGoods& goods) {
    // Here the level matters: with need_value 60, a role of level 59 gets no hit from that good.
    return goods.is_can_buy && goods.cur_value >= goods.need_value;
  });
}

}  // namespace corvanth
