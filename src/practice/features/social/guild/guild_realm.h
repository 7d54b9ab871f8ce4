#pragma once

#include <cstdint>
#include <map>

#include "practice/features/dungeons/scene_runs.h"
#include "protocol/guild_activity.h"
#include "protocol/guild_red_pocket.h"

namespace corvanth::practice {

class Guild;

// The guild's own dungeons: the secret realm, whose waves a member fights at the guardian's gate
// once the leader has opened it for the day; and the forbidden ground, whose platforms hold
// chests. Each member plays in a copy of their own.
class GuildRealms {
 public:
  GuildRealms(Server& server, Guild& guild);
  ~GuildRealms();

  void OnEnter(Player& player);
  void OnLeave(Player& player);
  void Tick();

  // ---- Requests ----
  // Only the leader or the deputy opens the realm, for everyone.
  void OnStart(Player& player, const CSGuildFbStartReq& request);
  void Open(Player& player);
  void OnEnterRealm(Player& player, const CSGuildFbEnterReq& request);
  void OnGuardPos(Player& player, const CSGetGuildFBGuardPos& request);
  void OnEnterGround(Player& player, const CSJiuSheDaoFBEnterReq& request);
  void OnGroundReport(Player& player, const CSJiuSheDaoFBHandler& request);
  void OnBackToStation(Player& player, const CSGuildBackToStation& request);
  // Wins the player's run now, as its last wave would.
  void FinishNow(Player& player);

 private:
  struct GroundRun {
    int key = 0;
    SCJiuSheDaoFBInfo info;
  };

  void OnKill(Player& player, const MonsterKill& kill);
  // As many as the guild's level opens, at least one.
  int WavesOf(Player& player);
  void StandWave(Player& player, WaveRun& run);
  void SendRealm(Player& player, const WaveRun& run, int reason);
  void PassRealm(Player& player);

  Server& server_;
  Guild& guild_;
  WaveRuns realms_;
  // Server seconds at which each run's next wave stands, by player.
  std::map<Player*, int64_t> next_wave_;
  std::map<Player*, int64_t> experience_;
  std::map<Player*, GroundRun> grounds_;
  Scope scope_;
};

}  // namespace corvanth::practice
