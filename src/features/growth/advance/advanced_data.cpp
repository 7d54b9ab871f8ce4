/*
 * Answers questions about the upgrade lines by joining three sources: the player's records from
 * the server, the configuration tables and the bag. Lookups by line and level feed the skill and
 * pill maps, which come in two forms, one for the player's own records and one for any given
 * level. The red dots and bonus attributes are derived from these on each call, with nothing
 * cached. Grade records are kept apart: SetData must run after each grade message, and the gear
 * search relies on its result. Some methods take a view type and others an upgrade type, and these
 * are separate numberings.
 */
#include "features/growth/advance/advanced_data.h"

#include <algorithm>
#include <iterator>

#include "base/maths.h"
#include "base/random.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

// A body or weapon look is numbered look * 10 + base profession.
constexpr int kLooksPerBody = 10;
// A row's attr_per counts in ten-thousandths, so 500 stands for 0.05.
constexpr double kPerTenThousand = 10000;
// Special images are numbered from here, the mount's from its own base.
constexpr int kSpecialImageBase = 2000;
// ChangeImgId also uses this as the bound for every line: a number below it is an ordinary image.
constexpr int kMountSpecialImageBase = 1000;
// Each view type has its own block of this size above kSpecialImageBase, so special image ids must
// stay below 1000 or they run into the next block.
constexpr int kSpecialImagesPerLine = 1000;
constexpr int kFaBaoSkillId = 0;

namespace Upgrade = ADVANCED_UPGRADE_TYPE;
using View = ADVANCEDDATATYPE;

// The count is 64 bits wide so that its product with an item's experience is worked out in 64 bits
// too.
int64_t BagCount(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

// Copies the rows of one line in table order. It works for any row struct with a type field and
// gives an empty list for an unknown line.
template <typename Row>
std::vector<Row> RowsOf(const std::vector<Row>& rows, int type) {
  std::vector<Row> found;
  std::ranges::copy_if(rows, std::back_inserter(found),
                       [type](const Row& row) { return row.type == type; });
  return found;
}

}  // namespace

std::string AdvancedParam::Name() const { return Lang("Advanced", name_key); }

// How many of the held pills can still be taken. With a limit of 10, 7 used and 5 held, room is 3
// and so is the answer. Use beyond the limit counts as no room, and the answer is never negative.
int AdvancedPill::UsableCount(int64_t held) const {
  const int64_t room = std::max<int64_t>(0, int64_t{limit_num} - use_num);
  return static_cast<int>(std::clamp<int64_t>(held, 0, room));
}

// ---- Constants ----------------------------------------------------------------------------------

const AdvancedParam* AdvancedData::Param(int view_type) {
  // Built on the first call and never changed, so the pointers handed out stay good. Each entry
  // gives the animation path, the first equipment sub-type, the direction, the name key and the
  // tab; BestBagPieces adds a slot number to that sub-type, so it must be the lowest of its kind.
  static const std::map<int, AdvancedParam> params = {
      {static_cast<int>(View::VIEW_TYPE_MOUNT),
       {ResPath::GetMountAnimPath, GameEnum::E_TYPE_MOUNT_1, GameMath::DirRight, "Mount",
        TabIndex::role_mount}},
      {static_cast<int>(View::VIEW_TYPE_WING),
       {ResPath::GetShowChibangAnimPath, GameEnum::E_TYPE_WING_1, GameMath::DirDown, "Wing",
        TabIndex::role_wing}},
      {static_cast<int>(View::VIEW_TYPE_FABAO),
       {ResPath::GetFaBaoAnimPath, GameEnum::E_TYPE_FABAO_1, GameMath::DirDown, "FaBao",
        TabIndex::role_fabao}},
      {static_cast<int>(View::VIEW_TYPE_LINGCHONG),
       {ResPath::GetShowLingChongAnimPath, GameEnum::E_TYPE_LINGCHONG_1, GameMath::DirDown,
        "LongChong", TabIndex::role_lingchong}},
      {static_cast<int>(View::VIEW_TYPE_SHENWU),
       {ResPath::GetShowWuqiAnimPath, GameEnum::E_TYPE_SHENWU_1, GameMath::DirDown, "ShenWu",
        TabIndex::role_shenwu}},
      {static_cast<int>(View::VIEW_TYPE_LINGGONG),
       {ResPath::GetShowLingGongnimPath, GameEnum::E_TYPE_LINGGONG_1, GameMath::DirDown, "LingGong",
        TabIndex::role_linggong}},
      {static_cast<int>(View::VIEW_TYPE_LINGQI),
       {ResPath::GetLingQiAnimPath, GameEnum::E_TYPE_LINGQI_1, GameMath::DirDown, "LingQi",
        TabIndex::role_lingqi}},
      // The spirit wing has no tab of its own: it shows under the prestige tab.
      {static_cast<int>(View::VIEW_TYPE_LINGYI),
       {ResPath::GetLingYiAnimPath, GameEnum::E_TYPE_LINGYI_1, GameMath::DirDown, "LingYi",
        TabIndex::role_xianjie}},
  };
  // Null for a kind not listed, which callers must test for.
  const auto found = params.find(view_type);
  return found == params.end() ? nullptr : &found->second;
}

