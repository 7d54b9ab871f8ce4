/*
 * Keeps the latest server record of each growth line and works out from it, the configuration
 * tables and the bag what the windows and red dots need. An info message passes through its setter
 * into Store, which replaces the line's whole record and then fires the change event. Grades,
 * skills, pills and red dots are computed anew at each call, so nothing derived has to be
 * refreshed when a record or the bag changes. A line without a record is an ordinary state that
 * the queries answer with null, zero or an empty value. The name lookups at the end are static and
 * need no record.
 */
#include "features/growth/mount_lines/mount_ling_chong_data.h"

#include <algorithm>
#include <limits>

#include "base/maths.h"
#include "framework/constants/colors.h"
#include "framework/util/common_data_manager.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

constexpr double kPerTenThousand = 10000;
constexpr int kFirstStarAfterRebirth = 101;
constexpr int kFirstStarAfterSecondRebirth = 201;
// The equipment whose worth counts towards the devour red dot.
constexpr int kDevourRemindMaxStar = 1;

// Gives the first row whose member equals the key, or null when none does. The pointer leads into
// the table behind the rows, so a caller has to keep that table alive while it uses the row; the
// static name lookups hold their table in a local for this.
template <typename Rows, typename Key, typename Member>
auto FindRow(const Rows& rows, Key key, Member member) -> decltype(&*std::begin(rows)) {
  const auto found = std::ranges::find(rows, key, member);
  return found == std::end(rows) ? nullptr : &*found;
}

// Guards the indexing of lines_, which has a place only for these values.
bool IsLine(int type) { return type >= Line::kFirstLine && type <= Line::kLastLine; }
bool HasRebirth(int type) { return type == Line::MOUNT || type == Line::LINGCHONG; }

int64_t BagCount(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

// count × each, held at the ends of int64_t: a count the server sends may be anything.
int64_t Times(int64_t count, int64_t each) {
  int64_t product = 0;
  if (!__builtin_mul_overflow(count, each, &product)) return product;
  // Only an overflow gets here, so neither factor is zero and the signs alone choose the end:
  // equal signs overflow upwards, mixed signs downwards.
  return (count < 0) == (each < 0) ? std::numeric_limits<int64_t>::max()
                                   : std::numeric_limits<int64_t>::min();
}

MountLineRecord FromLineInfo(const MountLineInfo& info) {
  return {.mount_flag = info.mount_flag,
          .star_level = info.mount_star_level,
          .upstar_bless_val = info.upstar_bless_val,
          .used_imageid = info.used_imageid,
          .active_image_flag = info.active_image_flag,
          .active_skill_flag = info.active_skill_flag,
          .shuxingdan_list = info.shuxingdan_list,
          .special_image_list = info.special_image_list};
}

// Star 101 with 0 bless passes, star 101 with 5 bless does not. So once bless has been gathered on
// that star, further messages no longer make the controller rebuild the tab.
bool IsFirstStarAfterRebirth(int star_level, int64_t bless) {
  return (star_level == kFirstStarAfterRebirth || star_level == kFirstStarAfterSecondRebirth) &&
         bless == 0;
}

// The equipment that the devour window offers.
bool IsDevourableEquipment(const ItemConfig& config) {
  return config.IsEquipment() && config.color >= GameEnum::ITEM_COLOR_PURPLE &&
         config.id < MountLingChongData::kDevourItemIdLimit &&
         !EquipData::IsSPType(config.sub_type) && !ItemData::GetIsXiaogGui(config.id);
}

// The equipment that the devour red dot counts, which is not quite the same.
bool CountsForDevourRemind(const ItemDataWrapper& item, const ItemConfig& config) {
  // Unlike the window's rule this one limits the star and does not leave out the two kinds refused
  // there. A purple piece with 2 stars can therefore be listed in the window without counting
  // towards the dot.
  return config.IsEquipment() && config.color >= GameEnum::ITEM_COLOR_PURPLE &&
         config.id < MountLingChongData::kDevourItemIdLimit &&
         item.param.star_level <= kDevourRemindMaxStar;
}

}  // namespace

