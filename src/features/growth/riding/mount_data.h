#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/seam.h"
#include "base/singleton.h"
#include "features/growth/riding/mount_data_const.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/mount_lines_tables.h"
#include "protocol/attribute.h"

namespace corvanth {

// A mount image's row: an `image_list` row up to 1000, a `special_img` row above.
struct MountImageCfg {
  const MountImageListRow* image = nullptr;
  const MountSpecialImgRow* special = nullptr;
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
  const MountSpecialImgRow* GetActSpecialMountCfgByid(int image_id) const;
  const MountSpecialImgRow* GetActSpecialMountCfgByItemId(int item_id) const;
  // At least three entries; a missing row is a placeholder whose item is 0.
  std::vector<MountSpecialImgRow> GetSpcMountList() const;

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
  const MountQibingRow* GetQiBingRow(int level) const;
  bool GetIsFlyUpMaxLevel(int level) const;
  // None when no fly-up row opens flying.
  std::optional<int> GetFlyLimitLevel() const;
  const MountFlyUpImageRow* GetFlyImgCfg(int image) const;
  const MountFlyUpImageRow* GetFlyImgCfgByLv(int grade) const;
  std::string GetFlyResIdByImgId(int image) const;
  std::string GetDefaultFlyImgResId() const;
  std::string GetFlyNameByFlyLevel(int level) const;
  std::vector<MountImageListRow> GetShowMountImageCfg() const;
  std::vector<MountFlyUpImageRow> GetShowFlyImageCfg() const;
  bool GetIsQiBingMaxGrade(int level) const;

  // A text of the riding wording, empty when it has none.
  static std::string FormatString(std::string_view key, std::string_view arg = {});
  struct MountName {
    std::string name;
    Color color;
  };
  std::optional<MountName> GetMountName(int id) const;

 private:
  MountDataConst::MountVo vo_;
  Table<MountTable> table_;
};

}  // namespace corvanth