const AdvancedUpgradeParam* AdvancedData::GetAdvancedParamByType(int upgrade_type) {
  // Ordered by upgrade type, not by view type as in Param. The assertion below guards the count
  // but not the order.
  static const AdvancedUpgradeParam params[] = {
      {ResPath::GetShowChibangAnimPath, "Wing"},
      {ResPath::GetFaBaoAnimPath, "FaBao"},
      {ResPath::GetShowWuqiAnimPath, "ShenWu"},
      {ResPath::GetShowLingGongnimPath, "LingGong"},
  };
  static_assert(std::size(params) == Upgrade::kLast + 1);
  return At(params, upgrade_type);
}

// ---- Records ------------------------------------------------------------------------------------

const UpgradeRecord* AdvancedData::GetUpgradeInfo(int type) const {
  // Null until the server has sent a record for this line; the getters below each turn that into a
  // neutral answer.
  const auto found = info->upgrade_param.find(type);
  return found == info->upgrade_param.end() ? nullptr : &found->second;
}

int AdvancedData::GetUseImageId(int type) const {
  const UpgradeRecord* record = GetUpgradeInfo(type);
  // -1 rather than 0 marks a missing record, so that it cannot be taken for an image id of 0.
  return record ? record->use_image_id : -1;
}

int AdvancedData::GetImageLevel(int type) const {
  const UpgradeRecord* record = GetUpgradeInfo(type);
  // A missing record reads as level 0, and table lookups then use the rows for that level.
  return record ? record->level : 0;
}

bool AdvancedData::GetActiveImageFlag(int type, int image_id) const {
  const UpgradeRecord* record = GetUpgradeInfo(type);
  // The image id is the number of the bit in the flags, which are made unsigned before the test.
  // Without a record no image is active.
  return record && HasBit(static_cast<uint64_t>(record->active_image_flag), image_id);
}

bool AdvancedData::GetActiveSkillFlag(int type, int skill_id) const {
  const UpgradeRecord* record = GetUpgradeInfo(type);
  return record && HasBit(static_cast<uint64_t>(record->active_skill_flag), skill_id);
}

int AdvancedData::GetActiveUseSXDanNum(int type, int slot) const {
  const UpgradeRecord* record = GetUpgradeInfo(type);
  // Both a missing record and a slot outside the list count as no pills used.
  const int* used = record ? At(record->shuxingdan_list, slot) : nullptr;
  return used ? *used : 0;
}

// ---- Configuration ------------------------------------------------------------------------------

const UpgradeLevelRow* AdvancedData::GetAdvancedUplevelCfg(int type, int level) const {
  const auto& rows = Cfg().up_level;
  // Null when the table has no row for exactly this level; nothing falls back to a nearby one.
  const auto found = std::ranges::find_if(
      rows, [&](const UpgradeLevelRow& row) { return row.type == type && row.level == level; });
  return found == rows.end() ? nullptr : &*found;
}

