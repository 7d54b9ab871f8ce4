/*
 * Lets players into two shared boss layers and tells them how the layers stand. Enter finds the
 * layer's scene, checks the day's allowance, takes any tickets due and teleports the player; it
 * then counts the entry, spawns the layer's bosses if nobody has come before, and sends the fresh
 * state. Follow marks the bosses a player wants to watch, and Records folds those marks into the
 * lists sent to the client. Entry counts and marks are kept per player until OnLeave, while the
 * set of stocked layers is shared by all.
 */
#include <map>
#include <set>
#include <vector>

#include "framework/tables/world_boss_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/boss.h"
#include "protocol/boss_cross.h"
#include "protocol/boss_rows.h"
#include "protocol/vip.h"

namespace corvanth::practice {
namespace {

// The operations of CSShangGuBossEnterReq.
constexpr int kEnter = 0;
constexpr int kAllInfo = 1;
constexpr int kSingleInfo = 2;
constexpr int kConcern = 3;
// Layers are numbered from 0, so the messages cover layers 0 and 1.
constexpr int kLayers = 2;

struct Visitor {
  int enter_times = 0;
  std::set<int> followed;
};

// The ShangGu grounds of the home server: two shared layers whose bosses stand when the first
// player comes, entered with tickets that grow with each entry of the day.
class BossShangGu : public Feature {
 public:
  explicit BossShangGu(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{26945, 8}});
    On<CSShangGuBossEnterReq>([this](Player& player, const CSShangGuBossEnterReq& request) {
      switch (request.opera_type) {
        case kEnter:
          return Enter(player, request.param1);
        case kAllInfo:
        // Answered in the same way as a request for everything, with both layers sent.
        case kSingleInfo:
          return SendAll(player);
        case kConcern:
          return Follow(player, request.param2, request.param3 != 0);
      }
    });
  }

  void OnLeave(Player& player) override { visitors_.erase(&player); }

 private:
  const WorldBossTable& Sheets() const { return Table<WorldBossTable>(); }

  const WorldBossOtherRow& Other() const { return Sheets().other; }

  // The entries that the role's VIP level adds to the free ones.
  int VipEntries(Player& player) const {
    return VipRightAt(Table<VipTable>(), VipPowerId::SG_ENTER_TIMES,
                      Use<Roles>().Vo(player).vip_level);
  }

  std::vector<BossRefreshInfo> Records(Player& player, int layer) {
    std::vector<BossRefreshInfo> records;
    const Visitor& visitor = visitors_[&player];
    for (const BossSheetRow& row : Sheets().shanggu_boss_info) {
      // Rows of another type are left out of the client's list, though StandBosses spawns them
      // along with the rest.
      if (row.layer != layer || row.type != 0) continue;
      records.push_back(
          {.boss_id = row.boss_id, .is_concern = visitor.followed.contains(row.boss_id) ? 1 : 0});
    }
    return records;
  }

  void SendAll(Player& player) {
    SCShangGuBossAllInfo all{.enter_times = visitors_[&player].enter_times, .layer_count = kLayers};
    SCShangGuBossSceneOtherInfo counts;
    for (int layer = 0; layer < kLayers; ++layer) {
      all.layer_list.push_back({.boss_info_list = Records(player, layer)});
      // Fixed counts that do not follow the living bosses; the second layer, number 1, is the one
      // shown with a hidden boss.
      counts.layer_info_list.push_back(
          {.gold_monster_num = 1, .max_boss_num = 1, .hide_boss_num = layer == 1 ? 1 : 0});
    }
    player.Send(counts);
    player.Send(all);
  }

  void Follow(Player& player, int boss_id, bool following) {
    std::set<int>& followed = visitors_[&player].followed;
    if (following) {
      followed.insert(boss_id);
    } else {
      followed.erase(boss_id);
    }
    // Both layers are sent again because the request's boss id is not traced to its layer.
    // Following a boss twice changes nothing, as the marks are a set.
    for (int layer = 0; layer < kLayers; ++layer) {
      player.Send(SCShangGuBossLayerInfo{.boss_info_list = Records(player, layer)});
    }
  }

  void Enter(Player& player, int layer) {
    const ShangGuLayerRow* ground = nullptr;
    for (const ShangGuLayerRow& row : Sheets().shanggu_boss_layer) {
      if (row.layer == layer) ground = &row;
    }
    if (ground == nullptr) return player.Refuse("There is no such terrace.");
    Visitor& visitor = visitors_[&player];
    // With 2 free entries and 1 from VIP, counts 0 to 2 may enter and 3 is refused.
    if (visitor.enter_times >= Other().shanggu_day_free_times + VipEntries(player)) {
      return player.Refuse("No Ancient Vale entries are left today.");
    }
    int tickets = 0;
    for (const DabaoConsumeRow& row : Sheets().shanggu_boss_tiky_consume) {
      // Prices the coming entry, not the last: after one entry, the row for entry 2 is looked up.
      // An entry without a row costs no tickets.
      if (row.enter_times == visitor.enter_times + 1) tickets = row.need_consume_item_num;
    }
    if (tickets > 0 && !Use<Bag>().Take(player, Other().shanggu_tiky_item_id, tickets)) return;
    if (!Use<World>().Teleport(player, ground->scene_id)) return player.Refuse("The vale is shut.");
    // Counted after the teleport, so a shut vale uses up no entry, and before SendAll, so the
    // client sees the new count.
    ++visitor.enter_times;
    StandBosses(layer, ground->scene_id);
    SendAll(player);
  }

  void StandBosses(int layer, int scene_id) {
    // The insert succeeds just for the first entry to a layer, so later visitors do not add a
    // second set of bosses.
    if (!stood_.insert(layer).second) return;
    Place* place = Use<World>().FindPlace(scene_id, 0);
    if (place == nullptr) return;
    for (const BossSheetRow& row : Sheets().shanggu_boss_info) {
      if (row.layer != layer) continue;
      if (WorldObject* boss =
              Use<Inhabitants>().SpawnMonster(*place, row.boss_id, {row.x_pos, row.y_pos})) {
        // Holds the boss to the tile its row gives.
        boss->wander_range = 0;
      }
    }
  }

  std::map<Player*, Visitor> visitors_;
  std::set<int> stood_;
};

}  // namespace

REGISTER_FEATURE(BossShangGu);

}  // namespace corvanth::practice
