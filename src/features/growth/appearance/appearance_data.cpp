/*
 * Answers what special images and titles exist, how far the player has brought them and which can
 * go further, by joining the tables with the server's line records and the bag. Results are worked
 * out anew on each call, so there is no cache here to refresh. SheetsOf and Rows turn an unknown
 * line or absent data into empty spans, which lets the lookups above them end in an empty list, a
 * null or a zero. The red dot count builds on the image list, then tests each image for activation
 * or a raise.
 */
#include "features/growth/appearance/appearance_data.h"

#include <algorithm>

#include "base/maths.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

// The lines that have special images; CHENGHAO has titles instead.
bool IsGrowthLine(int line) { return line >= Line::kFirstLine && line <= Line::kLastLine; }

const MountLingChongData* Lines() { return MountLingChongData::TryInstance(); }

MountLineImageSheets SheetsOf(int line) {
  const MountLingChongData* lines = Lines();
  if (!lines || !IsGrowthLine(line)) return {};
  return lines->GetSpecialImageCfg(line);
}

// The span borrows the sheet's rows, so it must not outlive the sheet.
template <typename Row>
std::span<const Row> Rows(const std::vector<Row>* sheet) {
  return sheet ? std::span<const Row>(*sheet) : std::span<const Row>{};
}

// The server keeps an image's open skills in 32 bits; a skill numbered past them never opens.
bool HasBit(int64_t flags, int bit) {
  constexpr int kBits = 32;
  // Flags of 5, binary 101, open skills 0 and 2 and leave 1 shut. The range is tested before the
  // shift, because shifting by a negative number is undefined.
  return bit >= 0 && bit < kBits && ((flags >> bit) & 1) != 0;
}

}  // namespace

std::span<const MountLineSpecialImageRow> AppearanceData::GetSpecialImageActiveCfg(int line) const {
  return Rows(SheetsOf(line).active);
}

std::span<const AppearanceTitleRow> AppearanceData::GetTitleActiveCfg() const {
  return titles_->title_list;
}

std::optional<SpecialImageInfo> AppearanceData::GetMountLingChongImageInfo(int line,
                                                                           int image_id) const {
  const MountLingChongData* lines = Lines();
  const MountLineRecord* record =
      lines && IsGrowthLine(line) ? lines->GetMountLingChognData(line) : nullptr;
  const SpecialImageInfo* info = record ? record->SpecialImage(image_id) : nullptr;
  // Handed out as a copy, so a later server report does not change what the caller holds.
  return info ? std::optional(*info) : std::nullopt;
}

// Has an entry for each row of the line's table, with image_info left empty where the server has
// reported nothing for the image.
std::vector<AppearanceImage> AppearanceData::GetMountLingChongImageList(int line) const {
  std::vector<AppearanceImage> images;
  for (const MountLineSpecialImageRow& row : GetSpecialImageActiveCfg(line)) {
    images.push_back({.row = row,
                      .body_show_type = line,
                      .image_info = GetMountLingChongImageInfo(line, row.image_id)});
  }
  return images;
}

std::vector<AppearanceImageSkill> AppearanceData::GetMountLingChongImageSkillList(
    int line, int image_id) const {
  const std::optional<SpecialImageInfo> info = GetMountLingChongImageInfo(line, image_id);
  // Without a record of the image no flag is set, so its skills are listed as shut.
  const int64_t open_flags = info ? info->special_img_skill_active_flag : 0;
  std::vector<AppearanceImageSkill> skills;
  for (const MountLineImageSkillRow& row : Rows(SheetsOf(line).skill)) {
    if (row.image_id != image_id) continue;
    skills.push_back({.row = row, .is_open_skill = HasBit(open_flags, row.skill_id)});
  }
  // Pads a short list with blank entries so that each place on the page has one; a longer list is
  // not cut.
  if (skills.size() < kSkillPlaces) skills.resize(kSkillPlaces);
  return skills;
}

// The pointer leads into the table itself and is null for a grade that has no row.
const MountLineImageGradeRow* AppearanceData::GetMountLingChongImageUpgrade(int line, int image_id,
                                                                            int grade) const {
  for (const MountLineImageGradeRow& row : Rows(SheetsOf(line).upgrade)) {
    if (row.image_id == image_id && row.grade == grade) return &row;
  }
  return nullptr;
}

