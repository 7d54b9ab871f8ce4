/*
 * Joins the stored record of one browsed role with the config tables and yields what the profile
 * pages draw: worn items, refinings and advancement lines. Nothing derived is cached, so an answer
 * about the role reflects the record that SetRoleInfo stored last. For an advancement line,
 * GetAdvancedData picks MountLine or UpgradeLine; both gather pills with AddPills, total up in
 * Finish, and then get their look from GetImageData. The attribute pill sums read only the pill
 * table and take their counts from the caller.
 */
#include "features/social/browse/browse_data.h"

#include <algorithm>
#include <array>

#include "base/maths.h"
#include "features/growth/equipment/equipment_api.h"
#include "features/social/browse/browse_api.h"
#include "framework/util/common_data_manager.h"
#include "player/role/attribute_keys.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr double kPerTenThousand = 10000.0;

// The first record of the slot counts. A missing slot or a negative count reads as 0, so pills
// never subtract.
int CountOf(const std::vector<BrowsePills>& pills, int slot) {
  const auto found = std::ranges::find(pills, slot, &BrowsePills::slot_idx);
  return found == pills.end() ? 0 : std::max(0, found->count);
}

// Pills add their own attributes and raise the whole by their rate.
template <typename PillRow>
void AddPills(const std::vector<PillRow>& rows, const std::vector<BrowsePills>& pills,
              Attribute& bonus, double& multiplier) {
  // The table drives the loop, so a recorded pill whose slot has no row adds nothing.
  for (const PillRow& row : rows) {
    const int count = CountOf(pills, row.slot_idx);
    if (count < 1) continue;
    // Rates are in ten-thousandths and add up rather than compound. The callers start at 1, so a
    // row with attr_per 200 and 3 pills gives 1 + 200 / 10000 * 3 = 1.06.
    multiplier += static_cast<double>(row.attr_per) / kPerTenThousand * count;
    bonus = CommonDataManager::AddAttributeAttr(
        bonus,
        CommonDataManager::MulAttribute(CommonDataManager::GetAttributteByClass(row), count));
  }
}

// The bonus joins before the multiplication, so the pill rate raises the pills' own attributes
// too: 100 from the level, 20 from pills and a multiplier of 1.5 make 180. The capability is taken
// from that total and so includes the pills.
void Finish(BrowseLine& line, const Attribute& current, const Attribute& bonus, double multiplier) {
  line.total = CommonDataManager::MulAttribute(CommonDataManager::AddAttributeAttr(current, bonus),
                                               multiplier);
  line.capability = CommonDataManager::GetCapability(line.total);
}

}  // namespace

std::optional<int> LineOfPage(int page) {
  switch (page) {
    case BrowseViewIndex::Mount:
      return BrowseLineType::Mount;
    case BrowseViewIndex::Wing:
      return BrowseLineType::Wing;
    case BrowseViewIndex::ShenBing:
      return BrowseLineType::ShenWu;
    case BrowseViewIndex::FaBao:
      return BrowseLineType::FaBao;
    case BrowseViewIndex::LingChong:
      return BrowseLineType::LingChong;
    default:
      return std::nullopt;
  }
}

Attribute BrowseData::GetShuxingdanAttr(int type, int slot) const {
  Attribute one;
  // There is no early exit, which is how a later row replaces an earlier one.
  for (const ShuxingdanRow& row : pills_->reward) {
    if (row.type == type && row.slot_idx == slot)
      one = CommonDataManager::GetAttributteByClass(row);
  }
  return one;
}

// Stops at the first matching row, while GetShuxingdanAttr keeps the last, so the two agree only
// while a kind and slot has a single row. The pointer leads into the pill table.
const ShuxingdanRow* BrowseData::GetShuxingdanCfg(int type, int slot) const {
  for (const ShuxingdanRow& row : pills_->reward) {
    if (row.type == type && row.slot_idx == slot) return &row;
  }
  return nullptr;
}

