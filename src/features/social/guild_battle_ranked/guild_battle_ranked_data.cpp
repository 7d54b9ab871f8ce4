/*
 * Answers questions about the ranked guild battle by joining the two mirrored server messages with
 * the rows of the battle table. Most answers start from the player's side, which is unknown until
 * the first user-info message, so lookups that need it return null or an empty optional before
 * then. The tile methods turn text fields of the table into positions, and the reward methods turn
 * the stage reached into table rows and item totals.
 */
#include "features/social/guild_battle_ranked/guild_battle_ranked_data.h"

#include "base/maths.h"
#include "base/text.h"
#include "protocol/scene_type.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Positions of the two sides' rows in monster_cfg. The enemy lookup goes by position, so the table
// must list side 0 first and side 1 second.
constexpr size_t kSide0Row = 0;
constexpr size_t kSide1Row = 1;

const std::string& AssemblyField(const GuildBattleOtherRow& other, int side) {
  return side == 0 ? other.auto_position_1 : other.auto_position_2;
}

const std::string& AttackField(const GuildBattleOtherRow& other, int side) {
  return side == 0 ? other.kill_position_1 : other.kill_position_2;
}

// The field pickers above treat every side but 0 as side 1, so the tile methods check with this
// first.
bool IsKnownSide(int side) { return side == 0 || side == 1; }

}  // namespace

GuildBattleRankedData::GuildBattleRankedData() {
  for (const GuildBattleMachineRow& row : table_->machine) {
    // Costs are kept by machine type, but there is one skill id for the machine form: each row
    // overwrites it and the last row's stays.
    skill_consume_[row.type] = row.cost_xiehun;
    special_appearance_skill_id_ = row.skill_id;
  }
}

const GuildBattleRoleInfo* GuildBattleRankedData::GetGuildBattleSceneUserInfo() const {
  return user_info.Received() ? &user_info->role_info_list : nullptr;
}

// An empty result keeps an unknown side apart from side 0, which is a real side.
std::optional<int> GuildBattleRankedData::Side() const {
  const GuildBattleRoleInfo* info = GetGuildBattleSceneUserInfo();
  if (info == nullptr) return std::nullopt;
  return info->side;
}

const SCGuildBattleSceneGlobalInfo* GuildBattleRankedData::GetGuildBattleSceneGlobalInfo() const {
  return global_info.Received() ? &*global_info : nullptr;
}

// An unlisted type gives no value, so it cannot be mistaken for a machine that costs 0.
std::optional<int> GuildBattleRankedData::MachineCost(int machine_type) const {
  const auto it = skill_consume_.find(machine_type);
  if (it == skill_consume_.end()) return std::nullopt;
  return it->second;
}

GuildBattleEndData GuildBattleRankedData::GetGuildBattleEndData() const {
  return {.delay_kickout_timestamp = global_info->delay_kickout_timestamp,
          .winner_side = global_info->winner_side};
}

// Past the last stage the view keeps offering the last one, marked done.
GuildBattleStageShown GuildBattleRankedData::GetGuildBattleSceneReward(int fetched_stage) const {
  const auto& rows = table_->score_reward;
  const int last = static_cast<int>(rows.size()) - 1;
  const bool is_last = fetched_stage == last;
  // With rows numbered 0 to 2, last is 2: a fetched stage of 0 offers row 1, and a fetched stage
  // of 2 offers row 2 again with is_last set. The sum is made in 64 bits so that the largest int
  // does not overflow. If no row matches, the result has a null row.
  const int64_t target = is_last ? fetched_stage : int64_t{fetched_stage} + 1;
  for (const GuildBattleScoreRewardRow& row : rows) {
    if (row.seq == target) return {.row = &row, .is_last = is_last};
  }
  return {};
}

