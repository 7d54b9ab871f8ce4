/*
 * Joins the boss sheets with the monster table into lists for display, keeps the server's refresh
 * records beside them, and answers the questions of windows and scenes from both. The lists are
 * built inside const getters on first use and then kept; GetAllBossInfo merges four of them into
 * one index by boss id, which the lookups by id and by scene read. Server messages end in one map
 * of records keyed by boss id and shared by the kinds, so a boss is found there without knowing
 * its ground. Entry counts and prices are worked out on each call from the stored counters.
 */
#include "features/bosses/boss_data.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "base/maths.h"
#include "base/text.h"
#include "framework/tables/scene_list.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "protocol/scene_type.h"
#include "ui/render_unit.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kMapTile = 512;
// Below this VIP level the dabao grounds give no extra entries.
constexpr int kDabaoVipExtraLevel = 4;

// An empty piece (a sheet's "" or a doubled "|") would be looked up as item "" and drawn as an
// empty cell, so only the named items are kept.
std::vector<std::string> SplitDrops(const std::string& text) {
  // For example, "101||102|" gives the two items "101" and "102".
  std::vector<std::string> drops;
  for (std::string& piece : Split(text, "|")) {
    if (!piece.empty()) drops.push_back(std::move(piece));
  }
  return drops;
}

// Layer lists numbered from 1, for rows whose `level` names their layer.
std::vector<std::vector<BossListRow>> ByLayer(const std::vector<BossListRow>& rows, int layers) {
  // All `layers` lists exist from the start, even those that stay empty, so a caller can test the
  // outer vector for emptiness to see whether it was built. Rows keep their sheet order within a
  // layer, and a row whose level lies outside 1 to `layers` is dropped.
  std::vector<std::vector<BossListRow>> lists(static_cast<size_t>(layers));
  for (const BossListRow& entry : rows) {
    if (entry.row.level >= 1 && entry.row.level <= layers) {
      lists[static_cast<size_t>(entry.row.level - 1)].push_back(entry);
    }
  }
  return lists;
}

// Layers count from 1, so with four lists layer 1 is the first, layer 4 the last, and 0 or 5 gives
// null. The pointer leads into the given lists and holds only as long as they are not rebuilt.
const std::vector<BossListRow>* LayerOf(const std::vector<std::vector<BossListRow>>& lists,
                                        int layer) {
  if (layer < 1 || layer > static_cast<int>(lists.size())) return nullptr;
  return &lists[static_cast<size_t>(layer - 1)];
}

}  // namespace

BossData::BossData() = default;

// ---- Building the lists ----

BossListRow BossData::MakeRow(const BossSheetRow& sheet) const {
  // The sheet's own fields and the split drops are filled in whatever happens; without a monster
  // row, the level, name and fighting values keep their defaults.
  BossListRow entry{.row = sheet, .drop_item_list = SplitDrops(sheet.drop_item_list)};
  if (const MonsterRow* monster = GetMonsterInfo(sheet.boss_id)) {
    entry.boss_level = monster->level;
    entry.boss_name = monster->name;
    entry.boss_hp = monster->hp;
    entry.boss_atk = monster->gongji;
    entry.boss_defen = monster->fangyu;
    entry.damage_type = monster->damage_type;
    entry.boss_magdef = monster->fa_fangyu;
  }
  return entry;
}

// For lists that must not hold a boss without a monster row; MakeRow alone would still return one.
std::optional<BossListRow> BossData::MakeRowIfMonster(const BossSheetRow& sheet) const {
  if (!GetMonsterInfo(sheet.boss_id)) return std::nullopt;
  return MakeRow(sheet);
}

// Each row's status comes from the refresh records held at the moment the list is built.
const std::vector<BossListRow>& BossData::GetWorldBossList() const {
  if (world_list_.empty()) {
    for (const BossSheetRow& sheet : table_->world_boss_boss_info) {
      BossListRow entry = MakeRow(sheet);
      entry.status = GetBossStatusByBossId(sheet.boss_id);
      world_list_.push_back(std::move(entry));
    }
  }
  return world_list_;
}

