/*
 * Answers what the opening week's pages ask about races, standings and rewards. Calendar rows,
 * bands and gifts come from two config tables, while the role's standing and wedding flags are
 * read from the open-server record held by the owning ServerActivityData. That record can be
 * absent, so its readers test for null first and fall back to none, false or 0.
 */
#include "features/events/server_activity/opening/open_server_race_data.h"

#include <algorithm>

#include "base/bit.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/time_ctrl.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_catalogue.h"

namespace corvanth {
namespace {

constexpr int kMarryKinds = 3;

}  // namespace

// Points into the table, which keeps ownership. If a race type had two rows, the first would win.
const OpenServerRushRow* OpenServerRaceData::GetOpenServerActivityRushConfig(int rush_type) const {
  const auto found =
      std::ranges::find(table_->open_server_rush, rush_type, &OpenServerRushRow::rush_type);
  return found == table_->open_server_rush.end() ? nullptr : &*found;
}

std::vector<OpenServerRushRewardRow> OpenServerRaceData::GetOpenServerActivityRewardConfig(
    int rush_type) const {
  std::vector<OpenServerRushRewardRow> rows;
  for (const OpenServerRushRewardRow& row : table_->open_server_rush_reward) {
    if (row.race_type == rush_type) rows.push_back(row);
  }
  return rows;
}

std::optional<int> OpenServerRaceData::ActRushType(int act_id) {
  using namespace ServerActClientId;
  switch (act_id) {
    case OPEN_SERVER_RUSH_LEVEL:
      return RUSH_TYPE::RUSH_TYPE_LEVEL;
    case OPEN_SERVER_RUSH_RECHARGE:
      return RUSH_TYPE::RUSH_TYPE_RECHARGE;
    case OPEN_SERVER_RUSH_MOUNT:
      return RUSH_TYPE::RUSH_TYPE_MOUNT;
    case OPEN_SERVER_RUSH_LINGCHONG:
      return RUSH_TYPE::RUSH_TYPE_LINGCHONG;
    case OPEN_SERVER_RUSH_FIGHT_MOUNT:
      return RUSH_TYPE::RUSH_TYPE_FIGHT_MOUNT;
    case OPEN_SERVER_RUSH_GEM:
      return RUSH_TYPE::RUSH_TYPE_GEM;
    default:
      return std::nullopt;
  }
}

// Both end days count: a race with open day 3 and close day 5 is on for days 3, 4 and 5. A race
// without a row is never on.
bool OpenServerRaceData::IsRaceOn(int rush_type) const {
  const OpenServerRushRow* row = GetOpenServerActivityRushConfig(rush_type);
  const int day = TimeCtrl::GetCurOpenServerDay();
  return row && day >= row->open_day_index && day <= row->close_day_index;
}

std::optional<OpenServerRaceState> OpenServerRaceData::GetOpenServerListData(int rush_type) const {
  const SCOpenGameActivityInfo* info = owner_.GetOpenServerData();
  if (!info || info->oga_today_rush_type != rush_type) return std::nullopt;
  return OpenServerRaceState{.oga_today_rush_type = info->oga_today_rush_type,
                             .oga_today_rush_rank = info->oga_today_rush_rank,
                             .oga_today_rush_value = info->oga_today_rush_value};
}

bool OpenServerRaceData::IsMarryKindDone(int kind) const {
  const SCOpenGameActivityInfo* info = owner_.GetOpenServerData();
  if (!info || kind < 1 || kind > kMarryKinds) return false;
  // The flag word is spread into entries with the highest bit first and counted from 1, so kind 1
  // sits in the last one. A word of 5, binary 101, means that kinds 1 and 3 are done and kind 2 is
  // not.
  return bit::Entry(bit::d2b(info->oga_marry_type_record_flag), bit::kFlagBits + 1 - kind) == 1;
}

int OpenServerRaceData::GetMrrayFlag() const {
  const SCOpenGameActivityInfo* info = owner_.GetOpenServerData();
  return info ? info->oga_marry_reward_flag : 0;
}

// The row's big_type picks the sheet, and act_id is merely copied into the results. An unknown
// activity or another big_type gives an empty list.
std::vector<ActListRow> OpenServerRaceData::GetActivityItemDataListNew(int act_id) const {
  const ClientActivityRow* row = owner_.GetClientActCfg(act_id);
  if (!row) return {};
  std::vector<ActListRow> rows;
  if (row->big_type == "consume_rank") {
    for (const ConsumeRankRow& band : sheets_->consume_rank) {
      rows.push_back({.act_id = act_id,
                      .min_rank = band.min_rank,
                      .max_rank = band.max_rank,
                      .item_list = band.reward_item,
                      .limit_comsume = band.limit_comsume});
    }
  } else if (row->big_type == "chongzhi_youli") {
    for (const ChongzhiYouliRow& gift : sheets_->chongzhi_youli) {
      rows.push_back(
          {.act_id = act_id, .item_list = gift.RewardItems(), .chongzhi_edu = gift.chongzhi_edu});
    }
  }
  return rows;
}

std::optional<ActRankHolder> OpenServerRaceData::GetRankListDataById(int act_id, int place) const {
  return ServerActivityData::GetRankListData(act_id, place);
}

std::vector<ItemDataWrapper> OpenServerRaceData::GetShowRewardListByCfg(
    const std::vector<ItemDataWrapper>& items, bool open_gifts) {
  std::vector<ItemDataWrapper> shown;
  for (const ItemDataWrapper& item : items) {
    const std::optional<GiftConfig> gift =
        open_gifts ? ItemCatalogue::GetGiftConfig(item.item_id) : std::nullopt;
    // A gift without contents is shown as itself, so that its reward does not drop out of the
    // list. Contents go in as they are: a gift inside a gift is not opened in turn.
    if (!gift || gift->item_data.empty()) {
      shown.push_back(item);
      continue;
    }
    shown.insert(shown.end(), gift->item_data.begin(), gift->item_data.end());
  }
  return shown;
}

}  // namespace corvanth
