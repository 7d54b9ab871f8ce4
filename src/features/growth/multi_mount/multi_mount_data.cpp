/*
 * Keeps the client's picture of the two-rider mounts and answers questions about it. A full info
 * message replaces the mount in use, the mount list and the special images, and later change
 * notices patch single parts of that state. The look-ups then join this state with the rows of
 * config_, most of them by mount id. Blessings are held twice: the records follow each full info
 * and upgrade, while grade_bless_list_ is filled a single time.
 */
#include "features/growth/multi_mount/multi_mount_data.h"

#include <algorithm>

#include "base/maths.h"
#include "protocol/game_enum.h"

namespace corvanth {

namespace Notify = MULTI_MOUNT_CHANGE_NOTIFY_TYPE;

void MultiMountData::SetMultiMountAllInfo(const SCMultiMountAllInfo& info) {
  cur_use_mount_id_ = info.cur_use_mount_id;
  mount_list_ = info.mount_list;
  // The blessing list keeps what the first all-info with mounts said.
  if (is_init_ && !mount_list_.empty()) {
    // Cleared only once a list with mounts has come, so an empty first message leaves the filling
    // to a later one.
    is_init_ = false;
    for (int mount_id = 1; mount_id <= GameEnum::MULTIMOUNT_MAX_ID; ++mount_id) {
      if (const MultiMountRecord* record = Record(mount_id)) {
        grade_bless_list_[mount_id] = record->grade_bless;
      }
    }
  }
  huanhua_data_.used_special_img_id = info.cur_use_special_image_id;
  // Bit n of the mask belongs to image n, so bit 0 is never read: a mask of 6 (binary 110)
  // activates images 1 and 2 and clears 3 to 10.
  for (int image = 1; image <= MultiMountHuanhua::kImages; ++image) {
    huanhua_data_.active_special_img_flag[image] = (info.special_img_active_flag >> image) & 1;
  }
}

void MultiMountData::SetMultiMountChangeNotifyInfo(const SCMultiMountChangeNotify& message) {
  const MultiMountNotice notice{message.notify_type, message.param_1, message.param_2,
                                message.param_3};
  // Stored whatever its type, so a notice that changes nothing in the model can still be read back
  // through GetMultiMountChangeNotify.
  notice_ = notice;
  ApplyNotice(notice);
}

void MultiMountData::ApplyNotice(const MultiMountNotice& notice) {
  switch (notice.notify_type) {
    case Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_SELECT_MOUNT:
      cur_use_mount_id_ = static_cast<int>(notice.param_1);
      break;
    case Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_UPGRADE:
      // param_1 indexes the list directly, so a mount that the list doesn't reach is dropped here;
      // without the check the writes below would run outside the vector.
      if (notice.param_1 < 0 || notice.param_1 >= std::ssize(mount_list_)) break;
      mount_list_[notice.param_1].grade = notice.param_2;
      // Only the record moves on; GetMountBlessValByIndex keeps answering from grade_bless_list_.
      mount_list_[notice.param_1].grade_bless = notice.param_3;
      break;
    case Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_ACTIVE_SPECIAL_IMG:
      // The mask replaces all ten flags, so an image whose bit is missing from the notice becomes
      // inactive.
      for (int image = 1; image <= MultiMountHuanhua::kImages; ++image) {
        huanhua_data_.active_special_img_flag[image] = (notice.param_1 >> image) & 1;
      }
      break;
    case Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_USE_SPECIAL_IMG:
      huanhua_data_.used_special_img_id = static_cast<int>(notice.param_1);
      break;
    default:
      break;  // An invitation changes nothing here; the controller answers it.
  }
}

const MultiMountRecord* MultiMountData::Record(int mount_id) const {
  return At(mount_list_, mount_id);
}

int MultiMountData::GetCurMulitMountResId() const {
  // The mount in use decides first: with none, a special image still marked as used gives no
  // resource. A special image whose resource is 0 falls through to the mount's own.
  if (cur_use_mount_id_ <= 0) return 0;
  if (const int special = GetMultiMountHuanhuaResId(); special > 0) return special;
  return config_.GetMountResId(cur_use_mount_id_);
}

int MultiMountData::GetMultiMountHuanhuaResId() const {
  const int image_id = huanhua_data_.used_special_img_id;
  return image_id > 0 ? config_.GetSpecialImageResId(image_id) : 0;
}

const MultiMountTable::SpecialImage* MultiMountData::GetHuanhuaCfgByImageId(int image_id) const {
  const auto& rows = config_.SpecialImageRows();
  const auto found = std::ranges::find(rows, image_id, &MultiMountTable::SpecialImage::image_id);
  // The pointer leads into the config's own rows, so it must not outlive this object.
  return found == rows.end() ? nullptr : &*found;
}

std::optional<int> MultiMountData::GetMountLevelByIndex(int mount_id) const {
  const MultiMountRecord* record = Record(mount_id);
  return record ? std::optional(record->grade) : std::nullopt;
}

std::optional<int> MultiMountData::GetMountCanJinJieByIndex(int mount_id) const {
  const MultiMountRecord* record = Record(mount_id);
  // The optional tells only whether a record exists; a present 0 is a real answer, so callers must
  // look at the value too.
  return record ? std::optional(record->is_mount_active) : std::nullopt;
}

int64_t MultiMountData::GetMountBlessValByIndex(int mount_id) const {
  const auto found = grade_bless_list_.find(mount_id);
  return found == grade_bless_list_.end() ? 0 : found->second;
}

std::map<int, int> MultiMountData::GetMountActiveLevel() const {
  std::map<int, int> levels;
  for (int mount_id = 1; mount_id <= config_.GetMountCount(); ++mount_id) {
    // Mounts without an active grade are left out rather than stored as 0, which keeps them
    // distinct from a mount that shows at grade 0.
    if (const auto grade = config_.GetActiveGrade(mount_id)) levels[mount_id] = *grade;
  }
  return levels;
}

bool MultiMountData::GetMountIsActiveByIndex(int mount_id) const {
  const MultiMountRecord* record = Record(mount_id);
  const auto grade = config_.GetActiveGrade(mount_id);
  // Needs both a record and an active grade. With an active grade of 3, a record at grade 2 gives
  // false and one at grade 3 gives true.
  return record && grade && record->grade >= *grade;
}

MultiMountUnlock MultiMountData::GetCurMountActiveCfg(int mount_id) const {
  for (const MultiMountTable::Grade& row : config_.GradeRows()) {
    // The first match in table order wins, so the answer is the lowest grade only while a mount's
    // rows stand in ascending grade order.
    if (row.mount_id == mount_id && row.active_mount_id > 0) {
      return {row.grade, config_.GetMountName(mount_id)};
    }
  }
  return {};
}

MultiMountTable::Grade MultiMountData::GetMountCfgByIdAndLevel(int mount_id, int grade) const {
  const MultiMountTable::Grade* row = config_.GetGradeCfg(mount_id, grade);
  return row ? *row : MultiMountTable::Grade{};
}

Attribute MultiMountData::GetAttrByIdAndLevel(int mount_id, int grade) const {
  return config_.GetGradeAttribute(mount_id, grade);
}

std::optional<MultiMountImageByItem> MultiMountData::GetMultiMountResByItemId(int item_id) const {
  const MultiMountTable::SpecialImage* row = config_.GetSpecialImageByItem(item_id);
  if (!row) return std::nullopt;
  return MultiMountImageByItem{row->res_id, row};
}

}  // namespace corvanth
