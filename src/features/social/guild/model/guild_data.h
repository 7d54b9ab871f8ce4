#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "base/token.h"
#include "features/social/guild/model/guild_data_const.h"
#include "features/social/guild/model/guild_records.h"
#include "features/social/guild/red_pocket/guild_red_pocket_data.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/guild_scene_tables.h"
#include "framework/tables/guild_tables.h"
#include "framework/tables/monster_table.h"
#include "protocol/base_vo.h"
#include "protocol/game_enum.h"
#include "protocol/role_vo.h"

namespace corvanth {

// The fierce beast the guild can call, as last asked.
struct XiongShouInfo {
  std::optional<int> guild_active_degree;  // Unset until the guild's activity degree arrives.
  bool is_can_call = false;
  const GuildBeastRow* degree_config = nullptr;
  const MonsterRow* boss_config = nullptr;
};

// The fortune of every member, as the fortune push last said.
struct GuildLuckyInfo {
  int reason = 0;
  int member_count = 0;
  std::vector<GuildLuckyEntry> member_luckyinfo_list;
};

// The last blessing invitation.
struct GuildInviteLuckyZhufu {
  int reason = 0;
  int member_count = 0;
};

// A member who asked the main role for a blessing.
struct GuildBlessingAsk {
  int64_t uid = 0;
  std::string name;
};

// A blessing-page button's cool-down: its end in frame seconds, or 0.
struct GuildYunShiTime {
  int btn_type = 0;
  double time = 0;
};

// The cross-server hunting ground as its scene push last told it. The lists run side by side:
// the guild at position i holds the boss at position i.
struct CrossLieKunInfo {
  int is_main_live_flag = 0;
  int zone = -1;  // -1 for none.
  std::vector<int> boss_id;
  std::vector<int> guild_id = std::vector<int>(GameEnum::LIEKUN_BOSS_TYPE_COUNT, 0);
  std::vector<int64_t> boss_next_flush_timestamp =
      std::vector<int64_t>(GameEnum::LIEKUN_BOSS_TYPE_COUNT, 0);  // Server seconds.
};

// Who may enter the hunting ground's main zone, and how many hunters each zone holds, as the
// server last said.
struct CrossLieKunPlayerInfo {
  int is_enter_main_zone = 0;  // 0 while the own guild may not enter the main zone.
  std::vector<int> role_num = std::vector<int>(GameEnum::LIEKUN_ZONE_TYPE_COUNT, 0);  // By zone.
};

// Whether the own guild holds a boss's drop, and the holder's name.
struct LieKunDropOwner {
  bool is_own = false;
  std::string guild_name;
};

// One ranking row of the siege page.
// The city's holder: the lord's role id (0 for none) and the id of the guild that holds it.
struct CityOwnerInfo {
  int64_t owner_id = 0;
  int win_camp = 0;
};

struct GuildRankData {
  std::string name;
  int rank = 0;
  int guild_id = 0;
  int my_guild_rank = 0;
};

// The guild that asks this guild to merge.
struct GuildCombineReq {
  int target_guild_id = 0;
  std::string target_guild_name;
};

// A warehouse entry as the warehouse page lists it; position 0 holds only the exchange item.
struct GuildStorgeListItem {
  int item_id = 0;
  int num = 0;
  int index = -1;  // The warehouse cell; -1 for the exchange item.
  int is_bind = 0;
};

// The guild model: the shared records that the guild messages fill, and all the rest of the
// player's guild life that the pushes tell (warehouse, bosses, emblem, activities, fortune, siege,
// merge requests), with lookups in the guild tables. It decides nothing for the server.
class GuildData : public Singleton<GuildData> {
 public:
  static constexpr const char* kSecondCopyLog = "[GuildData]:Attempt to create singleton twice!";

  // Follows the guild's day counters and the hunting ground's activity status.
  GuildData();

  // A page of the guild window that a change of the model asks to redraw, as a TabIndex value; 0
  // for the window as a whole. The controller passes it on while the window is open.
  Signal<int> flush_wanted;

  // ---- The shared records ----

