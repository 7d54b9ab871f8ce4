#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "base/random.h"
#include "framework/tables/wabao_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "protocol/common_struct.h"
#include "protocol/wabao.h"

namespace corvanth::practice {
namespace {

// A treasure is hidden this many tiles from where the search starts, along each axis.
constexpr int kNearest = 5;
constexpr int kFarthest = 10;
// The client and the server may disagree by a tile about where a role stands.
constexpr int kDigReach = 1;
constexpr uint64_t kSpotSeed = 7;

// One role's digs today, and the treasure that waits for it. A scene of 0 means none waits.
struct DigState {
  static constexpr std::string_view kSaveName = "daily_dig";
  int open_day = -1;
  int complete_times = 0;
  int buy_join_times = 0;
  int scene_id = 0;
  TilePos spot;
  // The veteran finds a treasure waiting on the first entry.
  bool is_veteran_seeded = false;
  FIELDS(open_day, complete_times, buy_join_times, scene_id, spot, is_veteran_seeded)
};

}  // namespace

// The daily treasure dig: a search hides a treasure a short walk from the role in the open world,
// a dig on its tile (or gold) takes it, and VIP roles buy more digs. Each request pushes the
// record.
class DailyDig : public Feature {
 public:
  explicit DailyDig(Server& server) : Feature(server) { On(&DailyDig::OnOpera); }

  void OnEnter(Player& player) override {
    DigState& state = State(player);
    if (player.role.is_veteran && !std::exchange(state.is_veteran_seeded, true)) Search(player);
    SendInfo(player);
  }

 private:
  const WaBaoTable::Other& Rules() {
    static const WaBaoTable::Other kNone;
    const std::vector<WaBaoTable::Other>& rows = Table<WaBaoTable>().other;
    return rows.empty() ? kNone : rows.front();
  }

  DigState& State(Player& player) {
    DigState& state = player.State<DigState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day != today) {
      // A treasure found yesterday may still be dug today.
      state = {.open_day = today,
               .scene_id = state.scene_id,
               .spot = state.spot,
               .is_veteran_seeded = state.is_veteran_seeded};
    }
    return state;
  }

  bool HasDigsLeft(Player& player) {
    const DigState& state = State(player);
    return state.complete_times < Rules().free_times + state.buy_join_times;
  }

  void OnOpera(Player& player, const CSWabaoOperaReq& request) {
    switch (request.opera_type) {
      case WABAO_OPERA_TYPE::START:
        Search(player);
        break;
      case WABAO_OPERA_TYPE::DIG:
        Dig(player);
        break;
      case WABAO_OPERA_TYPE::QUICK_COMPLETE:
        QuickComplete(player);
        break;
      case WABAO_OPERA_TYPE::BUY_JOIN_TIMES:
        BuyDig(player);
        break;
      default:
        break;
    }
    SendInfo(player);
  }

  void Search(Player& player) {
    DigState& state = State(player);
    if (state.scene_id != 0) return player.Refuse("A treasure is waiting for you already.");
    if (!HasDigsLeft(player)) return player.Refuse("No digs are left today.");
    Place& place = World::PlaceOf(player);
    if (place.Config().scene_type != SceneType::Common) {
      return player.Refuse("Treasure is found only in the open world.");
    }
    const TilePos from = World::ObjectOf(player).Tile();
    const auto step = [this] {
      const int tiles = random_.Int(kNearest, kFarthest);
      return random_.Chance(0.5) ? tiles : -tiles;
    };
    state.spot = place.FreeTileNear({from.x + step(), from.y + step()});
    state.scene_id = place.SceneId();
  }

  void Dig(Player& player) {
    DigState& state = State(player);
    if (state.scene_id == 0) return player.Refuse("Seek a treasure first.");
    const TilePos at = World::ObjectOf(player).Tile();
    const bool there = World::PlaceOf(player).SceneId() == state.scene_id &&
                       std::abs(at.x - state.spot.x) <= kDigReach &&
                       std::abs(at.y - state.spot.y) <= kDigReach;
    if (!there) return player.Refuse("There is nothing buried here.");
    TakeTreasure(player, state);
  }

  void QuickComplete(Player& player) {
    DigState& state = State(player);
    if (!HasDigsLeft(player)) return player.Refuse("No digs are left today.");
    // The treasure must fit before the gold is paid for it.
    if (!Use<Bag>().HasRoomFor(player, Rules().reward_item)) {
      return player.Refuse("There is not enough room in your bag.");
    }
    if (!Use<Roles>().Spend(player, Money::kGold, Rules().quick_complete_cost)) {
      return player.Refuse("Not enough gold.");
    }
    TakeTreasure(player, state);
  }

  void BuyDig(Player& player) {
    DigState& state = State(player);
    const int allowed = VipRightAt(Table<VipTable>(), VipPowerId::jingling_catch,
                                   Use<Roles>().Vo(player).vip_level);
    if (state.buy_join_times >= allowed) return player.Refuse("No more digs can be bought today.");
    if (!Use<Roles>().Spend(player, Money::kGold, Rules().buy_times_cost)) {
      return player.Refuse("Not enough gold.");
    }
    ++state.buy_join_times;
  }

  void TakeTreasure(Player& player, DigState& state) {
    if (!Use<Bag>().Give(player, Rules().reward_item)) return;
    ++state.complete_times;
    state.scene_id = 0;
    state.spot = {};
    player.Notify("You dig up the treasure!");
  }

  void SendInfo(Player& player) {
    const DigState& state = State(player);
    player.Send(SCWabaoInfo{.complete_times = state.complete_times,
                            .buy_join_times = state.buy_join_times,
                            .baozang_scene_id = state.scene_id,
                            .baozang_pos_x = state.spot.x,
                            .baozang_pos_y = state.spot.y});
  }

  // Its own, so that hiding treasures leaves the other features' draws as they were.
  Random random_{kSpotSeed};
};

REGISTER_FEATURE(DailyDig);

}  // namespace corvanth::practice
