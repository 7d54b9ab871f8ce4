/*
 * Keeps the last offline rest message with the time it came in, and answers questions from that
 * copy and the rest table. Nothing counts down here: the remaining time stays as sent until
 * SetOfflineRestData replaces the whole message. The item rules all start from IsOfflineItem,
 * whose empty answer means that the cap does not apply.
 */
#include "features/growth/offline_rest/offline_rest_data.h"

#include "features/growth/offline_rest/offline_rest_api.h"

#include "base/format.h"
#include "framework/language.h"
#include "protocol/scene_type.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;

}  // namespace

void OfflineRestData::SetOfflineRestData(const SCOfflineRestInfo& message, double now) {
  info_ = message;
  update_guaji_data_time_ = now;
}

int OfflineRestData::GetOfflineRestLimitLevel() const { return table_->HangLimitLevel(); }

int OfflineRestData::GetHangBeginCalcTime() const { return table_->HangBeginCalcTime(); }

std::optional<int64_t> OfflineRestData::IsOfflineItem(int item_id) {
  constexpr int64_t kTwoHours = 7200;
  constexpr int64_t kFiveHours = 18000;
  if (item_id == kTwoHourItem) return kTwoHours;
  if (item_id == kFiveHourItem) return kFiveHours;
  return std::nullopt;
}

std::string OfflineRestData::GetTimeStr(int64_t seconds) {
  const int64_t hours = seconds / kSecondsPerHour;
  // 3725 seconds are 62 whole minutes, of which 2 remain after the hour, so the text reads 1h2m5s.
  const int64_t minutes = seconds / kSecondsPerMinute % kSecondsPerMinute;
  const int64_t rest = seconds % kSecondsPerMinute;
  std::string text;
  if (hours > 0) text += Format("%d", hours) + Lang("Common", "TimeList.h");
  if (minutes > 0 || !text.empty()) text += Format("%d", minutes) + Lang("Common", "TimeList.min");
  return text + Format("%d", rest) + Lang("Common", "TimeList.s");
}

std::string offline_rest::TimeText(int64_t seconds) { return OfflineRestData::GetTimeStr(seconds); }

int64_t OfflineRestData::NeedUserNum(int item_id) const {
  const std::optional<int64_t> per_item = IsOfflineItem(item_id);
  if (!per_item) return 1;
  // With 60000 seconds left the room is 12000: one two-hour item fits, a five-hour item gives 0.
  const int64_t room = OfflineTotalTime - GetRemainOfflineRestTime();
  return room > 0 ? room / *per_item : 0;
}

bool OfflineRestData::IsOverstep(int item_id, int64_t count) const {
  const std::optional<int64_t> per_item = IsOfflineItem(item_id);
  // Landing exactly on the cap is still allowed.
  return per_item && GetRemainOfflineRestTime() + *per_item * count > OfflineTotalTime;
}

bool OfflineRestData::CanShowGuaJiEfficiency(double now) const {
  const Scene* scene = Scene::TryInstance();
  const bool in_honour_hall = scene && scene->GetSceneType() == SceneType::Kf_Honorhalls;
  // Hang-up begun at 100 and a message at 150 show it between 160 and 210, both ends excluded.
  return now > start_guaji_time_ + kEfficiencyDelay && GetExpPerMinute() > 0 &&
         now < update_guaji_data_time_ + kEfficiencyDelay && !in_honour_hall;
}

}  // namespace corvanth
