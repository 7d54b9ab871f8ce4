#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/maths.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "features/bosses/boss_hurt_records.h"
#include "features/bosses/boss_side_records.h"
#include "features/bosses/feixian_table.h"
#include "features/bosses/shengyin/shengyin_table.h"
#include "framework/mirror.h"
#include "framework/tables/call_boss_table.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/cross_boss_table.h"
#include "framework/tables/monster_table.h"
#include "framework/tables/person_boss_table.h"
#include "framework/tables/sacred_boss_table.h"
#include "framework/tables/world_boss_table.h"
#include "protocol/boss.h"
#include "protocol/boss_cross.h"
#include "protocol/boss_rows.h"
#include "protocol/boss_sacred.h"
#include "protocol/boss_shengyin.h"

namespace corvanth {

enum class SceneType;

// The kind of a row in the all-boss index.
enum class BossType { WORLD_BOSS = 0, VIP_BOSS = 1, DABAO_BOSS = 2, PERSON_BOSS = 3 };

// What a list row stands for. Moving to a Gather targets a gather; the map marks Boss rows only.
enum class MonsterType { Boss = 0, Monster = 1, Gather = 2, HideBoss = 3 };

// The kinds of the boss lists that the server counts for the client.
namespace ReqBossListType {
inline constexpr int CAVE_SCENE = 0;
inline constexpr int CAVE_VIEW = 1;
inline constexpr int DABAO_SCENE = 2;
inline constexpr int DABAO_VIEW = 3;
inline constexpr int YEWAI_BOSS_VIEW = 4;
inline constexpr int CAMP_BOSS_VIEW = 5;
inline constexpr int CAMP_BOSS_SCENE = 6;
inline constexpr int GUAJI_BOSS_VIEW = 7;
inline constexpr int SHITU_BOSS_VIEW = 8;
inline constexpr int SHITU_BOSS_SCENE = 9;
inline constexpr int XIANTONG_BOSS_SCENE = 10;
inline constexpr int MANHUANG_BOSS_SCENE = 11;
}  // namespace ReqBossListType

// The boss kinds that forenotices carry, as scene types.
namespace BossSceneKind {
inline constexpr int kWorld = 0;
inline constexpr int kDabao = 1;
inline constexpr int kVip = 2;
inline constexpr int kCross = 3;
inline constexpr int kShangGu = 4;
inline constexpr int kSacred = 5;
}  // namespace BossSceneKind

// One boss as the lists show it: its sheet row whole, with the drops split and the monster's
// figures beside it.
struct BossListRow {
  BossSheetRow row;
  std::vector<std::string> drop_item_list;
  int boss_level = 0;
  std::string boss_name;
  int64_t boss_hp = 0;
  int64_t boss_atk = 0;
  int64_t boss_defen = 0;
  int damage_type = 0;
  int64_t boss_magdef = 0;
  int status = 0;  // World rows: 1 when it was alive as the list was built.
  // Set in the all-boss index, and so in the kinds' lists too.
  std::optional<BossType> boss_type;
  int layer = 0;
  int index = 0;

  int boss_id() const { return row.boss_id; }
  int scene_id() const { return row.scene_id; }
  MonsterType type() const { return static_cast<MonsterType>(row.type); }
};

// A summary of a boss for a tip or a map.
struct BossSummary {
  std::string boss_name;
  int boss_level = 0;
  int boss_id = 0;
  int scene_id = 0;
  std::string map_name;
  std::string refresh_time;
  int64_t recommended_power = 0;
  std::vector<std::string> item_list;
  int status = 0;
  std::string last_kill_name;
  int born_x = 0;
  int born_y = 0;
};

// The server's word on a cross-server boss, crystal or elite monster.
struct CrossBossRefreshInfo {
  int boss_id = 0;
  int64_t next_refresh_time = 0;
  int left_num = 0;  // Crystals and elite monsters left on the layer; 0 for a boss.
  int exist = 0;
};

struct BossChoice {
  int kind = -1;  // The lobby's tab index, or 0 from the follow list.
  int layer = -1;
  int boss_id = -1;
};

// The tiles of the map around a point, for a small picture of it.
struct BossMapImage {
  int min_cull_x = 0;
  int min_cull_y = 0;
  int max_cull_x = 0;
  int max_cull_y = 0;
  std::vector<std::pair<int, int>> map_list;  // (column, row), row by row.
};

// The model of the home-server boss kinds: their lists from the designers' sheets, the server's
// refresh record of each boss, and the player's counters, records, follow flags and choice. Every
// count and time comes from the server; the lists are built on first use and kept.
class BossData : public Singleton<BossData> {
 public:
  static constexpr const char* kSecondCopyLog = "[BossData] Attempt to create singleton twice!";