// A special image's levels are the table's for every line, with or without a grade record: the
// image tip shows what the image adds whichever line it belongs to.
const SpecialImageLevelRow* AdvancedData::GetImageLevelVo(int type, int image_id, int level) const {
  return FindIf(Cfg().special_imp_upgrade, [&](const SpecialImageLevelRow& row) {
    return row.type == type && row.image_id == image_id && row.level == level;
  });
}

std::vector<UpgradeItemRow> AdvancedData::GetBaseImageUpgradeItem(int type) const {
  return RowsOf(Cfg().item, type);
}

std::map<int, UpgradePillRow> AdvancedData::GetRoleAdvancedShuXingDanList(int type) const {
  std::map<int, UpgradePillRow> slots;
  // Keyed by slot, so callers walk the slots in ascending order; if two rows name the same slot,
  // the later one stays.
  for (const UpgradePillRow& row : RowsOf(Cfg().shuxingdan, type)) slots[row.slot_idx] = row;
  return slots;
}

std::optional<int> AdvancedData::GetAdvancedSXDanLimit(int type, int slot, int level) const {
  std::optional<UpgradePillLimitRow> best;
  for (const UpgradePillLimitRow& row : Cfg().shuxingdan_use_limit) {
    if (row.type != type || row.slot_idx != slot || row.level > level) continue;
    // Keeps the highest row not above the level. If limits of 5 and 8 start at levels 1 and 10,
    // level 9 gives 5 and level 10 gives 8. Rows need not be sorted, and below the first one there
    // is no limit value at all.
    if (!best || row.level > best->level) best = row;
  }
  return best ? std::optional(best->use_limit_num) : std::nullopt;
}

const UpgradeImageRow* AdvancedData::GetAdvancedImageListByType(int type) const {
  const auto& rows = Cfg().image;
  const auto found = std::ranges::find_if(
      rows, [type](const UpgradeImageRow& row) { return row.type == type && row.index == 0; });
  return found == rows.end() ? nullptr : &*found;
}

std::map<int, AdvancedSkill> AdvancedData::GetAdvancedImageSkill(int type) const {
  std::map<int, AdvancedSkill> skills;
  for (const UpgradeSkillRow& row : RowsOf(Cfg().skill, type)) {
    // Whether a skill is open comes from the player's own flags here, while SkillsAt judges by
    // level.
    skills[row.skill_id] = {
        .row = row, .is_open_skill = GetActiveSkillFlag(type, row.skill_id), .show_type = type};
  }
  return skills;
}

// The player's own pills: PillsAt with the level and used counts taken from the record.
std::map<int, AdvancedPill> AdvancedData::GetAdvancedSXDan(int type) const {
  return PillsAt(type, GetImageLevel(type),
                 [this, type](int slot) { return GetActiveUseSXDanNum(type, slot); });
}

std::map<int, AdvancedSkill> AdvancedData::SkillsAt(int type, int level) const {
  std::map<int, AdvancedSkill> skills;
  for (const UpgradeSkillRow& row : RowsOf(Cfg().skill, type)) {
    // Needs only a level and no record, so it also serves a state that is not the player's. A
    // skill with active level 3 is closed at level 2 and open at 3.
    skills[row.skill_id] = {
        .row = row, .is_open_skill = row.active_level <= level, .show_type = type};
  }
  return skills;
}

// The used counts come through a callback, so the same code serves the player's record and a state
// handed in from elsewhere. It is called once for each slot that the table has.
std::map<int, AdvancedPill> AdvancedData::PillsAt(int type, int level,
                                                  const std::function<int(int slot)>& used) const {
  std::map<int, AdvancedPill> pills;
  for (const auto& [slot, row] : GetRoleAdvancedShuXingDanList(type)) {
    pills[slot] = {.row = row,
                   .is_open_sx = row.open_level <= level,
                   .limit_num = GetAdvancedSXDanLimit(type, slot, level).value_or(0),
                   .use_num = used(slot),
                   .show_type = type};
  }
  return pills;
}

