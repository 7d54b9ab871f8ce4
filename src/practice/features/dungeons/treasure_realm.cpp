#include <map>
#include <vector>

#include "framework/tables/da_bao_realm_table.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "protocol/fuben.h"
#include "protocol/map.h"
#include "protocol/scene_exit.h"

namespace corvanth::practice {
namespace {

using enum LIMIT_TIME_DABAO_OPERA_TYPE;

constexpr int kSecondsPerMinute = 60;
// The veteran comes with a stay already bought, so that the realm can be entered at once.
constexpr int kVeteranStaySeconds = 600;

struct RealmState {
  static constexpr std::string_view kSaveName = "treasure_realm";
  int last_time = 0;  // Seconds of stay left; they run only inside.
  int fetch_day = 0;  // The server's day on which the free keys were last fetched.
  FIELDS(last_time, fetch_day)

  void Init(Role& role) {
    if (role.is_veteran) last_time = kVeteranStaySeconds;
  }
};

// The limited-time treasure realm: the day's free keys, keys that buy minutes of stay, and a
// private copy of the realm whose stay runs out while the player is inside.
class TreasureRealm : public Feature {
 public:
  explicit TreasureRealm(Server& server) : Feature(server) {
    On(&TreasureRealm::OnOpera);
    On<CSEnterFB>([this](Player& player, const CSEnterFB& request) {
      if (request.fb_type == FBCT_LIMIT_TIME_DABAO) Enter(player);
    });
    On<CSLeaveFB>([this](Player& player) { inside_.erase(&player); });
    // A new day makes the free keys fetchable again.
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendInfo(*player);
    });
  }

  void OnEnter(Player& player) override { SendInfo(player); }
  void OnLeave(Player& player) override { inside_.erase(&player); }

  // Each whole second inside takes a second of stay; a spent stay puts the player out.
  void OnTick(double elapsed) override {
    std::vector<Player*> spent;
    for (auto& [player, carried] : inside_) {
      carried += elapsed;
      RealmState& state = player->State<RealmState>();
      while (carried >= 1 && state.last_time > 0) {
        carried -= 1;
        --state.last_time;
      }
      if (state.last_time <= 0) spent.push_back(player);
    }
    for (Player* player : spent) {
      inside_.erase(player);
      SendInfo(*player);
      Use<World>().ReturnToOpenWorld(*player);
    }
  }

 private:
  const DaBaoTable::Other& Settings() const { return Table<DaBaoTable>().other; }

  bool FetchedToday(Player& player) const {
    return player.State<RealmState>().fetch_day == Use<Calendar>().OpenDay();
  }

  void SendInfo(Player& player) const {
    player.Send(
        SCLimitTimeDaBaoInfo{player.State<RealmState>().last_time, FetchedToday(player) ? 1 : 0});
  }

  void OnOpera(Player& player, const CSLimitTimeDaBaoOperaReq& request) {
    switch (request.opera_type) {
      case LIMIT_TIME_DABAO_OPERA_TYPE_FETCH_KEY:
        FetchKeys(player);
        break;
      case LIMIT_TIME_DABAO_OPERA_TYPE_USE_KEY:
        UseKey(player);
        break;
      case LIMIT_TIME_DABAO_OPERA_TYPE_REQ_INFO:
        break;
    }
    SendInfo(player);
  }

  void FetchKeys(Player& player) {
    if (FetchedToday(player)) return player.Refuse("Today's keys are already yours.");
    const DaBaoTable::Other& settings = Settings();
    if (!Use<Bag>().Give(player, settings.item_id, settings.everyday_free_key_count)) return;
    player.State<RealmState>().fetch_day = Use<Calendar>().OpenDay();
  }

  void UseKey(Player& player) {
    const DaBaoTable::Other& settings = Settings();
    if (!Use<Bag>().Take(player, settings.item_id, 1)) return;
    player.State<RealmState>().last_time += settings.use_one_key_add_time * kSecondsPerMinute;
  }

  void Enter(Player& player) {
    if (inside_.contains(&player)) return player.Refuse("You are already in the realm.");
    if (player.State<RealmState>().last_time <= 0) {
      return player.Refuse("Use a key first: your stay in the realm is spent.");
    }
    const DaBaoTable::Other& settings = Settings();
    World& world = Use<World>();
    // At the scene's own entry: the table's spot lies outside our realm's map.
    if (!world.Teleport(player, settings.scene_id, {}, world.NewSceneKey())) {
      return player.Refuse("The realm is sealed.");
    }
    player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_LIMIT_TIME_DABAO});
    inside_[&player] = 0;
    SendInfo(player);
  }

  std::map<Player*, double> inside_;  // With the part of a second not yet taken.
};

}  // namespace

REGISTER_FEATURE(TreasureRealm);

}  // namespace corvanth::practice
