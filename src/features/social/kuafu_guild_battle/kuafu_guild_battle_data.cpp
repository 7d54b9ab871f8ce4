/*
 * Keeps the latest city info, personal notice and scene info from the server and answers the
 * windows' questions from them and from the config table. SetGuildBattleInfo unpacks the reward
 * word and sorts the cities; the holder and server checks then read through Cities(), which is
 * empty until that first message. Two numberings meet here: those checks and the reward flag take
 * a server index that starts at 1, while guild counts and table rows go by a city number that
 * starts at 0. Row, count and holder lookups can come back empty, so callers must test the result.
 */
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_data.h"

#include <algorithm>

#include "base/maths.h"
#include "player/role/role_data.h"

namespace corvanth {
void KuafuGuildBattleData::SetGuildBattleInfo(const SCCrossGuildBattleInfo& message) {
  KfGuildBattleInfo info;
  // The array holds the word with its highest bit first. For a word of 5, bits 0 and 2 are set, so
  // positions 31 and 29 become 1 and the rewards of indexes 1 and 3 read as fetched.
  for (int bit = 0; bit < kRewardBits; ++bit) {
    info.guild_reward_flag[static_cast<size_t>(kRewardBits - 1 - bit)] =
        static_cast<int>((message.guild_reward_flag >> bit) & 1U);
  }
  info.kf_battle_list = message.kf_battle_list;
  // Cities with an equal sort value keep the order in which the server sent them.
  std::stable_sort(info.kf_battle_list.begin(), info.kf_battle_list.end(),
                   [](const auto& a, const auto& b) { return a.sort < b.sort; });
  guild_battle_info_ = std::move(info);
}

const std::vector<CrossGuildBattleCityInfo>& KuafuGuildBattleData::Cities() const {
  // A reference is returned, so the empty list has to outlive the call.
  static const std::vector<CrossGuildBattleCityInfo> kNone;
  return guild_battle_info_ ? guild_battle_info_->kf_battle_list : kNone;
}

// A city that nobody holds carries guild id 0, as does a player without a guild: matching the two
// would make a guildless player the holder of every empty city, with its reward's red dot.
bool KuafuGuildBattleData::GetIsGuildOwn(int index) const {
  const RoleVo& self = RoleData::Vo();
  if (self.guild_id <= 0) return false;
  return std::any_of(Cities().begin(), Cities().end(), [&](const auto& city) {
    return city.index == index && city.plat_type == self.plat_type &&
           city.guild_id == self.guild_id;
  });
}

bool KuafuGuildBattleData::GetGuildRewardFlag(int index) const {
  // Widened to 64 bits before the subtraction so that the smallest int cannot overflow. Index 1 is
  // bit 0.
  const int64_t bit = int64_t{index} - 1;
  if (!guild_battle_info_ || bit < 0 || bit >= kRewardBits) return true;
  return guild_battle_info_->guild_reward_flag[static_cast<size_t>(kRewardBits - 1 - bit)] == 0;
}

bool KuafuGuildBattleData::GetCurItemIsthisServer(int index) const {
  const RoleVo& self = RoleData::Vo();
  return std::any_of(Cities().begin(), Cities().end(), [&](const auto& city) {
    return city.index == index && city.server_id == self.server_id &&
           city.plat_type == self.plat_type;
  });
}

std::optional<int> KuafuGuildBattleData::GetCurGuildNum(int city) const {
  if (!rank_info_) return std::nullopt;
  const int* count = At(rank_info_->guild_join_num_list, int64_t{city});
  if (count == nullptr) return std::nullopt;
  return *count;
}

int KuafuGuildBattleData::GetSceneIdByIndex(int) const {
  // The argument plays no part; the first table row is taken, and 0 means the table has no city.
  return table_->city.empty() ? 0 : table_->city.front().scene_id;
}

const KfGuildBattleCityRow* KuafuGuildBattleData::GetMapInfo(int city) const {
  for (const KfGuildBattleCityRow& row : table_->city) {
    if (row.city_index == city) return &row;
  }
  return nullptr;
}

// Only the first tier of a city counts here.
const KfGuildBattleOwnRewardRow* KuafuGuildBattleData::GetOwnReward(int city) const {
  for (const KfGuildBattleOwnRewardRow& row : table_->own_reward) {
    if (row.city_index == city) return &row;
  }
  return nullptr;
}

const KfGuildBattleFlagRow* KuafuGuildBattleData::GetSceneFlagCfg(int scene_id, int flag_id) const {
  for (const KfGuildBattleFlagRow& row : table_->flag) {
    if (row.scene_id == scene_id && row.flag_id == flag_id) return &row;
  }
  return nullptr;
}

// The next threshold above the score; the first below it and the last at or beyond it.
const KfGuildBattleScoreRewardRow* KuafuGuildBattleData::GetScoreReward(int score) const {
  const auto& rows = table_->score_reward;
  if (rows.empty()) return nullptr;
  if (score < rows.front().score) return &rows.front();
  if (score >= rows.back().score) return &rows.back();
  // With steps at 100, 200 and 300, a score of 100 or 150 gives the 200 row: a step just reached
  // already points to the next one.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    if (rows[i].score <= score && score < rows[i + 1].score) return &rows[i + 1];
  }
  return &rows.back();
}

bool KuafuGuildBattleData::GetMaxScoreReward(int score) const {
  const auto& rows = table_->score_reward;
  return !rows.empty() && score >= rows.back().score;
}

// Friend or foe by platform and guild name, as the pillars' holders are named.
std::optional<KfPillarHolder> KuafuGuildBattleData::GetOwnGuildName(int monster_id) const {
  if (!rank_info_) return std::nullopt;
  const RoleVo& self = RoleData::Vo();
  for (const CrossGuildBattleFlagInfo& flag : rank_info_->flag_list) {
    if (flag.monster_id != monster_id) continue;
    const bool own = flag.plat_type == self.plat_type && flag.guild_name == self.guild_name;
    return KfPillarHolder{flag.guild_name, own ? COLOR3B::GREEN : COLOR3B::YELLOW};
  }
  return std::nullopt;
}

std::vector<int> KuafuGuildBattleData::GetRewardIndex() const {
  std::vector<int> indexes;
  for (const CrossGuildBattleCityInfo& city : Cities()) {
    if (city.plat_type == RoleData::Vo().plat_type) indexes.push_back(city.index);
  }
  return indexes;
}

int KuafuGuildBattleData::CheckKfGuildRemind() const {
  for (const CrossGuildBattleCityInfo& city : Cities()) {
    // Both tests are needed, since the flag can also read true for a city of another guild and
    // does so for an index outside the word.
    if (GetIsGuildOwn(city.index) && GetGuildRewardFlag(city.index)) return 1;
  }
  return 0;
}

}  // namespace corvanth
