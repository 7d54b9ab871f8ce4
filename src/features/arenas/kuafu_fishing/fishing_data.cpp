/*
 * Holds the latest server records about the pond and answers questions on them with the rules of
 * the fishing table. The setters overwrite what is stored, while counts, bait stock and tallies
 * are worked out afresh on each call, so no cached result can go stale. Catches pass from the
 * player's record and the team slots into FishInfoEntry values, and Tally turns one of those into
 * lines and a score. Some getters also write: the news is sorted in place, and asking for the bait
 * can move the selection during automatic fishing.
 */
#include "features/arenas/kuafu_fishing/fishing_data.h"

#include <algorithm>

#include "base/maths.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr int kFirstIndexOfTargets = 0;
constexpr int kLastIndexOfTargets = 2;
// Every target reached doubles the score.
constexpr int kFullTallyFactor = 2;

// Getters that return a reference fall back to these two, so the reference stays valid even when
// there is no record or row behind it.
const SCFishingUserInfo kNoUserInfo;
const FishingOtherRow kNoOtherRow;

}  // namespace

// An index outside 0 to 2 gives a target of 0, which Tally counts as reached by a catch of
// nothing. Index 1, the default of FishInfoEntry, picks least_count_2.
int FishRow::Target(int least_count_cfg_index) const {
  if (least_count_cfg_index < kFirstIndexOfTargets || least_count_cfg_index > kLastIndexOfTargets) {
    return 0;
  }
  const int targets[] = {least_count_1, least_count_2, least_count_3};
  return targets[least_count_cfg_index];
}

FishingData::FishingData() = default;

void FishingData::SetFishingUserInfo(const SCFishingUserInfo& info) {
  user_info_ = info;
  // A second copy, so that sorting the news leaves the list inside the stored record in the order
  // it arrived.
  news_ = info.be_news_list;
}

const SCFishingUserInfo& FishingData::GetFishingUserInfo() const {
  return user_info_ ? *user_info_ : kNoUserInfo;
}

const std::vector<FishingNews>& FishingData::GetBeNewsList() {
  // Sorts the member itself, so the returned reference shows the sorted order. The stable sort
  // keeps entries with equal is_be_stolen in the order the server sent them.
  std::stable_sort(news_.begin(), news_.end(), [](const FishingNews& a, const FishingNews& b) {
    return a.is_be_stolen < b.is_be_stolen;
  });
  return news_;
}

int FishingData::GetStealFishCount() const { return GetFishingUserInfo().steal_fish_count; }

int FishingData::GetBeStealedFishCount() const {
  return GetFishingUserInfo().be_stealed_fish_count;
}

int FishingData::GetAutoFishFlag() const {
  return HasBit(static_cast<uint32_t>(GetFishingUserInfo().special_status_flag),
                SPECIAL_STATUS_AUTO_FISHING)
             ? 1
             : 0;
}

bool FishingData::StealsUsedUp() const {
  const FishingOtherRow& other = GetOtherCfg();
  // Counts every steal that could be bought, whether or not it has been. With 3 free and 2 buyable
  // the answer turns true at 5 steals made, even if the player has bought none so far.
  return GetStealFishCount() >= other.steal_count + other.steal_buy_count;
}

void FishingData::SetFishingTeamMemberInfo(const SCFishingTeamMemberInfo& info) {
  // All three slots are replaced at once, so a member missing from the new message leaves nothing
  // behind.
  members_ = {{info.member_uid_1, info.least_count_cfg_index_1, info.fish_num_list_1},
              {info.member_uid_2, info.least_count_cfg_index_2, info.fish_num_list_2},
              {info.member_uid_3, info.least_count_cfg_index_3, info.fish_num_list_3}};
}

void FishingData::SetFishingFishInfo(const SCFishingFishInfo& info) {
  if (info.uid == RoleData::Vo().role_id) {
    // A catch can arrive before the full record. Creating the record here keeps the catch, and
    // from then on HasFishingUserInfo answers true although the other fields hold their defaults.
    if (!user_info_) user_info_.emplace();
    user_info_->least_count_cfg_index = info.least_count_cfg_index;
    user_info_->fish_num_list = info.fish_num_list;
    return;
  }
  for (FishingMemberSlot& slot : members_) {
    if (slot.uid != info.uid) continue;
    slot.least_count_cfg_index = info.least_count_cfg_index;
    slot.fish_num_list = info.fish_num_list;
    return;
  }
}

void FishingData::SetBaitSelectFlag(int type, bool flag) {
  // Clearing every flag first is what keeps at most one bait selected. A type not yet in the map
  // is added by the line after the loop.
  for (auto& [bait, selected] : bait_select_flag_) selected = false;
  bait_select_flag_[type] = flag;
}

std::vector<FishingBaitInfo> FishingData::GetBaitInfo() const {
  std::vector<FishingBaitInfo> baits;
  for (const FishBaitRow& row : GetBaitCfg()) {
    // Uses find rather than indexing, so a bait of the table without a flag counts as not selected
    // and the map does not grow.
    const auto flag = bait_select_flag_.find(row.type);
    baits.push_back({.bait_num = ItemData::Instance().GetItemNumInBagById(row.item_id),
                     .bait_type = row.type,
                     .hook_flag = flag != bait_select_flag_.end() && flag->second});
  }
  return baits;
}

