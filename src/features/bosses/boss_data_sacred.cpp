/*
 * Serves the sacred boss page from the layer sheet and the server's messages. The boss list starts
 * from the sheet, one record per row, and scene messages then overwrite single records by layer.
 * Tire, follow flag and leave time come from the stored player info and have fallback answers
 * until it arrives. The damage ranking is built anew on each call.
 */
#include <algorithm>
#include <charconv>

#include "features/bosses/boss_data.h"

namespace corvanth {
namespace {

constexpr int kHurtPlaces = 3;

}  // namespace

// An empty sheet gives null here, not a default row, so callers have to check.
const SacredBossOtherRow* BossData::GetSacredBossOtherAuto() const {
  const std::vector<SacredBossOtherRow>& rows = sacred_table_->other;
  return rows.empty() ? nullptr : &rows.front();
}

const SacredBossLayerRow* BossData::GetSacredBossCfgList(int layer) const {
  for (const SacredBossLayerRow& row : sacred_table_->layer_cfg) {
    if (row.layer == layer) return &row;
  }
  return nullptr;
}

const SacredBossLayerRow* BossData::GetSacredBossLayerOfScene(int scene_id) const {
  for (const SacredBossLayerRow& row : sacred_table_->layer_cfg) {
    if (row.scene_id == scene_id) return &row;
  }
  return nullptr;
}

// "x,y".
std::optional<std::pair<int, int>> BossData::GetSacredBossPos(const SacredBossLayerRow& row) {
  const std::string_view text = row.boss_pos;
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view first = text.substr(0, comma);
  const std::string_view second = text.substr(comma + 1);
  int x = 0;
  int y = 0;
  // The number must start right at the piece's first character: "12,34" gives 12 and 34, while
  // "12, 34" gives no value because of the space.
  const auto x_read = std::from_chars(first.data(), first.data() + first.size(), x);
  const auto y_read = std::from_chars(second.data(), second.data() + second.size(), y);
  if (x_read.ec != std::errc() || y_read.ec != std::errc()) return std::nullopt;
  return std::pair(x, y);
}

const std::vector<SacredBossInfo>& BossData::GetShengyuBossBossList() const {
  // Filled once in sheet order, so slot 0 stands for layer 1 and each boss has a record before any
  // scene message comes.
  if (sacred_list_.empty()) {
    for (const SacredBossLayerRow& row : sacred_table_->layer_cfg) {
      sacred_list_.push_back({.boss_id = row.boss_id});
    }
  }
  return sacred_list_;
}

int BossData::GetSacredBossSelectLayer(int role_level, int64_t capability) const {
  int chosen = 1;
  for (const SacredBossLayerRow& row : sacred_table_->layer_cfg) {
    // The last row whose level and combat limits are both met wins, so the choice relies on the
    // rows' order. With level limits 100, 200 and 300 and enough combat, level 250 gets the second
    // row's layer; if none fits, it stays 1.
    if (row.level_limit <= role_level && row.combat <= capability) chosen = row.layer;
  }
  return chosen;
}

std::pair<int, int> BossData::GetShengyuBossBossTire() const {
  if (!sacred_player_) return {0, 0};
  return {sacred_player_->boss_tire, sacred_player_->join_tire};
}

// Bit n of the flag stands for layer n; bit 0 names no layer.
int BossData::GetShengyuBossBossKillConcernFlag(int layer) const {
  constexpr int kFlagBits = 32;
  // The upper bound keeps the shift below 32. A flag of 4 has bit 2 set, so layer 2 answers 1 and
  // layer 1 answers 0.
  if (!sacred_player_ || layer < 1 || layer >= kFlagBits) return 0;
  return static_cast<int>((sacred_player_->concern_flag >> layer) & 1U);
}

void BossData::SetSacredBossBossKillRecord(const SCSacredBossBossKillRecord& message) {
  sacred_kills_.clear();
  for (const CrossBossKiller& killer : message.killer_record_list) {
    sacred_kills_.push_back({.kill_boss_time = killer.dead_timestamp,
                             .last_killer_uid = killer.uuid,
                             .last_killer_name = killer.killer_name});
  }
}

// A layer that the sheet does not have is not stored.
void BossData::SetSacredBossSceneInfo(const SCSacredBossSceneInfo& message) {
  // Called for its effect: it fills the list from the sheet. Without it a message that comes first
  // would meet an empty list and be dropped.
  GetShengyuBossBossList();
  if (message.layer < 1 || message.layer > static_cast<int>(sacred_list_.size())) return;
  sacred_list_[static_cast<size_t>(message.layer - 1)] = message.boss_info;
}

std::optional<int64_t> BossData::GetShengyuBossBossLeaveTimestamp() const {
  if (!sacred_player_) return std::nullopt;
  return sacred_player_->leave_timestamp;
}

// A hurter takes its place only where the list holds it at that place.
std::vector<SacredBossHurter> BossData::GetSacredBossOwnBossInfoChange() const {
  std::vector<SacredBossHurter> places;
  // The places are numbered beforehand, so the result has three entries even with no hurters.
  for (int place = 1; place <= kHurtPlaces; ++place) places.push_back({.index = place});
  const std::vector<SacredBossHurter>& hurters = Hurt().hurter_list;
  const size_t held = std::min(hurters.size(), places.size());
  for (size_t k = 0; k < held; ++k) {
    // An entry numbered 3 in the first slot is passed over, and place 1 keeps its blank.
    if (hurters[k].index == static_cast<int>(k) + 1) places[k] = hurters[k];
  }
  // Highest share first; equal shares keep their place order. Each entry carries its index along
  // when it moves.
  std::stable_sort(
      places.begin(), places.end(),
      [](const SacredBossHurter& a, const SacredBossHurter& b) { return a.hurt_per > b.hurt_per; });
  return places;
}

}  // namespace corvanth
