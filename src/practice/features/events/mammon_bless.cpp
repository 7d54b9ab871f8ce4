// The god of wealth's blessing: while the activity is open, waves of boxes appear around the
// capital's nine points, each gathered box is counted for the day and handed over as a gift, and
// the twentieth earns the finishing gift. Players in the capital hear when the next wave comes.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/tables/blessing_gather_table.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/place.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/mammon_bless.h"

namespace corvanth::practice {
namespace {

constexpr int kDayLimit = 20;
constexpr int64_t kWaveSeconds = 90;
constexpr int kOpenSeconds = 20 * 60;
constexpr int kBoxesPerPoint = 2;
// Boxes fall this near their point, whatever its range says, so that a wave reads as one.
constexpr int kMostScatter = 6;
// The most boxes that stand at once.
constexpr size_t kMostBoxes = 36;

class MammonBless : public Feature {
 public:
  explicit MammonBless(Server& server) : Feature(server) {
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    scope_ += Use<Harvest>().gathered.Connect(
        [this](Player& player, int gather_id) { OnGathered(player, gather_id); });
    // "mammon:open" opens the blessing for twenty minutes, "mammon:close" ends it, "mammon:wave"
    // brings the next wave now and "mammon:count N" sets the day's gathers.
    OnGm("mammon", [this](Player& player, const GmArguments& words) {
      const std::string what = words.Word(0);
      if (what == "open")
        return Use<Activities>().ForceOpen(ACTIVITY_TYPE::MAMMONBLESS, kOpenSeconds);
      if (what == "close") return Use<Activities>().ForceOpen(ACTIVITY_TYPE::MAMMONBLESS, 0);
      if (what == "wave") return Wave();
      if (what == "count") {
        const int count = std::clamp(words.Int(1), 0, kDayLimit);
        return Use<DayCounters>().Set(player, DAY_COUNT::DAYCOUNT_ID_MAMMONBLESS, count);
      }
      player.Refuse("mammon takes open, close, wave or count.");
    });
  }

  void OnTick(double) override {
    const bool open = Use<Activities>().IsOpen(ACTIVITY_TYPE::MAMMONBLESS);
    if (!open) {
      if (was_open_) Clear();
      was_open_ = false;
      return;
    }
    if (!was_open_ || Now() >= next_wave_) Wave();
    was_open_ = true;
  }

 private:
  const BlessingGatherOtherRow& Other() const { return Table<BlessingGatherTable>().other; }
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  Place* Capital() { return Use<World>().FindPlace(Other().scene_id, 0); }

  void OnArrived(Player& player) {
    if (World::PlaceOf(player).SceneId() != Other().scene_id) return;
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::MAMMONBLESS)) return;
    if (boxes_.empty()) Wave();
    player.Send(SCCaishencifuInfo{});
    player.Send(SCCaishencifuNextWaveNotice{.next_flush_time = next_wave_});
  }

  void Wave() {
    next_wave_ = Now() + kWaveSeconds;
    Place* capital = Capital();
    if (capital == nullptr) return;
    ForgetTaken(*capital);
    for (const BlessingGatherPointRow& point : Table<BlessingGatherTable>().flush_pos) {
      for (int k = 0; k < kBoxesPerPoint && boxes_.size() < kMostBoxes; ++k)
        SpawnNear(*capital, point);
    }
    capital->Broadcast(SCCaishencifuNextWaveNotice{.next_flush_time = next_wave_});
  }

  void SpawnNear(Place& capital, const BlessingGatherPointRow& point) {
    const int scatter = std::clamp(point.flush_range, 0, kMostScatter);
    Random& random = server_.Rng();
    const TilePos tile{point.flush_pos_x + random.Int(-scatter, scatter),
                       point.flush_pos_y + random.Int(-scatter, scatter)};
    const WorldObject& box = Use<Harvest>().SpawnGather(capital, Other().box_gather_id,
                                                        capital.FreeTileNear(tile), false);
    boxes_.insert(box.obj_id);
  }

  void ForgetTaken(Place& capital) {
    std::erase_if(boxes_, [&capital](int obj_id) { return capital.Find(obj_id) == nullptr; });
  }

  void Clear() {
    if (Place* capital = Capital()) {
      for (const int obj_id : boxes_) {
        if (capital->Find(obj_id) != nullptr) capital->Remove(obj_id);
      }
    }
    boxes_.clear();
  }

  void OnGathered(Player& player, int gather_id) {
    if (gather_id != Other().box_gather_id) return;
    DayCounters& counters = Use<DayCounters>();
    const int done = counters.Get(player, DAY_COUNT::DAYCOUNT_ID_MAMMONBLESS);
    if (done >= kDayLimit) return player.Refuse("You have gathered all the boxes for today.");
    // The box is gone from the ground once gathered, so a full bag keeps what it holds.
    Use<Bag>().GiveOrKeep(player, Other().box_item_id, 1);
    counters.Add(player, DAY_COUNT::DAYCOUNT_ID_MAMMONBLESS);
    if (done + 1 == kDayLimit) Use<Bag>().GiveOrKeep(player, Other().finish_reard_item_id, 1);
  }

  std::set<int> boxes_;  // Object ids of the boxes put out.
  int64_t next_wave_ = 0;
  bool was_open_ = false;
};

}  // namespace

REGISTER_FEATURE(MammonBless);

}  // namespace corvanth::practice