// ---- Records ------------------------------------------------------------------------------------

bool MountLineRecord::IsImageActive(int bit) const { return HasBit(active_image_flag, bit); }
bool MountLineRecord::IsSkillActive(int bit) const { return HasBit(active_skill_flag, bit); }

// A slot that the server's list does not reach counts as none used.
int MountLineRecord::PillsUsed(int slot_idx) const {
  const int* used = At(shuxingdan_list, slot_idx);
  return used ? *used : 0;
}

// The result points into the record, which the line's next info message replaces, so it should not
// be kept. It is null when the list has no entry for the image.
const SpecialImageInfo* MountLineRecord::SpecialImage(int image_id) const {
  return At(special_image_list, image_id);
}

// The empty places that pad the devour list hold no item, so they are not equipment whatever their
// item_type says.
bool DevourEntry::IsEquipment() const {
  return item.has_value() && item_type == GameEnum::ITEM_BIGTYPE_EQUIPMENT;
}

// ---- Filling ------------------------------------------------------------------------------------

// Before its first message a line's star and image compare as kNoted, which no message holds.
void MountLingChongData::Store(int type, MountLineRecord record) {
  constexpr int kNoted = -10;
  std::optional<MountLineRecord>& line = lines_[static_cast<size_t>(type)];
  // The old star and image are read here because the record is overwritten further down.
  const int old_star = line ? line->star_level : kNoted;
  const int old_image = line ? line->used_imageid : kNoted;
  MountLineChange change{.line = type, .first = !line.has_value()};
  // A raise by exactly one star takes precedence over a new image: from star 4, a message with
  // star 5 gives kImageChanges even if the image differs too, while star 6 falls through to the
  // image test. A first message with star 0 and image 1 is compared with -10 and -10, so it gives
  // kImageUse. The sum is made in 64 bits so that the largest old star cannot overflow.
  if (int64_t{record.star_level} == int64_t{old_star} + 1) {
    change.flush_key = MountLineChange::kImageChanges;
  } else if (record.used_imageid != old_image) {
    change.flush_key = MountLineChange::kImageUse;
  }
  // The record must be in place before the event is fired, since the controller's handler reads
  // the model again to count the red dots and redraw the tab.
  line = std::move(record);
  GlobalEventSystem::Fire(MountLineEvents::MOUNT_LINE_CHANGED, change);
}

void MountLingChongData::SetMountInfo(const SCMountInfo& info) {
  Store(Line::MOUNT, FromLineInfo(info));
}

void MountLingChongData::SetPKMountInfo(const SCFightMountInfo& info) {
  Store(Line::PKMOUNT, FromLineInfo(info));
}

void MountLingChongData::SetLingQiMountInfo(const SCLingQiMountInfo& info) {
  Store(Line::LINGQI, FromLineInfo(info));
}

void MountLingChongData::SetLingYiMountInfo(const SCLingYiInfo& info) {
  Store(Line::LINGYI, FromLineInfo(info));
}

void MountLingChongData::SetLingChongInfo(const SCLingChongInfo& info) {
  // Here level and uplevel_exp_val are filled, which FromLineInfo leaves at their defaults, while
  // mount_flag is left alone.
  Store(Line::LINGCHONG, {.star_level = info.star_level,
                          .upstar_bless_val = info.upstar_bless_val,
                          .used_imageid = info.used_imageid,
                          .level = info.level,
                          .uplevel_exp_val = info.uplevel_exp_val,
                          .active_image_flag = info.active_image_flag,
                          .active_skill_flag = info.active_skill_flag,
                          .shuxingdan_list = info.shuxingdan_list,
                          .special_image_list = info.special_image_list});
}

// ---- Flags and records --------------------------------------------------------------------------

