/*
 * Holds the rows of the achievement table in one vector, entries_, and keeps the type tree and the
 * milestone list as indices into it. The constructor builds all three once, and entries_ never
 * grows afterwards, so indices and entry pointers stay valid. A full server message overwrites the
 * flags and recounts points, claimable counts and can_get_ from zero. A change message then
 * adjusts those totals step by step, relying on the already_active and already_fatch marks left by
 * earlier messages. The two list getters write sort order or milestone progress back into this
 * state, so they are not const.
 */
#include "features/growth/achievement/achievement_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"

namespace corvanth {
namespace {

constexpr int kBitsPerByte = 8;
constexpr int kByteMask = 0xFF;
constexpr int64_t kTenThousand = 10000;
constexpr std::string_view kPerTag = "{per;";

// Bit 7 - j of byte b is achievement 8b + j.
bool FlagBit(int byte, int j) { return ((byte & kByteMask) >> (kBitsPerByte - 1 - j) & 1) != 0; }

}  // namespace

AchievementState::AchievementState() { Build(); }

void AchievementState::Build() {
  const AchievementTable& table = *table_;
  const int max_type = table.other.max_type;
  entries_.reserve(table.achieve_info.size());
  for (const AchieveInfoRow& row : table.achieve_info) {
    // Ends as the id of the table's last row. SetAllAchievementInfo stops decoding flags by it, so
    // that bound relies on rows coming in ascending id.
    achievement_len_ = row.id;
    const size_t at = entries_.size();
    entries_.push_back({.id = row.id,
                        .type_sort = row.type_sort,
                        .client_sort = row.client_sort,
                        .sub_type_str = row.sub_type_str,
                        .client_desc = row.client_desc,
                        .chengjiu = row.chengjiu,
                        .param1 = row.param1,
                        .progress_show = row.progress_show,
                        .reward_item = row.reward_item});
    // Rows whose type equals max_type are point milestones. They stay out of the tree and of
    // names_, so their chengjiu counts towards neither the available nor the earned points.
    if (row.type_sort == max_type) {
      milestones_.push_back(at);
      continue;
    }
    Type& type = types_[row.type_sort];
    if (type.name.empty()) type.name = row.type_str;
    SubType& sub = type.subs[row.client_sort];
    if (sub.name.empty()) sub.name = row.client_type_str;
    sub.entries.push_back(at);
    AchievementPoints& points = names_[row.type_sort];
    if (points.name.empty()) points.name = row.type_str;
    points.achievement += row.chengjiu;
  }
}

const AchieveInfoRow* AchievementState::GetAchieveInfoCfgById(int id) const {
  for (const AchieveInfoRow& row : table_->achieve_info) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Decoding stops at the bytes received as well as past the highest id, and a counter the server
// did not send leaves the entry's progress as it was.
void AchievementState::SetAllAchievementInfo(const SCAchievementAllInfo& info) {
  std::map<int, AchievementFlags> flags;
  const size_t bytes =
      std::min(info.achieve_has_active_flag.size(), info.achieve_has_fatch_reward_flag.size());
  for (size_t b = 0; b < bytes && b < kFlagBytes; ++b) {
    const int first = static_cast<int>(b) * kBitsPerByte;
    // With a last id of 20, bytes 0 to 2 start at ids 0, 8 and 16 and are decoded; byte 3 starts
    // at 24 and ends the loop.
    if (first > achievement_len_) break;
    for (int j = 0; j < kBitsPerByte; ++j) {
      flags[first + j] = {.has_active = FlagBit(info.achieve_has_active_flag[b], j) ? 1 : 0,
                          .has_fatch = FlagBit(info.achieve_has_fatch_reward_flag[b], j) ? 1 : 0};
    }
  }
  remind_tab_ = flags;
  const auto flags_of = [&](int id) {
    const auto found = flags.find(id);
    return found == flags.end() ? AchievementFlags{} : found->second;
  };
  for (size_t at : milestones_) {
    AchievementEntry& entry = entries_[at];
    const AchievementFlags f = flags_of(entry.id);
    entry.has_active = f.has_active;
    entry.has_fatch = f.has_fatch;
    if (entry.has_active >= 1 && entry.has_fatch != 1) entry.remind_tip = 1;
  }
  // The loop below adds everything up again, so without this reset a second full message would
  // count the same points twice.
  for (auto& [type_sort, points] : names_) points.active_achievement = 0;
  can_get_.clear();
  for (auto& [type_sort, type] : types_) {
    for (auto& [client_sort, sub] : type.subs) {
      sub.remind_tip = 0;
      for (size_t at : sub.entries) {
        AchievementEntry& entry = entries_[at];
        const AchievementFlags f = flags_of(entry.id);
        entry.has_active = f.has_active;
        entry.has_fatch = f.has_fatch;
        // progress_show is a 1-based index into the server's counters: 3 reads
        // achieve_progress_value[2]. The clamp keeps a negative value from turning into a huge
        // size_t.
        const size_t counter = static_cast<size_t>(std::max(entry.progress_show, 0));
        if (counter >= 1 && counter <= info.achieve_progress_value.size()) {
          entry.progress_value = info.achieve_progress_value[counter - 1];
        }
        if (entry.has_active == 1) names_[type_sort].active_achievement += entry.chengjiu;
        if (entry.Claimable()) {
          ++sub.remind_tip;
          can_get_[entry.id] = {type_sort, client_sort};
        }
        // Marks what this pass has counted, so that ChangeAchievementInfo neither adds the points
        // nor queues a banner for it again.
        entry.already_active = entry.has_active == 1 ? 1 : 0;
        entry.already_fatch = entry.has_fatch == 1 ? 1 : 0;
      }
    }
  }
}

// Goes from the table row to its type and sub-type, then scans that sub-type's indices. Null means
// a milestone or an id without a row; the caller hands both to ApplyMilestone, which ignores ids
// it does not hold.
AchievementEntry* AchievementState::FindRegular(int id) {
  const AchieveInfoRow* row = GetAchieveInfoCfgById(id);
  if (!row || row->type_sort == MaxType()) return nullptr;
  const auto type = types_.find(row->type_sort);
  if (type == types_.end()) return nullptr;
  const auto sub = type->second.subs.find(row->client_sort);
  if (sub == type->second.subs.end()) return nullptr;
  for (size_t at : sub->second.entries) {
    if (entries_[at].id == id) return &entries_[at];
  }
  return nullptr;
}

bool AchievementState::ChangeAchievementInfo(const SCAchievementInfoChange& change) {
  if (change.item_count <= 0) return false;
  bool queued = false;
  const size_t count = std::min(static_cast<size_t>(change.item_count), change.item_list.size());
  for (size_t i = 0; i < count; ++i) {
    const AchievementChangeItem& item = change.item_list[i];
    if (AchievementEntry* entry = FindRegular(item.achievement_id)) {
      SubType& sub = types_[entry->type_sort].subs[entry->client_sort];
      // Called before and after the count changes, because either side may be the one above zero.
      // Fetching the last reward takes remind_tip from 1 to 0 and is caught by the first call; a
      // first new achievement takes it from 0 to 1 and is caught by the second.
      const auto touch_accordion = [&] {
        if ((entry->has_active != 0 || entry->has_fatch != 0) && sub.remind_tip > 0) {
          is_flush_accordion_ = true;
        }
      };
      entry->has_active = item.has_active;
      entry->has_fatch = item.has_fetch_reward;
      if (entry->progress_show >= 1) entry->progress_value = item.progress_value;
      touch_accordion();
      // already_active lets each achievement in here once. Points, banner, count and can_get_
      // entry are added together, and a repeated message with the same flags adds nothing.
      if (entry->Claimable() && entry->already_active == 0) {
        entry->already_active = 1;
        names_[entry->type_sort].active_achievement += entry->chengjiu;
        tip_data_.push_back(*entry);
        queued = true;
        ++sub.remind_tip;
        can_get_[entry->id] = {entry->type_sort, entry->client_sort};
      } else if (entry->has_active != 0 && entry->has_fatch == 1 && entry->already_fatch == 0) {
        entry->already_fatch = 1;
        sub.remind_tip = std::max(sub.remind_tip - 1, 0);
        can_get_.erase(entry->id);
      }
      touch_accordion();
    } else {
      ApplyMilestone(item);
    }
    // Written for regular achievements and milestones alike, since CanAchievementUpRemind looks at
    // nothing else.
    remind_tab_[item.achievement_id] = {.has_active = item.has_active,
                                        .has_fatch = item.has_fetch_reward};
  }
  return queued;
}

void AchievementState::ApplyMilestone(const AchievementChangeItem& item) {
  for (size_t at : milestones_) {
    AchievementEntry& entry = entries_[at];
    if (entry.id != item.achievement_id) continue;
    entry.has_active = item.has_active;
    entry.has_fatch = item.has_fetch_reward;
    if (entry.has_active != 0) entry.remind_tip = entry.has_fatch == 1 ? 0 : 1;
  }
}

std::vector<std::pair<AchievementAccordionItem, std::vector<AchievementAccordionItem>>>
AchievementState::GetAccordionTable() const {
  std::vector<std::pair<AchievementAccordionItem, std::vector<AchievementAccordionItem>>> groups;
  // Types without rows are skipped, so a group's position can differ from its type_sort. A group
  // whose sub-types wait on 2 and 1 rewards gets remind_tip 3.
  for (int type_sort = 1; type_sort < MaxType(); ++type_sort) {
    const auto type = types_.find(type_sort);
    if (type == types_.end()) continue;
    AchievementAccordionItem group{.type_sort = type_sort, .name = type->second.name};
    std::vector<AchievementAccordionItem> children;
    for (const auto& [client_sort, sub] : type->second.subs) {
      children.push_back({.type_sort = type_sort,
                          .client_sort = client_sort,
                          .name = sub.name,
                          .remind_tip = sub.remind_tip});
      group.remind_tip += sub.remind_tip;
    }
    groups.emplace_back(std::move(group), std::move(children));
  }
  return groups;
}

int64_t AchievementState::TotalEarned() const {
  int64_t total = 0;
  for (const auto& [type_sort, points] : names_) total += points.active_achievement;
  return total;
}

int64_t AchievementState::TotalAvailable() const {
  int64_t total = 0;
  for (const auto& [type_sort, points] : names_) total += points.achievement;
  return total;
}

// Fetched state decides first, then reached state, then id: claimable 9, unreached 4 and fetched 2
// come out as 9, 4, 2. The order is consistent for flags of 0 and 1.
bool AchievementState::SortOrder(const AchievementEntry& a, const AchievementEntry& b) {
  if (a.has_active == b.has_active && a.has_fatch == b.has_fatch) return a.id < b.id;
  if (a.has_fatch != b.has_fatch) return a.has_fatch != 1 && b.has_fatch == 1;
  return a.has_active != 0;
}

// Reorders the caller's index vector in place and leaves entries_ alone, since moving entries
// would break the indices held elsewhere. The result holds copies.
std::vector<AchievementEntry> AchievementState::Sorted(std::vector<size_t>& order) {
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return SortOrder(entries_[a], entries_[b]); });
  std::vector<AchievementEntry> list;
  list.reserve(order.size());
  for (size_t at : order) list.push_back(entries_[at]);
  return list;
}