// The position in counts is the slot. Counts of {2, 0, 3} give twice slot 0's attributes plus
// three times slot 2's; zero and negative counts are skipped.
Attribute BrowseData::GetShuxingdanAllAttr(int type, const std::vector<int>& counts) const {
  Attribute sum;
  for (size_t slot = 0; slot < counts.size(); ++slot) {
    if (counts[slot] <= 0) continue;
    sum = CommonDataManager::AddAttributeAttr(
        sum, CommonDataManager::MulAttribute(GetShuxingdanAttr(type, static_cast<int>(slot)),
                                             counts[slot]));
  }
  return sum;
}

// The last digit of prof is the base profession, so 13 counts as 3. One of the two attack rows is
// dropped by base profession, and another base keeps the full list.
std::vector<std::string_view> BrowseData::AttrNamesFor(int prof) {
  std::vector<std::string_view> names(kRoleAttributeKeys.begin(), kRoleAttributeKeys.end());
  const int base = prof % 10;
  std::string_view dropped;
  if (base == GameEnum::ROLE_PROF_1 || base == GameEnum::ROLE_PROF_2) dropped = "fa_gong_ji";
  if (base == GameEnum::ROLE_PROF_3 || base == GameEnum::ROLE_PROF_4) dropped = "gong_ji";
  const auto found = std::find(names.rbegin(), names.rend(), dropped);
  // A reverse iterator's base() points one element past the one it stands for, so it is advanced
  // first to make erase hit the name that was found. The last occurrence goes if a name stands
  // twice.
  if (!dropped.empty() && found != names.rend()) names.erase(std::next(found).base());
  return names;
}

std::map<int, ItemDataWrapper> BrowseData::GetEquipInfoList() const {
  std::map<int, ItemDataWrapper> items;
  // Either list being empty yields no items at all, even if pieces are worn.
  if (role_info_.equipment_info.empty() || role_info_.equipforge_data.empty()) return items;
  for (const BrowseEquip& equip : role_info_.equipment_info) {
    ItemDataWrapper item{.item_id = equip.equip_id,
                         .num = 1,
                         .index = equip.index,
                         .has_param = 1,
                         .frombody = false};
    item.param.strengthen_level = equip.strengthen_level;
    item.param.star_level = equip.star_level;
    item.param.xianpin_type_list = equip.xianpin_type_list;
    item.param.suit_index = equip.suit_index;
    item.param.suit_open_num = equip.suit_count;
    item.param.baptize_list = equipment::BaptizeLinesOf(equip.attr_seq_list, equip.baptize_list);
    // A piece without a forge record of its own is still listed, with its gem and refining fields
    // left at their defaults.
    if (const BrowseForge* forge = GetEquipForgeGridListById(equip.index)) {
      for (const int stone : forge->stone_ids) item.param.baoshi_t.push_back({.item_id = stone});
      item.param.stone_baptize_level = forge->stone_refine_level;
      item.param.gongji_refine_count = forge->gongji_refine_count;
      item.param.min_gongji_refine_count = forge->min_gongji_refine_count;
      item.param.fangyu_refine_count = forge->fangyu_refine_count;
      item.param.maxhp_refine_count = forge->maxhp_refine_count;
    }
    // Two pieces with the same index leave only the later one.
    items[equip.index] = item;
  }
  return items;
}

// Matches the record's index field, not its position in the list. The pointer leads into
// role_info_, so don't hold it across SetRoleInfo, which replaces the list.
const BrowseForge* BrowseData::GetEquipForgeGridListById(int index) const {
  const std::vector<BrowseForge>& forge = role_info_.equipforge_data;
  const auto found = std::ranges::find(forge, index, &BrowseForge::index);
  return found == forge.end() ? nullptr : &*found;
}

// Null means no forge record, while an empty list means a record without gems. The pointer is
// bound to the stored record as in GetEquipForgeGridListById.
const std::vector<int>* BrowseData::GetStoneInfoListByIndex(int index) const {
  const BrowseForge* forge = GetEquipForgeGridListById(index);
  return forge ? &forge->stone_ids : nullptr;
}