  static constexpr int kDabaoLayers = 2;
  static constexpr int kVipLayers = 6;
  static constexpr int kPersonBossItem = 26943;
  static constexpr int kPersonBossItemsNeeded = 2;
  static constexpr int kFullAnger = 100;
  static constexpr int MAP_WIDTH = 671;
  static constexpr int MAP_HEIGHT = 384;

  BossData();

  // ---- The index and the records ----
  const std::map<int, BossListRow>& GetAllBossInfo() const;
  const BossListRow* GetBossInfoByBossId(int boss_id) const;
  // Sorted by boss id.
  std::vector<BossListRow> GetBossListBySceneId(int scene_id) const;
  const BossRefreshInfo* GetBossRefreshInfoByBossId(int boss_id) const;
  // 1 when the boss is known to be alive.
  int GetBossStatusByBossId(int boss_id) const;
  void SetBossIsConcernByBossId(int boss_id, bool following);
  void UpdateBossInfoWhenBossDie(const SCWorldBossOnDie& message);
  void SetCurSelectBossID(int kind, int layer, int boss_id) { choice_ = {kind, layer, boss_id}; }
  const BossChoice& GetCurSelectBossID() const { return choice_; }
  static const MonsterRow* GetMonsterInfo(int monster_id);
  bool IsInBossSceneByBossId(int boss_id) const;
  static bool IsInBossScene();
  // The scene type of a forenotice's boss kind (BossSceneKind); nothing for another number.
  static std::optional<SceneType> GetSceneTypeOfKind(int kind);
  std::optional<BossSummary> GetBossInfoById(int boss_id) const;

  // Nobody registers these yet; they are part of what the model offers.
  Signal<> boss_info_changed;
  Signal<const BossRefreshInfo&> boss_born;
  void BossBorn() { boss_born.Emit(BossRefreshInfo{}); }

  // ---- World bosses ----
  const std::vector<BossListRow>& GetWorldBossList() const;
  void SetWorldBossInfo(const SCWorldBossInfo& message);
  // (fought today, nothing until the server has said; the daily most).
  std::pair<std::optional<int>, int> GetWorldBossTire() const {
    return {tire_value_, table_->other.day_max_tire};
  }
  void SetBossReliveTire(const SCWorldBossReliveTire& message) { relive_tire_ = message; }
  const SCWorldBossReliveTire& GetBossReliveTire() const { return relive_tire_; }
  // Whether the revive weariness shows among the role's effects now.
  bool IsReliveTireShown(double server_time) const;
  static std::optional<int> GetEnterWorldCfgbySceneId(int scene_id);
  bool IsWorldBossScene(int scene_id) const;
  std::optional<BossSummary> GetIsInWorldBossMap(int scene_id) const;
  void SetBossDropNewsInfo(const SCWorldBossDropHistory& message) {
    drop_history_ = message.history_list;
  }
  // Newest first; of two at one time, the larger index first.
  const std::vector<BossDropHistoryItem>& GetNewsList();
  const WorldBossOtherRow& GetOtherCfg() const { return table_->other; }

  // ---- Dabao bosses (layers 1 and 2) ----
  const std::vector<std::vector<BossListRow>>& GetDabaoBossList() const;
  const std::vector<BossListRow>* GetDabaoBossListByIndex(int layer) const;
  void SetDabaoBossAllInfo(const SCDongKuBossAllInfo& message);
  void SetDabaoBossLayer(const std::vector<BossRefreshInfo>& boss_list);
  int GetDaBaoBossEnterComsun() const;
  int GetDaBaoBossRemainEnterTimes() const;
  int GetDabaoBossTikyId() const { return table_->other.dabao_tiky_item_id; }
  bool GetDabaoBossIsOpen() const;
  void SetDabaoBossAngryValue(int angry_value, int64_t kick_out_time);
  // (anger on a scale of 100; the time the role is driven out, nothing until the server says).
  std::pair<int, std::optional<int64_t>> GetDabaoBossAngryValue() const {
    return {angry_value_, kick_out_time_};
  }
  int GetDabaoBossMaxAngry(int boss_id) const;
  bool GetIsBossCaveScene(int scene_id) const;
  const std::vector<BossSheetRow>& GetDabaoCfg() const { return table_->dabao_boss_boss_info; }
  std::vector<BossSheetRow> GetDabaoCfgByLayer(int layer) const;
  static int GetDabaoMaxAngryValue() { return 0; }
  int GetDabaoEnterTimes() const { return dabao_enter_times_; }

