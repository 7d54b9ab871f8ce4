/*
 * Works out the hunting ground's answers from the server's boss lists, the zone table and a touch
 * point. Nothing here holds state: callers pass in the info and the zone row, and a position or
 * slot is checked before a list is read with it. A row's text comes in two steps: TimeOfRow
 * chooses between counting, dead and refreshed, and MinutesAndSeconds writes the counting case.
 */
#include "features/social/guild/liekun/liekun_rules.h"

#include <cmath>

#include "base/format.h"
#include "base/text.h"
#include "framework/language.h"

namespace corvanth::LieKunRules {
namespace {

constexpr int kMainZone = 0;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;

}  // namespace

// Both sides are multiplied by the two halves, so nothing is divided. In a box 200 wide and 100
// high, a point 50 right of and 25 below the centre gives 50 * 50 + 25 * 100 = 5000, equal to 100
// * 50: on the edge, so inside.
bool InDiamond(const Rect& box, Vec2 point) {
  const Vec2 centre = box.Center();
  const float half_w = box.width / 2;
  const float half_h = box.height / 2;
  // Without this a box of no width would accept points straight above and below its centre, since
  // both sides would be 0.
  if (half_w <= 0 || half_h <= 0) return false;
  // |dx| / half_w + |dy| / half_h <= 1 is the diamond, edges included.
  const float dx = std::abs(point.x - centre.x) * half_h;
  const float dy = std::abs(point.y - centre.y) * half_w;
  return dx + dy <= half_w * half_h;
}

std::optional<int> PickZone(const ZoneBoxes& boxes, Vec2 point, std::optional<int> previous) {
  std::optional<int> chosen = previous;
  for (int zone = 0; zone < kZoneCount; ++zone) {
    const std::optional<Rect>& box = boxes[static_cast<size_t>(zone)];
    if (!box || !box->Contains(point)) continue;
    // A touch in a corner of the main zone's box, outside the diamond, goes on to the zones after
    // it.
    if (zone == kMainZone) {
      if (InDiamond(*box, point)) return kMainZone;
      continue;
    }
    chosen = zone;
  }
  return chosen;
}

int64_t FlushTimeAt(const CrossLieKunInfo& info, size_t position) {
  const auto& times = info.boss_next_flush_timestamp;
  return position < times.size() ? times[position] : 0;
}

std::optional<int> MonsterAt(const CrossLieKunInfo& info, size_t position,
                             const CrossLieKunZoneRow* zone) {
  if (position >= info.boss_id.size()) return std::nullopt;
  const int boss_id = info.boss_id[position];
  if (boss_id != 0) return boss_id;
  if (zone == nullptr) return std::nullopt;
  return zone->boss_ids[0];
}

std::optional<TilePos> BossTile(const CrossLieKunZoneRow& zone, int slot) {
  if (slot < 1 || slot > static_cast<int>(zone.boss_pos.size())) return std::nullopt;
  const std::string& place = zone.boss_pos[static_cast<size_t>(slot - 1)];
  const std::vector<std::string> parts = Split(place, ",");
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> x = ParseInt(Trim(parts[0]));
  const std::optional<int> y = ParseInt(Trim(parts[1]));
  if (!x || !y) return std::nullopt;
  return TilePos{*x, *y};
}

std::string MinutesAndSeconds(double seconds) {
  // A second begun counts as a whole one, so that the label reaches 00:00 only at the time.
  const int64_t whole = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(seconds)));
  const int64_t within_hour = whole % kSecondsPerHour;
  return Format("%02d:%02d", within_hour / kSecondsPerMinute, within_hour % kSecondsPerMinute);
}

// Time left is tested first, so a chief whose return is known counts down even when its flag is 0.
RowTime TimeOfRow(double remaining, int slot, int is_main_live_flag) {
  if (remaining > 0) return {.text = MinutesAndSeconds(remaining), .pending = true};
  if (slot == kMainSlot && is_main_live_flag == 0) {
    return {.text = Lang("Boss", "BossDied"), .died = true};
  }
  return {.text = Lang("Boss", "BossRefresh")};
}

}  // namespace corvanth::LieKunRules
