#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/signal.h"
#include "base/singleton.h"
#include "base/token.h"
#include "protocol/guild_activity.h"

namespace corvanth {

class GuildBonfireWay;
class GuildData;
class SceneObj;

// The secret realm's state, as its last push told it, for the realm's scene panels.
struct GuildMiJingSceneInfo {
  int notify_reason = 0;
  int curr_wave = 0;  // From 0.
  int64_t next_wave_time = 0;
  int wave_enemy_count = 0;
  int wave_enemy_max = 0;
  int is_pass = 0;
  int is_finish = 0;
  int64_t hp = 0;
  int64_t max_hp = 0;
  int64_t exp_total = 0;
};

// The guild's timed activities and wars, for the guild controller that owns it: their messages,
// the activity registry's statuses and HUD tips they set, the boss and bonfire pages, and the
// add-wood window the bonfire opens. The scene panels of the guild's dungeons, the hunting
// ground's follow panel, the war hall and the end ranking listen to its signals when they exist.
class GuildActivities : public Singleton<GuildActivities> {
 public:
  // The add-wood window is made here and lives as long as this object.
  explicit GuildActivities(GuildData& data);
  ~GuildActivities();

  // ---- Requests ----

  static void SendGuildPartyOpReq(int what);
  static void SendGuildPartyStartReq();
  static void SendGuildFbStartReq();
  static void SendGuildFbEnterReq();
  static void SendGuildBonfireStartReq();
  static void SendGuildBonfireGotoReq();
  static void SendGuildBonfireAddMucaiReq(int count);
  static void SendGuildFBPosReq();
  static void SendGuildCallBeastReq();
  static void SendReqBossInfo();
  // A boss's key from 0.
  static void SendGotoKillBoss(int boss_index);
  static void SendFetchBossReward(int boss_index);
  static void SendJiuSheDaoFBEnter();
  static void SendJiuSheDaoFBHandler(int reason, int platform = 0, int x = 0, int y = 0);
  static void SendCrossLieKunFBReq(int type, int param1 = 0, int param2 = 0);

  // ---- The bonfire's add-wood window ----

  // Opens it on that bonfire; nothing without one.
  void OpenBonfireSelectView(SceneObj* bonfire);
  // Redraws it while it is open.
  void RefreshBonfireView();
  GuildBonfireWay& BonfireWay() { return *bonfire_way_; }

  // ---- Handlers ----

  void OnGuildPartyInfo(const SCGuildPartyInfo& message);
  void OnGuildBossInfo(const SCGuildBossInfo& message);
  void OnBossRewardInfo(const SCBossRewardInfo& message);
  void OnGuildFBInfo(const SCGuildFBInfo& message);
  void OnGuildBonfireStatus(const SCGuildBonfireStatus& message);
  void OnGuildFBGuardPos(const SCGuildFBGuardPos& message);
  void OnGuildActiveDegreeInfo(const SCGuildActiveDegreeInfo& message);
  void OnGuildFBPassInfo(const SCGuildFBPassInfo& message);
  void OnSCJiuSheDaoFBInfo(const SCJiuSheDaoFBInfo& message);
  void OnSCCrossLieKunFBPlayerInfo(const SCCrossLieKunFBPlayerInfo& message);
  void OnSCCrossLieKunFBSceneInfo(const SCCrossLieKunFBSceneInfo& message);
  void OnSCCrossLieKunFBGuildMsgInfo(const SCCrossLieKunFBGuildMsgInfo& message);
  void OnGongchengzhanInfo(const SCGongchengzhanInfo& message);
  void OnGuildBattleMatchInfo(const SCGuildBattleMatchInfo& message);
  void OnGuildBattleEndRankInfo(const SCGuildBattleEndRankInfo& message);

  // The beast runs until that server time.
  static void OnXiongShouStart(int64_t end_time);

  // ---- What the pushes left, for the pages and panels that show them ----

  const std::optional<GuildMiJingSceneInfo>& GetGuildMiJingSceneInfo() const { return mijing_; }
  const std::optional<SCJiuSheDaoFBInfo>& GetJiuSheDaoFBInfo() const { return jiushedao_; }

  // ---- For the scene logics and panels of the guild's scenes ----

  // In the secret realm: its state, the guard's place (in tiles), and the guard view's showing.
  Signal<const GuildMiJingSceneInfo&> mijing_info_arrived;
  Signal<int, int> guard_pos_arrived;
  Signal<> guard_view_state_changed;
  Signal<const SCJiuSheDaoFBInfo&> jiushedao_info_arrived;
  // In the hunting ground: the scene's bosses, for the follow panel and the scene's count-down.
  Signal<const SCCrossLieKunFBSceneInfo&> liekun_scene_info_arrived;
  // The siege's lord changed; the guild-war hall is to ask for the ranking; a battle has ended.
  Signal<int64_t> city_lord_changed;
  Signal<> guild_war_ranking_wanted;
  Signal<const SCGuildBattleEndRankInfo&> battle_ended;
  // The tip that invites back into the secret realm while it runs, put up by the realm's scene.
  Token mijing_tip;

 private:
  void RegisterProtocols();
  void RegisterPages();
  void ListenToTheScene();

  GuildData& data_;
  std::unique_ptr<GuildBonfireWay> bonfire_way_;
  std::optional<GuildMiJingSceneInfo> mijing_;
  std::optional<SCJiuSheDaoFBInfo> jiushedao_;
  Token xiongshou_tip_;
  Scope scope_;
};

}  // namespace corvanth
