/*
 * Builds the lists of reminder ids that groups sum, and finds a group's ids or an id's groups. The
 * constructor copies the configured rows, adds the challenge table's ids, then joins the groups of
 * kBottomGroups into Bottom. Bottom holds copies, so Append rebuilds it whenever one of its source
 * groups grows.
 */
#include "player/remind/remind_groups.h"

#include "base/maths.h"
#include "framework/tables/config_manager.h"
#include "player/remind/remind_id.h"

namespace corvanth {
namespace {

struct RemindGroupTable {
  static constexpr TableName kTable{"remind_group_auto"};
  std::map<std::string, RemindGroups::Members, std::less<>> rows;
  FIELDS(rows)
};

struct ChallengeRow {
  std::string remind_id;
  FIELDS(remind_id)
};

struct ChallengeTable {
  static constexpr TableName kTable{"challenge_pannel_auto", TableFolder::kOlder, /*partial=*/true};
  std::map<int, ChallengeRow> challenge_pannel;
  FIELDS(challenge_pannel)
};

constexpr std::string_view kBottomGroups[] = {
    RemindGroupId::Role,           RemindGroupId::Equipment,   RemindGroupId::Guild,
    RemindGroupId::Marry,          RemindGroupId::Compose,     RemindGroupId::Appearance,
    RemindGroupId::Master,         RemindGroupId::Achievement, RemindGroupId::ShenShou,
    RemindGroupId::MountLingChong, RemindGroupId::FuWen,       RemindGroupId::ShenglingEquip,
    RemindGroupId::ShenDao,
};

}  // namespace

RemindGroups::RemindGroups() : groups_(ConfigManager::GetAutoConfig<RemindGroupTable>()->rows) {
  InitInvideGroupFromConfig();
  InitBottomGroupConfig();
}

void RemindGroups::InitInvideGroupFromConfig() {
  const auto table = ConfigManager::GetAutoConfig<ChallengeTable>();
  for (const auto& [act_id, row] : table->challenge_pannel) {
    Append(RemindGroupId::Challenge, row.remind_id);
  }
}

// Replaces the whole list, so running it again adds no duplicates. An id in two source groups
// still stands twice: Role {a, b} and Guild {b} give {a, b, b}. A source without a list is passed
// over.
void RemindGroups::InitBottomGroupConfig() {
  Members bottom;
  for (const std::string_view group_id : kBottomGroups) {
    if (const Members* members = Find(group_id)) {
      bottom.insert(bottom.end(), members->begin(), members->end());
    }
  }
  groups_[std::string(RemindGroupId::Bottom)] = std::move(bottom);
}

void RemindGroups::Append(std::string_view group_id, std::string_view remind_id) {
  // An empty id is dropped before operator[] could create the group.
  if (remind_id.empty()) return;
  groups_[std::string(group_id)].emplace_back(remind_id);
  if (Contains(kBottomGroups, group_id)) InitBottomGroupConfig();
}

const RemindGroups::Members* RemindGroups::Find(std::string_view group_id) const {
  // Qualified because the member of the same name hides the free function.
  return corvanth::Find(groups_, group_id);
}

std::vector<std::string> RemindGroups::GroupIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, members] : groups_) ids.push_back(id);
  return ids;
}

std::vector<std::string> RemindGroups::GetRemindInGroupList(std::string_view remind_id) const {
  std::vector<std::string> ids = GroupIds();
  // These ids were just read from the map, so Find cannot return null here.
  std::erase_if(ids, [&](const std::string& id) { return !Contains(*Find(id), remind_id); });
  return ids;
}

}  // namespace corvanth
