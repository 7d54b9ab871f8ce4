#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "features/growth/mount_lines/multi_mount_table.h"
#include "protocol/attribute.h"
#include "protocol/multi_mount.h"

namespace corvanth {

// The special images of the two-rider mount.
struct MultiMountHuanhua {
  static constexpr int kImages = 10;  // Numbered from 1.
  int used_special_img_id = 0;        // 0 for none.
  // Entry n flags image n; entry 0 is not used.
  std::array<bool, kImages + 1> active_special_img_flag{};
};

// The last change notice, kept as it came.
struct MultiMountNotice {
  int notify_type = 0;
  int64_t param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
};

// What a grade of a mount unlocks: the lowest grade that names another mount, and this mount's
// name. Grade 0 and no name when no grade unlocks anything.
struct MultiMountUnlock {
  int grade = 0;
  std::string mount_name;
};

struct MultiMountImageByItem {
  int res_id = 0;
  const MultiMountTable::SpecialImage* row = nullptr;
};

// The two-rider mounts of the main role: the mount in use, each mount's grade and blessing, the
// special images, the last change notice, and the look-ups of the mount table. MultiMountCtrl
// owns it.
class MultiMountData : public Singleton<MultiMountData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MultiMountData] attempt to create singleton twice!";

  void SetMultiMountAllInfo(const SCMultiMountAllInfo& info);
  void SetMultiMountChangeNotifyInfo(const SCMultiMountChangeNotify& notice);
  // Nothing before the first notice.
  std::optional<MultiMountNotice> GetMultiMountChangeNotify() const { return notice_; }

  // What the main role draws under itself: the special image in use, else the mount in use; 0
  // when no two-rider mount is in use.
  int GetCurMulitMountResId() const;
  // 0 when no special image with a row is in use.
  int GetMultiMountHuanhuaResId() const;
  const MultiMountTable::SpecialImage* GetHuanhuaCfgByImageId(int image_id) const;

  const std::vector<MultiMountTable::MountInfo>& GetMountCfg() const { return config_.Rows(); }
  int GetMaxLevel() const { return config_.GetMaxGrade(); }
  int GetCurUseMountId() const { return cur_use_mount_id_; }
  const std::vector<MultiMountRecord>& GetMountInfo() const { return mount_list_; }
  // Nothing without a record for the mount.
  std::optional<int> GetMountLevelByIndex(int mount_id) const;
  std::optional<int> GetMountCanJinJieByIndex(int mount_id) const;
  std::string GetMountNameByIndex(int mount_id) const { return config_.GetMountName(mount_id); }
  // As the first all-info with mounts gave it; 0 when absent.
  int64_t GetMountBlessValByIndex(int mount_id) const;
  // By mount id, the lowest grade at which the mount's image shows; a mount with no such grade is
  // missing.
  std::map<int, int> GetMountActiveLevel() const;
  bool GetMountIsActiveByIndex(int mount_id) const;
  MultiMountUnlock GetCurMountActiveCfg(int mount_id) const;
  // A value-initialised row when the table has none.
  MultiMountTable::Grade GetMountCfgByIdAndLevel(int mount_id, int grade) const;
  Attribute GetAttrByIdAndLevel(int mount_id, int grade) const;
  const MultiMountHuanhua& GetMultiMountHuanhuaData() const { return huanhua_data_; }
  // 1 when no mount has that resource.
  int GetMountImgIdByResID(int res_id) const { return config_.GetMountIdByResId(res_id); }
  std::optional<MultiMountImageByItem> GetMultiMountResByItemId(int item_id) const;

 private:
  const MultiMountRecord* Record(int mount_id) const;
  void ApplyNotice(const MultiMountNotice& notice);

  MultiMountConfig config_;
  int cur_use_mount_id_ = 0;
  std::vector<MultiMountRecord> mount_list_;  // Entry n is mount n.
  std::map<int, int64_t> grade_bless_list_;
  bool is_init_ = true;  // The blessing list waits for its first all-info with mounts.
  MultiMountHuanhua huanhua_data_;
  std::optional<MultiMountNotice> notice_;
};

}  // namespace corvanth