std::vector<AchievementEntry> AchievementState::GetTotalAchievementTab() {
  const int64_t earned = TotalEarned();
  // Must come before Sorted, which copies the entries; otherwise the copies would carry the
  // previous total.
  for (size_t at : milestones_) entries_[at].progress_value = earned;
  return Sorted(milestones_);
}

std::optional<std::vector<AchievementEntry>> AchievementState::GetAchievementTable(
    int type_sort, int client_sort) {
  const auto type = types_.find(type_sort);
  if (type == types_.end()) return std::nullopt;
  const auto sub = type->second.subs.find(client_sort);
  if (sub == type->second.subs.end()) return std::nullopt;
  return Sorted(sub->second.entries);
}

int AchievementState::CanAchievementUpRemind() const {
  for (const auto& [id, flags] : remind_tab_) {
    if (flags.has_active == 1 && flags.has_fatch == 0) return 1;
  }
  return 0;
}

void AchievementState::SetTipViewToOpenViewType(int type_sort, int client_sort, bool pending) {
  to_view_ = {type_sort, client_sort};
  is_tip_to_view_ = pending;
}

std::string AchievementState::ProgressDesc(const AchievementEntry& entry, bool milestone) {
  if (!milestone && entry.progress_show <= 0) return entry.client_desc;
  // For kTenThousandsKind param1 counts in units of ten thousand, so 3 gives a target of 30000.
  // Milestones use param1 as it is.
  const int64_t target = !milestone && entry.progress_show == AchieveInfoRow::kTenThousandsKind
                             ? entry.param1 * kTenThousand
                             : entry.param1;
  const int64_t current = entry.has_fatch == 1 ? target : entry.progress_value;
  std::string desc = entry.client_desc;
  // Only the first tag is replaced, braces included, and text without a complete tag comes back
  // unchanged. In "Win {per;1} duels" open is 4 and close is 10, so 7 characters give way to, say,
  // 3/10.
  const size_t open = desc.find(kPerTag);
  if (open == std::string::npos) return desc;
  const size_t close = desc.find('}', open);
  if (close == std::string::npos) return desc;
  return desc.replace(open, close - open + 1, Format("%d/%d", current, target));
}

}  // namespace corvanth
