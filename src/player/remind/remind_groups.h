#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvanth {

// Which reminder ids each group sums. An id that is listed twice counts twice.
class RemindGroups {
 public:
  using Members = std::vector<std::string>;

  RemindGroups();

  // For members that come from a feature's own table.
  void Append(std::string_view group_id, std::string_view remind_id);

  // Null for a group that has no list.
  const Members* Find(std::string_view group_id) const;
  std::vector<std::string> GroupIds() const;
  std::vector<std::string> GetRemindInGroupList(std::string_view remind_id) const;

 private:
  void InitInvideGroupFromConfig();
  void InitBottomGroupConfig();

  std::map<std::string, Members, std::less<>> groups_;
};

}  // namespace corvanth