  // ---- VIP bosses (layers 1 to 6) ----
  const std::vector<std::vector<BossListRow>>& GetVipBossList() const;
  const std::vector<BossListRow>* GetVipBossListByIndex(int layer) const;
  void SetVipBossAllInfo(const SCVipBossAllInfo& message);
  void SetVipBossLayer(const std::vector<BossRefreshInfo>& boss_list);
  // The entry row of a layer, from 1.
  const VipBossEnterRow* GetEnterVipCfgbyIndex(int layer) const;
  // The layer of the first VIP boss of that scene.
  std::optional<int> GetIsBossVipScene(int scene_id) const;

  // ---- Personal bosses ----
  const std::vector<BossListRow>& GetPersonalBossList() const;
  void SetPersonalBossEnterInfo(int count);
  // (left, allowed); left may be below 0.
  std::pair<int, int> GetPersonalBossEnterInfo() const;
  int GetPersonBossRemindNum() const;
  void SetKillBossSucc(bool passed) { kill_succ_ = passed; }
  bool GetKillBossSucc() const { return kill_succ_.value_or(false); }

  // ---- Cross-server bosses (layers from 1) ----
  // Both layers' lists, built on first use: each lists its crystals, then its elite monster,
  // then its bosses.
  const std::vector<std::vector<BossListRow>>& GetCrossAllBoss() const;
  // One of them; nothing outside layers 1, 2.
  const std::vector<BossListRow>* GetCrossLayerBossBylayer(int layer) const;
  // The elite monster of a layer; nothing when the layer has none.
  std::optional<BossListRow> GetOneMonsterByLayer(int layer) const;
  const CrossBossOtherRow& GetCrossOtherCfg() const;
  // Follows or stops following at once, before the server's word: on the ShangGu tab in the
  // boss's record, elsewhere in the layer's follow word.
  void SetCrossBossConcern(int layer, int boss_id, bool following, int tab);
  void SetCrossBossPalyerInfo(const SCCrossBossPlayerInfo& message);
  // (kills left today, the daily number); nothing before the first player information.
  std::optional<std::pair<int, int>> GetCrossBossTire() const;
  // (treasure gathers left, ordinary gathers left); nothing before the first player information.
  std::optional<std::pair<int, int>> GetTreasureGatherTimes() const;
  // 1 while the boss of that index on that layer is followed.
  int GetCrossBossIsConcern(int layer, int boss_index) const;
  void SetCrossBossConcernBit(int layer, int boss_index, bool following);
  void SetCrossBossSceneInfo(const SCCrossBossSceneInfo& message);
  const CrossBossRefreshInfo* GetCrossBossById(int boss_id) const;
  // When a boss of either record comes back, in server seconds: its own record, or else the
  // cross-server one of a boss, crystal or elite monster. Nothing without a record.
  std::optional<int64_t> GetNextRefreshTime(int boss_id) const;
  // The cross-server boss of that monster id; crystals and elite monsters are not in it.
  const BossListRow* GetCrossBossInfoByBossId(int boss_id) const;
  void SetCrossBossBossKillRecord(const SCCrossBossBossKillRecord& message);
  const std::vector<BossKillRecord>& GetCrossBossBossKillRecord() const { return cross_kills_; }
  void SetCrossBossDropRecord(const SCCrossBossDropRecord& message) {
    cross_drops_ = message.dorp_record_list;
    drop_records_changed.Emit();
  }
  void SetSacredBossDropRecord(const SCSacredBossDropRecord& message) {
    sacred_drops_ = message.dorp_record_list;
    drop_records_changed.Emit();
  }
  // The cross-server pickups and the sacred ones together, newest first.
  std::vector<CrossBossDropRecord> GetCrossBossDropRecord() const;
  // Either list of pickups changed.
  Signal<> drop_records_changed;
  // No reader of the cross table's scene-level sheet (crossboss_cfg) is kept: nothing asks for a
  // row of it, and nothing says what such a row holds beyond its scene level.