std::optional<int> FishingData::GetSelectedBait() {
  const std::vector<FishingBaitInfo> baits = GetBaitInfo();
  // Outside automatic fishing the player's choice stands even with none in the bag; the caller
  // learns of that from GetBaitNum, which then gives 0.
  if (GetAutoFishFlag() == 0) {
    for (const auto& [type, selected] : bait_select_flag_) {
      if (selected) return type;
    }
    return std::nullopt;
  }
  auto chosen = std::find_if(baits.begin(), baits.end(), [](const FishingBaitInfo& bait) {
    return bait.hook_flag && bait.bait_num > 0;
  });
  // The selected bait has run out, so the first one in stock in table order takes over. With bait
  // 0 selected but empty and 4 of bait 1 in the bag, the result is 1 and bait 1 becomes the
  // selection. If nothing is in stock, the selection stays as it was.
  if (chosen == baits.end()) {
    chosen = std::find_if(baits.begin(), baits.end(),
                          [](const FishingBaitInfo& bait) { return bait.bait_num > 0; });
  }
  if (chosen == baits.end()) return std::nullopt;
  SetBaitSelectFlag(chosen->bait_type, true);
  return chosen->bait_type;
}

int64_t FishingData::GetBaitNum() {
  // This call may switch the selection in automatic fishing, so the number returned belongs to the
  // bait chosen now, not to the one selected before.
  const std::optional<int> type = GetSelectedBait();
  if (!type) return 0;
  for (const FishingBaitInfo& bait : GetBaitInfo()) {
    if (bait.bait_type == *type) return bait.bait_num;
  }
  return 0;
}

FishInfoEntry FishingData::GetMainRoleFishInfo() const {
  if (!user_info_) return {.role_id = RoleData::Vo().role_id};
  return {.least_count_cfg_index = user_info_->least_count_cfg_index,
          .fish_num_list = user_info_->fish_num_list,
          .role_id = RoleData::Vo().role_id};
}

std::vector<FishInfoEntry> FishingData::GetMemberFishInfo() const {
  std::vector<FishInfoEntry> entries;
  for (const FishingMemberSlot& slot : members_) {
    // Slots without an angler are skipped, so an entry's position in the result need not match its
    // slot; use role_id to tell whose it is.
    if (slot.uid <= 0) continue;
    entries.push_back({slot.least_count_cfg_index, slot.fish_num_list, slot.uid});
  }
  return entries;
}

std::vector<FishInfoEntry> FishingData::GetAllFishInfo() const {
  // The player always comes first, with an empty catch if no record has arrived.
  std::vector<FishInfoEntry> entries{GetMainRoleFishInfo()};
  for (FishInfoEntry& member : GetMemberFishInfo()) entries.push_back(std::move(member));
  return entries;
}

// Walks the fish table, not the catch list, so a fish with no entry in the list still gets a line
// with 0 caught. Example with scores 10 and 20 and targets 3 and 2: catching 3 and 2 gives 30 + 40
// = 70, doubled to 140, while catching 3 and 1 misses a target and stays at 50.
FishTally FishingData::Tally(const FishInfoEntry& entry) const {
  FishTally tally;
  int64_t sum = 0;
  bool all_reached = true;
  const std::vector<FishRow>& rows = GetFishCfg();
  for (size_t i = 0; i < rows.size(); ++i) {
    const FishRow& row = rows[i];
    const int* caught = At(entry.fish_num_list, static_cast<int64_t>(i));
    FishTallyLine line{.caught = caught ? *caught : 0,
                       .target = row.Target(entry.least_count_cfg_index),
                       .name = row.name};
    line.reached = line.caught >= line.target;
    all_reached = all_reached && line.reached;
    // Widened before multiplying, so a large catch cannot overflow int.
    sum += int64_t{line.caught} * row.score;
    tally.lines.push_back(std::move(line));
  }
  tally.score = all_reached ? sum * kFullTallyFactor : sum;
  return tally;
}

const FishRow* FishingData::GetFishTypeCfg(int type) const {
  const std::vector<FishRow>& rows = GetFishCfg();
  const auto row =
      std::find_if(rows.begin(), rows.end(), [type](const FishRow& r) { return r.type == type; });
  return row == rows.end() ? nullptr : &*row;
}

// The type comes from the server and counts from 1; the lowest int has no row before it.
const FishRow* FishingData::FishAt(int type) const {
  return type > 0 ? At(GetFishCfg(), type - 1) : nullptr;
}

const FishEventRow* FishingData::EventAt(int event_type) const {
  return At(GetEventCfg(), event_type);
}

const FishingOtherRow& FishingData::GetOtherCfg() const {
  // Without a row the defaults written in FishingOtherRow apply, such as 50 gold for automatic
  // fishing, rather than zeros throughout.
  const FishingOtherRow* first = At(table_->other, 0);
  return first ? *first : kNoOtherRow;
}

std::optional<int> FishingData::GetBuyCountGold(int buy_count) const {
  for (const FishStealBuyRow& row : table_->steal_count_buy) {
    // Needs an exact match. A count the table does not list has no price, which differs from a
    // price of 0.
    if (row.buy_count == buy_count) return row.need_gold;
  }
  return std::nullopt;
}

std::vector<FishRankRewardRow> FishingData::GetFishRankCfg() {
  return ConfigManager::GetAutoConfig<CrossFishingTable>()->score_rank_reward;
}

int64_t FishingData::MainRoleId() { return RoleData::Vo().role_id; }

void FishingData::SetFishingScore(const SCFishingScoreInfo& info) {
  fishing_score_ = info.fishing_score;
  // The score is also written into the main role's record, so both places must be updated
  // together.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::fishing, info.fishing_score);
}

}  // namespace corvanth