  GuildVo GUILDVO;
  GuildInfoList GUILD_INFO_LIST;
  GuildApplyForList GUILD_APPLYFOR_LIST;
  GuildEventList GUILD_EVENT_LIST;
  GuildMemberList GUILD_MEMBER_LIST;
  GuardInfoVo GUARD_INFO_VO;
  GuildIOpen GUILD_IOPEN;
  // The red packets and the shares of the one last opened.
  GuildRedPocketData red_pockets;
  // Pending invitations by inviter.
  std::map<int64_t, GuildInvitation> invitation_list;

  // Copies what the information reply says of the own guild into GUILDVO; post and contribution
  // stay. A record for another guild is ignored.
  void SetOwnGuildInfo(const GuildInfoRecord& record);
  void SetGuildInfoList(int is_first, int count, std::vector<GuildListEntry> list);
  void SetGuildEventList(int count, std::vector<GuildEventEntry> list);
  // The shown events, newest first.
  std::vector<GuildEventEntry> ShownEvents() const;
  // Members in the order of the member page: online ones by rank and then power, offline ones by
  // last login, members of unknown posts last.
  std::vector<GuildMemberEntry> SortedMembers() const;
  static bool MemberComesBefore(const GuildMemberEntry& a, const GuildMemberEntry& b);
  // A member by role id, null when the list lacks it.
  const GuildMemberEntry* FindMember(int64_t uid) const;

  // ---- The guild tutorial ----

  void SetGuideGuild(bool flag) { is_guide_guild_ = flag; }
  bool GetGuideGuildFlag() const { return is_guide_guild_; }

  // ---- Warehouse ----

  void SetStorgeScore(int64_t score) { guild_storge_score_ = score; }
  std::optional<int64_t> GetStorgeScore() const { return guild_storge_score_; }
  void SetOpengridCount(int count) { open_grid_count_ = count; }
  int GetOpengridCount() const { return open_grid_count_; }
  void SetGuildStorgeList(const std::vector<GuildStorgeCell>& list);
  // A cell whose item_id is 0 or less empties that cell.
  void SetGuildStorgeCell(const GuildStorgeCell& cell);
  int GetGuildStorgeItemNum(int index) const;
  const std::map<int, GuildStorgeCell>& GetGuildStorgeCells() const { return item_list_; }
  // Position 0 holds the exchange item's id alone, then the cells whose item is known, filtered
  // to the main role's base profession when asked.
  std::vector<GuildStorgeListItem> GetGuildStorgeItemDataList(bool own_profession_only) const;
  // The convert-shop row of the warehouse's exchange item, or an empty row.
  ConvertShopRow GetGuildConvertItem() const;
  // How many times the score buys that item, at least 1; nothing without its row. A price of 0,
  // or one that is no number, is not divided by.
  std::optional<int64_t> GetMaxExchangeTimes(int item_id, int conver_type) const;

  void SetChatPosCount(int count) { chat_input_pos_count_ = count; }
  int GetChatPosCount() const { return chat_input_pos_count_; }

  // ---- Guild party, secret realm, bonfire, fierce beast ----

  void SetGuildPartyStatus(int status, int times);
  int GetGuildPartyStatus() const { return act_guild_party_status_; }
  int GetGuildPartyOpenTimes() const { return act_guild_party_open_times_; }
  bool IsGuildPartyOpen() const { return act_guild_party_status_ == kActivityRunning; }
  void SetGuildPartyFinsishTime(int64_t time) { finish_timestamp_data_ = time; }
  int64_t GetGuildPartyFinsishTime() const { return finish_timestamp_data_; }

  void SetGuildFbIsPass(int is_pass) { act_guild_fb_is_pass_ = is_pass == 1; }
  bool GetGuildFbIsPass() const { return act_guild_fb_is_pass_.value_or(false); }
  bool IsGuildFbOpen() const;

