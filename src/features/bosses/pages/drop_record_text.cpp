#include "features/bosses/pages/drop_record_text.h"

#include "base/format.h"
#include "framework/tables/scene_list.h"
#include "framework/util/time_util.h"

namespace corvanth {
namespace {

// The numbers of an equipment link: who wrote it, two unused, the stars, fifteen unused, no
// owner, none, then three special attributes.
constexpr int kLinkWriter = 3;
constexpr int kUnusedAfterStars = 15;
constexpr int kNoOwner = -1;
constexpr size_t kLinkSpecials = 3;

}  // namespace

std::string DropPickupTime(int64_t server_seconds) {
  const CalendarTime date = TimeUtil::ToCalendar(static_cast<double>(server_seconds));
  return Format("%02d-%02d  %s", date.month, date.day, TimeUtil::FormatTable2HMS(date));
}

std::string DropSceneName(int scene_id) {
  const std::optional<SceneListRow> scene = Config_scenelist(scene_id);
  return scene ? scene->name : std::string();
}

std::string DropItemLink(int item_id, int star_level, const std::vector<int>& specials) {
  if (specials.empty()) return Format("{i;%d}", item_id);
  std::string numbers = Format("%d:0:0:%d:", kLinkWriter, star_level);
  for (int k = 0; k < kUnusedAfterStars; ++k) numbers += "0:";
  numbers += Format("%d:0:", kNoOwner);
  for (size_t k = 0; k < kLinkSpecials; ++k) {
    numbers += Format("%d:", k < specials.size() ? specials[k] : 0);
  }
  return Format("{eq;%d;%s}", item_id, numbers);
}

}  // namespace corvanth
