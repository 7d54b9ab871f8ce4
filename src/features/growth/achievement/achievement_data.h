#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/achievement_table.h"
#include "framework/tables/config_manager.h"
#include "protocol/achievement.h"

namespace corvanth {

// One achievement or point milestone as the player knows it.
struct AchievementEntry {
  int id = 0;
  int type_sort = 0;
  int client_sort = 0;
  std::string sub_type_str;
  std::string client_desc;
  int chengjiu = 0;
  int64_t param1 = 0;
  int progress_show = 0;
  std::vector<ItemDataWrapper> reward_item;
  int has_active = 0;
  int has_fatch = 0;
  int64_t progress_value = 0;
  // Regular entries: the states already counted, so that a change counts points and tips once.
  int already_active = 0;
  int already_fatch = 0;
  int remind_tip = 0;  // Milestones: 1 while reached and not fetched.

  bool Claimable() const { return has_active != 0 && has_fatch != 1; }
  bool operator==(const AchievementEntry&) const = default;
};

// A row of the accordion: a type (client_sort 0) or one of its sub-types.
struct AchievementAccordionItem {
  int type_sort = 0;
  int client_sort = 0;
  std::string name;
  int remind_tip = 0;  // A group counts its children's.
  bool operator==(const AchievementAccordionItem&) const = default;
};

// The points of one type: earned and available.
struct AchievementPoints {
  std::string name;
  int64_t achievement = 0;
  int64_t active_achievement = 0;
};

struct AchievementFlags {
  int has_active = 0;
  int has_fatch = 0;
};

// The achievements: their tree of types and sub-types, the server's flags and counters, the
// claimable set and the queue of completion banners.
class AchievementState {
 public:
  static constexpr int kShownTypes = 6;  // The overview has six types.
  static constexpr int kFlagBytes = 128;

  AchievementState();

  void SetAllAchievementInfo(const SCAchievementAllInfo& info);
  // Answers whether it queued a completion banner.
  bool ChangeAchievementInfo(const SCAchievementInfoChange& change);

  const AchieveInfoRow* GetAchieveInfoCfgById(int id) const;
  int GetAchievementOpenLevel() const { return table_->other.level; }
  int MaxType() const { return table_->other.max_type; }

  // Types from 1, each with its sub-types, for the accordion.
  std::vector<std::pair<AchievementAccordionItem, std::vector<AchievementAccordionItem>>>
  GetAccordionTable() const;
  const std::map<int, AchievementPoints>& GetAchievementName() const { return names_; }
  int64_t TotalEarned() const;
  int64_t TotalAvailable() const;

  // The milestones with their progress (the points earned), or a sub-type's achievements, in the
  // order the lists show: claimable, then unreached, then fetched, each by id.
  std::vector<AchievementEntry> GetTotalAchievementTab();
  std::optional<std::vector<AchievementEntry>> GetAchievementTable(int type_sort, int client_sort);

  int CanAchievementUpRemind() const;
  bool GetIsFlushAccordion() const { return is_flush_accordion_; }
  void SetIsFlushAccordion() { is_flush_accordion_ = false; }
  // By id: the type and sub-type of each regular achievement that waits to be fetched.
  const std::map<int, std::pair<int, int>>& GetAchievementCanGetItem() const { return can_get_; }

  std::deque<AchievementEntry>& GetAchievementTipData() { return tip_data_; }
  void SetTipViewToOpenViewType(int type_sort, int client_sort, bool pending);
  std::pair<int, int> GetTipViewToOpenViewType() const { return to_view_; }
  bool GetIsTipViewToOpenViewType() const { return is_tip_to_view_; }

  // The type and sub-type last chosen in the tab; kept across the window's releases.
  std::optional<int> choose_type_sort;
  std::optional<int> choose_client_sort;

  static bool SortOrder(const AchievementEntry& a, const AchievementEntry& b);
  // The description with its "per" tag replaced by the progress.
  static std::string ProgressDesc(const AchievementEntry& entry, bool milestone);

 private:
  struct SubType {
    std::string name;
    int remind_tip = 0;
    std::vector<size_t> entries;  // Into entries_.
  };
  struct Type {
    std::string name;
    std::map<int, SubType> subs;
  };

  void Build();
  AchievementEntry* FindRegular(int id);
  void ApplyMilestone(const AchievementChangeItem& item);
  std::vector<AchievementEntry> Sorted(std::vector<size_t>& order);

  Table<AchievementTable> table_;
  std::vector<AchievementEntry> entries_;
  std::map<int, Type> types_;
  std::vector<size_t> milestones_;
  std::map<int, AchievementPoints> names_;
  std::map<int, AchievementFlags> remind_tab_;
  std::map<int, std::pair<int, int>> can_get_;
  std::deque<AchievementEntry> tip_data_;
  bool is_flush_accordion_ = false;
  std::pair<int, int> to_view_;
  bool is_tip_to_view_ = false;
  int achievement_len_ = -1;
};

}  // namespace corvanth