  void SetGuildBonfireStatus(int status, int times);
  int GetGuildBonfireStatus() const { return act_guild_bonfire_status_.value_or(0); }
  int GetGuildBonfireOpenTimes() const { return act_guild_bonfire_open_times_.value_or(0); }
  bool IsGuildBonfireOpen() const {
    return GetGuildBonfireStatus() == GuildDataConst::BonfireStatus::Open;
  }
  void SetGuildBonfireFinsishTime(int64_t time) { fb_finish_timestamp_data_ = time; }
  int64_t GetGuildBonfireFinsishTime() const { return fb_finish_timestamp_data_.value_or(0); }
  bool IsGatherBonfire(int gather_id) const;
  const GuildBonfireOtherRow& GetBonfireOtherCfg() const { return bonfire_table_->other_cfg; }

  void SetXiongShouStatus(int status, int times);
  int GetXiongShouStatus() const { return act_xiong_shou_status_.value_or(0); }
  int GetXiongShouOpenTimes() const { return act_xiong_shou_open_times_.value_or(0); }
  bool IsXiongShouOpen() const { return GetXiongShouStatus() == kActivityRunning; }
  void SetXiongShouFinsishTime(int64_t time) { xiongshou_finish_timestamp_ = time; }
  int64_t GetXiongShouFinsishTime() const { return xiongshou_finish_timestamp_.value_or(0); }
  void SetGuildActiveDegree(int degree) { xiong_shou_info_.guild_active_degree = degree; }
  // The beast of the guild's activity degree and the world level; nothing before the degree is
  // known or when no beast is open to the world level. The last qualifying row wins.
  std::optional<XiongShouInfo> GetXiongShouInfo();
  // The beast row of the key, or of the key after it.
  const GuildBeastRow* GetNextGuildMonsterCfg(bool next, std::optional<int> key) const;
  static int GetMaxGuildActDegree();
  // The activity page of a menu row and back: page = row count - show_order + 1.
  static int GetGuildActIndexById(int id);
  static std::optional<int> GetGuildActIdByTabIndex(int index);

  // ---- Fortune and blessings ----

  int GetLuckyZhufuCfg() const { return config_->other_config.guild_lucky_zhufu_times; }
  // The row of a fortune colour 1 to 5.
  const GuildMemberLuckyRow* GetLuckyCfg(int color) const;
  void SetGuildLuckyInfo(int reason, int member_count, std::vector<GuildLuckyEntry> list);
  const GuildLuckyInfo& GetGuildLuckyInfo() const { return lucky_info_; }
  const std::optional<GuildLuckyEntry>& GetMyYunShiInfo() const { return my_yunshi_info_; }
  void SetInviteLuckyZhufu(int reason, int member_count) {
    invite_lucky_zhufu_ = {reason, member_count};
  }
  const GuildInviteLuckyZhufu& GetInviteLuckyZhufu() const { return invite_lucky_zhufu_; }
  void SetYunShiTimesTimeCountdown(std::string key, int btn_type, double time);
  std::optional<GuildYunShiTime> GetYunShiTimesTimeCountdown(std::string_view key) const;
  void SetGuildZhuFuNum(int count) { guild_zhufu_num_ = count; }
  int GetGuildZhuFuNum() const { return guild_zhufu_num_; }

  // ---- Halls, levels, exchange ----

  const GuildHallRow* GetHallCfgByLvAndType(int level, int hall_type) const;
  std::vector<const GuildHallRow*> GetHallCfgByLv(int level) const;
  int GetGuildMaxLv() const;
  const GuildLevelRow* GetGuildLevelCfg(int level) const;
  const GuildConfigTable& Config() const { return *config_; }
  // The red packet of that type and level, null when there is none.
  const GuildRedPocketRow* GetRedPocketListDesc(int type, int level) const;
  // The items whose use opens the red-packet tab.
  const std::vector<int>& RedPacketItemIds() const;

  // ---- Bosses ----

  // Bosses by key from 0.
  void SetBossList(std::vector<GuildBossEntry> list) { boss_list_ = std::move(list); }
  const GuildBossEntry* GetBossListByIndex(int key) const;
  void SetBossRewardList(std::vector<int> list) { record_list_ = std::move(list); }
  int GetBossRewardListByIndex(int key) const;
  // 1 + the lowest key of a living boss, or -1 when none lives.
  int GetNextBossIndex() const;

  // ---- Emblem ----

