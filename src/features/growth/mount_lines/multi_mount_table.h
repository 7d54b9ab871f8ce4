#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/config_manager.h"
#include "protocol/attr_columns.h"
#include "protocol/attribute.h"

namespace corvanth {

// The two-rider mounts: five mounts raised through grades 0 to 10, each of the first four
// unlocking the next, and special images that change the look of the mount in use.
struct MultiMountTable {
  struct Other {
    int upgrade_stuff_id = 0;
    FIELDS(upgrade_stuff_id)
  };
  // Row n holds mount n.
  struct MountInfo {
    int mount_id = 0;
    std::string mount_name;
    int res_id = 0;
    FIELDS(mount_id, mount_name, res_id)
  };
  struct Grade : AttrColumns {
    int mount_id = 0;
    int grade = 0;
    int64_t max_bless = 0;  // To leave the grade.
    int64_t movespeed = 0;  // While riding.
    int is_active_image = 0;
    int active_mount_id = 0;  // The mount unlocked from this grade on; 0 for none.
    int upgrade_stuff_id = 0;
    int upgrade_stuff_num = 0;
    FIELDS(mount_id, grade, max_bless, movespeed, is_active_image, active_mount_id,
           upgrade_stuff_id, upgrade_stuff_num, gongji, fangyu, maxhp, mingzhong, shanbi, baoji,
           jianren)
  };
  struct SpecialImage : AttrColumns {
    int image_id = 0;
    int item_id = 0;
    int res_id = 0;
    int64_t move_speed = 0;
    std::string image_name;
    FIELDS(image_id, item_id, res_id, move_speed, gongji, fangyu, maxhp, mingzhong, shanbi, baoji,
           jianren, image_name)
  };

  static constexpr TableName kTable{"multi_mount_auto"};
  Other other;
  std::vector<MountInfo> mount_info;
  std::vector<Grade> grade;
  std::vector<SpecialImage> special_img_cfg;
  FIELDS(other, mount_info, grade, special_img_cfg)
};

// The look-ups of the two-rider mount table. Resource ids of 0 or less name no mount: a role
// record that rides none holds -1.
class MultiMountConfig {
 public:
  // The resource of mount `mount_id` (its row number); 0 for none.
  int GetMountResId(int mount_id) const;
  // Empty for none.
  std::string GetMountName(int mount_id) const;
  // 1 when no mount has that resource.
  int GetMountIdByResId(int res_id) const;
  int GetMountCount() const;
  const std::vector<MultiMountTable::MountInfo>& Rows() const { return table_->mount_info; }
  const std::vector<MultiMountTable::Grade>& GradeRows() const { return table_->grade; }
  const std::vector<MultiMountTable::SpecialImage>& SpecialImageRows() const {
    return table_->special_img_cfg;
  }
  int GetMaxGrade() const;
  // Null for none.
  const MultiMountTable::Grade* GetGradeCfg(int mount_id, int grade) const;
  // The first grade at which the mount's image is active; nothing when none is.
  std::optional<int> GetActiveGrade(int mount_id) const;
  // The grade's attributes, with the riding speed as move speed.
  Attribute GetGradeAttribute(int mount_id, int grade) const;
  // 0 for none.
  int GetSpecialImageResId(int image_id) const;
  const MultiMountTable::SpecialImage* GetSpecialImageByItem(int item_id) const;

 private:
  Table<MultiMountTable> table_;
};

}  // namespace corvanth
