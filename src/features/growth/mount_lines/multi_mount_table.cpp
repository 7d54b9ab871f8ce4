/*
 * Answers questions about the two-rider mount table by searching its rows on each call and keeping
 * no results. Misses come back as 0, an empty string, null or nothing, except that the
 * resource-to-mount look-up falls back to mount 1. Returned row pointers lead into the table
 * itself.
 */
#include "features/growth/mount_lines/multi_mount_table.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/util/common_data_manager.h"

namespace corvanth {

int MultiMountConfig::GetMountResId(int mount_id) const {
  // Ids count from 1 and rows from 0, so mount 3 is read from row 2. This relies on the row order,
  // while GetMountName searches by the id column.
  const MultiMountTable::MountInfo* row = At(table_->mount_info, mount_id - 1);
  return row ? row->res_id : 0;
}

std::string MultiMountConfig::GetMountName(int mount_id) const {
  const auto& rows = table_->mount_info;
  const auto found = std::ranges::find(rows, mount_id, &MultiMountTable::MountInfo::mount_id);
  return found == rows.end() ? std::string() : found->mount_name;
}

int MultiMountConfig::GetMountIdByResId(int res_id) const {
  constexpr int kFirstMount = 1;
  // Turned away before the search, so a row whose resource is 0 cannot match a rider without a
  // mount.
  if (res_id <= 0) return kFirstMount;
  const auto& rows = table_->mount_info;
  const auto found = std::ranges::find(rows, res_id, &MultiMountTable::MountInfo::res_id);
  return found == rows.end() ? kFirstMount : found->mount_id;
}

int MultiMountConfig::GetMountCount() const {
  return static_cast<int>(std::ssize(table_->mount_info));
}

int MultiMountConfig::GetMaxGrade() const {
  const int mounts = GetMountCount();
  // Assumes that every mount has equally many grade rows, starting at grade 0: 55 rows for 5
  // mounts give 11 each, so the top grade is 10. The test also avoids dividing by zero on an empty
  // table.
  return mounts > 0 ? static_cast<int>(std::ssize(table_->grade)) / mounts - 1 : 0;
}

const MultiMountTable::Grade* MultiMountConfig::GetGradeCfg(int mount_id, int grade) const {
  const auto& rows = table_->grade;
  const auto found = std::ranges::find_if(
      rows, [&](const auto& row) { return row.mount_id == mount_id && row.grade == grade; });
  return found == rows.end() ? nullptr : &*found;
}

std::optional<int> MultiMountConfig::GetActiveGrade(int mount_id) const {
  // The first match in table order wins, so it is the lowest such grade only while a mount's rows
  // stand in rising order.
  for (const MultiMountTable::Grade& row : table_->grade) {
    if (row.mount_id == mount_id && row.is_active_image == 1) return row.grade;
  }
  return std::nullopt;
}

Attribute MultiMountConfig::GetGradeAttribute(int mount_id, int grade) const {
  const MultiMountTable::Grade* row = GetGradeCfg(mount_id, grade);
  Attribute attribute = CommonDataManager::GetAttributteByClass(row);
  // The riding speed has a column of its own and is copied over separately, only when the row
  // exists.
  if (row) attribute.move_speed = row->movespeed;
  return attribute;
}

int MultiMountConfig::GetSpecialImageResId(int image_id) const {
  const auto& rows = table_->special_img_cfg;
  const auto found = std::ranges::find(rows, image_id, &MultiMountTable::SpecialImage::image_id);
  return found == rows.end() ? 0 : found->res_id;
}

const MultiMountTable::SpecialImage* MultiMountConfig::GetSpecialImageByItem(int item_id) const {
  const auto& rows = table_->special_img_cfg;
  const auto found = std::ranges::find(rows, item_id, &MultiMountTable::SpecialImage::item_id);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace corvanth