  // ---- ShangGu bosses (layers from 0; list n holds layer n - 1) ----
  void SetSgBossAllInfo(const SCShangGuBossAllInfo& message);
  void SetSgBossLayer(const std::vector<BossRefreshInfo>& boss_info_list) {
    StoreRecords(boss_info_list);
  }
  // Both lists, built on first use: box, elite monster, hidden boss, then the bosses.
  const std::vector<std::vector<BossListRow>>& GetSGAllBoss() const;
  // One of them by list number; nothing outside 1 and 2.
  const std::vector<BossListRow>* GetSGAllBossByLayer(int list_number) const;
  const BossListRow* GetSGAllBossByBossId(int boss_id) const;
  // The layer row (layers from 0), the layer's first elite-monster row, and the hidden boss (the
  // first hidden row, whatever the layer); nothing when the sheet has none.
  const ShangGuLayerRow* GetSgLayerCfg(int layer) const;
  const BossSheetRow* GetSGMonsterByLayer(int layer) const;
  const ShangGuHideRow* GetSGHideMonsterByLayer(int layer) const;
  // (used, allowed) today, the allowance with the VIP extra.
  std::pair<int, int> GetSgBossTire() const;
  std::pair<int, int> GetSgBossEnterTimes() const;
  // Tickets that the next entry takes; 0 when no row names it.
  int GetSGBossEnterComsun() const;
  int GetSGBossTikyId() const { return table_->other.shanggu_tiky_item_id; }
  // The configured times divided by 100 (1830 gives 18.3), as the sheet's readers take them.
  std::vector<double> GetSGBossFlushTimeStr() const;
  // The same times as players read them: "18:30".
  std::vector<std::string> GetSGBossFlushClockTimes() const;
  // The anger that killing an ancient boss or the hidden boss adds; none for another id.
  std::optional<int> GetSGBossAngryById(int boss_id) const;
  int GetSgTireValue() const { return sg_tire_value_; }
  int GetSgEnterTimes() const { return sg_enter_times_; }
  // What is left on each layer; BossCtrl registers it.
  Mirror<SCShangGuBossSceneOtherInfo> shanggu_other;
  // How many of that kind are left on the layer of the list; 0 for a layer the server has not
  // told of.
  int GetShangGuBossSceneOtherInfo(int list_number, MonsterType type) const;

  // ---- Sacred bosses (layers from 1) ----
  // The first row of their settings; nothing when the sheet has none.
  const SacredBossOtherRow* GetSacredBossOtherAuto() const;
  const SacredBossLayerRow* GetSacredBossCfgList(int layer) const;
  const SacredBossLayerRow* GetSacredBossLayerOfScene(int scene_id) const;
  // Where the layer's boss stands, in logic tiles; nothing unless its sheet says so plainly.
  static std::optional<std::pair<int, int>> GetSacredBossPos(const SacredBossLayerRow& row);
  void SetSacredBossPlayerInfo(const SCSacredBossPlayerInfo& message) { sacred_player_ = message; }
  void SetSacredBossSceneInfo(const SCSacredBossSceneInfo& message);
  // The hurt on the layer's boss; BossCtrl registers it.
  Mirror<SCSacredBossOwnBossInfoChange> sacred_hurt;
  // What the tour shows until the server tells of a fight.
  void SetSampleHurt(SCSacredBossOwnBossInfoChange sample) { sample_hurt_ = std::move(sample); }
  // One record a layer, by place: the sheet's boss until the server tells of it.
  const std::vector<SacredBossInfo>& GetShengyuBossBossList() const;
  // The last layer, in table order, that the role's level and capability both reach; else 1.
  int GetSacredBossSelectLayer(int role_level, int64_t capability) const;
  // The rare and the base tire used today.
  std::pair<int, int> GetShengyuBossBossTire() const;
  // 1 while the player follows the boss of the layer.
  int GetShengyuBossBossKillConcernFlag(int layer) const;
  // Nothing before the server's first word.
  std::optional<int64_t> GetShengyuBossBossLeaveTimestamp() const;
  void SetShengyuBossBossLayer(int layer) { sacred_layer_ = layer; }
  void SetSacredBossBossKillRecord(const SCSacredBossBossKillRecord& message);
  // The sacred boss's kills last told; none before any.
  const std::vector<BossKillRecord>& GetShengyuBossBossKillRecord() const { return sacred_kills_; }
  std::optional<int> GetShengyuBossBossLayer() const { return sacred_layer_; }
  // The three places of the hurt on the layer's boss, the largest share first; an empty place has
  // no name and a share of 0.
  std::vector<SacredBossHurter> GetSacredBossOwnBossInfoChange() const;
  int GetSacredBossOwnBossHpChange() const { return Hurt().monster_hp_per; }

