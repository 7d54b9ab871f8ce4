// The cross crystal gathering as the cross server plays it: the bonus bought with gold, the two
// cavern layers, gathers that give score, bound gold and stones, the rise to the upper layer, and
// the score ranking among the practice rivals.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/tables/kuafu_shuijing_tables.h"
#include "practice/features/arenas/cross_server.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/kuafu_crystal.h"

namespace corvanth::practice {
namespace {

constexpr int kLowerScene = 750;
constexpr int kUpperScene = 751;
// Ten blessings of 5 percent reach the cap of 50; an eleventh is refused.
constexpr int kBonusStep = 5;  // Percent for each blessing.
constexpr int kBonusCap = 50;
constexpr int kRiseScore = 150;
constexpr int kGathersAllowed = 10;
constexpr int64_t kOpenSeconds = 30 * 60;

// The rivals' scores; the player takes a place among them.
struct Rival {
  const char* name;
  int score;
};
constexpr Rival kRivals[] = {{"Valerian_s1503", 620},  {"Seraphine_s1512", 540},
                             {"Ironbrook_s1507", 410}, {"Mirelle_s1521", 330},
                             {"Thorne_s1502", 260},    {"Lotus Rain_s1515", 180},
                             {"Caspian_s1509", 120},   {"Wren_s1503", 70}};

bool IsCavern(int scene_id) { return scene_id == kLowerScene || scene_id == kUpperScene; }

// The player's gathering, for as long as the connection lasts.
struct CavernGathering {
  // Both messages double as the store: they are changed in place and sent as they are, so score,
  // gathers and the paid entry last through leaving and re-entering the caverns.
  SCCrossShuijingSelfActivityInfo info;
  SCCrossShuijingInfo bonus;
  bool inside = false;
};

}  // namespace

// Entry, gathers and gold purchases all change the player's one CavernGathering. A teleport by the
// ground handler or ChangeLayer leads to OnArrived, which reads the layer from the scene and sends
// the state. A gather adds to that state and either sends it or, at the rising score, changes the
// layer and leaves the sending to the arrival.
class KuafuShuiJing : public Feature {
 public:
  explicit KuafuShuiJing(Server& server) : Feature(server) {
    On<CSCrossShuijingOperate>([this](Player& player, const CSCrossShuijingOperate& request) {
      Operate(player, request);
    });
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::KF_SHUIJING, [this](Player& player, int) {
          // A closed activity does not keep the player out: entering opens it for half an hour.
          if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::KF_SHUIJING)) {
            Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_SHUIJING, kOpenSeconds);
          }
          const int layer = GatheringOf(player).bonus.enter_layer > 0 ? 1 : 0;
          Use<World>().Teleport(player, layer == 0 ? kLowerScene : kUpperScene);
        });
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    scope_ += Use<Harvest>().gathered.Connect(
        [this](Player& player, int gather_id) { OnGathered(player, gather_id); });
    // "crystal:open" opens the gathering for half an hour; in the caverns "crystal:gather" counts a
    // gather of the first kind at once and "crystal:drop" sends the player back to the shallows.
    OnGm("crystal", [this](Player& player, const GmArguments& words) {
      const std::string what = words.Word(0);
      if (what == "open")
        return Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_SHUIJING, kOpenSeconds);
      if (what == "close") return Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_SHUIJING, 0);
      // The commands above work anywhere; those below act on a gathering under way and need the
      // player in a cavern.
      if (!GatheringOf(player).inside) return player.Refuse("You are not in the crystal caverns.");
      if (what == "gather")
        return OnGathered(player, Table<CrossShuiJingTable>().gather.front().gather_id);
      if (what == "drop") return ChangeLayer(player, 0);
      player.Refuse("crystal takes open, close, gather or drop.");
    });
  }

 private:
  static CavernGathering& GatheringOf(Player& player) {
    return player.Temporary<CavernGathering>();
  }

  void Operate(Player& player, const CSCrossShuijingOperate& request) {
    CavernGathering& gathering = GatheringOf(player);
    SCCrossShuijingInfo& bonus = gathering.bonus;
    switch (request.opreate_type) {
      case CROSS_SHUIJING_OPERATETYPE::CROSS_SHUIJING_OPERATETYPE_INFO:
        break;
      case CROSS_SHUIJING_OPERATETYPE::CROSS_SHUIJING_OPERATETYPE_BUY_BUFF:
        // One percentage is tested for all three, as they rise together by the same step.
        if (bonus.add_gongji_per >= kBonusCap)
          return player.Refuse("The blessing is at its height.");
        // Payment comes first and ends the operation when it fails, so the bonus stays as it was
        // and is not sent.
        if (!Use<Roles>().Spend(player, Money::kGold, BuffCost())) return;
        bonus.add_gongji_per += kBonusStep;
        bonus.add_hp_per += kBonusStep;
        bonus.add_fangyu_per += kBonusStep;
        break;
      case CROSS_SHUIJING_OPERATETYPE::CROSS_SHUIJING_OPERATETYPE_GOTOLAYER:
        // The upper layer is paid for once; a paid player goes up again for nothing.
        if (bonus.enter_layer == 0 && !Use<Roles>().Spend(player, Money::kGold, UpperEntryCost()))
          return;
        // The ground handler reads this to send a paid player straight to the upper scene, so
        // paying outside the caverns moves nobody now. The layer is tested below because
        // ChangeLayer refuses a move to the layer the player is on.
        bonus.enter_layer = 1;
        if (gathering.inside && gathering.info.layer == 0) ChangeLayer(player, 1);
        break;
      default:
        return player.Refuse("No such crystal operation.");
    }
    player.Send(bonus);
  }

  // The prices that the buy window shows come from the second table.
  int64_t BuffCost() {
    const std::vector<CrossShuiJingOtherRow>& other = Table<CrossShuiJingSecondTable>().other;
    return other.empty() ? 0 : other.front().buy_buff_cost;
  }
  int64_t UpperEntryCost() {
    // Row 1 belongs to the upper layer, as layers count from 0; without that row the price is 0.
    const std::vector<CrossShuiJingLayerRow>& layers = Table<CrossShuiJingSecondTable>().layer;
    return layers.size() > 1 ? layers[1].driect_enter_cost_gold : 0;
  }

  void OnArrived(Player& player) {
    CavernGathering& gathering = GatheringOf(player);
    const int scene_id = World::PlaceOf(player).SceneId();
    // Set on each arrival, so a move to another scene switches gathering off until the player
    // returns.
    gathering.inside = IsCavern(scene_id);
    if (!gathering.inside) return;
    gathering.info.layer = scene_id == kUpperScene ? 1 : 0;
    SendState(player);
  }

  void OnGathered(Player& player, int gather_id) {
    CavernGathering& gathering = GatheringOf(player);
    if (!gathering.inside) return;
    const std::vector<CrossShuiJingGatherRow>& rows = Table<CrossShuiJingTable>().gather;
    const auto row = std::find_if(
        rows.begin(), rows.end(),
        [gather_id](const CrossShuiJingGatherRow& r) { return r.gather_id == gather_id; });
    if (row == rows.end()) return;
    SCCrossShuijingSelfActivityInfo& info = gathering.info;
    // An unknown gather id has already returned above, so it neither uses up one of the ten
    // gathers nor brings this refusal.
    if (info.gather_times >= kGathersAllowed) return player.Refuse("You have no gathers left.");
    ++info.gather_times;
    info.score += row->add_score;
    info.bind_gold += row->bind_gold;
    // A row with a stone but a count below 1 still gives one.
    if (row->stone_id > 0) AddStone(info, row->stone_id, std::max(1, row->stone_num));
    // In the lower layer, 140 points and a gather worth 15 make 155, past 150, and the player
    // rises. The state is not sent here, since the arrival in the upper scene sends it. A player
    // dropped back with such a score rises again at the next counted gather.
    if (info.layer == 0 && info.score >= kRiseScore) return ChangeLayer(player, 1);
    SendState(player);
  }

  static void AddStone(SCCrossShuijingSelfActivityInfo& info, int stone_id, int num) {
    for (CrossShuijingStone& stone : info.rf_stone_list) {
      if (stone.item_id == stone_id) {
        stone.num += num;
        return;
      }
    }
    info.rf_stone_list.push_back({.item_id = stone_id, .num = num});
  }

  void ChangeLayer(Player& player, int layer) {
    SCCrossShuijingSelfActivityInfo& info = GatheringOf(player).info;
    if (layer == info.layer) return player.Refuse("You are on that layer already.");
    // The notice needs the old layer, so it goes out before info.layer is overwritten.
    player.Send(SCCrossShuijingChangeLayerNotice{.old_layer = info.layer, .new_layer = layer});
    info.layer = layer;
    Use<World>().Teleport(player, layer == 0 ? kLowerScene : kUpperScene);
  }

  void SendState(Player& player) {
    SCCrossShuijingScoreRankList ranking = Ranking(player);
    SCCrossShuijingSelfActivityInfo& info = GatheringOf(player).info;
    // Stays 0 when the player is not on the list, as with a score of 0; places on the list count
    // from 1.
    info.rank_pos = 0;
    for (size_t at = 0; at < ranking.rank_list.size(); ++at) {
      if (ranking.rank_list[at].name == SelfName(player)) info.rank_pos = static_cast<int>(at) + 1;
    }
    player.Send(info);
    player.Send(ranking);
  }

  // Ranking writes this name and SendState searches for it, so both must build it here or the
  // place would stay 0.
  static std::string SelfName(Player& player) { return player.role.role_name + "_s1501"; }

  // The player stands among the rivals once it has any score.
  static SCCrossShuijingScoreRankList Ranking(Player& player) {
    SCCrossShuijingScoreRankList ranking;
    for (const Rival& rival : kRivals) {
      ranking.rank_list.push_back({.name = rival.name, .total_score = rival.score});
    }
    const int score = GatheringOf(player).info.score;
    if (score > 0) ranking.rank_list.push_back({.name = SelfName(player), .total_score = score});
    // The player is added last and the sort is stable, so on equal scores it stands below the
    // rival: 180 points come after Lotus Rain's 180, in place 7.
    std::stable_sort(ranking.rank_list.begin(), ranking.rank_list.end(),
                     [](const CrossShuijingRankEntry& a, const CrossShuijingRankEntry& b) {
                       // Strictly greater, because a comparison that is true for equal scores
                       // breaks what the sort requires.
                       return a.total_score > b.total_score;
                     });
    return ranking;
  }
};

REGISTER_FEATURE(KuafuShuiJing);

}  // namespace corvanth::practice