const MountLineRecord* MountLingChongData::GetMountLingChognData(int type) const {
  // Null stands both for a value that is no line and for a line whose first message has not come,
  // so a caller must test the result even when it passes a valid line.
  if (!IsLine(type)) return nullptr;
  const std::optional<MountLineRecord>& line = lines_[static_cast<size_t>(type)];
  return line ? &*line : nullptr;
}

int MountLingChongData::GetMountFlag() const {
  const MountLineRecord* line = GetMountLingChognData(Line::MOUNT);
  // Until the line's first message arrives the mount counts as not ridden; the two flags below
  // follow the same rule.
  return line ? line->mount_flag : MountFlag::UnMount;
}

int MountLingChongData::GetFightMountFlag() const {
  const MountLineRecord* line = GetMountLingChognData(Line::PKMOUNT);
  return line ? line->mount_flag : MountFlag::UnMount;
}

int MountLingChongData::GetLingQiFlag() const {
  const MountLineRecord* line = GetMountLingChognData(Line::LINGQI);
  return line ? line->mount_flag : MountFlag::UnMount;
}

bool MountLingChongData::GetMountInfoFlag(const MountLineInfo& info) {
  return IsFirstStarAfterRebirth(info.mount_star_level, info.upstar_bless_val);
}

bool MountLingChongData::GetLingChongFlag(const SCLingChongInfo& info) {
  return IsFirstStarAfterRebirth(info.star_level, info.upstar_bless_val);
}

// ---- Configuration ------------------------------------------------------------------------------

template <typename T>
const T& MountLingChongData::Sheets(const TableName& name, std::shared_ptr<const T>& held) const {
  // The table is fetched at the first request and then held by the member, so the returned
  // reference stays good after the call and later calls skip the fetch.
  if (!held) held = ConfigManager::GetConfig<T>(name);
  return *held;
}

// Gives the part of the tables that the lines share, which lets one lookup serve them all. What
// only some lines have, such as the spirit pet's levels, is read from the concrete sheets instead.
const MountLineSheets* MountLingChongData::GetBaseCfgByType(int type) const {
  switch (type) {
    case Line::LINGCHONG:
      return &*lingchong_;
    case Line::MOUNT:
      return &*mount_;
    case Line::PKMOUNT:
      return &Sheets(MountLineTableName::kFightMount, fight_mount_);
    case Line::LINGQI:
      return &Sheets(MountLineTableName::kLingQi, lingqi_);
    case Line::LINGYI:
      return &Sheets(MountLineTableName::kLingYi, lingyi_);
    default:
      return nullptr;
  }
}

// The switch is repeated here because Images is called on each line's concrete sheets, whereas
// GetBaseCfgByType hands out only the shared part.
MountLineImageSheets MountLingChongData::GetSpecialImageCfg(int type) const {
  switch (type) {
    case Line::LINGCHONG:
      return lingchong_->Images();
    case Line::MOUNT:
      return mount_->Images();
    case Line::PKMOUNT:
      return Sheets(MountLineTableName::kFightMount, fight_mount_).Images();
    case Line::LINGQI:
      return Sheets(MountLineTableName::kLingQi, lingqi_).Images();
    case Line::LINGYI:
      return Sheets(MountLineTableName::kLingYi, lingyi_).Images();
    default:
      return {};
  }
}

const MountSheets& MountLingChongData::GetMountCfg() const { return *mount_; }

std::span<const MountLineImageRow> MountLingChongData::GetBaseImageCfg(int type) const {
  const MountLineSheets* sheets = GetBaseCfgByType(type);
  // A value that is no line gives an empty span, so callers can search or loop without a test of
  // their own.
  return sheets ? std::span(sheets->image_scale_pos) : std::span<const MountLineImageRow>();
}

const MountLineImageRow* MountLingChongData::GetBaseImageInfoByGrade(int type, int grade) const {
  return FindRow(GetBaseImageCfg(type), grade, &MountLineImageRow::grade_num);
}