  void SetXianshuLv(int level) { xianshu_lv_ = level; }
  int GetXianshuLv() const { return xianshu_lv_; }
  const GuildXianshuRow* GetXianShuConfig(int level) const;
  static std::string GetXianShuName(int level);

  // ---- Territory rewards and the siege ----

  const GuildLingdiRewardRow* GetGuildFuliBangZhu(int rank) const;
  std::map<int, const GuildLingdiRewardRow*> GetGuildFuliRewardList(int rank) const;
  const GuildLingdiRewardRow* GetGuildFuliRewardItem(int rank, int seq) const;
  // Nothing, rather than an empty map, when the rank has no row.
  std::optional<std::map<int, const GuildLingdiRewardRow*>> GetGuildAllFuliRewardList(
      int rank) const;
  const std::vector<GuildRankClientRow>& GetGuildFightCfg() const;
  const GuildSiegeConfigTable& GetSiegeConfig() const { return *siege_table_; }
  void SetGuildFightData(std::vector<GuildRankData> list) { guild_rank_data_ = std::move(list); }
  const GuildRankData* GetGuildFightData(int rank) const;
  void OnGongChengZhanOwnerInfo(int win_guild_id, int64_t chengzhu,
                                std::vector<GuildSiegeEntry> guild_info);
  const std::optional<std::vector<GuildSiegeEntry>>& GetGuildGongChengInfo() const {
    return guild_gongcheng_info_;
  }
  int64_t GetGuildGongChengId() const { return city_owner_ ? city_owner_->owner_id : 0; }
  int GetWinGuildId() const { return city_owner_ ? city_owner_->win_camp : 0; }
  // Who holds the city; none before the server first said. The siege reads it from here.
  const std::optional<CityOwnerInfo>& GetGongChengZhanOwnerInfo() const { return city_owner_; }
  // Copies of the city lord's and the lord's spouse's role records, as the siege page fetched them.
  // A record of anyone but the present lord is not kept, and a new lord drops the old one's.
  void SetGongChengZhanOwnerVo(const RoleVo& vo);
  void SetGongChengZhanAiRenVo(const RoleVo& vo) { gong_cheng_airen_vo_ = vo; }
  const std::optional<RoleVo>& GetChengZhuVo() const { return gong_cheng_vo_; }
  const std::optional<RoleVo>& GetChengZhuAiRenVo() const { return gong_cheng_airen_vo_; }
  // A city without a lord, or a lord without a spouse, shows nobody rather than a former holder.
  void ClearGongChengZhanOwnerVo() { gong_cheng_vo_.reset(); }
  void ClearGongChengZhanAiRenVo() { gong_cheng_airen_vo_.reset(); }
  // The own guild's siege rank, 0 when it is not ranked.
  int MyGuildLingDiRankLevel();

  // ---- Merge requests ----

  void SetGuildCombineReq(int target_guild_id, std::string target_guild_name);
  const std::optional<GuildCombineReq>& GetGuildCombineReq() const { return combine_req_; }
  // An answered request is done with.
  void ClearGuildCombineReq() { combine_req_.reset(); }

  // ---- Guild battle ----

  void OnGuildBattleRanklist(std::vector<std::vector<GuildBattleRankEntry>> rank_list) {
    rank_list_ = std::move(rank_list);
  }
  const std::optional<std::vector<std::vector<GuildBattleRankEntry>>>& GetGuildBattleRanklist()
      const {
    return rank_list_;
  }
  // Whether the guild stands in the battle ranking, which forbids dismissing it.
  bool GetGuildDissolution(int guild_id) const;
  void SetGuildBattleMatchInfo(int fight_state,
                               std::vector<std::vector<GuildBattleMatch>> match_list);
  // Per tier, its two matches; empty before the first push.
  const std::vector<std::vector<GuildBattleMatch>>& GetGuildBattleMatchInfoList() const {
    return xmz_match_info_list_;
  }
  int GetGuildBattleFightState() const { return guild_fight_state_.value_or(0); }

  // ---- Day counters ----