UpgradeSkillRow AdvancedData::GetFaBaoSkill() const {
  // Starts as a blank row, which is what comes back if nothing matches; HasFaBaoSkill tells the
  // two cases apart. The last matching row wins.
  UpgradeSkillRow found;
  for (const UpgradeSkillRow& row : Cfg().skill) {
    if (row.type == Upgrade::UPGRADE_TYPE_FABAO && row.skill_id == kFaBaoSkillId) found = row;
  }
  return found;
}

bool AdvancedData::HasFaBaoSkill() const {
  return std::ranges::any_of(Cfg().skill, [](const UpgradeSkillRow& row) {
    return row.type == Upgrade::UPGRADE_TYPE_FABAO && row.skill_id == kFaBaoSkillId;
  });
}

std::string AdvancedData::GetClientContentText() const {
  const auto& rows = Cfg().client_content;
  // Must come first: with no rows the upper bound of the pick below would be -1.
  if (rows.empty()) return "";
  SharedRandom* random = SharedRandom::TryInstance();
  // Without the shared random source the first text is taken.
  const int pick = random ? random->Int(0, static_cast<int>(rows.size()) - 1) : 0;
  return rows[static_cast<size_t>(pick)].content;
}

const std::vector<UpgradeTipTimeRow>& AdvancedData::GetAdvancedTipTimeCfg() const {
  return Cfg().advanced_tip;
}

const std::vector<UpgradeTipGoodRow>& AdvancedData::GetAdvancedTipDanCfg() const {
  return Cfg().tip_good;
}

bool AdvancedData::GetSpecialImgBtnIsOpen(int type) const {
  const int role_level = RoleData::Level();
  // One row is enough, if it is switched on and its level is no higher than the player's.
  return std::ranges::any_of(Cfg().special_imp_open, [&](const UpgradeSpecialOpenRow& row) {
    return row.type == type && row.is_open == 1 && row.level <= role_level;
  });
}

AdvancedData::CfgData AdvancedData::GetCfgData(int number) const {
  // The mount and the spirit pet have tables of their own; any other number gets the table that
  // the lines share. These are pointers to the loaded tables, not copies.
  if (number == kMountTableNumber) return &*mount_images_;
  if (number == static_cast<int>(View::VIEW_TYPE_LINGCHONG)) return &*ling_chong_;
  return &Cfg();
}

const std::vector<MountImageListRow>& AdvancedData::GetImageListData() const {
  return mount_images_->image_list;
}

std::vector<ShownMountImage> AdvancedData::GetShowMountImageCfg() const {
  std::vector<ShownMountImage> shown;
  for (const MountImageListRow& row : GetImageListData()) {
    // Only neighbours are compared, so a look that comes back later is listed again: looks 5, 5,
    // 6, 5 give 5, 6, 5. The first row of a run supplies the name and grade.
    if (!shown.empty() && shown.back().res_id == row.res_id) continue;
    shown.push_back({.res_id = row.res_id,
                     .image_id = row.image_id,
                     .active_grade = row.active_grade,
                     .image_name = row.image_name,
                     .show_grade = row.show_grade});
  }
  return shown;
}

// ---- Derived values and red dots ----------------------------------------------------------------

AdvancedExtraAttributes AdvancedData::GetBaseFujiaAttriList(int type) const {
  AdvancedExtraAttributes extra;
  for (const auto& [slot, row] : GetRoleAdvancedShuXingDanList(type)) {
    const int used = GetActiveUseSXDanNum(type, slot);
    if (used < 1) continue;
    // Three pills with attr_per 500 add 0.15 to the multiplier. The flat attributes are multiplied
    // by the same count below and summed over all slots.
    extra.multiplier += static_cast<double>(row.attr_per) / kPerTenThousand * used;
    const Attribute pills =
        CommonDataManager::MulAttribute(CommonDataManager::GetAttributteByClass(row), used);
    extra.attributes = CommonDataManager::AddAttributeAttr(extra.attributes, pills);
  }
  return extra;
}