std::optional<BrowseRefinement> BrowseData::GetEquipJingLianAttrById(int index) const {
  const BrowseForge* forge = GetEquipForgeGridListById(index);
  const std::optional<EquipRefineSettingsRow> settings = equipment::GetEquipJingLianAttrCfg();
  if (!forge || !settings) return std::nullopt;
  // Each value is the refining count times the settings' value for one refining: 3 refinings at 20
  // each give 60.
  return BrowseRefinement{
      .attr = {.min_gong_ji = forge->min_gongji_refine_count * settings->min_gongji_attr_val,
               .gong_ji = forge->gongji_refine_count * settings->gongji_attr_val,
               .fang_yu = forge->fangyu_refine_count * settings->fangyu_attr_val,
               .max_hp = forge->maxhp_refine_count * settings->maxhp_attr_val},
      .stuff = {.min_gong_ji_stuff_id = settings->min_gongji_stuff_id,
                .gong_ji_stuff_id = settings->gongji_stuff_id,
                .fang_yu_stuff_id = settings->fangyu_stuff_id,
                .max_hp_stuff_id = settings->maxhp_stuff_id},
      .counts = {.gong_ji_refine_count = forge->gongji_refine_count,
                 .min_gong_ji_refine_count = forge->min_gongji_refine_count,
                 .fang_yu_refine_count = forge->fangyu_refine_count,
                 .max_hp_refine_count = forge->maxhp_refine_count}};
}

ItemDataWrapper BrowseData::GetMarryEquip() const {
  const BrowseLover& lover = role_info_.lover_info;
  // Id 0 stands for no ring, and the caller gets a default item.
  if (lover.qingyuan_equip_id == 0) return {};
  ItemDataWrapper ring{.item_id = lover.qingyuan_equip_id, .has_param = 1, .frombody = false};
  ring.param.star_level = lover.qingyuan_equip_star_level;
  return ring;
}

ItemDataWrapper BrowseData::GetFabaoEquip() const {
  return {.item_id = role_info_.cross_equip_item_id};
}

std::map<int, BrowseRebirthItem> BrowseData::GetZhuanshengEquipData() const {
  std::map<int, BrowseRebirthItem> items;
  const std::vector<BrowseRebirthEquip>& worn = role_info_.zhuangsheng_equipment_info;
  // Each position gets an entry, whatever its equip_id, and the position serves as both map key
  // and item index.
  for (size_t at = 0; at < worn.size(); ++at) {
    const BrowseRebirthEquip& equip = worn[at];
    const int key = static_cast<int>(at);
    BrowseRebirthItem& entry = items[key];
    entry.item = {
        .item_id = equip.equip_id, .num = 0, .index = key, .has_param = 1, .frombody = false};
    // The three random attributes are split across fields. The first has its type in shen_level
    // and its value in random_arrt_val, the second has them in fuling_level and has_lucky, the
    // third in random_attr_type and fumo_id. Readers must pair them the same way.
    entry.item.param.shen_level = equip.rand_attr_type_1;
    entry.item.param.fuling_level = equip.rand_attr_type_2;
    entry.item.param.has_lucky = equip.rand_attr_val_2;
    entry.item.param.fumo_id = equip.rand_attr_val_3;
    entry.random_arrt_val = equip.rand_attr_val_1;
    entry.random_attr_type = equip.rand_attr_type_3;
  }
  return items;
}

std::optional<BrowseLine> BrowseData::GetAdvancedData(int line_type) const {
  std::optional<BrowseLine> line;
  if (line_type == BrowseLineType::Mount) {
    line = MountLine(line_type, role_info_.mountattr);
  } else if (line_type == BrowseLineType::LingChong) {
    line = MountLine(line_type, role_info_.lingchong);
  } else {
    line = UpgradeLine(line_type);
  }
  // The look comes last because it needs the grade that MountLine found. Upgrade lines have no
  // grade and pass 0, as does a mount line whose star level its own table lacks; that one draws
  // grade 1.
  if (line) line->look = GetImageData(line_type, line->grade_num.value_or(0));
  return line;
}

