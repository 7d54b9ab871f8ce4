// The layered grounds' half of the boss model: the cross-server counters, follow words, scene
// records, kills and drops, and the ShangGu records, counts and anger.

#include <algorithm>

#include "base/maths.h"
#include "features/bosses/boss_data.h"

namespace corvanth {
namespace {

// One follow word is kept for each of these layers, whatever number of words the server sends.
constexpr int kCrossLayers = 5;
constexpr int kBitsPerWord = 32;

// The first `claimed` entries, never more than the list holds.
template <typename T>
size_t Walked(int claimed, const std::vector<T>& list) {
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size. With 4 entries, a claim of 10 gives 4 and a claim of -1 gives 0.
  return std::min(static_cast<size_t>(std::max(claimed, 0)), list.size());
}

}  // namespace

// ---- Cross-server ----

void BossData::SetCrossBossPalyerInfo(const SCCrossBossPlayerInfo& message) {
  cross_player_ = message;
  // The words are zeroed before the copy, so a message with fewer words leaves the remaining
  // layers unfollowed instead of keeping old bits. Words beyond the fifth are dropped.
  cross_concern_.assign(kCrossLayers, 0);
  const size_t words = std::min(message.concern_flag.size(), static_cast<size_t>(kCrossLayers));
  std::copy_n(message.concern_flag.begin(), words, cross_concern_.begin());
}

// There is no value until the first player message arrives, so callers can tell "not known yet"
// from 0 left. The first figure comes from the server, the second from the sheet.
std::optional<std::pair<int, int>> BossData::GetCrossBossTire() const {
  if (!cross_player_) return std::nullopt;
  return std::pair(cross_player_->left_can_kill_boss_num, GetCrossOtherCfg().daily_boss_num);
}

std::optional<std::pair<int, int>> BossData::GetTreasureGatherTimes() const {
  if (!cross_player_) return std::nullopt;
  return std::pair(cross_player_->left_treasure_crystal_gather_times,
                   cross_player_->left_ordinary_crystal_gather_times);
}

// Layer and index both count from 1, so index 3 tests bit 2 and a word of 4 answers 1. Anything
// out of range answers 0, which also keeps the shift below 32.
int BossData::GetCrossBossIsConcern(int layer, int boss_index) const {
  if (layer < 1 || layer > static_cast<int>(cross_concern_.size())) return 0;
  if (boss_index < 1 || boss_index > kBitsPerWord) return 0;
  const uint32_t word = cross_concern_[static_cast<size_t>(layer - 1)];
  return (word >> (boss_index - 1)) & 1U;
}

// Uses the same numbering as GetCrossBossIsConcern and changes only the local word; the next
// player message overwrites it.
void BossData::SetCrossBossConcernBit(int layer, int boss_index, bool following) {
  if (layer < 1 || layer > kCrossLayers || boss_index < 1 || boss_index > kBitsPerWord) return;
  // Before the first player message there are no words yet, so they are made here to let an early
  // follow be kept.
  if (cross_concern_.empty()) cross_concern_.assign(kCrossLayers, 0);
  uint32_t& word = cross_concern_[static_cast<size_t>(layer - 1)];
  // The 1 is unsigned because index 32 shifts it into the top bit.
  const uint32_t bit = 1U << (boss_index - 1);
  word = following ? word | bit : word & ~bit;
}

// The layer's bosses, then its treasure crystal and its elite monster with what is left of them.
void BossData::SetCrossBossSceneInfo(const SCCrossBossSceneInfo& message) {
  for (const CrossBossSceneBoss& boss : message.boss_list) {
    cross_refresh_[boss.boss_id] = {.boss_id = boss.boss_id,
                                    .next_refresh_time = boss.next_flush_time,
                                    .left_num = 0,
                                    .exist = boss.is_exist};
  }
  // The message gives no exist flag for the crystal and the monster, so it is taken from the flush
  // time: a time above 0 counts as existing. Bosses carry their own flag and have no count, hence
  // the 0 above.
  const auto store_counted = [this](int id, int64_t next_flush, int left) {
    cross_refresh_[id] = {
        .boss_id = id, .next_refresh_time = next_flush, .left_num = left, .exist = next_flush > 0};
  };
  // The message names only the layer, so the ids come from the sheet. They are the same ids that
  // the lists carry, which lets GetCrossBossById find the record of a list entry.
  const CrossCrystalRow* crystal =
      FindBy(cross_table_->layer_cfg, &CrossCrystalRow::layer_index, message.layer);
  if (crystal != nullptr) {
    store_counted(crystal->treasure_crystal_gather_id,
                  message.treasure_crystal_next_flush_timestamp, message.left_treasure_crystal_num);
  }
  if (const std::optional<BossListRow> monster = GetOneMonsterByLayer(message.layer)) {
    store_counted(monster->boss_id(), message.monster_next_flush_timestamp,
                  message.left_monster_count);
  }
}

const CrossBossRefreshInfo* BossData::GetCrossBossById(int boss_id) const {
  const auto found = cross_refresh_.find(boss_id);
  return found == cross_refresh_.end() ? nullptr : &found->second;
}

// The ordinary records are asked first, so they win if an id is in both stores. No value means
// that neither has a record.
std::optional<int64_t> BossData::GetNextRefreshTime(int boss_id) const {
  if (const BossRefreshInfo* record = GetBossRefreshInfoByBossId(boss_id)) {
    return record->next_refresh_time;
  }
  if (const CrossBossRefreshInfo* record = GetCrossBossById(boss_id)) {
    return record->next_refresh_time;
  }
  return std::nullopt;
}

void BossData::SetCrossBossBossKillRecord(const SCCrossBossBossKillRecord& message) {
  std::vector<BossKillRecord> kills;
  const size_t count = Walked(message.record_count, message.killer_record_list);
  for (size_t i = 0; i < count; ++i) {
    const CrossBossKiller& killer = message.killer_record_list[i];
    kills.push_back({.kill_boss_time = killer.dead_timestamp,
                     .last_killer_uid = killer.uuid,
                     .last_killer_name = killer.killer_name});
  }
  // The new list replaces the old one whole, so kills missing from the message disappear.
  cross_kills_ = std::move(kills);
}

// Joins the cross-server and sacred drops in a copy, newest first. The stable sort keeps
// cross-server drops ahead of sacred ones with the same timestamp.
std::vector<CrossBossDropRecord> BossData::GetCrossBossDropRecord() const {
  std::vector<CrossBossDropRecord> records = cross_drops_;
  records.insert(records.end(), sacred_drops_.begin(), sacred_drops_.end());
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
    return a.pickup_timestamp > b.pickup_timestamp;
  });
  return records;
}

