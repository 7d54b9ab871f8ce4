#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/geometry.h"
#include "features/social/guild/model/guild_data.h"

// The hunting ground's rules that its page, its follow panel and its scene share: which zone a
// touch picks, what a boss row reads, and where a boss stands. The server's lists may come
// shorter than the zone's slots; a position a list lacks means no holder, no time and no walk.

namespace corvanth::LieKunRules {

// The zones, 0 the main one in the middle of the picker.
inline constexpr int kZoneCount = GameEnum::LIEKUN_ZONE_TYPE_COUNT;
// The boss slots of a zone, 1 its chief.
inline constexpr int kSlotCount = GameEnum::LIEKUN_BOSS_TYPE_COUNT;
inline constexpr int kMainSlot = 1;
// Below this many seconds the scene counts the chief's return down in the middle of the screen.
inline constexpr double kChiefWarningSeconds = 30;

// A zone picture's box in the picker's coordinates; absent for a zone that has none.
using ZoneBoxes = std::array<std::optional<Rect>, kZoneCount>;

// The zone a touch at `point` chooses, or `previous` when it hits none. Zone 0 is a diamond within
// its box and ends the test; of the others, where boxes overlap the highest zone wins.
std::optional<int> PickZone(const ZoneBoxes& boxes, Vec2 point, std::optional<int> previous);
// Whether `point` lies on or inside the diamond whose corners are the midpoints of the box's edges.
bool InDiamond(const Rect& box, Vec2 point);

// The slot of the boss entry at a list position, from 1.
inline int SlotAt(size_t position) { return static_cast<int>(position) + 1; }
// The next appearance of the boss at that list position, in server seconds; 0 when none.
int64_t FlushTimeAt(const CrossLieKunInfo& info, size_t position);
// The monster of the boss entry at that list position: an entry of 0 names the zone's chief.
// Nothing when the zone row is missing.
std::optional<int> MonsterAt(const CrossLieKunInfo& info, size_t position,
                             const CrossLieKunZoneRow* zone);
// Where the boss of that slot (1 to 5) appears, from the zone row's "x,y"; nothing for a slot out
// of range or a place that does not read.
std::optional<TilePos> BossTile(const CrossLieKunZoneRow& zone, int slot);

// What a boss row's time reads and in which colour.
struct RowTime {
  std::string text;
  bool pending = false;  // Still counting: red minutes and seconds.
  bool died = false;     // The chief is down for good for now: red. Otherwise it reads refreshed.
};
// Minutes and seconds only, a second begun counting whole: hours and days are left out (1:02:05
// reads "02:05").
std::string MinutesAndSeconds(double seconds);
RowTime TimeOfRow(double remaining, int slot, int is_main_live_flag);

}  // namespace corvanth::LieKunRules
