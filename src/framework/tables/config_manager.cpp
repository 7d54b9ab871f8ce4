#include "framework/tables/config_manager.h"

#include "base/content.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "framework/tables/scene_list.h"

namespace corvanth {
namespace {

constexpr double kUnloadInterval = 1;

struct SkillAreaRow {
  int is_aoe = 0;
  FIELDS(is_aoe)
};

struct RoleSkillAreas {
  static constexpr TableName kTable{.name = "roleskill_auto", .partial = true};
  std::map<int, SkillAreaRow> client;
  FIELDS(client)
};

struct MonsterSkillAreas {
  static constexpr TableName kTable{.name = "monsterskill_auto", .partial = true};
  std::map<int, SkillAreaRow> skill_list;
  FIELDS(skill_list)
};

}  // namespace

// A second store is refused, with its log line, and starts nothing: its unload pass would only
// ever walk its own empty list.
ConfigManager::ConfigManager() {
  if (TryInstance() != this) return;
  timer_quest_ = GlobalTimerQuest::AddRunQuest([this] { TimerCallback(); }, kUnloadInterval);
}

// The store serves no sprite-sheet descriptions: the texture loader reads an atlas beside its
// picture, so a getter for them here would only ever answer nothing.

bool ConfigManager::IsAoeSkill(int skill_id) {
  const Table<RoleSkillAreas> role_skills;
  const Table<MonsterSkillAreas> monster_skills;
  const SkillAreaRow* row = Find(role_skills->client, skill_id);
  if (!row) row = Find(monster_skills->skill_list, skill_id);
  return row && row->is_aoe == 1;
}

void ConfigManager::ReloadAutoLogicConfig(std::string_view name) {
  if (name.empty()) return;
  const std::string location = TableName{name}.Location();
  std::string held = "(not loaded)";
  for (const auto& [key, entry] : cfg_list_) {
    if (key.first == location) held = Format("(last used at %.1f)", entry.time);
  }
  Log("[ConfigManager] ReloadAutoLogicConfig reload cfg %s %s", location, held);
  // The store keeps a table under the record it was read into, which the name alone does not
  // give; so the fresh copy is read by the next request of each reader instead of here.
  std::erase_if(cfg_list_, [&](const auto& entry) { return entry.first.first == location; });
}

void ConfigManager::ReloadAll() {
  cfg_list_.clear();
  reported_.clear();
}

bool ConfigManager::IsListedScene(int scene_id) {
  return GetAutoConfig<SceneListTable>()->rows.contains(scene_id);
}

bool ConfigManager::IsBroken(const TableName& name, const TypeInfo& type) const {
  return cfg_list_.at({name.Location(), &type}).is_broken;
}

// Tables go out const, so a reader that writes to a row, or adds a column to it, does not build:
// the write that a store of loose records would have to refuse at run time, with the log line
// "please do not try to modify config, Ok?", cannot reach a table that other readers share.
std::shared_ptr<const void> ConfigManager::Get(const TableName& name, const TypeInfo& type,
                                               Maker make) {
  Entry& entry = cfg_list_[{name.Location(), &type}];
  if (!entry.cfg || (entry.is_broken && !entry.stays_loaded)) entry = Load(name, type, make);
  entry.time = Status::NowTime();
  return entry.cfg;
}

ConfigManager::Entry ConfigManager::Load(const TableName& name, const TypeInfo& type, Maker make) {
  std::shared_ptr<void> table = make();
  const Result<> read = ReadTable(Content::Instance(), name, {table.get(), &type});
  if (read) return {.cfg = std::move(table), .stays_loaded = name.folder == TableFolder::kOlder};
  if (reported_.insert(read.Message()).second) ErrorLog("[ConfigManager] %s", read.Message());
  // A table that could not be read is tried again by the next request, and so is a scene whose
  // file is missing. A scene whose file is there but holds no such table stays without one:
  // reading it again would only meet the same fault.
  const bool stays_broken =
      name.folder == TableFolder::kScenes && Content::Instance().Exists(name.Location() + ".json");
  return {.cfg = make(), .is_broken = true, .stays_loaded = stays_broken};
}

void ConfigManager::TimerCallback() {
  std::erase_if(cfg_list_, [now = Status::NowTime()](const auto& keyed) {
    const Entry& entry = keyed.second;
    return !entry.stays_loaded && entry.time + kIdleSeconds < now;
  });
}

}  // namespace corvanth