const std::vector<std::vector<BossListRow>>& BossData::GetDabaoBossList() const {
  if (dabao_lists_.empty()) {
    // A row whose monster is missing would show an empty card: it is left out.
    std::vector<BossListRow> rows;
    for (const BossSheetRow& sheet : table_->dabao_boss_boss_info) {
      if (std::optional<BossListRow> entry = MakeRowIfMonster(sheet)) rows.push_back(*entry);
    }
    dabao_lists_ = ByLayer(rows, kDabaoLayers);
  }
  return dabao_lists_;
}

const std::vector<std::vector<BossListRow>>& BossData::GetVipBossList() const {
  if (vip_lists_.empty()) {
    std::vector<BossListRow> rows;
    for (const BossSheetRow& sheet : table_->vipBoss_boss_info) {
      if (std::optional<BossListRow> entry = MakeRowIfMonster(sheet)) rows.push_back(*entry);
    }
    vip_lists_ = ByLayer(rows, kVipLayers);
  }
  return vip_lists_;
}

const std::vector<BossListRow>& BossData::GetPersonalBossList() const {
  if (person_list_.empty()) {
    int place = 0;
    for (const BossSheetRow& sheet : person_table_->boss_scene_cfg) {
      BossListRow entry = MakeRow(sheet);
      // The place in the sheet, counted from 1; GetAllBossInfo hands the same number on as the
      // entry's index.
      entry.index = ++place;
      person_list_.push_back(std::move(entry));
    }
  }
  return person_list_;
}

const std::vector<BossListRow>* BossData::GetDabaoBossListByIndex(int layer) const {
  return LayerOf(GetDabaoBossList(), layer);
}

const std::vector<BossListRow>* BossData::GetVipBossListByIndex(int layer) const {
  return LayerOf(GetVipBossList(), layer);
}

// The index holds the kinds' own rows, marked with their kind: world, dabao, VIP, personal, the
// later kind winning for an id listed twice.
const std::map<int, BossListRow>& BossData::GetAllBossInfo() const {
  // The rows are marked in the cached lists themselves and then copied into the index, so both
  // carry kind, layer and index. The order of the four passes decides who wins: an id in both the
  // world and the VIP sheet ends up as a VIP boss, because the later assignment overwrites the
  // earlier one.
  if (!all_boss_.empty()) return all_boss_;
  const auto mark = [this](BossListRow& entry, BossType type, int layer, int index) {
    entry.boss_type = type;
    entry.layer = layer;
    entry.index = index;
    all_boss_[entry.boss_id()] = entry;
  };
  int place = 0;
  // Called only to make sure the cache is filled; the loop then goes over the member itself, since
  // the getter's result is const and could not be marked.
  GetWorldBossList();
  for (BossListRow& entry : world_list_) {
    mark(entry, BossType::WORLD_BOSS, 1, ++place);
  }
  GetDabaoBossList();
  for (size_t layer = 0; layer < dabao_lists_.size(); ++layer) {
    for (BossListRow& entry : dabao_lists_[layer]) {
      // ByLayer put level n at position n - 1, so layer and index come out as the same number
      // here: a row of level 3 sits in list 2 and gets index 3.
      mark(entry, BossType::DABAO_BOSS, entry.row.level, static_cast<int>(layer) + 1);
    }
  }
  GetVipBossList();
  for (size_t layer = 0; layer < vip_lists_.size(); ++layer) {
    for (BossListRow& entry : vip_lists_[layer]) {
      mark(entry, BossType::VIP_BOSS, entry.row.level, static_cast<int>(layer) + 1);
    }
  }
  GetPersonalBossList();
  for (BossListRow& entry : person_list_) {
    mark(entry, BossType::PERSON_BOSS, entry.row.layer, entry.index);
  }
  return all_boss_;
}

const BossListRow* BossData::GetBossInfoByBossId(int boss_id) const {
  const auto& index = GetAllBossInfo();
  const auto found = index.find(boss_id);
  return found == index.end() ? nullptr : &found->second;
}

