// The ranked guild battle on the Field of Banners: the player's guild against a practice guild.
// Every few seconds both sides score and the player earns contribution, score and machine points;
// points buy a war machine; after a while the battle ends and the winner is told. The player's
// guild takes side 0 and wins its first battle; the next battle puts it on side 1, where the
// practice guild outscores it, so a player meets both sides and both endings in turn.

#include <algorithm>
#include <map>
#include <vector>

#include "framework/tables/guild_battle_table.h"
#include "practice/features/events/activities.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/guild_battle.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_view.h"

namespace corvanth::practice {
namespace {

constexpr int kBattleScene = 4300;
constexpr int kSides = 2;
constexpr double kTickSeconds = 3;
constexpr double kBattleSeconds = 120;
constexpr int64_t kKickoutDelay = 10;
constexpr int kStartXiehun = 120;
constexpr int kXiehunPerTick = 15;
constexpr int kScorePerTick = 60;
constexpr int kGongxianPerTick = 12;
constexpr int64_t kSide0PerTick = 140;
constexpr int64_t kSide1PerTick = 110;
constexpr int kMachineLook = 6;  // The role's look as a war machine.
constexpr int kNoStage = -1;

struct Battle {
  double started = 0;
  double next_tick = 0;
  bool over = false;
  GuildBattleRoleInfo role;
  std::vector<GuildBattleSideInfo> sides = {{.total_score = 0}, {.total_score = 0}};
};

}  // namespace

class GuildBattleRanked : public Feature {
 public:
  explicit GuildBattleRanked(Server& server) : Feature(server) {
    scope_ += Use<Activities>().entries.Register(
        ACTIVITY_TYPE::XIANMENGZHAN,
        [this](Player& player, int) { Use<World>().Teleport(player, kBattleScene); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) {
      if (IsOnField(player)) Begin(player);
    });
    On(&GuildBattleRanked::OnBuyMachine);
    On<CSLeaveFB>([this](Player& player) { Leave(player); });
    // "guildbattle:enter" goes straight to the field, "guildbattle:end" ends the battle now.
    OnGm("guildbattle", [this](Player& player, const GmArguments& words) {
      if (words.Word(0) == "enter") {
        Use<World>().Teleport(player, kBattleScene);
        return;
      }
      if (words.Word(0) == "end" && battles_.contains(&player)) return End(player);
      player.Refuse("guildbattle takes enter or end.");
    });
  }

  void OnLeave(Player& player) override {
    battles_.erase(&player);
    rounds_.erase(&player);
  }

  void OnTick(double) override {
    const double now = server_.Now();
    for (auto& [player, battle] : battles_) {
      if (battle.over || now < battle.next_tick) continue;
      battle.next_tick = now + kTickSeconds;
      if (now - battle.started >= kBattleSeconds) {
        End(*player);
        continue;
      }
      Grow(battle);
      SendAll(*player, battle);
    }
  }

 private:
  static bool IsOnField(Player& player) { return World::PlaceOf(player).SceneId() == kBattleScene; }

  void Begin(Player& player) {
    const double now = server_.Now();
    Battle& battle = battles_[&player];
    battle = {.started = now, .next_tick = now + kTickSeconds};
    const int side = rounds_[&player]++ % kSides;
    battle.role = {.side = side, .xiehun = kStartXiehun, .reward_fetch_stage = kNoStage};
    SendAll(player, battle);
  }

  void Grow(Battle& battle) const {
    battle.role.xiehun += kXiehunPerTick;
    battle.role.score += kScorePerTick;
    battle.role.gongxian += kGongxianPerTick;
    battle.sides[0].total_score += kSide0PerTick;
    battle.sides[1].total_score += kSide1PerTick;
    for (const GuildBattleScoreRewardRow& stage : Table<GuildBattleTable>().score_reward) {
      if (battle.role.score >= stage.need_score) {
        battle.role.reward_fetch_stage = std::max(battle.role.reward_fetch_stage, stage.seq);
      }
    }
  }

  void SendAll(Player& player, const Battle& battle) const {
    SCGuildBattleSceneGlobalInfo global{.guild_info_list = battle.sides, .guild_battle_stage = 1};
    if (battle.over) {
      global.winner_side = battle.sides[0].total_score >= battle.sides[1].total_score ? 0 : 1;
      global.delay_kickout_timestamp = static_cast<int64_t>(server_.Now()) + kKickoutDelay;
    }
    player.Send(global);
    player.Send(SCGuildBattleSceneUserInfo{.role_info_list = battle.role});
  }

  void End(Player& player) {
    Battle& battle = battles_[&player];
    battle.over = true;
    battle.role.notify_reason = GUILD_BATTLE_NOTIFY_REASON::kEnd;
    SendAll(player, battle);
  }

  void OnBuyMachine(Player& player, const CSGuildBattleBuyMachineReq& request) {
    const auto found = battles_.find(&player);
    if (found == battles_.end() || found->second.over) {
      return player.Refuse("There is no battle to fight.");
    }
    const auto& machines = Table<GuildBattleTable>().machine;
    const auto machine = std::find_if(machines.begin(), machines.end(), [&](const auto& row) {
      return row.type == request.machine_type;
    });
    if (machine == machines.end()) return player.Refuse("There is no such machine.");
    Battle& battle = found->second;
    if (battle.role.xiehun < machine->cost_xiehun) return player.Refuse("Not enough bloodsoul.");
    battle.role.xiehun -= machine->cost_xiehun;
    World::PlaceOf(player).Broadcast(SCRoleSpecialAppearanceChange{
        .obj_id = World::ObjectOf(player).obj_id, .special_appearance = kMachineLook});
    player.Send(SCGuildBattleSceneUserInfo{.role_info_list = battle.role});
  }

  void Leave(Player& player) {
    if (battles_.erase(&player) == 0 || !IsOnField(player)) return;
    World::PlaceOf(player).Broadcast(
        SCRoleSpecialAppearanceChange{.obj_id = World::ObjectOf(player).obj_id});
    Use<World>().ReturnToOpenWorld(player);
  }

  std::map<Player*, Battle> battles_;
  std::map<Player*, int> rounds_;  // Battles begun, which picks the side of the next.
};

REGISTER_FEATURE(GuildBattleRanked);

}  // namespace corvanth::practice
