#include <algorithm>
#include <charconv>
#include <string_view>

#include "features/bosses/boss_data.h"

namespace corvanth {
namespace {

std::vector<int> SplitItemIds(std::string_view text) {
  std::vector<int> ids;
  while (!text.empty()) {
    const size_t bar = text.find('|');
    const std::string_view part = text.substr(0, bar);
    int id = 0;
    const auto read = std::from_chars(part.data(), part.data() + part.size(), id);
    if (read.ec == std::errc() && id > 0) ids.push_back(id);
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
  }
  return ids;
}

}  // namespace

std::vector<ShengYinSpawnRow> BossData::GetShenYunBosscfg() const {
  std::vector<ShengYinSpawnRow> rows;
  for (const ShengYinSpawnRow& row : shengyin_table_->Interface_show) {
    if (row.ui_show == 1) rows.push_back(row);
  }
  return rows;
}

ShengYinMonsterRow BossData::GetSYBossAtt(int monster_id) const {
  const ShengYinMonsterRow* row =
      FindBy(shengyin_table_->monster_cfg, &ShengYinMonsterRow::monsterid, monster_id);
  return row ? *row : ShengYinMonsterRow{};
}

// A row of a layer outside the three is left out.
const std::vector<std::vector<ShengYinBossEntry>>& BossData::GetShenYunKfFb() const {
  if (!sy_lists_.empty()) return sy_lists_;
  sy_lists_.assign(kShengYinLayers, {});
  for (const ShengYinSpawnRow& row : GetShenYunBosscfg()) {
    if (row.level < 1 || row.level > kShengYinLayers) continue;
    sy_lists_[static_cast<size_t>(row.level - 1)].push_back(
        {.layer = row.level,
         .boss_index = row.boss_index,
         .boss_id = row.boss_id,
         .x_pos = row.x_pos,
         .y_pos = row.y_pos,
         .name = row.name,
         .drop_item_list = SplitItemIds(row.drop_item_list),
         .big_icon = row.big_icon,
         .view_resouce = row.view_resouce,
         .adjust_x = row.adjust_x,
         .adjust_height = row.adjust_height,
         .scale = row.scale,
         .scene_id = row.scene_id,
         .figures = GetSYBossAtt(row.boss_id)});
  }
  return sy_lists_;
}

std::vector<ShengYinBossEntry> BossData::GetShenYunBylayer(int layer) const {
  const std::vector<std::vector<ShengYinBossEntry>>& lists = GetShenYunKfFb();
  const std::vector<ShengYinBossEntry>* list = At(lists, layer - 1);
  return list ? *list : std::vector<ShengYinBossEntry>{};
}

std::vector<ShengYinSpawnRow> BossData::GetMapBossCfg(int scene_id) const {
  std::vector<ShengYinSpawnRow> rows;
  for (const ShengYinSpawnRow& row : shengyin_table_->Interface_show) {
    if (row.scene_id == scene_id) rows.push_back(row);
  }
  return rows;
}

SYBossAttrs BossData::GetSYBossRender(const ShengYinBossEntry& entry) {
  const SYBossAttrs own = SetSYBossRender();
  const ShengYinMonsterRow& boss = entry.figures;
  return {.yaolichuantou = own.yaolichuantou - boss.yaolichuantou,
          .yaolidikang = own.yaolidikang - boss.yaolidikang,
          .molichuantou = own.molichuantou - boss.molichuantou,
          .molidikang = own.molidikang - boss.molidikang,
          .shenlichuantou = own.shenlichuantou - boss.shenlichuantou,
          .shenlidikang = own.shenlidikang - boss.shenlidikang};
}

std::optional<int> BossData::SetShenYunTicket(int vip_level) const {
  for (const ShengYinEnterRow& row : shengyin_table_->enter_cfg) {
    if (row.vip_level == vip_level) return row.enter_times;
  }
  return std::nullopt;
}

std::optional<int> BossData::GetShenYinEntriesLeft(int vip_level) const {
  const std::optional<int> allowed = SetShenYunTicket(vip_level);
  if (!allowed || !sy_day_count_) return std::nullopt;
  return *allowed - *sy_day_count_;
}

// Before the day's count is known the server is left to decide. Once it is known, entries at the
// allowance or past it refuse: testing for the allowance alone would sell energy to a role that
// went past it (a VIP level lowered during the day), and the server would then refuse the tickets.
bool BossData::MaxGetintoNum(int vip_level) const {
  if (!sy_day_count_) return true;
  // A level listed twice allows what its last row says.
  int allowed = 0;
  for (const ShengYinEnterRow& row : shengyin_table_->enter_cfg) {
    if (row.vip_level == vip_level) allowed = row.enter_times;
  }
  // The plain rule refuses only when the entries used equal the allowance, so a role that has
  // already gone past it (its VIP level fell, or the sheet lowered the allowance) would be shown
  // the way in again; the server would only refuse it. Past the allowance counts as used up.
  return *sy_day_count_ < allowed;
}

const ShengYinTicketRow* BossData::GetTicketNeed() const {
  const std::vector<ShengYinTicketRow>& rows = shengyin_table_->ticket_cfg;
  const int used = sy_day_count_.value_or(0);
  const int wanted = used == static_cast<int>(rows.size()) ? used : used + 1;
  for (const ShengYinTicketRow& row : rows) {
    if (row.enter_count == wanted) return &row;
  }
  return nullptr;
}

int BossData::GetShenYunTicketID() const {
  const std::vector<ShengYinOtherRow>& rows = shengyin_table_->other;
  return rows.empty() ? 0 : rows.front().ticketid;
}

void BossData::ShenYunTuTengObj(const SCCrossShengYinFbTotemInfo& message) {
  const size_t kept =
      std::min(static_cast<size_t>(std::max(message.totem_count, 0)), message.totem_list.size());
  sy_totems_.assign(message.totem_list.begin(), message.totem_list.begin() + kept);
}

ShengYinTotem BossData::GetTuTengObj(int obj_id) const {
  for (const ShengYinTotem& totem : sy_totems_) {
    if (totem.totem_objid == obj_id) return totem;
  }
  return {};
}

// The plain rule matches any totem whose owner equals the id; an owner of 0 means nobody owns
// the totem, so an id of 0 (no object) would count every unowned totem as that object's. An
// unowned totem is nobody's.
bool BossData::GetTuTengRoleObj(int obj_id) const {
  return std::any_of(sy_totems_.begin(), sy_totems_.end(), [obj_id](const ShengYinTotem& totem) {
    return totem.owner_id != 0 && totem.owner_id == obj_id;
  });
}

std::optional<int> BossData::GetTutengType(int pos_index) const {
  if (sy_totems_.empty()) return 0;
  for (const ShengYinTotem& totem : sy_totems_) {
    if (totem.pos_index == pos_index) return totem.totem_type;
  }
  return std::nullopt;
}

}  // namespace corvanth