// Reads the merged index, so an id listed under several kinds appears at most once, with the scene
// of the kind that won.
std::vector<BossListRow> BossData::GetBossListBySceneId(int scene_id) const {
  std::vector<BossListRow> list;
  for (const auto& [boss_id, entry] : GetAllBossInfo()) {
    if (entry.scene_id() == scene_id) list.push_back(entry);
  }
  return list;  // The map's order is the boss ids'.
}

const MonsterRow* BossData::GetMonsterInfo(int monster_id) {
  const Table<MonsterTable> monsters;
  const auto found = monsters->monster_list.find(monster_id);
  return found == monsters->monster_list.end() ? nullptr : &found->second;
}

// ---- Refresh records ----

const BossRefreshInfo* BossData::GetBossRefreshInfoByBossId(int boss_id) const {
  const auto found = all_boss_info_.find(boss_id);
  return found == all_boss_info_.end() ? nullptr : &found->second;
}

int BossData::GetBossStatusByBossId(int boss_id) const {
  // Gives 1 only for a boss with a record and no refresh pending. A next_refresh_time of 0 gives
  // 1, a later time gives 0, and so does a boss the server has not told of yet.
  const BossRefreshInfo* record = GetBossRefreshInfoByBossId(boss_id);
  return record && record->next_refresh_time <= 0 ? 1 : 0;
}

// Changes a record already held; for an unknown boss nothing is created, so the flag is dropped.
void BossData::SetBossIsConcernByBossId(int boss_id, bool following) {
  const auto found = all_boss_info_.find(boss_id);
  if (found != all_boss_info_.end()) found->second.is_concern = following ? 1 : 0;
}

void BossData::UpdateBossInfoWhenBossDie(const SCWorldBossOnDie& message) {
  // A death is noted only for a boss with a record. The kill goes to the end of the list, which
  // therefore runs in the order the deaths were told.
  const auto found = all_boss_info_.find(message.boss_id);
  if (found == all_boss_info_.end()) return;
  found->second.next_refresh_time = message.next_refresh_time;
  found->second.kill_vo.push_back({.kill_boss_time = message.kill_boss_time,
                                   .last_killer_uid = message.killer_uid,
                                   .last_killer_name = message.killer_name});
}

void BossData::StoreRecords(const std::vector<BossRefreshInfo>& records) {
  // Each record replaces the former one whole, the follow flag and the kill list included, so
  // changes made here in between last only until the next message naming that boss. Bosses not
  // named keep their records.
  for (const BossRefreshInfo& record : records) all_boss_info_[record.boss_id] = record;
}

// The layers the message claims, but never more than it holds.
template <typename Message>
void BossData::StoreLayers(const Message& message) {
  // The negative count is raised to 0 before the cast, since as a size_t it would become huge. A
  // count of 5 with three lists stores three; a count of -1 stores none.
  const size_t layers =
      std::min(static_cast<size_t>(std::max(message.layer_count, 0)), message.all_boss_list.size());
  for (size_t layer = 0; layer < layers; ++layer)
    StoreRecords(message.all_boss_list[layer].boss_list);
}

void BossData::SetWorldBossInfo(const SCWorldBossInfo& message) {
  tire_value_ = message.tire_value;
  StoreRecords(message.boss_list);
  // Emitted last, so listeners find both the tire value and the records already updated.
  boss_info_changed.Emit();
}

void BossData::SetDabaoBossAllInfo(const SCDongKuBossAllInfo& message) {
  // This count sets both the price of the next entry and the number of entries left.
  dabao_enter_times_ = message.enter_times;
  StoreLayers(message);
  dabao_all_info_ = message.all_boss_list;
}

void BossData::SetDabaoBossLayer(const std::vector<BossRefreshInfo>& boss_list) {
  StoreRecords(boss_list);
}

void BossData::SetVipBossAllInfo(const SCVipBossAllInfo& message) { StoreLayers(message); }

void BossData::SetVipBossLayer(const std::vector<BossRefreshInfo>& boss_list) {
  StoreRecords(boss_list);
}

// ---- Scenes and summaries ----

// A boss of the home grounds' index, or else of the ancient grounds.
bool BossData::IsInBossSceneByBossId(int boss_id) const {
  const BossListRow* entry = GetBossInfoByBossId(boss_id);
  if (entry == nullptr) entry = GetSGAllBossByBossId(boss_id);
  return entry && entry->scene_id() == Scene::Instance().GetSceneId();
}