  // ---- ShengYin grounds (layers 1 to 3; boss_data_shengyin.cpp) ----
  static constexpr int kShengYinLayers = 3;
  // The spawn rows that the page lists (`ui_show` 1), in table order.
  std::vector<ShengYinSpawnRow> GetShenYunBosscfg() const;
  // The three layers' listed bosses, built on first use.
  const std::vector<std::vector<ShengYinBossEntry>>& GetShenYunKfFb() const;
  // The listed bosses of a layer, in table order; none outside 1 to 3.
  std::vector<ShengYinBossEntry> GetShenYunBylayer(int layer) const;
  // The boss's figures: the first monster row of that id, an empty record when none.
  ShengYinMonsterRow GetSYBossAtt(int monster_id) const;
  // The worn seals' totals by key.
  static std::map<std::string, int64_t> GetShenyingShuxin();
  // Every spawn row of a scene, in table order, listed or not.
  std::vector<ShengYinSpawnRow> GetMapBossCfg(int scene_id) const;
  // For each seal attribute, what the worn seals give less what the boss has.
  static SYBossAttrs GetSYBossRender(const ShengYinBossEntry& entry);
  // Entries a day at that VIP level; nothing for a level the sheet lacks.
  std::optional<int> SetShenYunTicket(int vip_level) const;
  // The day's entries; nothing before the day counters arrive.
  std::optional<int> GetShenYinFbDayCount() const { return sy_day_count_; }
  void SetShenYinFbDayCount(int count) { sy_day_count_ = count; }
  // Entries left today; nothing until both the allowance and the count are known.
  std::optional<int> GetShenYinEntriesLeft(int vip_level) const;
  // Whether energy may still be bought: false once the day's known entries reach the allowance.
  bool MaxGetintoNum(int vip_level) const;
  // The ticket row of the next entry; the last row again once the day's entries equal the rows,
  // and nothing when no row has that entry.
  const ShengYinTicketRow* GetTicketNeed() const;
  int GetShenYunTicketID() const;
  void OnSyFBTimeFush(const SCCrossShengYinFbTime& message) { sy_time_ = message; }
  int64_t GetSYFulshTime() const { return sy_time_.next_timestamp; }
  int GetSYTiemStatus() const { return sy_time_.status; }
  // Keeps the role's energy and the totem it holds.
  void GetShenYinMapInfo(const SCCrossShengYinFbRoleInfo& message) { sy_role_ = message; }
  int GetSHenYinJinLi() const { return sy_role_ ? sy_role_->jingli : 0; }
  // Nothing until the ground has said.
  std::optional<int> GetSHenYinJinLiIfTold() const {
    return sy_role_ ? std::optional(sy_role_->jingli) : std::nullopt;
  }
  void SetTutengList(std::vector<ShengYinTotem> totems) { sy_totems_ = std::move(totems); }
  // Keeps the totems the message holds, never more than it claims.
  void ShenYunTuTengObj(const SCCrossShengYinFbTotemInfo& message);
  // The totem that is that scene object; an empty record when none is.
  ShengYinTotem GetTuTengObj(int obj_id) const;
  // Whether the role of that scene object holds a totem; an unheld totem names nobody.
  bool GetTuTengRoleObj(int obj_id) const;
  // The totem standing at a spawn row: 0 with no totems at all, nothing when none stands there.
  std::optional<int> GetTutengType(int pos_index) const;

  // ---- Lists without a tab (boss_data_side.cpp) ----
  // Nothing in the game fills the cave layers; whoever shows them gives them.
  const std::vector<CaveBossLayer>& GetCaveBossAllInfo() const { return cave_layers_; }
  void SetCaveBossAllInfo(std::vector<CaveBossLayer> layers) { cave_layers_ = std::move(layers); }
  void FlushCaveBossAllInfo() { cave_layers_.clear(); }
  // Counts the living bosses of a field ground from its refresh records.
  void SetRecordCurLayerYeWaiBossInfo(int scene_id, const std::vector<BossRefreshInfo>& boss_list);
  // Living bosses by scene id; a ground the server has not told of is absent.
  const std::map<int, int>& GetYeWaiBossNumList() const { return yewai_boss_num_; }
  // The main role's seal attributes that count against the ShengYin bosses.
  static SYBossAttrs SetSYBossRender();