std::vector<ItemDataWrapper> GuildBattleRankedData::GetGuildBattleSceneRewardList() const {
  const GuildBattleRoleInfo* info = GetGuildBattleSceneUserInfo();
  if (info == nullptr) return {};
  std::map<int, int> totals;
  for (const GuildBattleScoreRewardRow& row : table_->score_reward) {
    // The reached stage itself counts. At stage 1, rows 0 and 1 are summed, so 5 of an item in
    // each becomes one entry of 10.
    if (row.seq > info->reward_fetch_stage) continue;
    for (const ItemDataWrapper& item : row.reward) totals[item.item_id] += item.num;
  }
  std::vector<ItemDataWrapper> list;
  list.reserve(totals.size());
  for (const auto& [item_id, num] : totals) list.push_back({.item_id = item_id, .num = num});
  return list;
}

const GuildBattleMonsterRow* GuildBattleRankedData::GetGuildBattleSceneMonsterCfg(int side) const {
  for (const GuildBattleMonsterRow& row : table_->monster_cfg) {
    if (row.side == side) return &row;
  }
  return nullptr;
}

const GuildBattleMonsterRow* GuildBattleRankedData::GetGuildBattleSceneEnemyMonsterCfg() const {
  const std::optional<int> side = Side();
  if (!side) return nullptr;
  // Side 0 faces the second row and side 1 the first. A table too short for the position gives
  // null.
  const size_t position = *side == 0 ? kSide1Row : kSide0Row;
  const auto& rows = table_->monster_cfg;
  return position < rows.size() ? &rows[position] : nullptr;
}

const GuildBattleMachineRow* GuildBattleRankedData::GetRoleSpecialAppearanceSkillCfg(
    int machine_type) const {
  for (const GuildBattleMachineRow& row : table_->machine) {
    if (row.type == machine_type) return &row;
  }
  return nullptr;
}

bool GuildBattleRankedData::GetRoleSpecialAppearance() {
  Scene& scene = Scene::Instance();
  // The main role is tested first because its record is read below, and the form counts only in
  // the battle's scene.
  if (!scene.HasMainRole() || scene.GetSceneType() != SceneType::XianMengzhan) return false;
  return scene.GetMainRole().GetVo().special_appearance ==
         SPECIAL_APPEARANCE_TYPE::SPECIAL_APPERANCE_TYPE_XMZ;
}

std::optional<TilePos> GuildBattleRankedData::AssemblyTile(Random& random) const {
  const std::optional<int> side = Side();
  if (!side || !IsKnownSide(*side)) return std::nullopt;
  // The field reads as x, y and radius split by bars. From "120|80|4" the x is drawn around 120
  // and the y around 80, each with its own offset bounded by -4 and 4, so the roles scatter over a
  // square and not a circle.
  const std::vector<int> parts = SplitInts(AssemblyField(table_->other, *side), "|");
  if (parts.size() < 3) return std::nullopt;
  const int radius = parts[2];
  const int x = parts[0] + random.Int(-radius, radius);
  const int y = parts[1] + random.Int(-radius, radius);
  return TilePos{x, y};
}

std::optional<TilePos> GuildBattleRankedData::AttackTile() const {
  const std::optional<int> side = Side();
  if (!side || !IsKnownSide(*side)) return std::nullopt;
  const std::vector<int> parts = SplitInts(AttackField(table_->other, *side), "|");
  // Two numbers are enough here, since the attack point is not scattered and further parts are
  // ignored.
  if (parts.size() < 2) return std::nullopt;
  return TilePos{parts[0], parts[1]};
}

void GuildBattleRankedData::GetEnterSceneRoleMovePos() const {
  const std::optional<TilePos> tile = AssemblyTile(SharedRandom::Instance());
  // Does nothing while the side is unknown, the field is too short or the main role does not exist
  // yet.
  if (!tile || !Scene::Instance().HasMainRole()) return;
  (void)Scene::Instance().GetMainRole().DoMoveOperate(*tile);
}

}  // namespace corvanth
