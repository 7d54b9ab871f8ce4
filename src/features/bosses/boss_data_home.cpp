#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "features/bosses/boss_data.h"

namespace corvanth {
namespace {

// The store keeps the table loaded, so a look-up per question costs little.
std::shared_ptr<const CallBossTable> CallRules() {
  return ConfigManager::GetAutoConfig<CallBossTable>();
}

std::optional<CallBossTable::AllowBracket> FindBracket(int item_id) {
  const std::shared_ptr<const CallBossTable> rules = CallRules();
  const auto& rows = rules->allow_bracket;
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [item_id](const auto& row) { return row.item_id == item_id; });
  if (found == rows.end()) return std::nullopt;
  return *found;
}

}  // namespace

CallBossTable::Other BossData::GetCallBossCfg() { return CallRules()->other; }

bool BossData::SceneIdCanCallBoss(int scene_id) {
  const std::shared_ptr<const CallBossTable> rules = CallRules();
  const auto& rows = rules->allow_scene;
  return std::any_of(rows.begin(), rows.end(),
                     [scene_id](const auto& row) { return row.scene_id == scene_id; });
}

bool BossData::IsCallBossItem(int item_id) { return FindBracket(item_id).has_value(); }

// The bracket is the row's "low|high" text; its pieces are handed out as levels, since every
// reader compares them with the role's level and a text compared there would order "90" after
// "100".
std::pair<int, int> BossData::GetLimitUseLevel(int item_id) {
  const std::optional<CallBossTable::AllowBracket> bracket = FindBracket(item_id);
  if (!bracket) return {0, 0};
  const std::string& levels = bracket->confine_level;
  const size_t bar = levels.find('|');
  const int low = std::atoi(levels.substr(0, bar).c_str());
  const int high = bar == std::string::npos ? 0 : std::atoi(levels.substr(bar + 1).c_str());
  return {low, high};
}

void BossData::SetWorldBossHurtInfo(WorldBossHurtInfo info) {
  for (WorldBossHurtRank& rank : info.rank_item_list) rank.monster_max_hp = info.monster_max_hp;
  hurt_info_ = std::move(info);
}

}  // namespace corvanth