const MountLineStarRow* MountLingChongData::GetBaseUpstarCfgByLevel(int type,
                                                                    int star_level) const {
  // Null also tells that no row is written for that star. StarItemsRemind relies on this to see
  // that a line has no next star.
  const MountLineSheets* sheets = GetBaseCfgByType(type);
  return sheets ? FindRow(sheets->upstar_level, star_level, &MountLineStarRow::star_level)
                : nullptr;
}

std::span<const MountLineItemRow> MountLingChongData::GetBaseImageUpgradeItem(int type) const {
  const MountLineSheets* sheets = GetBaseCfgByType(type);
  return sheets ? std::span(sheets->upstar_item) : std::span<const MountLineItemRow>();
}

std::span<const MountLineRebirthRow> MountLingChongData::GetBaseZhuanshengItem(int type) const {
  const MountLineSheets* sheets = GetBaseCfgByType(type);
  return sheets ? std::span(sheets->zhuanshen) : std::span<const MountLineRebirthRow>();
}

int64_t MountLingChongData::MountLingChongUplevelItem(int type, int item_id) const {
  const MountLineItemRow* row =
      FindRow(GetBaseImageUpgradeItem(type), item_id, &MountLineItemRow::item_id);
  // An item that is not among the line's star items counts as 1 bless, not 0. A listed item gives
  // its own add_bless unchanged.
  return row ? row->add_bless : 1;
}

std::span<const LingChongExpItemRow> MountLingChongData::GetLingChongUpLevelItem() const {
  return lingchong_->uplevel_item;
}

const LingChongLevelRow* MountLingChongData::GetBaseLingChongUpLeveData(int level) const {
  // The row is taken by its position, whereas GetLingChongExpByLevel searches the level column.
  // The two agree as long as the table starts at level 0 and has no gaps.
  return At(lingchong_->uplevel, level);
}

int MountLingChongData::GetBaseLingChongUpMaxLeve() const {
  // This is the last position in the table: 101 rows give level 100. An empty table gives -1,
  // which keeps the devour dot dark for a pet of level 0 or more.
  return static_cast<int>(std::ssize(lingchong_->uplevel)) - 1;
}

int64_t MountLingChongData::GetLingChongExpByLevel(int level) const {
  const LingChongLevelRow* row = FindRow(lingchong_->uplevel, level, &LingChongLevelRow::level);
  return row ? row->need_exp : 0;
}

const std::map<int, int>& MountLingChongData::GetLevelDan() {
  // The values are item ids. The two lines without an entry make it necessary to use find or
  // contains before at, which throws on a missing key.
  static const std::map<int, int> kLevelDan = {
      {Line::LINGCHONG, 22730}, {Line::MOUNT, 22729}, {Line::PKMOUNT, 22854}};
  return kLevelDan;
}

// ---- Derived lists ------------------------------------------------------------------------------

std::optional<int> MountLingChongData::CurrentGrade(int type) const {
  const MountLineRecord* line = GetMountLingChognData(type);
  const MountLineStarRow* row = line ? GetBaseUpstarCfgByLevel(type, line->star_level) : nullptr;
  // No grade is a different answer from grade 0: it means that the line has no record or that its
  // star has no row. PillsAt then opens no slot and sets each limit to 0.
  if (!row) return std::nullopt;
  return row->grade_num;
}

std::vector<MountLineSkill> MountLingChongData::GetBaseImageSkill(int type) const {
  const MountLineRecord* line = GetMountLingChognData(type);
  // Before the first message the skills are judged as at star 0.
  return SkillsAt(type, line ? line->star_level : 0);
}

std::vector<MountLineSkill> MountLingChongData::SkillsAt(int type, int star_level) const {
  std::vector<MountLineSkill> skills;
  const MountLineSheets* sheets = GetBaseCfgByType(type);
  if (!sheets) return skills;
  // Closed skills are listed too, in table order, so a window can show what is still to come. At
  // star 30 a skill with active_star_level 30 is open and one with 31 is closed.
  for (const MountLineSkillRow& row : sheets->skill) {
    skills.push_back(
        {.row = row, .is_open_skill = row.active_star_level <= star_level, .show_type = type});
  }
  return skills;
}

