// What was picked up from the bosses of the cross-server and sacred grounds. Those grounds lie on
// other servers, so the records are the stand-in's own: a few pickups of the last hours.

#include "practice/features/character/roles.h"
#include "protocol/boss_cross.h"
#include "protocol/boss_sacred.h"

namespace corvanth::practice {
namespace {

// The operation of CSCrossBossReq that asks for the pickups.
constexpr int kDropRecord = 2;

constexpr int kLowerRing = 1450;
constexpr int kUpperRing = 1451;
constexpr int kSanctum = 1460;
constexpr int64_t kHour = 3600;

// Each an hours-ago mark, so that the records read as recent whenever the server starts.
struct Pickup {
  const char* role_name;
  int64_t hours_ago;
  int scene_id;
  int monster_id;
  int item_id;
  int item_num;
  int star_level = 0;
  std::vector<int> xianpin_type_list = {};
};

const std::vector<Pickup>& CrossPickups() {
  static const std::vector<Pickup> pickups = {
      {"Moonlit Wanderer", 1, kLowerRing, 3411, 11006, 1, 2, {3, 5}},
      {"Ysolde", 3, kUpperRing, 3413, 27801, 2},
      {"{wordcolor;ff0000;GM}", 5, kLowerRing, 3412, 27010, 1},
      {"Brannoc the Grey", 9, kUpperRing, 3413, 11106, 1, 1, {2, 4, 6}},
  };
  return pickups;
}

const std::vector<Pickup>& SacredPickups() {
  static const std::vector<Pickup> pickups = {
      {"Ysolde", 2, kSanctum, 3501, 11306, 1, 3, {1}},
      {"Tamsin Reed", 7, kSanctum, 3501, 27802, 3},
  };
  return pickups;
}

class BossDrops : public Feature {
 public:
  explicit BossDrops(Server& server) : Feature(server) {
    On<CSCrossBossReq>([this](Player& player, const CSCrossBossReq& request) {
      if (request.opera_type == kDropRecord) SendCross(player);
    });
  }

  void OnEnter(Player& player) override {
    SendCross(player);
    player.Send(SCSacredBossDropRecord{.dorp_record_list = Records(SacredPickups())});
  }

 private:
  void SendCross(Player& player) {
    player.Send(SCCrossBossDropRecord{.dorp_record_list = Records(CrossPickups())});
  }

  std::vector<CrossBossDropRecord> Records(const std::vector<Pickup>& pickups) const {
    const int64_t now = static_cast<int64_t>(server_.Now());
    std::vector<CrossBossDropRecord> records;
    for (const Pickup& pickup : pickups) {
      records.push_back({.role_name = pickup.role_name,
                         .pickup_timestamp = now - pickup.hours_ago * kHour,
                         .scene_id = pickup.scene_id,
                         .monster_id = pickup.monster_id,
                         .item_id = pickup.item_id,
                         .item_num = pickup.item_num,
                         .star_level = pickup.star_level,
                         .xianpin_type_list = pickup.xianpin_type_list});
    }
    return records;
  }
};

}  // namespace

REGISTER_FEATURE(BossDrops);

}  // namespace corvanth::practice
