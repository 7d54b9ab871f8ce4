#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/seam.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

enum class WantTab { kCapability = 1, kLevel, kMoney, kEquip, kPower };
enum class WantExecute { kNone = 0, kFlyToNpc = 1, kOpenView = 2, kOpenActivity = 3 };

// One source of power, in one band of levels.
struct CapabilityCalRow {
  int module = 0;  // The category, counted from 1 without gaps.
  std::string title;
  std::string icon_id;
  std::string open_param;  // The route to where it is raised.
  std::string cap_type;    // CapabilityTypes, joined by "#".
  int min_level = 0;
  int max_level = 0;
  int64_t suggest_cap = 0;
  int64_t highest_cap = 0;
  FIELDS(module, title, icon_id, open_param, cap_type, min_level, max_level, suggest_cap,
         highest_cap)
};

// One way to get levels, money, equipment or power.
struct WantHelperRow {
  WantTab type = WantTab::kPower;
  std::string module;  // The tab name that locks it, and the suffix of its pictures.
  std::string title;
  int star = 0;
  std::string desc;
  std::string condiction;  // With a place for the count.
  std::string remind_id;
  WantExecute execute = WantExecute::kNone;
  std::string param_1;
  std::string btn_name;
  std::string finish_desc;
  FIELDS(type, module, title, star, desc, condiction, remind_id, execute, param_1, btn_name,
         finish_desc)

  // For the three repeatable tasks, their TASK_TYPE.
  std::optional<int> TaskType() const;
  bool StartsHunting() const { return module == "guaji"; }
};

struct WantTable {
  static constexpr TableName kTable{"helper_auto"};
  std::vector<CapabilityCalRow> capability_cal;
  std::vector<WantHelperRow> helper_list;
  FIELDS(capability_cal, helper_list)
};

struct WantCapabilityItem {
  std::string icon_id;
  std::string open_param;
  int64_t current = 0;
  int64_t suggest_cap = 0;
  int64_t highest_cap = 0;

  // 1 to 4; nothing at a level outside every band.
  std::optional<int> Grade() const;
};

struct WantHelperItem {
  enum Priority { kNothingToDo, kNothingToCount, kToDo };

  WantHelperRow row;
  std::string condiction = {};
  std::optional<int> count = {};  // Absent while the feature is locked.
  Priority priority = kNothingToDo;
  bool is_finished = false;
};

// The lists of the become-stronger window. Rows that lead nowhere in this client are left out:
// their buttons would only answer "Coming soon", and a list of such rows reads as broken.
class WantData {
 public:
  std::vector<WantCapabilityItem> CapabilityItems() const;
  // What is still to be done comes first.
  std::vector<WantHelperItem> HelperItems(WantTab tab) const;

 private:
  WantCapabilityItem CapabilityItemOf(const CapabilityCalRow& first) const;
  WantHelperItem HelperItemOf(const WantHelperRow& row) const;

  Table<WantTable> table_;
};

}  // namespace corvanth