std::vector<MountLinePill> MountLingChongData::GetBaseImageSXDan(int type) const {
  const MountLineRecord* line = GetMountLingChognData(type);
  // PillsAt takes the grade and the use counts as arguments, so it can also be asked about a grade
  // or counts that are not the player's own.
  return PillsAt(type, CurrentGrade(type),
                 [line](int slot) { return line ? line->PillsUsed(slot) : 0; });
}

// A slot's limit is the one written for the current grade exactly.
std::vector<MountLinePill> MountLingChongData::PillsAt(
    int type, std::optional<int> grade, const std::function<int(int slot)>& used) const {
  std::vector<MountLinePill> pills;
  const MountLineSheets* sheets = GetBaseCfgByType(type);
  if (!sheets) return pills;
  for (const MountLinePillRow& row : sheets->shuxingdan) {
    // The limit stays 0 without a grade or a matching row, and no lower grade is tried. With
    // limits written for grades 3 and 5, a line at grade 4 has 0, and HasUsablePill then passes
    // over the slot.
    int limit = 0;
    if (grade) {
      const auto found = std::ranges::find_if(sheets->shuxingdan_use_limit, [&](const auto& cap) {
        return cap.slot_idx == row.slot_idx && cap.grade == *grade;
      });
      if (found != sheets->shuxingdan_use_limit.end()) limit = found->use_limit_num;
    }
    pills.push_back({.row = row,
                     .is_open_sx = grade && row.open_grade <= *grade,
                     .limit_num = limit,
                     .use_num = used(row.slot_idx),
                     .show_type = type});
  }
  return pills;
}

MountLineExtraAttributes MountLingChongData::GetBaseFujiaAttriList(int type) const {
  MountLineExtraAttributes extra;
  const MountLineSheets* sheets = GetBaseCfgByType(type);
  if (!sheets) return extra;
  const MountLineRecord* line = GetMountLingChognData(type);
  for (const MountLinePillRow& row : sheets->shuxingdan) {
    const int used = line ? line->PillsUsed(row.slot_idx) : 0;
    if (used < 1) continue;
    // The share is written in ten-thousandths and grows with each pill used: 250 with 3 pills adds
    // 0.075. The shares of the slots are summed, not multiplied together.
    extra.multiplier += static_cast<double>(row.attr_per) / kPerTenThousand * used;
    const Attribute pill = CommonDataManager::GetAttributteByClass(row);
    extra.attributes = CommonDataManager::AddAttributeAttr(
        extra.attributes, CommonDataManager::MulAttribute(pill, used));
  }
  // The pet's level adds its attributes even when no pill has been used. Without a record the row
  // of level 0 is read.
  if (type == Line::LINGCHONG) {
    const LingChongLevelRow* level = GetBaseLingChongUpLeveData(line ? line->level : 0);
    extra.attributes = CommonDataManager::AddAttributeAttr(
        extra.attributes, CommonDataManager::GetAttributteByClass(level));
  }
  return extra;
}

// ---- Devouring ----------------------------------------------------------------------------------

