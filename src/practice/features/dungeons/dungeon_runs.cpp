#include <algorithm>
#include <map>
#include <vector>

#include "base/maths.h"
#include "framework/tables/copper_fb_table.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/dungeons/bounty_runs.h"
#include "practice/features/dungeons/dungeon_hall.h"
#include "practice/features/dungeons/god_tower_runs.h"
#include "practice/features/dungeons/new_player_runs.h"
#include "practice/features/dungeons/pet_dungeon_runs.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_type.h"

namespace corvanth::practice {
namespace {

// The copper dungeon's layers are the scenes from here on, one per layer.
constexpr int kCopperFirstScene = 801;
constexpr int kCopperLayers = 5;
constexpr int kCopperWaves = 4;
// Each wave is a ring of coin goblins about where the player came in; the next comes when the last
// of them falls, and each pays its coin as it falls.
constexpr int kCoinGoblin = 3705;
constexpr TilePos kGoblinOffsets[] = {{6, 0}, {4, 4}, {0, 6}, {-4, 4}, {-6, 0}};
// A run of a layer lasts this long before the player is put out.
constexpr int64_t kCopperRunSeconds = 600;
// From the start of a run, the stars fall at these times: three until the first, none after
// the last.
constexpr int64_t kStarFalls[] = {60, 120, 180};
constexpr int64_t kCoinPerGoblin = 500;
// A cleared layer pays this much experience and these items for each layer below it and its own.
constexpr int64_t kExpPerLayer = 60'000;
constexpr int kCoinSackItem = 22010;
constexpr int kSoulStoneItem = 23100;
constexpr int kInsightPillItem = 22020;

// What an inspiration costs inside a dungeon.
constexpr int64_t kCheerCoin = 200'000;
constexpr int64_t kCheerGold = 10;

// Kinds whose practice runs serve their own entries: the sky tower, the climbing tower, the hall's
// war-mount lairs, the treasure realm, the personal bosses, the tower defence, the team dungeons,
// and the daily resource dungeons, story chapters, equipment chapters, high challenge, weapon
// levels, challenge and wushuang. A kind missing here is refused as closed even as its run starts.
constexpr int kServedElsewhere[] = {
    FBCT_WELKIN,
    FBCT_PATA,
    FIGHT_MOUNT_FB,
    FBCT_LIMIT_TIME_DABAO,
    FBCT_PERSON_BOSS,
    FBCT_WUJINJITAN,
    TEAM_EQUIP,
    HIGH_TEAM_EQUIP,
    FBCT_TAFANG,
    kTeamTowerDefendEnterFbType,
    FBCT_DAILY_FB,
    FBCT_STORYFB,
    GAOZHANFB,
    FBCT_EQUIPFB,
    FBCT_WELFAREFB,
    FBCT_WEAPONFB,
    FBCT_LINGYUFB,
    WUSHUANGFB,
    FBCT_TEAMFB,
    FBCT_MIGONGXIANFU_TEAM,
    FBCT_MULTI_CHALLENGE,
    FBCT_QINGYUAN,
};

struct CopperRun {
  int layer = 0;
  int key = 0;  // Of the layer's private copy.
  int64_t start = 0;
  int wave = 0;  // Waves cleared.
  int stars = 3;
  int goblins_left = 0;  // Of the wave that stands.
  int goblins_slain = 0;
  TilePos arrival;
  int64_t leave_at = 0;  // Set when the last wave is down.
};

// Private copies of the copper dungeon: entries counted by the day, four waves of coin goblins,
// stars that fall with time, and the result when the player leaves.
class FuBen : public Feature {
 public:
  explicit FuBen(Server& server)
      : Feature(server), pet_(server), god_tower_(server), new_player_(server), bounty_(server) {
    On(&FuBen::OnEnterFB);
    On<CSLeaveFB>([this](Player& player) {
      FinishCopper(player);
      pet_.Leave(player);
      god_tower_.Leave(player);
      new_player_.Leave(player);
      bounty_.Forget(player);
    });
    // "bountyfb:85" enters the bounty dungeon of that scene type; "xinmofb:2" the demons
    // dungeon at that level. Nothing in the game lists them yet.
    OnGm("bountyfb", [this](Player& player, const GmArguments& words) {
      bounty_.Enter(player, words.Int(0), 0);
    });
    OnGm("xinmofb", [this](Player& player, const GmArguments& words) {
      bounty_.Enter(player, static_cast<int>(SceneType::DEMONS_FB), words.Int(0));
    });
    On<CSReqCommonOpreate>([this](Player& player, const CSReqCommonOpreate& request) {
      god_tower_.OnCommonOperate(player, request);
    });
    scope_ += Use<Combat>().monster_killed.Connect([this](Player& player, MonsterKill kill) {
      god_tower_.OnKill(player, kill.monster_id);
      pet_.OnKill(player, kill.monster_id);
      if (kill.monster_id == kCoinGoblin) OnGoblinSlain(player);
    });
    // Clears the tower floor that the player stands on.
    OnGm("zstclear", [this](Player& player, const GmArguments&) { god_tower_.Clear(player); });
    // "zstclock:30" leaves 30 seconds on that floor's clock.
    OnGm("zstclock", [this](Player& player, const GmArguments& words) {
      god_tower_.ShortenClock(player, words.Int(0));
    });
    On<CSNewPetFbReq>(
        [this](Player& player, const CSNewPetFbReq& request) { pet_.OnRequest(player, request); });
    On(&FuBen::OnFbGuwu);
  }