  // ---- Call boss ----
  void SetCurrCallBossItem(int item_id) { call_item_ = item_id; }
  int GetCurrCallBossItem() const { return call_item_; }
  static CallBossTable::Other GetCallBossCfg();
  static bool SceneIdCanCallBoss(int scene_id);
  static bool IsCallBossItem(int item_id);
  // (lowest, highest) role level of the item's bracket; (0, 0) for an item without one.
  static std::pair<int, int> GetLimitUseLevel(int item_id);

  // ---- World-boss hurt ranking and dice ----
  // Copies the boss's greatest health into every place of the ranking.
  void SetWorldBossHurtInfo(WorldBossHurtInfo info);
  void SetWorldBossHurtInfoNil() { hurt_info_ = {}; }
  const WorldBossHurtInfo& GetWorldBossHurtInfo() const { return hurt_info_; }
  void SetWorldBossUserHurtInfo(const WorldBossUserHurtInfo& info) { user_hurt_ = info; }
  void SetWorldBossUserHurtInfoNil() { user_hurt_ = {}; }
  const WorldBossUserHurtInfo& GetWorldBossUserHurtInfo() const { return user_hurt_; }
  void SetWorldBossThrowDiceInfo(const WorldBossThrowDiceInfo& info) { dice_ = info; }
  const WorldBossThrowDiceInfo& GetWorldBossThrowDiceInfo() const { return dice_; }

  // ---- Feixian floors ----
  const std::vector<FeixianBossTable::Floor>& GetFeixianBossSceneCfg() const {
    return feixian_table_->feixian_boss_scene_cfg;
  }
  const std::vector<ItemDataWrapper>* GetLarerRewardCfg(int floor) const;
  std::optional<int> GetCurLarer(int scene_id) const;
  const FeixianBossTable::Refresh* GetFeixianBossCfg(int boss_id) const;
  const std::vector<FeixianBossTable::Refresh>& GetFeixianBossRefreshCfg() const {
    return feixian_table_->boss_refresh_cfg;
  }
  // The next purchase of boss value, by the purchases left today; nothing when none is left.
  const FeixianBossTable::ValueBuy* GetKfBossValCfg() const;
  // Nothing sends it yet: the server's feixian word is not listened to. Keeps the value and the
  // purchases left, and the bosses of the floor that the message names.
  void SetFeixianBossInfo(const SCFeixianBossInfo& info);
  const SCFeixianBossInfo& GetFeixianBossInfo() const { return feixian_info_; }
  // The floor's bosses that the server told of, empty places left out.
  std::vector<FeixianBossRecord> GetFeixianLayerBossInfo(int floor) const;

  // ---- Elite bosses (boss_data_elite.cpp) ----
  // Nothing in the game fills the list; whoever shows it gives it.
  const std::vector<EliteBossRow>& GetEliteBossList() const { return elite_list_; }
  void SetEliteBossList(std::vector<EliteBossRow> rows) { elite_list_ = std::move(rows); }
  // The first two elite bosses' states; nothing with fewer than two, or without a refresh
  // record of either.
  std::optional<std::array<EliteBossTime, 2>> GetEliteBossInfo() const;
  // In an ancient ground, its layer's elite monsters, each once, in sheet order: layer 1 in the
  // inner sanctum (scene 2201), layer 0 elsewhere. Empty in other kinds of scene.
  std::vector<BossListRow> GetEliteListBySceneType(SceneType scene_type) const;
  // The ancient grounds' sheet rows whole: bosses, elite monsters, by layer.
  const std::vector<BossSheetRow>& GetShangGuBossInfoCfg() const {
    return table_->shanggu_boss_info;
  }
  // The ancient bosses of that scene, by level.
  std::vector<BossListRow> GetSGBossListBySceneId(int scene_id) const;