std::vector<DevourEntry> MountLingChongData::GetLingChongDevourEquiplist() const {
  // Two lists are filled so that the equipment comes before the experience items whatever their
  // order in the bag.
  std::vector<DevourEntry> equipment;
  std::vector<DevourEntry> exp_items;
  for (auto [index, item] : ItemData::Instance().GetBagItemDataList()) {
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    if (!config) continue;
    const LingChongExpItemRow* exp_row =
        FindRow(GetLingChongUpLevelItem(), item.item_id, &LingChongExpItemRow::item_id);
    if (!IsDevourableEquipment(*config) && !exp_row) continue;
    item.param.strengthen_level = 0;
    DevourEntry entry{.item = item, .item_cfg = config, .item_type = config->big_type};
    // The equipment rule is asked first, so an item that meets both is worth its recyclget and not
    // its add_exp. In the other branch exp_row cannot be null, because an item that met neither
    // test was skipped above.
    if (IsDevourableEquipment(*config)) {
      entry.lingchong_devoru_exp = config->recyclget;
      equipment.push_back(std::move(entry));
    } else {
      entry.lingchong_devoru_exp = exp_row->add_exp;
      exp_items.push_back(std::move(entry));
    }
  }
  equipment.insert(equipment.end(), exp_items.begin(), exp_items.end());
  // Empty entries fill the list up to kDevourPlaces, and a longer list is left as it is. Readers
  // must therefore test item before they use an entry.
  if (std::ssize(equipment) < kDevourPlaces) equipment.resize(kDevourPlaces);
  return equipment;
}

std::set<int> MountLingChongData::GetLingChongDevourScreenEquip(
    const std::vector<DevourEntry>& list, std::optional<int> max_color,
    std::optional<int> max_order, std::optional<int> max_star) {
  std::set<int> selected;
  // One missing limit selects nothing at all, not even the experience items.
  if (!max_color || !max_order || !max_star) return selected;
  for (int place = 0; place < std::ssize(list); ++place) {
    const DevourEntry& entry = list[static_cast<size_t>(place)];
    if (!entry.item) continue;
    if (!entry.IsEquipment()) {
      // Experience items are taken whatever the limits say. The set holds places in the given
      // list, not bag indexes, so it is valid only for that same list.
      selected.insert(place);
      continue;
    }
    // Each limit includes its own value. With limits of color 4, order 5 and star 1, a piece of 4,
    // 5 and 1 is selected, and the same piece with star 2 is not.
    const bool within = entry.item_cfg && entry.item_cfg->color <= *max_color &&
                        entry.item_cfg->order <= *max_order &&
                        entry.item->param.star_level <= *max_star;
    if (within) selected.insert(place);
  }
  return selected;
}

// ---- Red dots -----------------------------------------------------------------------------------

std::vector<int> MountLingChongData::GetMountLingChongRemindList(int type) const {
  // The controller registers these ids so that the line's dot is tied to them. The level pill is
  // not in the list; OnLineChanged appends it for the lines that have one.
  std::vector<int> ids;
  const MountLineSheets* sheets = GetBaseCfgByType(type);
  if (!sheets) return ids;
  for (const MountLineItemRow& row : sheets->upstar_item) ids.push_back(row.item_id);
  for (const MountLinePillRow& row : sheets->shuxingdan) ids.push_back(row.shuxingdan_id);
  if (type == Line::LINGCHONG) {
    for (const LingChongExpItemRow& row : GetLingChongUpLevelItem()) ids.push_back(row.item_id);
  }
  return ids;
}

int MountLingChongData::StarItemsRemind(int type, const MountLineRecord& record) const {
  // The row is used below without a null test, so the caller must have made sure that the present
  // star has one, as GetMountLingChongRemind does.
  const MountLineStarRow* row = GetBaseUpstarCfgByLevel(type, record.star_level);
  // At the rebirth star the bless plays no part: one piece of the first rebirth row's item is
  // enough, and a line that has no rebirth gets 0.
  if (record.star_level == kRebirthStar) {
    const std::span<const MountLineRebirthRow> rebirth = GetBaseZhuanshengItem(type);
    const bool has_item =
        HasRebirth(type) && !rebirth.empty() && BagCount(rebirth.front().zhuan_sheng_stuff_id) > 0;
    return has_item ? 1 : 0;
  }
  // The star items could light their dot at any star but the rebirth one, weighing the bag against
  // the present row; at the top star that dot would ask for a raise that no tap can make, and never
  // go out. With no row for the next star the items call for nothing.
  if (!GetBaseUpstarCfgByLevel(type, record.star_level + 1)) return 0;
  int64_t bless = 0;
  for (const MountLineItemRow& item : GetBaseImageUpgradeItem(type)) {
    bless = SaturatingAdd(bless, Times(BagCount(item.item_id), item.add_bless));
  }
  // With 100 needed and 40 gathered, three items of 20 bless make 60 and light the dot, while two
  // make 40 and do not. The sums stop at the ends of int64_t, so an extreme count cannot wrap
  // round and turn the answer over.
  return bless >= SaturatingSub(row->need_bless, record.upstar_bless_val) ? 1 : 0;
}