namespace {

// The ancient ground whose elite monsters are those of the second layer.
constexpr int kSanctumScene = 2201;

}  // namespace

// Only the ancient grounds have an answer; other scene types get an empty list.
std::vector<BossListRow> BossData::GetEliteListBySceneType(SceneType scene_type) const {
  std::vector<BossListRow> elites;
  if (scene_type != SceneType::SG_BOSS) return elites;
  // These layers count from 0, unlike those of the dabao and VIP lists: scene 2201 reads layer 1,
  // any other ancient scene layer 0.
  const int layer = Scene::Instance().GetSceneId() == kSanctumScene ? 1 : 0;
  std::set<int> seen;
  for (const BossSheetRow& sheet : table_->shanggu_boss_info) {
    if (sheet.type != static_cast<int>(MonsterType::Monster) || sheet.layer != layer) continue;
    // A monster may stand in several rows of the sheet; only its first row is kept, so the list
    // shows it once.
    if (!seen.insert(sheet.boss_id).second) continue;
    BossListRow entry = MakeRow(sheet);
    // MakeRow leaves the entry's own layer alone, so it is set here.
    entry.layer = layer;
    elites.push_back(std::move(entry));
  }
  return elites;
}

// True in the world, dabao and VIP grounds only; the cross-server, ancient and sacred ones do not
// count, though GetSceneTypeOfKind knows them.
bool BossData::IsInBossScene() {
  const SceneType type = Scene::Instance().GetSceneType();
  return type == SceneType::DABAO_BOSS || type == SceneType::WorldBoss ||
         type == SceneType::VIP_BOSS;
}

std::optional<SceneType> BossData::GetSceneTypeOfKind(int kind) {
  // The position in this array is the kind, so the order must not change: 0 is the world ground, 5
  // the sacred one, while -1 and 6 give nothing.
  constexpr SceneType kGrounds[] = {SceneType::WorldBoss, SceneType::DABAO_BOSS,
                                    SceneType::VIP_BOSS,  SceneType::KF_BOSS,
                                    SceneType::SG_BOSS,   SceneType::SHENGYU_BOSS};
  if (kind < 0 || kind >= static_cast<int>(std::size(kGrounds))) return std::nullopt;
  return kGrounds[static_cast<size_t>(kind)];
}

// Always returns a summary. A scene missing from the scene list leaves the map name at its
// default, and a boss without a record leaves status and last killer at theirs.
std::optional<BossSummary> BossData::Summarize(const BossListRow& entry) const {
  BossSummary summary{.boss_name = entry.boss_name,
                      .boss_level = entry.boss_level,
                      .boss_id = entry.boss_id(),
                      .scene_id = entry.scene_id(),
                      .refresh_time = entry.row.refresh_time,
                      .recommended_power = entry.row.recommended_power,
                      .item_list = entry.drop_item_list,
                      .born_x = entry.row.x_pos,
                      .born_y = entry.row.y_pos};
  if (const std::optional<SceneListRow> scene = Config_scenelist(entry.scene_id())) {
    summary.map_name = scene->name;
  }
  if (const BossRefreshInfo* record = GetBossRefreshInfoByBossId(entry.boss_id())) {
    summary.status = record->status;
    summary.last_kill_name = record->last_killer_name;
  }
  return summary;
}

std::optional<BossSummary> BossData::GetBossInfoById(int boss_id) const {
  const BossListRow* entry = GetBossInfoByBossId(boss_id);
  return entry ? Summarize(*entry) : std::nullopt;
}

// When several world bosses share a scene, the first in sheet order is the one described.
std::optional<BossSummary> BossData::GetIsInWorldBossMap(int scene_id) const {
  for (const BossListRow& entry : GetWorldBossList()) {
    if (entry.scene_id() == scene_id) return Summarize(entry);
  }
  return std::nullopt;
}

// Asks the sheet directly, so the display list need not be built for it.
bool BossData::IsWorldBossScene(int scene_id) const {
  return FindBy(table_->world_boss_boss_info, &BossSheetRow::scene_id, scene_id) != nullptr;
}