  // ---- Field and idle-hunting bosses: nothing fills these lists yet ----
  const std::vector<YeWaiBossRow>& GetYeWaiCfg() const { return yewai_rows_; }
  void SetYeWaiCfg(std::vector<YeWaiBossRow> rows) { yewai_rows_ = std::move(rows); }
  // Layers count from 1; nothing outside the list.
  const YeWaiBossRow* GetYeWaiCfgByLayer(int layer) const { return At(yewai_rows_, layer - 1); }
  int GetCurYeWaiBossSceneNum() const { return static_cast<int>(yewai_rows_.size()); }
  const std::vector<YeWaiBossRow>& GetGuaJiCfg() const { return guaji_rows_; }
  const YeWaiBossRow* GetGuaJiCfgByLayer(int layer) const { return At(guaji_rows_, layer - 1); }
  int GetCurGuaJiBossSceneNum() const { return static_cast<int>(guaji_rows_.size()); }
  // The living bosses of the idle-hunting ground and of the current layer; 0 until told.
  void SetRecordCurLayerGuaJiBossInfo(const std::vector<BossRefreshInfo>& boss_list);
  int GetRecordCurLayerGuaJiBossNum() const { return guaji_alive_.value_or(0); }
  void SetRecordCurLayerBossInfo(const std::vector<BossRefreshInfo>& boss_list);
  int GetRecordCurLayerBossNum() const { return cur_layer_alive_.value_or(0); }
  // The cave's layer `layer` (from 1) takes this boss list in the kept cave information.
  void SetCaveBossLayerInfo(int layer, std::vector<CaveBossEntry> boss_list);

  // ---- Refresh lists of the camp, mentor, fairy-child and wilderness grounds ----
  void SetBossCampRefreshInfo(std::vector<BossRefreshInfo> list);
  void SetBossShituRefreshInfo(std::vector<BossRefreshInfo> list);
  void SetXianTongRefreshInfo(std::vector<BossRefreshInfo> list);
  void SetManHuangRefreshInfo(std::vector<BossRefreshInfo> list);
  // Nothing before the list's first message; else each boss with a monster row, soonest first.
  std::optional<std::vector<BossRefreshTime>> GetBossCampRefreshInfo() const;
  std::optional<std::vector<BossRefreshTime>> GetBossShituRefreshInfo() const;
  std::optional<std::vector<BossRefreshTime>> GetBossXianTongRefreshInfo() const;
  std::optional<std::vector<BossRefreshTime>> GetBossManHuangRefreshInfo() const;

  // ---- Dabao map pages: one page per non-empty boss list the server sends ----
  void SetDabaoMapBossInfo(std::vector<BossRefreshInfo> boss_list);
  bool HaveBossList() const { return !dabao_pages_.empty(); }
  void ClearDabaoMapBossInfo() { dabao_pages_.clear(); }
  // Living bosses of a page (from 1); -1 for a page that does not exist.
  int GetRecordDabaoRemainBossNumByPage(int page) const;
  const std::vector<std::vector<BossRefreshInfo>>& GetDabaoMapCurBossList() const {
    return dabao_pages_;
  }
  std::vector<BossRefreshInfo> GetDabaoMapCurBossListByPage(int page) const;
  // The page's shown items, its scene ids, the scene count and the lowest level would come from a
  // dabao scene sheet that the model never loads: each could only answer empty or 0, and nobody
  // asks, so they are not kept.

  // ---- The treasure-hunt jump: one value kept for whoever asks next ----
  void SetTianShuXunZhuJumpInfo(int info) { tianshu_jump_ = info; }
  std::optional<int> GetTianShuXunZhuJumpInfo() const { return tianshu_jump_; }
  void ClearTianShuXunZhuJumpInfo() { tianshu_jump_.reset(); }

  // ---- Utilities ----
  static BossMapImage GetMapImage(int map_id, int logic_x, int logic_y, double scale = 1);
  // Comparisons for std::sort over records, by member. KeyDownSort: ascending by the first key,
  // ties ascending by the second.
  template <typename Record, typename A, typename B>
  static auto KeyDownSort(A Record::*key1, B Record::*key2) {
    return [=](const Record& a, const Record& b) {
      if (a.*key1 != b.*key1) return a.*key1 < b.*key1;
      return a.*key2 < b.*key2;
    };
  }
  // With one key, descending by it.
  template <typename Record, typename A>
  static auto CanKillKeySort(A Record::*key1) {
    return [=](const Record& a, const Record& b) { return a.*key1 > b.*key1; };
  }
  // With two, ascending by the first, ties descending by the second.
  template <typename Record, typename A, typename B>
  static auto CanKillKeySort(A Record::*key1, B Record::*key2) {
    return [=](const Record& a, const Record& b) {
      if (a.*key1 != b.*key1) return a.*key1 < b.*key1;
      return a.*key2 > b.*key2;
    };
  }
  // Ascending by each key in turn; the third only parts rows equal on the first two.
  template <typename Record, typename A, typename B, typename C>
  static auto CommonSorters(A Record::*key1, B Record::*key2, C Record::*key3) {
    return [=](const Record& a, const Record& b) {
      return std::tie(a.*key1, a.*key2, a.*key3) < std::tie(b.*key1, b.*key2, b.*key3);
    };
  }
  void RecordBossCaveReqType(int type) { cave_req_types_.push_back(type); }
  std::optional<int> PopBossCaveRecordReqType();

