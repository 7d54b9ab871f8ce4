#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/singleton.h"

namespace corvanth {

// What an icon of a group opens: an activity's entry, by its type, or a window by module name.
using HallIconType = std::variant<int, std::string>;

struct HallIcon {
  HallIconType icon_type;
  std::string icon_name;  // The picture.
  bool is_activity = false;
  std::optional<int> open_level;  // For an activity: the level from which it shows.
  int remind_num = 0;
  std::string remind_group_id;  // A reminder group whose total becomes its count.
};

// A group of icons behind one HUD button.
struct HallGroup {
  std::string fun_type;  // "activity", or "society".
  std::function<std::string(std::string_view picture)> path_name;
  std::vector<HallIcon> icon_list;
};

// One icon as the pop-up shows it.
struct HallCell {
  std::string icon_name;
  std::function<std::string(std::string_view picture)> path_name;
  HallIconType icon_type;
  std::string fun_type;
  int remind_num = 0;
};

// The groups of the HUD's group buttons, and which of their icons the player has opened since the
// client started. Nothing of it is saved.
class ActHallData : public Singleton<ActHallData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ActHallData] Attemp to create a singleton twice !";

  static constexpr std::string_view kActivityGroup = "activity";

  ActHallData();

  // The group of the button tapped last; none when it has no group here.
  std::optional<HallGroup> GetOpenHallType() const;

  // Whether a window group's button leads anywhere: one of its modules has a window here.
  bool HasWindowFor(std::string_view button) const;

  void SetRemindPromptRecord(const HallIconType& icon_type);
  // True while the icon has not been opened yet.
  bool GetRemindPromptRecord(const HallIconType& icon_type) const;
  // 1 while the open group is the activities and one of them has not been opened yet.
  int GetRemindPromptRecordNum() const;

 private:
  HallGroup ActivityGroup(const HallGroup& config) const;

  std::map<std::string, HallGroup, std::less<>> icon_open_hall_config_;
  std::set<HallIconType> opened_;
};

}  // namespace corvanth
