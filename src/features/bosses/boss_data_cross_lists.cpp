// The lists of the two-layer grounds that the cross-server page shows: the cross-server layers
// with their crystals and elite monsters, and the ShangGu layers with their boxes, elite monsters
// and hidden boss; and the ShangGu day counters, tickets and flush times.

#include "base/format.h"
#include "base/maths.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "player/vip/vip_data.h"

namespace corvanth {
namespace {

// The cross lists are numbered 1 and 2, and BuildCrossLists leaves out rows whose layer lies
// outside that range.
constexpr int kCrossLayerCount = 2;
constexpr int kSgLayerCount = 2;
// The crystals and elite monsters carry no level gap of their own.
constexpr int kCrossNoLevelGap = 1000;
constexpr int kSgNoLevelGap = 999;
// Flush times are kept as hour times 100 plus minute, so 1930 splits into 19 and 30.
constexpr int kHhmm = 100;

// The number counts from 1, and anything outside the lists gives null. The pointer refers to the
// cached list itself, so it holds only until that list is rebuilt.
const std::vector<BossListRow>* ListOf(const std::vector<std::vector<BossListRow>>& lists,
                                       int number) {
  if (number < 1 || number > static_cast<int>(lists.size())) return nullptr;
  return &lists[static_cast<size_t>(number - 1)];
}

// An entry with no monster behind it: a crystal or a box, at level 1 with no figures.
BossListRow Placed(MonsterType type, int layer, int id, std::string name) {
  BossListRow entry;
  entry.row.type = static_cast<int>(type);
  entry.row.boss_id = id;
  entry.layer = layer;
  entry.boss_level = 1;
  entry.boss_name = std::move(name);
  return entry;
}

}  // namespace

// ---- Cross-server ----

const CrossBossOtherRow& BossData::GetCrossOtherCfg() const {
  // A static default row stands in for an empty sheet, so the returned reference stays valid after
  // the call.
  static const CrossBossOtherRow kNone;
  return cross_table_->other.empty() ? kNone : cross_table_->other.front();
}

// The first row of the layer gives the id and position, while name, icon and image come from the
// one row that all layers share. SetCrossBossSceneInfo also uses this to learn which id a layer's
// monster counts belong to.
std::optional<BossListRow> BossData::GetOneMonsterByLayer(int layer) const {
  const CrossMonsterRow* monster =
      FindBy(cross_table_->monster_cfg, &CrossMonsterRow::layer, layer);
  if (monster == nullptr) return std::nullopt;
  const CrossBossOtherRow& other = GetCrossOtherCfg();
  BossListRow entry = Placed(MonsterType::Monster, layer, monster->monster_id, other.monster_name);
  entry.row.x_pos = monster->pos_x;
  entry.row.y_pos = monster->pos_y;
  entry.row.big_icon = other.big_icon;
  entry.row.view_resouce = other.monster_img;
  entry.row.max_delta_level = kCrossNoLevelGap;
  return entry;
}

void BossData::BuildCrossLists() const {
  // Two empty lists are put in place first, so the cache is no longer empty even if no row
  // qualifies, and GetCrossAllBoss does not build again.
  cross_lists_.assign(kCrossLayerCount, {});
  for (const CrossCrystalRow& crystal : cross_table_->layer_cfg) {
    // The index below is layer_index - 1, so this check has to come first: 1 and 2 go to slots 0
    // and 1, while 0 or 3 is skipped.
    if (crystal.layer_index < 1 || crystal.layer_index > kCrossLayerCount) continue;
    BossListRow entry = Placed(MonsterType::Gather, crystal.layer_index,
                               crystal.treasure_crystal_gather_id, crystal.treasure_crystal_name);
    entry.row.x_pos = crystal.entry_x;
    entry.row.y_pos = crystal.entry_y;
    entry.row.big_icon = crystal.big_icon;
    entry.row.view_resouce = crystal.effect_id;
    entry.row.adjust_x = crystal.adjust_x;
    entry.row.adjust_height = crystal.adjust_y;
    entry.row.max_delta_level = kCrossNoLevelGap;
    entry.row.scene_id = crystal.scene_id;
    cross_lists_[static_cast<size_t>(crystal.layer_index - 1)].push_back(std::move(entry));
  }
  // This pass runs between the crystals and the bosses, which fixes the order in each list:
  // crystals, elite monster, bosses.
  for (int layer = 1; layer <= kCrossLayerCount; ++layer) {
    if (std::optional<BossListRow> monster = GetOneMonsterByLayer(layer)) {
      cross_lists_[static_cast<size_t>(layer - 1)].push_back(std::move(*monster));
    }
  }
  for (const CrossBossCfgRow& cfg : cross_table_->boss_cfg) {
    if (cfg.layer < 1 || cfg.layer > kCrossLayerCount) continue;
    // A configured boss without an info row is left out; the others are copied, so later changes
    // to the source row do not reach the list.
    if (const BossListRow* boss = GetCrossBossInfoByBossId(cfg.boss_id)) {
      cross_lists_[static_cast<size_t>(cfg.layer - 1)].push_back(*boss);
    }
  }
}

const std::vector<std::vector<BossListRow>>& BossData::GetCrossAllBoss() const {
  if (cross_lists_.empty()) BuildCrossLists();
  return cross_lists_;
}

const std::vector<BossListRow>* BossData::GetCrossLayerBossBylayer(int layer) const {
  return ListOf(GetCrossAllBoss(), layer);
}

// The ShangGu tab follows by boss id alone and ignores the layer. For the other tabs the boss's
// index picks the bit in the layer's follow word, and an unknown id changes nothing.
void BossData::SetCrossBossConcern(int layer, int boss_id, bool following, int tab) {
  if (tab == BossViewIndex::SGBOSS) return SetBossIsConcernByBossId(boss_id, following);
  if (const BossListRow* boss = GetCrossBossInfoByBossId(boss_id)) {
    SetCrossBossConcernBit(layer, boss->index, following);
  }
}

// ---- ShangGu ----

void BossData::BuildSgLists() const {
  sg_lists_.assign(kSgLayerCount, {});
  // The id index is filled together with the lists, so both are reset together.
  sg_by_id_.clear();
  const WorldBossOtherRow& other = table_->other;
  // Each entry goes into the id index as a copy before it is moved into its list; the reverse
  // order would index an emptied entry. On a repeated id the later entry replaces the earlier one
  // in the index, though both stay in the lists. The box id is the same for both layers, so a
  // look-up gives the box added last.
  const auto add = [this](int list_number, BossListRow entry) {
    sg_by_id_[entry.boss_id()] = entry;
    sg_lists_[static_cast<size_t>(list_number - 1)].push_back(std::move(entry));
  };
  for (int number = 1; number <= kSgLayerCount; ++number) {
    // Lists count from 1 and the sheet's layers from 0: list 1 holds layer 0 and list 2 holds
    // layer 1.
    const int layer = number - 1;
    if (const ShangGuLayerRow* cfg = GetSgLayerCfg(layer)) {
      BossListRow box =
          Placed(MonsterType::Gather, layer, other.shanggu_max_box_id, other.boxs_name);
      box.row.x_pos = cfg->pos_x;
      box.row.y_pos = cfg->pos_y;
      box.row.big_icon = cfg->big_icon;
      box.row.view_resouce = cfg->view_resouce;
      box.row.adjust_x = cfg->adjust_x;
      box.row.adjust_height = cfg->adjust_height;
      box.row.scale = cfg->scale;
      box.row.scene_id = cfg->scene_id;
      box.row.max_delta_level = kSgNoLevelGap;
      add(number, std::move(box));
    }
    if (const BossSheetRow* sheet = GetSGMonsterByLayer(layer)) {
      // The drops are cleared on a copy, because the sheet's own row is shared and must keep them.
      BossSheetRow elite = *sheet;
      elite.drop_item_list.clear();
      BossListRow entry = MakeRow(elite);
      entry.layer = layer;
      entry.boss_name = other.monster_name;
      add(number, std::move(entry));
    }
    if (const ShangGuHideRow* hidden = GetSGHideMonsterByLayer(layer)) {
      const ShangGuHideRow& hide = *hidden;
      // The hidden boss is first put into the shape of a sheet row so that MakeRow can build it
      // like the others. The named initialisers have to stay in the order in which BossSheetRow
      // declares its members.
      BossListRow entry = MakeRow({.boss_id = hide.monster_id,
                                   .scene_id = hide.scene_id,
                                   .x_pos = hide.pos_x0,
                                   .y_pos = hide.pos_y0,
                                   .layer = layer,
                                   .type = static_cast<int>(MonsterType::HideBoss),
                                   .max_delta_level = kSgNoLevelGap,
                                   .kill_add_angry = hide.kill_add_angry,
                                   .drop_item_list = hide.drop_item_list,
                                   .big_icon = hide.big_icon,
                                   .view_resouce = hide.view_resouce,
                                   .adjust_x = hide.adjust_x,
                                   .adjust_height = hide.adjust_height,
                                   .scale = hide.scale});
      entry.layer = layer;
      entry.boss_name = other.boss_name;
      add(number, std::move(entry));
    }
  }
  // Bosses are added last, in sheet order, so they follow the box, the elite monster and the
  // hidden boss in each list.
  for (const BossSheetRow& sheet : table_->shanggu_boss_info) {
    if (sheet.type != static_cast<int>(MonsterType::Boss)) continue;
    // Layers are checked before the add, which indexes without a check of its own.
    if (sheet.layer < 0 || sheet.layer >= kSgLayerCount) continue;
    BossListRow entry = MakeRow(sheet);
    entry.layer = sheet.layer;
    add(sheet.layer + 1, std::move(entry));
  }
}

const ShangGuLayerRow* BossData::GetSgLayerCfg(int layer) const {
  return FindBy(table_->shanggu_boss_layer, &ShangGuLayerRow::layer, layer);
}

const BossSheetRow* BossData::GetSGMonsterByLayer(int layer) const {
  return FindIf(table_->shanggu_boss_info, [layer](const BossSheetRow& sheet) {
    return sheet.layer == layer && sheet.type == static_cast<int>(MonsterType::Monster);
  });
}

// The layer is ignored and the first row serves both, so BuildSgLists lists the same monster id
// under layers 0 and 1, with the index keeping the later one.
const ShangGuHideRow* BossData::GetSGHideMonsterByLayer(int /*layer*/) const {
  const std::vector<ShangGuHideRow>& rows = table_->shanggu_boss_hide;
  return rows.empty() ? nullptr : &rows.front();
}

const std::vector<std::vector<BossListRow>>& BossData::GetSGAllBoss() const {
  if (sg_lists_.empty()) BuildSgLists();
  return sg_lists_;
}

const std::vector<BossListRow>* BossData::GetSGAllBossByLayer(int list_number) const {
  return ListOf(GetSGAllBoss(), list_number);
}

// The index is filled only by BuildSgLists, so the lists are built before the search. An unknown
// id gives null.
const BossListRow* BossData::GetSGAllBossByBossId(int boss_id) const {
  if (sg_lists_.empty()) BuildSgLists();
  const auto found = sg_by_id_.find(boss_id);
  return found == sg_by_id_.end() ? nullptr : &found->second;
}

// Built on first use: the sheet's rows by boss id, then the hidden boss by its monster id.
std::optional<int> BossData::GetSGBossAngryById(int boss_id) const {
  // An empty map means not yet built. Assignment lets the later row win, so a hidden boss's anger
  // replaces that of a sheet row with the same id.
  if (sg_anger_.empty()) {
    for (const BossSheetRow& sheet : table_->shanggu_boss_info) {
      sg_anger_[sheet.boss_id] = sheet.kill_add_angry;
    }
    for (const ShangGuHideRow& hide : table_->shanggu_boss_hide) {
      sg_anger_[hide.monster_id] = hide.kill_add_angry;
    }
  }
  const auto found = sg_anger_.find(boss_id);
  return found == sg_anger_.end() ? std::nullopt : std::optional(found->second);
}

// Gives the value last sent by the server, then the day's limit with the VIP extra added. The sum
// is made in 64 bits and clamped, so large figures cannot overflow an int.
std::pair<int, int> BossData::GetSgBossTire() const {
  const int extra = VipPower::GetParam(VipPowerId::SG_TIRE_TIMES);
  return {sg_tire_value_, ClampToInt(int64_t{table_->other.shanggu_day_max_tire} + extra)};
}

std::pair<int, int> BossData::GetSgBossEnterTimes() const {
  const int extra = VipPower::GetParam(VipPowerId::SG_ENTER_TIMES);
  return {sg_enter_times_, ClampToInt(int64_t{table_->other.shanggu_day_free_times} + extra)};
}

// The price is that of the next entry: after 2 entries the row for the 3rd is read. Without such a
// row the result is 0.
int BossData::GetSGBossEnterComsun() const {
  const DabaoConsumeRow* row =
      FindBy(table_->shanggu_boss_tiky_consume, &DabaoConsumeRow::enter_times,
             ClampToInt(int64_t{sg_enter_times_} + 1));
  return row ? row->need_consume_item_num : 0;
}

std::vector<double> BossData::GetSGBossFlushTimeStr() const {
  std::vector<double> times;
  for (const ShangGuFlushRow& row : table_->shanggu_boss_flush) {
    // The minutes stay as the two decimals and are not a fraction of an hour: 1930 becomes 19.3,
    // meaning 19:30.
    times.push_back(static_cast<double>(row.time) / kHhmm);
  }
  return times;
}

std::vector<std::string> BossData::GetSGBossFlushClockTimes() const {
  std::vector<std::string> times;
  for (const ShangGuFlushRow& row : table_->shanggu_boss_flush) {
    // Both parts are padded to two digits, so 905 becomes "09:05".
    times.push_back(Format("%02d:%02d", row.time / kHhmm, row.time % kHhmm));
  }
  return times;
}

}  // namespace corvanth