std::optional<int> BossData::GetEnterWorldCfgbySceneId(int scene_id) {
  const Table<WorldBossTable> table;
  const WorldBossEnterRow* row =
      FindBy(table->world_boss_enter_cfg, &WorldBossEnterRow::scene_id, scene_id);
  return row ? std::optional(row->need_role_level) : std::nullopt;
}

// Both conditions must hold, and the end time itself no longer counts: with an end of 1000 it
// shows at 999 and not at 1000.
bool BossData::IsReliveTireShown(double server_time) const {
  return relive_tire_.relive_times > 0 &&
         server_time < static_cast<double>(relive_tire_.tire_end_time);
}

// Sorts the stored history in place on every call, newest first, and among equal times the higher
// index first. Times and indexes (90, 9), (100, 1), (100, 2) come out as (100, 2), (100, 1), (90,
// 9). The index matters because std::sort promises no order for entries that compare equal.
const std::vector<BossDropHistoryItem>& BossData::GetNewsList() {
  std::sort(drop_history_.begin(), drop_history_.end(),
            [](const BossDropHistoryItem& a, const BossDropHistoryItem& b) {
              if (a.pickup_timestamp != b.pickup_timestamp) {
                return a.pickup_timestamp > b.pickup_timestamp;
              }
              return a.index > b.index;
            });
  return drop_history_;
}

// ---- Dabao ----

int BossData::GetDaBaoBossEnterComsun() const {
  // Looks up the price of the next entry, not of the last: after two entries it reads the row for
  // the third. The sum is made in 64 bits so that adding 1 cannot overflow, and an entry without a
  // row gives 0.
  const DabaoConsumeRow* row = FindBy(table_->dabao_boss_consume_cfg, &DabaoConsumeRow::enter_times,
                                      ClampToInt(int64_t{dabao_enter_times_} + 1));
  return row ? row->need_consume_item_num : 0;
}

int BossData::GetDaBaoBossRemainEnterTimes() const {
  const int vip = VipData::GetRoleVipLevel();
  // May go below zero, and must not be cut at zero here, because entries beyond the daily default
  // use up the VIP extras. With a default of 2, an extra of 2 and 3 entries made, the base is -1
  // and the result 1.
  const int base = ClampToInt(int64_t{table_->other.dabao_day_default_times} - dabao_enter_times_);
  if (vip < kDabaoVipExtraLevel) return base;
  const auto& rows = table_->dabao_boss_vip_enter_times;
  const DabaoVipEnterRow* row = FindBy(rows, &DabaoVipEnterRow::vip_level, vip);
  // A VIP level without a row of its own takes the last row; with an empty table there is no
  // extra.
  if (!row && !rows.empty()) row = &rows.back();
  return ClampToInt(int64_t{base} + (row ? row->extra_enter_times : 0));
}

bool BossData::GetDabaoBossIsOpen() const { return table_->other.open_param <= RoleData::Level(); }

void BossData::SetDabaoBossAngryValue(int angry_value, int64_t kick_out_time) {
  angry_value_ = angry_value;
  kick_out_time_ = kick_out_time;
}

// A cavern boss's own row, or else an ancient boss's anger row.
int BossData::GetDabaoBossMaxAngry(int boss_id) const {
  // A hit in the index ends the search even if its anger is 0; a boss found in neither place gives
  // 0.
  if (const BossListRow* entry = GetBossInfoByBossId(boss_id)) return entry->row.kill_add_angry;
  return GetSGBossAngryById(boss_id).value_or(0);
}

bool BossData::GetIsBossCaveScene(int scene_id) const {
  return FindBy(table_->dabao_boss_boss_info, &BossSheetRow::scene_id, scene_id) != nullptr;
}

// Returns copies of the plain sheet rows, including those whose monster is missing, which
// GetDabaoBossList leaves out. An unlisted layer gives an empty list.
std::vector<BossSheetRow> BossData::GetDabaoCfgByLayer(int layer) const {
  std::vector<BossSheetRow> rows;
  for (const BossSheetRow& row : table_->dabao_boss_boss_info) {
    if (row.level == layer) rows.push_back(row);
  }
  return rows;
}