  void OnEnter(Player& player) override {
    pet_.SendInfo(player);
    god_tower_.SendInfo(player);
    bounty_.SendInfo(player);
  }

  void OnLeave(Player& player) override {
    copper_.erase(&player);
    pet_.Forget(player);
    god_tower_.Forget(player);
    new_player_.Forget(player);
    bounty_.Forget(player);
  }

  void OnTick(double) override {
    std::vector<Player*> done;
    for (auto& [player, run] : copper_) {
      Advance(*player, run);
      if (IsOver(run)) done.push_back(player);
    }
    for (Player* player : done) {
      FinishCopper(*player);
      Use<World>().ReturnToOpenWorld(*player);
    }
    pet_.Tick();
    god_tower_.Tick();
    new_player_.Tick();
    bounty_.Tick();
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  void OnEnterFB(Player& player, const CSEnterFB& request) {
    if (request.fb_type == FBCT_TONGBIBEN) return EnterCopper(player, request.param_1);
    if (request.fb_type == FBCT_PETBEN) return pet_.Enter(player, request.param_1);
    if (request.fb_type == ZHUSHENTA_FB) return god_tower_.Enter(player);
    if (request.fb_type == FBCT_NEWPLAYERFB) return new_player_.Enter(player);
    if (Contains(kServedElsewhere, request.fb_type)) return;
    player.Refuse("That dungeon is not open yet.");
  }

  // An inspiration only takes its price: the fights here have no bonus to raise. The team
  // experience dungeon counts its own.
  void OnFbGuwu(Player& player, const CSFbGuwu& request) {
    if (World::PlaceOf(player).Config().scene_type == SceneType::Wujinjitan) return;
    const bool gold = request.is_gold == 1;
    if (!Use<Roles>().Spend(player, gold ? Money::kGold : Money::kBindCoin,
                            gold ? kCheerGold : kCheerCoin)) {
      player.Refuse(gold ? "Not enough gold." : "Not enough coin.");
    }
  }

  void EnterCopper(Player& player, int layer) {
    if (layer < 0 || layer >= kCopperLayers) return player.Refuse("There is no such layer.");
    if (Use<FuBenPanel>().CopperEntriesLeft(player) <= 0) {
      return player.Refuse("No entries are left today.");
    }
    player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_TONGBIBEN});
    Use<DayCounters>().Add(player, DAYCOUNT_ID_FB_COIN);
    World& world = Use<World>();
    const int key = world.NewSceneKey();
    world.Teleport(player, kCopperFirstScene + layer, {}, key);
    CopperRun& run = copper_[&player] = {
        .layer = layer, .key = key, .start = Now(), .arrival = World::ObjectOf(player).Tile()};
    player.Send(SCSceneFbTimeOut{.time_out = run.start + kCopperRunSeconds});
    BringWave(run);
    SendCopper(player, run, false);
  }