std::optional<BrowseLook> BrowseData::GetImageData(int line_type, int grade) const {
  const int shown_grade = grade == 0 ? 1 : grade;
  if (line_type == BrowseLineType::Mount || line_type == BrowseLineType::LingChong) {
    // The cast gives both arms of the conditional one type, since the two tables are distinct
    // types that share only this base.
    const BrowseStarSheets& sheets =
        line_type == BrowseLineType::Mount ? static_cast<const BrowseStarSheets&>(*mount_) : *pet_;
    const auto row =
        std::ranges::find(sheets.image_scale_pos, shown_grade, &MountLineImageRow::grade_num);
    if (row == sheets.image_scale_pos.end()) return std::nullopt;
    return BrowseLook{.appe_image_id = row->appe_image_id,
                      .place = ParseScaleXY(row->scale_x_y),
                      .frame_interval = row->frame_interval,
                      .name = GetImageNameData(line_type, grade)};
  }
  const auto row = std::ranges::find_if(upgrade_->image, [line_type](const UpgradeImageRow& row) {
    return row.type == line_type && row.index == 0;
  });
  if (row == upgrade_->image.end()) return std::nullopt;
  // Weapon images are stored without the profession. GetFashionWuqiResId appends it as the last
  // digit, so image 52 for profession 13 becomes 523.
  const bool weapon = line_type == BrowseLineType::ShenWu;
  return BrowseLook{
      .appe_image_id = weapon ? GetFashionWuqiResId(row->appe_image_id) : row->appe_image_id,
      .place = ParseScaleXY(row->scale_x_y),
      .frame_interval = row->frame_interval,
      .name = GetImageNameData(line_type, grade)};
}

// The upgrade lines have one name at every grade: their first image's.
std::string BrowseData::GetImageNameData(int line_type, int grade) const {
  const int shown_grade = grade == 0 ? 1 : grade;
  if (line_type == BrowseLineType::Mount || line_type == BrowseLineType::LingChong) {
    const bool pet = line_type == BrowseLineType::LingChong;
    const BrowseStarSheets& sheets = pet ? *pet_ : static_cast<const BrowseStarSheets&>(*mount_);
    // Several star rows can share a grade; the first one names it.
    const auto row =
        std::ranges::find(sheets.upstar_level, shown_grade, &MountLineStarRow::grade_num);
    if (row == sheets.upstar_level.end()) return "";
    return pet ? row->image_name : row->mount_name;
  }
  const auto row = std::ranges::find(upgrade_->image, line_type, &UpgradeImageRow::type);
  return row == upgrade_->image.end() ? "" : row->weapon_name;
}