int AppearanceData::GetUsedImage(int line) const {
  const MountLingChongData* lines = Lines();
  const MountLineRecord* record =
      lines && IsGrowthLine(line) ? lines->GetMountLingChognData(line) : nullptr;
  return record ? record->used_imageid : -1;
}

bool AppearanceData::CanRaise(int line, const AppearanceImage& image) const {
  const MountLingChongData* lines = Lines();
  // The cost is read from the row of the grade the image has now, not of the one it would reach.
  const MountLineImageGradeRow* grade =
      GetMountLingChongImageUpgrade(line, image.row.image_id, image.Grade());
  if (!lines || !grade) return false;
  // With 100 needed and 40 gained, 60 are missing. Three items of 10 bring 30, which is too
  // little; two more of 20 bring the sum to 70, so the image can be raised.
  const int64_t missing = SaturatingSub(grade->upgrade_need_exp, image.Exp());
  int64_t gathered = 0;
  for (const MountLineItemRow& item : lines->GetBaseImageUpgradeItem(line)) {
    gathered += item.add_bless * ItemData::Instance().GetItemNumInBagById(item.item_id);
    // Tested inside the loop, so a line without upgrade items gives false whatever is missing.
    if (gathered >= missing) return true;
  }
  return false;
}

int AppearanceData::GetMountLingChongImageRemind(int line) const {
  int count = 0;
  // Each image is weighed against the whole bag and nothing is set aside, so one pile of upgrade
  // items can count for several images.
  for (const AppearanceImage& image : GetMountLingChongImageList(line)) {
    const int grade = image.Grade();
    if (grade <= 0) {
      // An image at grade 0 or below is not active yet and needs one of its activation items, not
      // experience.
      if (ItemData::Instance().GetItemNumInBagById(image.row.active_item_id) > 0) ++count;
    } else if (grade < kRemindTopGrade && CanRaise(line, image)) {
      ++count;
    }
  }
  return count;
}

// Lists the items whose bag counts GetMountLingChongImageRemind reads. The two must stay in step,
// or a change in the bag would leave the red dot stale.
std::vector<int> AppearanceData::GetMountLingChongImageRemindItem(int line) const {
  std::vector<int> items;
  for (const MountLineSpecialImageRow& row : GetSpecialImageActiveCfg(line)) {
    items.push_back(row.active_item_id);
  }
  if (const MountLingChongData* lines = Lines(); lines && IsGrowthLine(line)) {
    for (const MountLineItemRow& item : lines->GetBaseImageUpgradeItem(line)) {
      items.push_back(item.item_id);
    }
  }
  return items;
}

// Titles first, then the lines in their own order; the first match wins.
std::optional<AppearanceLook> AppearanceData::GetFashionResByItemId(int item_id) const {
  // Rows that name no item grant nothing.
  if (item_id <= 0) return std::nullopt;
  // Walked by reference because the result keeps the row's address; a copy made by the loop would
  // be gone on return.
  for (const AppearanceTitleRow& row : GetTitleActiveCfg()) {
    if (row.item_id == item_id) {
      return AppearanceLook{.look_id = item_id, .line = Line::CHENGHAO, .title = &row};
    }
  }
  for (int line = Line::kFirstLine; line <= Line::kLastLine; ++line) {
    for (const MountLineSpecialImageRow& row : GetSpecialImageActiveCfg(line)) {
      if (row.active_item_id != item_id) continue;
      return AppearanceLook{.look_id = row.appe_image_id, .line = line, .image = &row};
    }
  }
  return std::nullopt;
}

std::optional<ModelPlacement> AppearanceData::GetAdvanceTipShowPos(int item_id) const {
  for (const AppearanceItemPosRow& row : positions_->item_image_pos) {
    if (row.item_id == item_id) return ParseScaleXY(row.scale_x_y);
  }
  return std::nullopt;
}

std::optional<ModelPlacement> AppearanceData::GetAdvanceShowPos(int type, int index,
                                                                int look_id) const {
  // Type, index and look must all match, and the first such row decides. An empty result means
  // that the table sets no placement, which differs from a row whose text was parsed.
  for (const AppearanceSpecialPosRow& row : positions_->special_image) {
    if (row.type == type && row.index == index && row.appe_image_id == look_id) {
      return ParseScaleXY(row.scale_x_y);
    }
  }
  return std::nullopt;
}

}  // namespace corvanth