  void BringWave(CopperRun& run) {
    Place* place = Use<World>().FindPlace(kCopperFirstScene + run.layer, run.key);
    if (place == nullptr) return;
    run.goblins_left = 0;
    for (const TilePos offset : kGoblinOffsets) {
      const TilePos tile =
          place->FreeTileNear({run.arrival.x + offset.x, run.arrival.y + offset.y});
      if (Use<Inhabitants>().SpawnMonster(*place, kCoinGoblin, tile)) ++run.goblins_left;
    }
  }

  void OnGoblinSlain(Player& player) {
    const auto found = copper_.find(&player);
    if (found == copper_.end() || found->second.goblins_left <= 0) return;
    CopperRun& run = found->second;
    ++run.goblins_slain;
    if (--run.goblins_left > 0) return SendCopper(player, run, false);
    ++run.wave;
    if (run.wave < kCopperWaves) {
      BringWave(run);
    } else {
      run.leave_at = Now() + Table<CopperFbTable>().other.fb_delay_out_time;
    }
    SendCopper(player, run, false);
  }

  // A cleared layer leads out once its pause is over; one whose time runs out is lost.
  bool IsOver(const CopperRun& run) const {
    if (run.leave_at != 0) return Now() >= run.leave_at;
    return Now() >= run.start + kCopperRunSeconds;
  }

  static int StarsAt(int64_t elapsed) {
    int stars = 3;
    for (const int64_t fall : kStarFalls) stars -= elapsed >= fall ? 1 : 0;
    return stars;
  }

  // When the rating drops next; once none is left to lose, it holds until the run's time is up.
  int64_t NextStarFall(const CopperRun& run) const {
    for (const int64_t fall : kStarFalls) {
      if (run.start + fall > Now()) return run.start + fall;
    }
    return run.start + kCopperRunSeconds;
  }

  // Stars fall with time until the last wave is down.
  void Advance(Player& player, CopperRun& run) {
    if (run.wave >= kCopperWaves) return;
    const int stars = StarsAt(Now() - run.start);
    if (stars == run.stars) return;
    run.stars = stars;
    SendCopper(player, run, false);
  }

  void SendCopper(Player& player, const CopperRun& run, bool leaving) {
    SCCoinFBInfo info;
    info.is_leave_fb = leaving ? 1 : 0;
    // The wave that stands, from 1; the last one still once it is down.
    info.cur_wave = std::min(run.wave + 1, kCopperWaves);
    info.is_pass = run.wave >= kCopperWaves ? 1 : 0;
    info.cur_star_num = run.stars;
    info.cur_layer = run.layer;
    info.get_coin = kCoinPerGoblin * run.goblins_slain;
    info.time_out_timestamp = run.leave_at != 0 ? run.leave_at : run.start + kCopperRunSeconds;
    info.next_star_timestamp = NextStarFall(run);
    info.scene_timeout_timestamp = info.time_out_timestamp;
    if (leaving && info.is_pass == 1) AddRewards(info, run);
    player.Send(info);
  }

  // What the win shows of a cleared layer: more for deeper layers and for every star kept.
  static void AddRewards(SCCoinFBInfo& info, const CopperRun& run) {
    const int depth = run.layer + 1;
    info.get_exp = kExpPerLayer * depth;
    info.item_list = {{.item_id = kCoinSackItem, .num = depth, .is_bind = 1},
                      {.item_id = kSoulStoneItem, .num = 2 * depth, .is_bind = 1}};
    if (run.stars > 0) info.item_list.push_back({.item_id = kInsightPillItem, .num = run.stars});
    info.get_item_num = static_cast<int>(info.item_list.size());
  }

  void FinishCopper(Player& player) {
    const auto found = copper_.find(&player);
    if (found == copper_.end()) return;
    const CopperRun run = found->second;
    copper_.erase(found);
    SendCopper(player, run, true);
    FuBenPanel& hall = Use<FuBenPanel>();
    if (run.wave >= kCopperWaves) hall.RecordCopperPass(player, run.layer, run.stars);
    hall.run_done.Emit(player, FuBenPanel::HallRun::kCopperVault);
  }

  std::map<Player*, CopperRun> copper_;
  PetDungeonRuns pet_;
  GodTowerRuns god_tower_;
  NewPlayerRuns new_player_;
  BountyRuns bounty_;
};

}  // namespace

REGISTER_FEATURE(FuBen);

}  // namespace corvanth::practice