 private:
  // The server's word, or the tour's sample before it.
  const SCSacredBossOwnBossInfoChange& Hurt() const {
    return sacred_hurt.Received() || !sample_hurt_ ? *sacred_hurt : *sample_hurt_;
  }
  BossListRow MakeRow(const BossSheetRow& sheet) const;
  std::optional<BossListRow> MakeRowIfMonster(const BossSheetRow& sheet) const;
  void BuildCrossLists() const;
  void BuildSgLists() const;
  void StoreRecords(const std::vector<BossRefreshInfo>& records);
  template <typename Message>
  void StoreLayers(const Message& message);
  std::optional<BossSummary> Summarize(const BossListRow& entry) const;

  Table<WorldBossTable> table_;
  Table<PersonBossTable> person_table_;
  Table<FeixianBossTable> feixian_table_;
  Table<SacredBossTable> sacred_table_;
  mutable std::vector<SacredBossInfo> sacred_list_;
  std::optional<SCSacredBossPlayerInfo> sacred_player_;
  std::optional<int> sacred_layer_;
  std::vector<BossKillRecord> sacred_kills_;
  std::optional<SCSacredBossOwnBossInfoChange> sample_hurt_;
  Table<CrossBossTable> cross_table_;
  Table<CrossShengYinTable> shengyin_table_;
  std::optional<int> sy_day_count_;
  std::optional<SCCrossShengYinFbRoleInfo> sy_role_;
  SCCrossShengYinFbTime sy_time_;
  std::vector<ShengYinTotem> sy_totems_;

  mutable std::vector<BossListRow> world_list_;
  mutable std::vector<std::vector<BossListRow>> dabao_lists_;
  mutable std::vector<std::vector<BossListRow>> vip_lists_;
  mutable std::vector<BossListRow> person_list_;
  mutable std::map<int, BossListRow> all_boss_;
  mutable std::map<int, BossListRow> cross_bosses_;
  mutable std::vector<std::vector<BossListRow>> cross_lists_;
  mutable std::vector<std::vector<BossListRow>> sg_lists_;
  mutable std::map<int, BossListRow> sg_by_id_;
  mutable std::vector<std::vector<ShengYinBossEntry>> sy_lists_;
  mutable std::map<int, int> sg_anger_;

  std::map<int, BossRefreshInfo> all_boss_info_;
  BossChoice choice_;
  std::optional<int> tire_value_;
  SCWorldBossReliveTire relive_tire_;
  std::vector<BossDropHistoryItem> drop_history_;
  int dabao_enter_times_ = 0;
  std::vector<BossLayerRecords> dabao_all_info_;
  int angry_value_ = 0;
  std::optional<int64_t> kick_out_time_;
  int person_enter_times_ = 0;
  std::optional<bool> kill_succ_;
  int call_item_ = 0;

  std::optional<SCCrossBossPlayerInfo> cross_player_;
  std::vector<uint32_t> cross_concern_;
  std::map<int, CrossBossRefreshInfo> cross_refresh_;
  std::vector<BossKillRecord> cross_kills_;
  std::vector<CrossBossDropRecord> cross_drops_;
  std::vector<CrossBossDropRecord> sacred_drops_;
  std::vector<CaveBossLayer> cave_layers_;
  std::map<int, int> yewai_boss_num_;
  int sg_tire_value_ = 0;
  int sg_enter_times_ = 0;
  std::deque<int> cave_req_types_;
  WorldBossHurtInfo hurt_info_;
  WorldBossUserHurtInfo user_hurt_;
  WorldBossThrowDiceInfo dice_;
  std::vector<YeWaiBossRow> yewai_rows_;
  SCFeixianBossInfo feixian_info_;
  std::map<int, std::vector<FeixianBossRecord>> feixian_floors_;
  std::vector<EliteBossRow> elite_list_;
  std::vector<YeWaiBossRow> guaji_rows_;
  std::optional<int> guaji_alive_;
  std::optional<int> cur_layer_alive_;
  std::map<BossSideList, std::vector<BossRefreshInfo>> side_lists_;
  std::vector<std::vector<BossRefreshInfo>> dabao_pages_;
  std::optional<int> tianshu_jump_;

  std::optional<std::vector<BossRefreshTime>> SideRefreshTimes(BossSideList list) const;
};

}  // namespace corvanth
