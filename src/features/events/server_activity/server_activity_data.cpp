#include "features/events/server_activity/server_activity_data.h"

#include <algorithm>

#include "base/bit.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/operator_events.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_data.h"

namespace corvanth {

ServerActivityData::ServerActivityData() {
  for (const ClientActivityRow& row : table_->client_activity_list) rows_.emplace(row.id, row);
}

const ClientActivityRow* ServerActivityData::GetClientActCfg(int act_id) const {
  const auto found = rows_.find(act_id);
  return found == rows_.end() ? nullptr : &found->second;
}

bool ServerActivityData::IsActOpen(const ClientActivityRow& row) const {
  if (const OperatorEventKind* kind = OperatorEvents::Instance().kinds.Find(row.id)) {
    return kind->is_open && kind->is_open();
  }
  if (!ActivityData::Instance().GetActivityIsOpen(row.open_type)) return false;
  // The sale runs while one of the role's phases does.
  if (row.id == ServerActClientId::DISCOUNT_ONSELL1) return discount.GetIsDiscountOpen();
  return true;
}

std::vector<ClientActivityRow> ServerActivityData::GetShowOpenActList() const {
  std::vector<ClientActivityRow> shown;
  for (const auto& [id, row] : rows_) {
    if (IsActOpen(row) || closing_.contains(id)) shown.push_back(row);
  }
  std::ranges::stable_sort(shown, {}, &ClientActivityRow::order);
  return shown;
}

void ServerActivityData::CleanUpFinishAct() {
  std::erase_if(reward_cache_, [](const auto& entry) {
    return !ActivityData::Instance().GetActivityIsOpen(entry.first);
  });
}

std::optional<ActivityLeftTime> ServerActivityData::GetActivityLeftTime(int open_type, int) {
  // The merged-server sub-activities end with the celebration here: their own end times are the
  // celebration model's, which is still to come.
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(open_type);
  if (!status || status->status != ACTIVITY_STATUS::OPEN || !status->next_time) return {};
  const int64_t seconds = std::max<int64_t>(0, *status->next_time - TimeCtrl::GetServerSeconds());
  const TimeSpan span = TimeUtil::Format2TableDHM(static_cast<double>(seconds));
  return ActivityLeftTime{.day = span.day, .hour = span.hour, .min = span.min};
}

std::string ServerActivityData::LeftTimeText(const std::optional<ActivityLeftTime>& left) {
  return left ? Lang("Common", "TimeStr", left->day, left->hour, left->min) : std::string();
}

const std::vector<RandRewardRow>* ServerActivityData::GetActRewardListByActId(int act_id) const {
  const ClientActivityRow* row = GetClientActCfg(act_id);
  return row ? rand_table_->Sheet(row->big_type) : nullptr;
}

std::vector<ItemDataWrapper> ServerActivityData::GetShowRewardOneItem(int act_id,
                                                                      int reward_seq) const {
  const std::vector<RandRewardRow>* rows = GetActRewardListByActId(act_id);
  if (!rows) return {};
  for (const RandRewardRow& row : *rows) {
    if (row.seq == reward_seq) return row.reward_item;
  }
  return {};
}

const SCRandActivityRewardInfo* ServerActivityData::GetCacheActRewardData(int act_id) const {
  const ClientActivityRow* row = GetClientActCfg(act_id);
  if (!row) return nullptr;
  const auto found = reward_cache_.find(row->open_type);
  return found == reward_cache_.end() ? nullptr : &found->second;
}

void ServerActivityData::SetCacheActRewardData(const SCRandActivityRewardInfo& info) {
  reward_cache_[info.rand_activity_type] = info;
}

std::optional<bool> ServerActivityData::GetRewardIsGeted(int act_id, int reward_seq) const {
  const SCRandActivityRewardInfo* info = GetCacheActRewardData(act_id);
  if (!info) return std::nullopt;
  return bit::Flag(info->fetch_flag, reward_seq);
}

bool ServerActivityData::GetRewardIsCanGet(int act_id, int reward_seq) const {
  const SCRandActivityRewardInfo* info = GetCacheActRewardData(act_id);
  return info && bit::Flag(info->can_reward_flag, reward_seq) &&
         !bit::Flag(info->fetch_flag, reward_seq);
}

std::optional<int64_t> ServerActivityData::GetCurrentValue(int act_id) const {
  const SCRandActivityRewardInfo* info = GetCacheActRewardData(act_id);
  if (!info) return std::nullopt;
  return info->cur_value;
}

std::vector<ActRewardRecord> ServerActivityData::GetActivityItemDataList(int act_id) const {
  const ClientActivityRow* row = GetClientActCfg(act_id);
  const std::vector<RandRewardRow>* tiers = GetActRewardListByActId(act_id);
  if (!row || !tiers) return {};
  const std::vector<std::string> titles = Split(row->item_btn, "#");
  std::vector<ActRewardRecord> records;
  for (size_t i = 0; i < tiers->size(); ++i) {
    const RandRewardRow& tier = (*tiers)[i];
    std::string names;
    for (const int id : tier.need_item) {
      if (const ItemConfig* item = ItemData::GetItemConfig(id)) names += item->name + " ";
    }
    records.push_back(
        {.act_id = act_id,
         .reward_seq = tier.seq,
         .is_geted = GetRewardIsGeted(act_id, tier.seq),
         .is_can_get = GetRewardIsCanGet(act_id, tier.seq),
         .reward_type = row->get_type,
         .instruction = XmlUtil::RelaceTagContent(row->item_desc, "limit_value_1", names),
         .btn_name =
             titles.size() > 1 ? (i < titles.size() ? titles[i] : std::string()) : row->item_btn,
         .item_list = tier.reward_item});  // Each row shows as many as it has cells.
  }
  return records;
}

}  // namespace corvanth
