/*
 * Looks up rows of the mount sheets, adds up the attributes they grant and picks pictures and
 * names for display. Most sheets are addressed by a row number counted from 1, where a number
 * outside the sheet gives null; the rest are searched by a column, where the first match wins.
 * Returned row pointers point into the sheet itself, while the display lists are copies. Nothing
 * here writes the riding record, which serves as the default where a caller of GetMountAttribute
 * leaves out the special images or the pills.
 */
#include "features/growth/riding/mount_data.h"

#include <algorithm>

#include "base/maths.h"
#include "features/social/browse/browse_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_catalogue.h"

namespace corvanth {
namespace {

using CommonDataManager::AddAttributeAttr;
using CommonDataManager::GetAttributteByClass;

constexpr int kShownSpecialImages = 3;
constexpr int kDefaultShowGrade = 1;

// Row `number` of a sheet numbered from 1.
template <typename Row>
const Row* RowNumber(const std::vector<Row>& sheet, int number) {
  // Number 1 is the element at index 0 and number size() the last one. Zero gives null, so a
  // record that still holds its first values finds no row.
  if (number < 1 || number > static_cast<int>(sheet.size())) return nullptr;
  return &sheet[static_cast<size_t>(number - 1)];
}

template <typename Row, typename Test>
const Row* FirstRow(const std::vector<Row>& sheet, Test test) {
  const auto found = std::ranges::find_if(sheet, test);
  return found == sheet.end() ? nullptr : &*found;
}

// Bits 0 to 30 can be read. Bit 31 is the sign of an int, and a shift by 32 or more would be
// undefined, so larger numbers count as unset.
bool HasBit(int flags, int bit) { return bit >= 0 && bit < 31 && (flags >> bit & 1) != 0; }

}  // namespace

MountImageCfg MountData::GetImageCfg(int id) const {
  // Id 3 is row 3 of image_list and 1000 still belongs to that sheet; 1001 is row 1 of
  // special_img. is_special tells only which sheet the id falls in and is set even when the row is
  // missing, so callers test the pointers.
  if (id <= kSpecialImageBase) return {.image = RowNumber(table_->image_list, id)};
  return {.special = RowNumber(table_->special_img, id - kSpecialImageBase), .is_special = true};
}

int MountData::GetImageResId(int id) const {
  const MountImageCfg cfg = GetImageCfg(id);
  if (cfg.image) return cfg.image->res_id;
  if (cfg.special) return cfg.special->res_id;
  return -1;
}

bool MountData::IsLegalImage(int id) const {
  const MountImageCfg cfg = GetImageCfg(id);
  return cfg.image || cfg.special;
}

const MountSpecialImgRow* MountData::GetActSpecialMountCfgByid(int image_id) const {
  // This matches the row's own image_id column, whereas GetImageCfg goes by the row's position.
  return FirstRow(table_->special_img, [&](const auto& row) { return row.image_id == image_id; });
}

const MountSpecialImgRow* MountData::GetActSpecialMountCfgByItemId(int item_id) const {
  return FirstRow(table_->special_img, [&](const auto& row) { return row.item_id == item_id; });
}

std::vector<MountSpecialImgRow> MountData::GetSpcMountList() const {
  // With two rows in the sheet the list gets a third, default entry; with five it has five.
  const int count = std::max(static_cast<int>(table_->special_img.size()), kShownSpecialImages);
  std::vector<MountSpecialImgRow> list;
  for (int number = 1; number <= count; ++number) {
    const MountSpecialImgRow* row = RowNumber(table_->special_img, number);
    list.push_back(row ? *row : MountSpecialImgRow{});
  }
  return list;
}

const MountEquipRow* MountData::GetOneMountEquipCfg(std::optional<int> index,
                                                    std::optional<int> level) const {
  // An unknown index or level matches nothing, not even the row for 0.
  if (!index || !level) return nullptr;
  return FirstRow(table_->mount_equip, [&](const auto& row) {
    return row.equip_idx == *index && row.equip_level == *level;
  });
}

Attribute MountData::GetMountEquipLevelAttr(const std::vector<int>* levels) const {
  Attribute sum;
  if (!levels) return sum;
  for (size_t index = 0; index < levels->size(); ++index) {
    // The position in the list is the equip_idx: levels {2, 0} look up index 0 at level 2 and
    // index 1 at level 0. A missing row is handed on as a null pointer, which GetAttributteByClass
    // has to accept.
    const MountEquipRow* row = GetOneMountEquipCfg(static_cast<int>(index), (*levels)[index]);
    sum = AddAttributeAttr(sum, GetAttributteByClass(row));
  }
  return sum;
}

Attribute MountData::GetMountGradeAttr(int grade) const {
  if (grade <= 0 || table_->grade.empty()) return {};
  // A grade past the end counts as the last one: grade 12 in a sheet of 10 rows uses row 10.
  // Together with the check above, this keeps the number within the sheet, so the dereference
  // below always has a row.
  const int number = std::min(grade, static_cast<int>(table_->grade.size()));
  const MountGradeRow& row = *RowNumber(table_->grade, number);
  Attribute attribute = GetAttributteByClass(row);
  attribute.move_speed = row.movespeed;
  return attribute;
}

Attribute MountData::GetMountQiBingAttr(int level) const {
  if (level <= 0 || table_->qibing.empty()) return {};
  const int number = std::min(level, static_cast<int>(table_->qibing.size()));
  Attribute attribute = GetAttributteByClass(*RowNumber(table_->qibing, number));
  // Qibing never adds to the speed, whatever the row yields.
  attribute.move_speed = 0;
  return attribute;
}

Attribute MountData::GetActSpecialMountAttr(std::optional<int> flags) const {
  Attribute sum;
  if (!flags) return sum;
  const int count = static_cast<int>(table_->special_img.size());
  for (int number = 1; number <= count; ++number) {
    // Row k goes with bit k, not k - 1: flags of 6 have bits 1 and 2 set and add rows 1 and 2. Bit
    // 0 belongs to no row.
    if (!HasBit(*flags, number)) continue;
    sum = AddAttributeAttr(sum, GetAttributteByClass(*RowNumber(table_->special_img, number)));
  }
  return sum;
}

Attribute MountData::GetMountFlyUpAttr(std::optional<int> level) const {
  if (!level) return {};
  // A level past the last row is not cut down to it, unlike the grade and the qibing level, but
  // looks up no row.
  return GetAttributteByClass(RowNumber(table_->fly_up, *level));
}

Attribute MountData::GetMountAttribute(int qibing_level, const std::vector<int>* equip_levels,
                                       std::optional<int> special_flags,
                                       const std::vector<int>* pills,
                                       std::optional<int> fly_up_level) const {
  const std::vector<int> no_equipment;
  // Left-out arguments are not treated alike: missing special flags and pills are taken from the
  // riding record, while missing equipment and fly-up level bring in no rows. The attributes of
  // the grade are not part of this sum; GetMountGradeAttr gives them separately.
  Attribute sum = GetMountQiBingAttr(qibing_level);
  sum = AddAttributeAttr(sum, GetMountEquipLevelAttr(equip_levels ? equip_levels : &no_equipment));
  sum = AddAttributeAttr(sum, GetActSpecialMountAttr(special_flags.value_or(vo_.act_spc_img_flag)));
  sum = AddAttributeAttr(sum, browse::GetShuxingdanAllAttr(SHUXINGDAN_TYPE::SHUXINGDAN_TYPE_MOUNT,
                                                           pills ? *pills : vo_.shuxingdan_list));
  return AddAttributeAttr(sum, GetMountFlyUpAttr(fly_up_level));
}

const MountGradeRow* MountData::GetGradeRow(int grade) const {
  return RowNumber(table_->grade, grade);
}

const MountQibingRow* MountData::GetQiBingRow(int level) const {
  return RowNumber(table_->qibing, level);
}

const MountFlyUpRow* MountData::GetMountFlyUpConfig(int level) const {
  return RowNumber(table_->fly_up, level);
}

bool MountData::GetIsFlyUpMaxLevel(int level) const {
  // In a sheet of 10 rows level 9 is not the top, but 10 is, and so is a level beyond it.
  return RowNumber(table_->fly_up, level + 1) == nullptr;
}

std::optional<int> MountData::GetFlyLimitLevel() const {
  std::optional<int> lowest;
  for (const MountFlyUpRow& row : table_->fly_up) {
    // Only rows that activate an image open flying. The smallest level is sought across the whole
    // sheet, so the order of the rows does not matter: levels 4 and 2 give 2.
    if (row.active_image_id > 0 && (!lowest || row.level < *lowest)) lowest = row.level;
  }
  return lowest;
}

const MountFlyUpImageRow* MountData::GetFlyImgCfg(int image) const {
  return FirstRow(table_->fly_up_image_list,
                  [&](const auto& row) { return row.active_image_id == image; });
}

const MountFlyUpImageRow* MountData::GetFlyImgCfgByLv(int grade) const {
  return FirstRow(table_->fly_up_image_list,
                  [&](const auto& row) { return row.active_grade == grade; });
}

std::string MountData::GetFlyResIdByImgId(int image) const {
  const MountFlyUpImageRow* row = GetFlyImgCfg(image);
  return row ? row->res_id : "0";
}

std::string MountData::GetDefaultFlyImgResId() const {
  const MountFlyUpImageRow* row =
      FirstRow(table_->fly_up_image_list, [](const auto& row) { return !row.res_id.empty(); });
  return row ? row->res_id : "0";
}

std::string MountData::GetFlyNameByFlyLevel(int level) const {
  // The name takes two steps, from the level's row to the image it activates and from there to
  // that image's name. If either is missing, the fixed word stands in.
  const MountFlyUpRow* row = GetMountFlyUpConfig(level);
  const MountFlyUpImageRow* image = row ? GetFlyImgCfg(row->active_image_id) : nullptr;
  return image ? image->image_name : "wing";
}

std::vector<MountImageListRow> MountData::GetShowMountImageCfg() const {
  std::vector<MountImageListRow> shown;
  for (const MountImageListRow& row : table_->image_list) {
    // Only neighbours are compared, so each run of equal pictures keeps its first row: res ids 7,
    // 7, 8, 7 give 7, 8, 7. Rows that share a picture must stand together to be shown once.
    if (shown.empty() || shown.back().res_id != row.res_id) shown.push_back(row);
  }
  return shown;
}

std::vector<MountFlyUpImageRow> MountData::GetShowFlyImageCfg() const {
  std::vector<MountFlyUpImageRow> shown;
  for (const MountFlyUpImageRow& row : table_->fly_up_image_list) {
    if (shown.empty() || shown.back().res_id != row.res_id) shown.push_back(row);
  }
  return shown;
}

bool MountData::GetIsQiBingMaxGrade(int level) const {
  const MountQibingRow* row = GetQiBingRow(level);
  if (!row) return false;
  // What counts is the grade, not the level: if levels 1 to 4 have grades 1, 1, 2, 2, level 3 is
  // already at the top grade. A level without a row is never at the top.
  return std::ranges::none_of(table_->qibing,
                              [&](const auto& other) { return other.qb_grade > row->qb_grade; });
}

std::string MountData::FormatString(std::string_view key, std::string_view arg) {
  const std::optional<std::string> text = Language::Instance().Find("Mount", key);
  return text ? Format(*text, arg) : std::string();
}

// The image's own row names it; the special images are named after the item that activates them.
// The plain rule would name an ordinary image after the row before its own (row id - 1, at least
// row 1), so that images 1 and 2 would share a name and every other image would be called after
// its neighbour; here the row is the one GetImageCfg picks for the id, the mount actually shown.
std::optional<MountData::MountName> MountData::GetMountName(int id) const {
  const MountImageCfg cfg = GetImageCfg(id);
  if (cfg.image) {
    // The grade picks the colour by index, so a row with 0 or less takes the colour of grade 1.
    // The colour table has to cover the highest show_grade in the sheet.
    const int grade = cfg.image->show_grade > 0 ? cfg.image->show_grade : kDefaultShowGrade;
    return MountName{cfg.image->image_name, GRADE_COCOR3B[grade]};
  }
  const ItemConfig* item =
      cfg.special ? ItemCatalogue::GetItemConfig(cfg.special->item_id) : nullptr;
  // An id without a row in either sheet ends here too, since there is no item to look up.
  if (!item) return std::nullopt;
  return MountName{item->name, COLOR3B::YELLOW};
}

}  // namespace corvanth