// Works for both star lines, which differ in their sheets, in the column that holds the grade name
// and in the pet's extra level attributes. It always returns a line, even for a star level without
// a row.
std::optional<BrowseLine> BrowseData::MountLine(int line_type,
                                                const BrowseMountLine& record) const {
  const BrowseStarSheets& sheets =
      line_type == BrowseLineType::Mount ? static_cast<const BrowseStarSheets&>(*mount_) : *pet_;
  BrowseLine line{.level = record.star_level, .pills = record.shuxingdan_list};
  const auto at = [&](int star) {
    const auto found = std::ranges::find(sheets.upstar_level, star, &MountLineStarRow::star_level);
    return found == sheets.upstar_level.end() ? nullptr : &*found;
  };
  // A star level that the line's own table lacks reads the shared level table under the line's
  // type: the mount before its first star stands there.
  const auto attributes_at = [&](int star) -> std::optional<Attribute> {
    if (const MountLineStarRow* row = at(star))
      return CommonDataManager::GetAttributteByClass(*row);
    if (const UpgradeLevelRow* row = UpgradeLevelAt(line_type, star)) {
      return CommonDataManager::GetAttributteByClass(*row);
    }
    return std::nullopt;
  };
  // A star level that neither table holds counts no attributes of its own; its pills and looks
  // still draw.
  const Attribute current = attributes_at(record.star_level).value_or(Attribute{});
  // Only the line's own table knows grades, so a star level read from the shared table leaves
  // grade_num and grade_name empty.
  if (const MountLineStarRow* row = at(record.star_level)) {
    line.grade_num = row->grade_num;
    line.grade_name = line_type == BrowseLineType::LingChong ? row->image_name : row->mount_name;
  }
  // The step compares the bare rows, without pills or their rate. With no row for the next star,
  // line.next stays zero.
  if (const std::optional<Attribute> next = attributes_at(record.star_level + 1)) {
    line.next = CommonDataManager::LerpAttributeAttr(current, *next);
  }
  Attribute bonus;
  double multiplier = 1;
  AddPills(sheets.shuxingdan, record.shuxingdan_list, bonus, multiplier);
  if (line_type == BrowseLineType::LingChong) {
    // The pet's level attributes are looked up by star level and go into the bonus, so Finish
    // raises them by the pill rate as well. They don't appear in line.next.
    if (const LingChongLevelRow* level = At(pet_->uplevel, record.star_level)) {
      bonus = CommonDataManager::AddAttributeAttr(bonus,
                                                  CommonDataManager::GetAttributteByClass(*level));
    }
  }
  Finish(line, current, bonus, multiplier);
  return line;
}

// Levels of different lines share this table, so type and level are both needed to pick a row;
// null when there is none.
const UpgradeLevelRow* BrowseData::UpgradeLevelAt(int line_type, int level) const {
  for (const UpgradeLevelRow& row : upgrade_->up_level) {
    if (row.type == line_type && row.level == level) return &row;
  }
  return nullptr;
}

// A line that the record lacks gives nothing here, and GetAdvancedData then returns nothing too.
std::optional<BrowseLine> BrowseData::UpgradeLine(int line_type) const {
  const auto record = std::ranges::find(role_info_.updateattr, line_type, &BrowseUpgradeLine::type);
  if (record == role_info_.updateattr.end()) return std::nullopt;
  const auto at = [&](int level) { return UpgradeLevelAt(line_type, level); };
  BrowseLine line{.level = record->level, .pills = record->shuxingdan_list};
  const Attribute current = CommonDataManager::GetAttributteByClass(at(record->level));
  // At the top level there is no next row. The plain rule reads the step towards an empty set
  // there, which shows every attribute as a loss: the line gains nothing more, as a mount line's
  // top does.
  if (const UpgradeLevelRow* next = at(record->level + 1)) {
    line.next = CommonDataManager::LerpAttributeAttr(
        current, CommonDataManager::GetAttributteByClass(*next));
  }
  // AddPills matches rows by slot alone, so other lines' rows must be removed first. Otherwise one
  // count for slot 0 would be applied to the slot 0 row of each line. The mount and pet sheets
  // need no such step because each holds its own pills.
  std::vector<UpgradePillRow> pills;
  for (const UpgradePillRow& row : upgrade_->shuxingdan) {
    if (row.type == line_type) pills.push_back(row);
  }
  Attribute bonus;
  double multiplier = 1;
  AddPills(pills, record->shuxingdan_list, bonus, multiplier);
  Finish(line, current, bonus, multiplier);
  return line;
}

namespace browse {

// Before the BrowseData instance exists, or after it is gone, the answer is an all-zero set rather
// than a failure.
Attribute GetShuxingdanAllAttr(int type, const std::vector<int>& counts) {
  const BrowseData* data = BrowseData::TryInstance();
  return data ? data->GetShuxingdanAllAttr(type, counts) : Attribute{};
}

}  // namespace browse
}  // namespace corvanth