  void SetDaycountIsDayReward(int value);
  int GetDaycountIsDayReward() const { return daycount_is_day_reward_; }
  // Ten flags from the mask, flag i being bit i - 1; higher bits are ignored.
  void SetDaycountLingDiReward(int64_t mask);
  // Flag 1 to 10, 1 when taken today; empty before the first counter.
  const std::vector<int>& GetDaycountLingDiReward() const { return daycount_lingdi_reward_; }
  int LingDiFlag(int flag) const;

  // ---- The guild's scenes ----

  // How many waves of the secret realm the guild faces: 1 + the last wave open to its level.
  int GetGuildMiJingWave() const;
  // The forbidden ground's platforms that hold a box.
  int GetJiuSheDaoFBBoxNum() const;
  // Its box rewards and boss drops, entries 0 to 2 that exist, in order.
  std::pair<std::vector<ItemDataWrapper>, std::vector<ItemDataWrapper>> GetJiuSheDaoFBReward()
      const;
  const CrossLieKunZoneRow* GetOneBosscfgByZone(int zone) const;
  const std::vector<CrossLieKunBossRow>& GetLieKunBossListCfg() const {
    return liekun_table_->cross_boss_information;
  }
  bool IsLieKunPortal(int gather_id) const { return gather_id == liekun_table_->other.portal_id; }
  // The activity's description and rewards; null while the table gives neither.
  const CrossLieKunOtherRow* GetLieKunOtherCfg() const {
    const CrossLieKunOtherRow& other = liekun_table_->other;
    return other.dec.empty() && other.reward_item.empty() ? nullptr : &other;
  }

  // ---- Cross-server hunting ground ----

  void SetLieKunRemind(int count) { liekun_remind_num_ = count; }
  void SetCrossLieKunFBSceneInfo(CrossLieKunInfo info) { cross_liekun_info_ = std::move(info); }
  const CrossLieKunInfo& GetCrossLieKunFBSceneInfo() const { return cross_liekun_info_; }
  void SetCrossLieKunFBPlayerInfo(CrossLieKunPlayerInfo info) {
    liekunfb_player_info_ = std::move(info);
  }
  const CrossLieKunPlayerInfo& GetCrossLieKunFBPlayerInfo() const { return liekunfb_player_info_; }
  // The holder of the boss with that monster id; the last listed match wins. A position that the
  // guild list lacks has no holder. A guildless role counts a boss held by guild 0 as its own.
  LieKunDropOwner GetLieKunFbHasOwnFallItem(int monster_id) const;
  // The name of a guild of the list of all guilds, "" when it is not listed.
  std::string GetGuildNameByGuild(int guild_id) const;
  // The portal gather last tapped, or INVALID_OBJID.
  void SetLieKunObjId(int obj_id) { liekun_obj_id_ = obj_id; }
  int GetLieKunObjId() const { return liekun_obj_id_; }

  // ---- Reminders ----

  // The ten reminder ids that the guild counts, with one check.
  static const std::array<std::string_view, 10>& RemindIds();
  // The count of one of them; 0 for every id while the main role has no guild.
  int GetRemindNum(std::string_view remind_id);

  int GetFuLiRemindNum();
  int GetLongHuiRemindNum() const { return GetIsCanLongHun() ? 1 : 0; }
  int GetJuanXianRemindNum() const { return GetIsCanJuanXian() ? 1 : 0; }
  int GetLingDiFuLiRemindNum() { return GetIsCanLingDiFuli() ? 1 : 0; }
  int GetBattleRemindNum() const { return GetIsHasGuildBattle() ? 1 : 0; }
  int GetBossRewardNum() const { return GetIsHasBossReward() ? 1 : 0; }
  int GetYunShiRemindNum() const;
  int GetRedPacketRemindNum() const { return red_pockets.GetRedPacketRemindNum(); }
  int GetGuildActOpenRemind() const;
  int GetLieKunRemind() const { return liekun_remind_num_; }

  bool GetIsDayGuildFuli() const { return daycount_is_day_reward_ == 0; }
  bool GetIsCanJuanXian() const;
  bool GetIsCanLingDiFuli();
  bool GetIsCanLongHun() const;
  bool GetIsHasGuildSetting() const;
  bool GetIsHasGuildBattle() const;
  bool GetIsHasBossReward() const;
  int GetGuildJxRemind() const;
  int GetGuildBossRewardRemind() const;
  int GetKillGuildBossRemind() const;