// ---- ShangGu ----

void BossData::SetSgBossAllInfo(const SCShangGuBossAllInfo& message) {
  // These two values are the first halves of the pairs from GetSgBossTire and GetSgBossEnterTimes.
  sg_tire_value_ = message.tire_value;
  sg_enter_times_ = message.enter_times;
  const size_t layers = Walked(message.layer_count, message.layer_list);
  for (size_t i = 0; i < layers; ++i) StoreRecords(message.layer_list[i].boss_info_list);
}

// The list number counts from 1, and a list the server has not sent gives 0 for each type, bosses
// included. Otherwise a boss counts as 1, and boxes are both kinds together: 2 and 3 give 5.
int BossData::GetShangGuBossSceneOtherInfo(int list_number, MonsterType type) const {
  const std::vector<ShangGuLayerCounts>& layers = shanggu_other->layer_info_list;
  if (list_number < 1 || list_number > static_cast<int>(layers.size())) return 0;
  const ShangGuLayerCounts& counts = layers[static_cast<size_t>(list_number - 1)];
  switch (type) {
    case MonsterType::Boss:
      return 1;
    case MonsterType::Monster:
      return counts.gold_monster_num;
    case MonsterType::Gather:
      return counts.max_boss_num + counts.min_boss_num;
    case MonsterType::HideBoss:
      return counts.hide_boss_num;
  }
  return 0;
}

}  // namespace corvanth