// ---- VIP ----

const VipBossEnterRow* BossData::GetEnterVipCfgbyIndex(int layer) const {
  // The layer is the row's position counted from 1, not a field that is searched for, so the order
  // of the sheet's rows matters.
  const auto& rows = table_->vipBoss_enter_cfg;
  if (layer < 1 || layer > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(layer - 1)];
}

// Answers two questions at once: nothing means the scene is no VIP ground, otherwise the value is
// the layer taken from the first row of that scene.
std::optional<int> BossData::GetIsBossVipScene(int scene_id) const {
  const BossSheetRow* row = FindBy(table_->vipBoss_boss_info, &BossSheetRow::scene_id, scene_id);
  return row ? std::optional(row->level) : std::nullopt;
}

// ---- Personal ----

void BossData::SetPersonalBossEnterInfo(int count) {
  // Stored before the reminder runs, so a count made during it sees the new number. Without a
  // Remind instance the number is still kept.
  person_enter_times_ = count;
  if (Remind* remind = Remind::TryInstance()) remind->DoRemind(RemindId::person_boss);
}

// The first number is the entries left, the second the whole allowance: 3 allowed and 1 made gives
// {2, 3}. The first turns negative if more were made than are allowed now.
std::pair<int, int> BossData::GetPersonalBossEnterInfo() const {
  const int allowed = VipPower::GetParam(VipPowerId::PERSONAL_BOSS);
  return {ClampToInt(int64_t{allowed} - person_enter_times_), allowed};
}

// A flag rather than a count: 1 needs both an entry left and enough of the item in the bag. A
// negative remainder counts as none left.
int BossData::GetPersonBossRemindNum() const {
  const bool entries_left = GetPersonalBossEnterInfo().first > 0;
  const bool has_items =
      ItemData::Instance().GetItemNumInBagById(kPersonBossItem) >= kPersonBossItemsNeeded;
  return entries_left && has_items ? 1 : 0;
}

// ---- Utilities ----

BossMapImage BossData::GetMapImage(int /*map_id*/, int logic_x, int logic_y, double scale) {
  // Only a missing scale reads as 1 in the sheet's rule; a zero or negative one would divide the
  // cut-out by zero or turn it inside out, so it is read as 1 too.
  if (!(scale > 0)) scale = 1;
  // The cut-out is centred on this world point, and a larger scale makes it smaller: at scale 2 it
  // spans half of MAP_WIDTH and MAP_HEIGHT.
  const Vec2 point = RenderUnit::LogicToWorld({logic_x, logic_y});
  const double width = MAP_WIDTH / scale;
  const double height = MAP_HEIGHT / scale;
  // Near the left or bottom border the cut-out is moved inwards rather than shrunk, since the far
  // edges are measured from the clamped ones. The map's far borders are not checked here.
  const double left = std::max(0.0, point.x - width / 2);
  const double bottom = std::max(0.0, point.y - height / 2);
  // Gives the tile that holds a coordinate. With left at 700 and a width of 1000, the columns run
  // from 1 (700 / 512) to 3 (1700 / 512).
  const auto tile = [](double at) { return static_cast<int>(std::floor(at / kMapTile)); };
  BossMapImage image{.min_cull_x = tile(left),
                     .min_cull_y = tile(bottom),
                     .max_cull_x = tile(left + width),
                     .max_cull_y = tile(bottom + height)};
  // Both ends are included, so a tile that is only partly covered is listed too. The pairs are
  // column first, then row, and run row by row from the bottom.
  for (int row = image.min_cull_y; row <= image.max_cull_y; ++row) {
    for (int column = image.min_cull_x; column <= image.max_cull_x; ++column) {
      image.map_list.emplace_back(column, row);
    }
  }
  return image;
}

// Hands out the waiting request types in order, oldest first, and removes each as it is given;
// nothing is returned when none waits.
std::optional<int> BossData::PopBossCaveRecordReqType() {
  if (cave_req_types_.empty()) return std::nullopt;
  const int type = cave_req_types_.front();
  cave_req_types_.pop_front();
  return type;
}

}  // namespace corvanth