  // ---- Texts ----

  // A text of module "Guild" filled with one value; nothing when the key has no text.
  static std::optional<std::string> FormatLanguage(std::string_view key, int64_t value);
  // How long ago: "3 hours ago", at least one minute.
  static std::string FormatTime(int64_t seconds);

 private:
  // The party and the beast report 2 while they run.
  static constexpr int kActivityRunning = 2;
  static constexpr int kLingDiFlagCount = 10;
  // The highest fortune colour.
  static constexpr int kTopLuckyColor = 5;
  static constexpr int kKillBossLevel = 160;
  static constexpr int kGuildConvertType = 6;

  // The scene's and the HUD's questions that the model alone can answer.
  void AnswerSceneQuestions();
  bool InGuild() const;
  void Recheck(std::string_view remind_id) const;

  bool is_guide_guild_ = false;
  int chat_input_pos_count_ = 0;
  std::optional<int64_t> guild_storge_score_;
  int open_grid_count_ = 0;
  std::map<int, GuildStorgeCell> item_list_;
  int daycount_is_day_reward_ = 0;
  std::vector<int> daycount_lingdi_reward_;
  int act_guild_party_status_ = 0;
  int act_guild_party_open_times_ = 0;
  int64_t finish_timestamp_data_ = 0;
  std::optional<bool> act_guild_fb_is_pass_;
  std::optional<int> act_guild_bonfire_status_;
  std::optional<int> act_guild_bonfire_open_times_;
  std::optional<int64_t> fb_finish_timestamp_data_;
  XiongShouInfo xiong_shou_info_;
  std::optional<int> act_xiong_shou_status_;
  std::optional<int> act_xiong_shou_open_times_;
  std::optional<int64_t> xiongshou_finish_timestamp_;
  GuildLuckyInfo lucky_info_;
  std::optional<GuildLuckyEntry> my_yunshi_info_;
  GuildInviteLuckyZhufu invite_lucky_zhufu_;
  std::map<std::string, GuildYunShiTime, std::less<>> guild_yunshi_times_;
  int guild_zhufu_num_ = 0;
  std::vector<GuildBossEntry> boss_list_;
  std::vector<int> record_list_;
  int xianshu_lv_ = 0;
  std::optional<CityOwnerInfo> city_owner_;
  std::optional<std::vector<GuildSiegeEntry>> guild_gongcheng_info_;
  std::vector<GuildRankData> guild_rank_data_;
  std::optional<RoleVo> gong_cheng_vo_;
  std::optional<RoleVo> gong_cheng_airen_vo_;
  std::optional<std::vector<GuildSiegeEntry>> guild_rank_list_;
  std::optional<GuildCombineReq> combine_req_;
  std::optional<std::vector<std::vector<GuildBattleRankEntry>>> rank_list_;
  std::optional<int> guild_fight_state_;
  std::vector<std::vector<GuildBattleMatch>> xmz_match_info_list_;
  int liekun_remind_num_ = 0;
  CrossLieKunInfo cross_liekun_info_;
  CrossLieKunPlayerInfo liekunfb_player_info_;
  int liekun_obj_id_ = COMMON_CONSTS::INVALID_OBJID;
  mutable std::optional<std::vector<int>> red_item_ids_;

  Scope scope_;
  Table<GuildConfigTable> config_;
  Table<GuildActiveTable> active_table_;
  Table<GuildActiveMenuTable> menu_table_;
  Table<MonsterTable> monster_table_;
  Table<GuildBonfireTable> bonfire_table_;
  Table<GuildXianshuTable> xianshu_table_;
  Table<GuildConvertShopTable> convert_table_;
  Table<GuildSiegeConfigTable> siege_table_;
  Table<GuildFbTable> fb_table_;
  Table<JiuSheDaoTable> jiushedao_table_;
  Table<CrossLieKunTable> liekun_table_;
};

}  // namespace corvanth