int64_t AdvancedData::GetBagExp(int type) const {
  int64_t sum = 0;
  for (const UpgradeItemRow& item : GetBaseImageUpgradeItem(type)) {
    // Three items worth 10 and two worth 50 make 130.
    sum += BagCount(item.item_id) * item.add_exp;
  }
  return sum;
}

// Even at the last level the row of that level decides: the check does not ask for a next one.
int AdvancedData::GetRoleAdvancedRemindNum(int type) const {
  const UpgradeRecord* record = GetUpgradeInfo(type);
  const UpgradeLevelRow* row = GetAdvancedUplevelCfg(type, GetImageLevel(type));
  if (record && row) {
    // The experience still lacking for this level. If 100 is needed and 40 is there, 60 is
    // missing, and three items worth 20 each light the dot.
    const int64_t missing = SaturatingSub(row->need_exp, record->uplevel_exp_val);
    int64_t sum = 0;
    for (const UpgradeItemRow& item : GetBaseImageUpgradeItem(type)) {
      sum += BagCount(item.item_id) * item.add_exp;
      // Tested after each kind of item, so the count stops as soon as the sum suffices.
      if (sum >= missing) return 1;
    }
  }
  for (const auto& [slot, pill] : GetAdvancedSXDan(type)) {
    // One slot below its limit with a matching pill in the bag is enough, even when the experience
    // items do not suffice.
    if (pill.use_num < pill.limit_num && BagCount(pill.row.shuxingdan_id) > 0) return 1;
  }
  return 0;
}

// These are the items whose changes trigger a new count. They must cover everything that
// GetRoleAdvancedRemindNum looks up in the bag, or the dot would go stale.
std::vector<int> AdvancedData::GetRoleAdvancedRemindList(int type) const {
  std::vector<int> items;
  for (const UpgradeItemRow& item : GetBaseImageUpgradeItem(type)) items.push_back(item.item_id);
  for (const auto& [slot, row] : GetRoleAdvancedShuXingDanList(type)) {
    items.push_back(row.shuxingdan_id);
  }
  return items;
}

// ---- Looks --------------------------------------------------------------------------------------

// The rule adds the profession as given, but a changed profession (transfer stage times ten plus
// the base) would then name a look that does not exist: 120 and profession 23 would be 1223. Looks
// are drawn per base profession, so a given profession is taken down to its base first.
int AdvancedData::GetFashionBodyResId(int res_id, std::optional<int> prof) {
  // Without a given profession the player's own base is used. Look 120 with base 3 becomes 1203.
  const int base = prof ? RoleData::GetRoleBaseProf(*prof).base : RoleData::BaseProf();
  return res_id * kLooksPerBody + base;
}

int AdvancedData::GetFashionWuqiResId(int res_id, std::optional<int> prof) {
  return GetFashionBodyResId(res_id, prof);
}

int AdvancedData::ChangeImgId(int view_type, int id) {
  // Ordinary images keep their number.
  if (id < kMountSpecialImageBase) return id;
  if (view_type == static_cast<int>(View::VIEW_TYPE_MOUNT)) return id - kMountSpecialImageBase;
  // Undoes ChangeSpecialImgId: for view type 2, 4007 less 2000 and less another 2000 is 7. The
  // mount subtracts only its own base, so 1007 gives 7.
  return id - kSpecialImageBase - view_type * kSpecialImagesPerLine;
}

int AdvancedData::ChangeSpecialImgId(int view_type, int id) {
  if (view_type == static_cast<int>(View::VIEW_TYPE_MOUNT)) return id + kMountSpecialImageBase;
  // The two functions must change together. For view type 2, image 7 becomes 2000 + 2000 + 7,
  // which is 4007.
  return id + kSpecialImageBase + view_type * kSpecialImagesPerLine;
}

