#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "protocol/mount_lines.h"
#include "protocol/mount_lines_rows.h"

namespace corvanth {

// A title that an item grants.
struct AppearanceTitleRow {
  int title_id = 0;
  int item_id = 0;
  FIELDS(title_id, item_id)
};

// Where a reward's model stands in a tip, by the item that shows it.
struct AppearanceItemPosRow {
  int item_id = 0;
  std::string scale_x_y;
  FIELDS(item_id, scale_x_y)
};

// Where a look of an upgrade line stands in its window.
struct AppearanceSpecialPosRow {
  int type = 0;  // An ADVANCEDDATATYPE number.
  int index = 0;
  int appe_image_id = 0;
  std::string scale_x_y;
  FIELDS(type, index, appe_image_id, scale_x_y)
};

struct AppearanceTitleTable {
  static constexpr TableName kTable{.name = "titleconfig_auto", .partial = true};
  std::vector<AppearanceTitleRow> title_list;
  FIELDS(title_list)
};

struct AppearancePosTable {
  static constexpr TableName kTable{.name = "upgrade_auto", .partial = true};
  std::vector<AppearanceItemPosRow> item_image_pos;
  std::vector<AppearanceSpecialPosRow> special_image;
  FIELDS(item_image_pos, special_image)
};

// One special image of a line, with what the server says of it.
struct AppearanceImage {
  MountLineSpecialImageRow row;
  int body_show_type = 0;                      // The line.
  std::optional<SpecialImageInfo> image_info;  // Nothing while the server names none.

  int Grade() const { return image_info ? image_info->special_img_grade : 0; }
  int64_t Exp() const { return image_info ? image_info->img_grade_exp_val : 0; }
  bool IsActive() const { return Grade() > 0; }
};

// One of the five skill places of an image; an empty one is locked.
struct AppearanceImageSkill {
  std::optional<MountLineImageSkillRow> row;
  bool is_open_skill = false;
};

// The look that an item grants: a title, or a special image of a growth line.
struct AppearanceLook {
  int look_id = 0;  // The title's item, or the image's appe_image_id.
  int line = 0;     // A MOUTN_LINGCHONG_APPE_TYPE value; CHENGHAO for a title.
  const AppearanceTitleRow* title = nullptr;
  const MountLineSpecialImageRow* image = nullptr;
};

// The special images of the five growth lines as the appearance window shows them: the lines'
// sheets joined with the server's records, their red dots and the items those depend on. It keeps
// no state of its own; the records are the growth-line model's.
class AppearanceData : public Singleton<AppearanceData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[AppearanceData]:Attempt to create singleton twice!";

  // The image tab shows this many skill places.
  static constexpr int kSkillPlaces = 5;
  // From this grade on an image adds nothing to its line's red dot.
  static constexpr int kRemindTopGrade = 10;

  // The activation sheet of a growth line; empty for any other value. The title line's sheet is
  // the title list, whose rows have another shape: GetTitleActiveCfg gives it.
  std::span<const MountLineSpecialImageRow> GetSpecialImageActiveCfg(int line) const;
  std::span<const AppearanceTitleRow> GetTitleActiveCfg() const;
  std::vector<AppearanceImage> GetMountLingChongImageList(int line) const;
  std::optional<SpecialImageInfo> GetMountLingChongImageInfo(int line, int image_id) const;
  std::vector<AppearanceImageSkill> GetMountLingChongImageSkillList(int line, int image_id) const;
  // Null for a grade with no row, and for any value that is no growth line.
  const MountLineImageGradeRow* GetMountLingChongImageUpgrade(int line, int image_id,
                                                              int grade) const;
  // How many images of the line can be activated or raised with what the bag holds.
  int GetMountLingChongImageRemind(int line) const;
  // The activation items, then the raising items: a change of any of them moves the red dot.
  std::vector<int> GetMountLingChongImageRemindItem(int line) const;
  // The appearance id of the line's look in use; -1 before the line is reported.
  int GetUsedImage(int line) const;
  // Whether the bag holds enough of the line's raising items to take the image to its next grade.
  bool CanRaise(int line, const AppearanceImage& image) const;

  std::optional<AppearanceLook> GetFashionResByItemId(int item_id) const;
  std::optional<ModelPlacement> GetAdvanceTipShowPos(int item_id) const;
  std::optional<ModelPlacement> GetAdvanceShowPos(int type, int index, int look_id) const;

 private:
  Table<AppearanceTitleTable> titles_;
  Table<AppearancePosTable> positions_;
};

}  // namespace corvanth
