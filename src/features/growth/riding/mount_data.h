#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/seam.h"
#include "base/singleton.h"
#include "features/growth/riding/mount_data_const.h"
#include "framework/tables/config_manager.h"
#include "protocol/attribute.h"

namespace corvanth {

// The attribute columns that the older mount sheets carry.
#define MOUNT_ATTRIBUTES maxhp, gongji, fangyu, fa_fangyu, pojia

struct MountImageRow {
  int image_id = 1;
  std::string image_name;
  int res_id = 183;
  int head_id = 122;
  int active_grade = 1;
  int show_grade = 1;  // The colour of its name.
  FIELDS(image_id, image_name, res_id, head_id, active_grade, show_grade)
};

struct MountSpecialImageRow {
  int image_id = 0;
  int item_id = 0;
  int res_id = 0;
  int64_t maxhp = 0, gongji = 0, fangyu = 0, fa_fangyu = 0, pojia = 0;
  FIELDS(image_id, item_id, res_id, MOUNT_ATTRIBUTES)
};

struct MountGradeRow {
  int pack_num = 1;  // How many a grade request with automatic purchase asks for at once.
  int64_t movespeed = 0;
  int64_t maxhp = 0, gongji = 0, fangyu = 0, fa_fangyu = 0, pojia = 0;
  FIELDS(pack_num, movespeed, MOUNT_ATTRIBUTES)
};

struct MountFlyUpRow {
  int level = 0;
  int active_image_id = 0;  // Above 0 opens flying.
  int pack_num = 1;
  int64_t maxhp = 0, gongji = 0, fangyu = 0, fa_fangyu = 0, pojia = 0;
  FIELDS(level, active_image_id, pack_num, MOUNT_ATTRIBUTES)
};

struct MountFlyImageRow {
  std::string res_id;  // May be empty.
  int head_id = 0;
  std::string image_name;
  int active_image_id = 0;
  int active_grade = 0;
  FIELDS(res_id, head_id, image_name, active_image_id, active_grade)
};

struct MountQiBingRow {
  int qb_grade = 0;
  int pack_num = 1;
  int64_t maxhp = 0, gongji = 0, fangyu = 0, fa_fangyu = 0, pojia = 0;
  FIELDS(qb_grade, pack_num, MOUNT_ATTRIBUTES)
};

struct MountEquipRow {
  int equip_idx = 0;  // From 0.
  int equip_level = 0;
  int64_t maxhp = 0, gongji = 0, fangyu = 0, fa_fangyu = 0, pojia = 0;
  FIELDS(equip_idx, equip_level, MOUNT_ATTRIBUTES)
};

#undef MOUNT_ATTRIBUTES

// The sheets of the riding mount's older grade system. Rows are numbered from 1.
struct MountOlderTable {
  static constexpr TableName kTable{.name = "mount_auto", .partial = true};
  std::vector<MountImageRow> image_list;
  std::vector<MountSpecialImageRow> special_img;
  std::vector<MountGradeRow> grade;
  std::vector<MountFlyUpRow> fly_up;
  std::vector<MountFlyImageRow> fly_up_image_list;
  std::vector<MountQiBingRow> qibing;
  std::vector<MountEquipRow> mount_equip;
  FIELDS(image_list, special_img, grade, fly_up, fly_up_image_list, qibing, mount_equip)
};

// A mount image's row: an `image_list` row up to 1000, a `special_img` row above.
struct MountImageCfg {
  const MountImageRow* image = nullptr;
  const MountSpecialImageRow* special = nullptr;
  bool is_special = false;
};

// The riding record and the look-ups over the older mount sheets. MountCtrl owns it.
class MountData : public Singleton<MountData> {
 public:
  static constexpr int kSpecialImageBase = 1000;

  MountDataConst::MountVo& Vo() { return vo_; }
  const MountDataConst::MountVo& Vo() const { return vo_; }
  MountDataConst::GoonFlag MountFlag() const { return vo_.mount_flag; }

  // On the riding mount; the fight mount does not count.
  bool GetMountIsGoon() const { return vo_.mount_flag == MountDataConst::Goon; }

  MountImageCfg GetImageCfg(int id) const;
  // -1 when there is no row.
  int GetImageResId(int id) const;
  int GetCurMountResId() const { return GetImageResId(vo_.used_imageid); }
  bool IsLegalImage(int id) const;
  const MountSpecialImageRow* GetActSpecialMountCfgByid(int image_id) const;
  const MountSpecialImageRow* GetActSpecialMountCfgByItemId(int item_id) const;
  // At least three entries; a missing row is a placeholder whose item is 0.
  std::vector<MountSpecialImageRow> GetSpcMountList() const;

  const MountEquipRow* GetOneMountEquipCfg(std::optional<int> index,
                                           std::optional<int> level) const;
  // Levels by equipment index, from 0.
  Attribute GetMountEquipLevelAttr(const std::vector<int>* levels) const;
  Attribute GetMountGradeAttr(int grade) const;
  Attribute GetMountQiBingAttr(int level) const;
  Attribute GetActSpecialMountAttr(std::optional<int> flags) const;
  Attribute GetMountFlyUpAttr(std::optional<int> level) const;
  Attribute GetMountAttribute(int qibing_level, const std::vector<int>* equip_levels = nullptr,
                              std::optional<int> special_flags = {},
                              const std::vector<int>* pills = nullptr,
                              std::optional<int> fly_up_level = {}) const;
  const std::vector<int>& GetShuxingdanlist() const { return vo_.shuxingdan_list; }

  // Rows by their number: the grade, the fly-up level, the qibing level.
  const MountGradeRow* GetGradeRow(int grade) const;
  const MountFlyUpRow* GetMountFlyUpConfig(int level) const;
  const MountQiBingRow* GetQiBingRow(int level) const;
  bool GetIsFlyUpMaxLevel(int level) const;
  // None when no fly-up row opens flying.
  std::optional<int> GetFlyLimitLevel() const;
  const MountFlyImageRow* GetFlyImgCfg(int image) const;
  const MountFlyImageRow* GetFlyImgCfgByLv(int grade) const;
  std::string GetFlyResIdByImgId(int image) const;
  std::string GetDefaultFlyImgResId() const;
  std::string GetFlyNameByFlyLevel(int level) const;
  std::vector<MountImageRow> GetShowMountImageCfg() const;
  std::vector<MountFlyImageRow> GetShowFlyImageCfg() const;
  bool GetIsQiBingMaxGrade(int level) const;

  // A text of the riding wording, empty when it has none.
  static std::string FormatString(std::string_view key, std::string_view arg = {});
  struct MountName {
    std::string name;
    Color color;
  };
  std::optional<MountName> GetMountName(int id) const;

  // What the attribute pills add, from whoever shows them; nothing until then.
  Seam<Attribute(const std::vector<int>& pills)> pill_attributes{"mount_pill_attributes"};

 private:
  MountDataConst::MountVo vo_;
  Table<MountOlderTable> table_;
};

}  // namespace corvanth