// ---- The treasure's chain strike ----------------------------------------------------------------

void AdvancedData::SetFabaoSkillTargetList(const SCFabaoSkillTargetList& message) {
  // Replaces the whole chain. The current hop is kept separately and set strike by strike by the
  // controller.
  fabao_targets_ = {.deliver_obj_id = message.deliver_obj_id,
                    .target_count = message.target_count,
                    .target_objid_list = message.target_objid_list};
}

// ---- Tips and guide marks -----------------------------------------------------------------------

int AdvancedData::GetAdvancedShootupTipList(int id) const {
  const auto found = shootup_marks_.find(id);
  return found == shootup_marks_.end() ? 0 : found->second;
}

void AdvancedData::SetGuideFaBaoFlag(bool value) {
  // The flag can be cleared here but not raised: once it is false, passing true changes nothing.
  if (is_guide_fabao_) is_guide_fabao_ = value;
}

// ---- Grade records ------------------------------------------------------------------------------

const JinjieRecord* AdvancedData::GetJinjieData(int view_type) const {
  // The pointer is good only until SetData runs again, since that clears the map.
  const auto found = data_decorate_.find(view_type);
  return found == data_decorate_.end() ? nullptr : &found->second;
}

int AdvancedData::GetGrade(int view_type) const {
  const JinjieRecord* record = GetJinjieData(view_type);
  // Records count grades from 1 and callers get them from 0, so a stored 1 gives 0, the same as
  // having no record.
  return record ? record->grade - 1 : 0;
}

// The grade tables are not read, so no record can be raised by any means.
bool AdvancedData::GetIsCanJinjie(int) const { return false; }
bool AdvancedData::GetIsCanJinjieSkill(int) const { return false; }
bool AdvancedData::GetIsCanJinjieShuXingDan(int) const { return false; }
int AdvancedData::GetAdvancedDanLimitCfg(int, int) const { return 0; }

void AdvancedData::SetData() {
  // Cleared first so that a line missing from the new message does not keep its old record.
  data_decorate_.clear();
  for (const auto& [view_type, line] : jinjie_info->info_list) {
    data_decorate_[view_type] = {
        .view_type = view_type, .grade = line.grade, .equip_list = line.equip_list};
  }
}

int AdvancedData::GetBagBestJinjieEquip(const ItemDataWrapper& worn,
                                        std::optional<int> sub_type) const {
  // Left out, the sub-type is that of the worn piece, which must then have a configuration;
  // otherwise the answer is -1.
  if (!sub_type) {
    const ItemConfig* worn_config = ItemData::GetItemConfig(worn.item_id);
    if (!worn_config) return -1;
    sub_type = worn_config->sub_type;
  }
  // Starting from the worn piece's score means that only a strictly better one can be chosen.
  int64_t best_score = EquipData::GetJinjieItemScore(worn);
  int best = -1;
  for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    if (!config || config->sub_type != *sub_type) continue;
    const std::optional<ADVANCEDDATATYPE> line = ItemData::GetIsJinjieEquip(config->sub_type);
    const JinjieRecord* record = line ? GetJinjieData(static_cast<int>(*line)) : nullptr;
    // A piece's order may reach the record's grade less 1: at stored grade 5, order 4 is allowed
    // and 5 is not. Without a record for the line nothing fits.
    if (!record || config->order > record->grade - 1) continue;
    const int64_t score = EquipData::GetJinjieItemScore(item);
    // An equal score changes nothing, so the worn piece or the first one found in the bag is kept.
    if (score <= best_score) continue;
    best_score = score;
    best = index;
  }
  return best;
}

// The records keep no special images and no skill levels, so these answer as for a missing
// record: no special image is active, and no spirit pet's strike shows a skill banner.
std::pair<int, int> AdvancedData::GetSpecialImgLevel(int, int) const { return {0, 0}; }

const UpgradeSkillRow* AdvancedData::GetJinjieSkillOne(int, int) const { return nullptr; }

}  // namespace corvanth