bool MountLingChongData::HasUsablePill(int type) const {
  return std::ranges::any_of(GetBaseImageSXDan(type), [](const MountLinePill& pill) {
    // A slot that has no limit at the present grade has 0 here, so it drops out without a separate
    // test.
    return pill.use_num < pill.limit_num && BagCount(pill.row.shuxingdan_id) > 0;
  });
}

int MountLingChongData::GetMountLingChongRemind(int type) const {
  const MountLineRecord* record = GetMountLingChognData(type);
  if (!record) return 0;
  // The three checks need the star's row, directly or for the grade, so a star without one skips
  // them and leaves the answer to the level pill. The devour check stands last among them, so its
  // walk through the bag is spared when an earlier one has lit the dot.
  if (GetBaseUpstarCfgByLevel(type, record->star_level)) {
    if (StarItemsRemind(type, *record) == 1) return 1;
    if (HasUsablePill(type)) return 1;
    if (type == Line::LINGCHONG && GetLingChongDevourRemind() == 1) return 1;
  }
  return GetMountLingChongLevelDanRemind(type);
}

int MountLingChongData::GetMountLingChongLevelDanRemind(int type) const {
  const auto pill = GetLevelDan().find(type);
  const MountLineRecord* record = GetMountLingChognData(type);
  if (pill == GetLevelDan().end() || !record) return 0;
  const ItemConfig* config = ItemData::GetItemConfig(pill->second);
  if (!config || BagCount(pill->second) < 1) return 0;
  // The pill serves only a line that stands exactly one star below its param1: with param1 50 that
  // is star 49, and neither 48 nor 50. The rebirth star is ruled out even when it matches.
  const bool serves_now = config->param1 - 1 == record->star_level;
  return serves_now && record->star_level != kRebirthStar ? 1 : 0;
}

int MountLingChongData::GetLingChongDevourRemind() const {
  const MountLineRecord* pet = GetMountLingChognData(Line::LINGCHONG);
  // A pet at the top level has nothing to gain from devouring, so its dot stays dark however full
  // the bag is.
  if (!pet || pet->level >= GetBaseLingChongUpMaxLeve()) return 0;
  // What the pet has already gathered is taken off first: a level of 500 with 380 gathered still
  // needs 120.
  const int64_t need = SaturatingSub(GetLingChongExpByLevel(pet->level), pet->uplevel_exp_val);
  int64_t from_items = 0;
  for (const LingChongExpItemRow& row : GetLingChongUpLevelItem()) {
    from_items = SaturatingAdd(from_items, Times(BagCount(row.item_id), row.add_exp));
    // The experience items alone may be enough, and then the bag is not walked at all: for a need
    // of 120, three items of 40 settle it.
    if (need <= from_items) return 1;
  }
  int64_t from_equipment = 0;
  for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    if (!config || !CountsForDevourRemind(item, *config)) continue;
    from_equipment = SaturatingAdd(from_equipment, config->recyclget);
    if (need <= from_equipment) return 1;
  }
  return need < SaturatingAdd(from_items, from_equipment) ? 1 : 0;
}

// ---- Raising ----------------------------------------------------------------------------------

int MountLingChongData::GetProgressPercent(int64_t have, int64_t need) {
  constexpr int kFull = 100;
  // A need of zero or less counts as fulfilled, which also keeps the division below from meeting a
  // zero.
  if (need <= 0) return kFull;
  // Rounding down keeps 100 for a full bar: 199 of 200 shows 99. More than is needed stays at 100,
  // and a negative amount at 0.
  return std::clamp(FloorToInt(Ratio(static_cast<double>(have), static_cast<double>(need)) * kFull),
                    0, kFull);
}

int MountLingChongData::GetUpstarPercent(int type) const {
  const MountLineRecord* line = GetMountLingChognData(type);
  const MountLineStarRow* row = line ? GetBaseUpstarCfgByLevel(type, line->star_level) : nullptr;
  // Without a record or a row for the star the bar is empty, although GetProgressPercent would
  // call a need of 0 full.
  if (!row) return 0;
  return GetProgressPercent(line->upstar_bless_val, row->need_bless);
}

int MountLingChongData::GetPurchaseCount(int64_t missing, int64_t add_per_item) {
  const int64_t per_item = std::max<int64_t>(add_per_item, 1);
  // The division rounds up: 25 missing at 10 an item gives 34 / 10, so 3 items. An item that adds
  // less than 1 is counted as adding 1, which keeps the divisor above zero.
  const int64_t count = missing <= 0 ? 1 : (missing + per_item - 1) / per_item;
  // The count is brought between 1 and kMostPurchase while it still has 64 bits, so the narrowing
  // to int works on the limited value.
  return static_cast<int>(std::clamp<int64_t>(count, 1, kMostPurchase));
}

double MountLingChongData::GetOneKeyInterval(double steps_per_second) {
  constexpr double kOneStepASecond = 1;
  // Written as a negated comparison, the test also catches NaN, which a plain check for zero or
  // less would let through. Otherwise 4 steps a second give 0.25 seconds, and very high speeds
  // stop at kShortestStep.
  if (!(steps_per_second > 0)) return kOneStepASecond;
  return std::max(1 / steps_per_second, kShortestStep);
}

// ---- Names --------------------------------------------------------------------------------------

ColoredName MountLingChongData::GetLingChongName(int appe_image_id) {
  const auto table = ConfigManager::GetAutoConfig<LingChongTable>();
  ColoredName name{.name = "", .color = COLOR3B::DARK_PURPLE};
  // The images of the stars are searched before the special ones, and the first row wins when
  // several stars share an image. An id found in neither table keeps the empty name.
  if (const auto* row =
          FindRow(table->upstar_level, appe_image_id, &MountLineStarRow::appe_image_id)) {
    name.name = row->image_name;
  } else if (const auto* image = FindRow(table->special_image_active, appe_image_id,
                                         &MountLineSpecialImageRow::appe_image_id)) {
    name.name = image->image_name;
  }
  return name;
}

ColoredName MountLingChongData::GetSpecialImageNamw(int type, int image_id) {
  ColoredName name{.name = "", .color = COLOR3B::DARK_PURPLE};
  const MountLineSpecialImageRow* image = nullptr;
  // The key here is image_id, not the appe_image_id that GetLingChongName takes. Lines other than
  // the spirit pet and the mount get an empty name.
  if (type == Line::LINGCHONG) {
    const auto table = ConfigManager::GetAutoConfig<LingChongTable>();
    image = FindRow(table->special_image_active, image_id, &MountLineSpecialImageRow::image_id);
    if (image) name.name = image->image_name;
  } else if (type == Line::MOUNT) {
    const auto table = ConfigManager::GetAutoConfig<MountTable>();
    image = FindRow(table->mount_image_active, image_id, &MountLineSpecialImageRow::image_id);
    if (image) name.name = image->image_name;
  }
  return name;
}

int MountLingChongData::GetLingCHongWuqiByImageID(int appe_image_id) {
  const auto table = ConfigManager::GetAutoConfig<LingChongTable>();
  const LingChongWeaponRow* row =
      FindRow(table->weapon_id, appe_image_id, &LingChongWeaponRow::appe_image_id);
  // An image without a row of its own falls back to 1, so the caller cannot tell that from a row
  // that says 1.
  return row ? row->wuqi_id : 1;
}

}  // namespace corvanth
