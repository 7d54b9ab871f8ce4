#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/seam.h"
#include "base/singleton.h"
#include "features/dungeons/hall/demons_table.h"
#include "features/dungeons/hall/double_gain_seams.h"
#include "features/dungeons/hall/pet_fb_table.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/copper_fb_table.h"
#include "framework/tables/equip_fu_mo_table.h"
#include "framework/tables/fight_mount_tables.h"
#include "framework/tables/zhu_shen_ta_table.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/vip.h"

namespace corvanth {

struct VipRightRow;

// The sky tower's bounds: floors from which a tower counts as tall, and the floor that finishes it.
namespace WEIKIN {
inline constexpr int MAX_LAYER = 32;
inline constexpr int TONGGUAN_MAX = 100;
}  // namespace WEIKIN

// The kinds of dungeon that the server counts apart; kept for the server's numbering.
namespace SERVER_FB_TYPE {
inline constexpr int TEAM_FB = 0;
inline constexpr int TOWER = 1;
}  // namespace SERVER_FB_TYPE

// How a party-experience run was entered.
enum class FUBEN_ENTER_TYPE { ALONE = 0, TEAM = 1 };

// The lowest VIP level whose allowance in `row` is above that of `vip_level`; `vip_level` itself
// when it already has the allowance of the top level; -1 when neither holds.
int NextVipThatBuysMore(const VipRightRow& row, int vip_level);

// What the dungeon hall knows between messages: the tower's passes, the copper, pet and mount
// dungeons' days, the god-slaying tower, the demons dungeon, and one pending tutorial flag.
// Lookups that no window asks (a copper layer's row by name, the pet fairy's spot, a mount
// run's star chance, a scene-type hook) are left out rather than kept as dead code.
class FuBenPanelData : public Singleton<FuBenPanelData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FuBenPanelData] Attempt to create singleton twice!";

  // Process-wide switches that make every kind count as double drop or double experience.
  static inline bool DOUBLE_DROP_FLAG_BY_GOBALXUNBAO = false;
  static inline bool DOUBLE_EXP_FLAG_BY_GOBALXUNBAO = false;

  // ---- Sky tower
  void SetPassLevel(int level) { welkin_pass_level_ = level; }
  void SetPassFetchLevel(int level) { welkin_pass_fetch_level_ = level; }
  // Absent until the tower's record comes.
  std::optional<int> GetStoredPassLevel() const { return welkin_pass_level_; }
  std::optional<int> GetPassFetchLevel() const { return welkin_pass_fetch_level_; }
  void SceneTXGInfo(const SCTianxiangeSceneInfo& info) { weikin_scene_info_ = info; }
  const std::optional<SCTianxiangeSceneInfo>& GetWelkinInfo() const { return weikin_scene_info_; }
  void SetTXGSeq(int seq) { layer_seq_ = seq; }
  std::optional<int> GetTXGSeq() const { return layer_seq_; }
  // 1 at or above the floor from which the tower counts as tall.
  static int GetMaxCengShu(int level) { return level >= WEIKIN::MAX_LAYER ? 1 : 0; }

  // ---- Copper dungeon
  Mirror<SCRoleCoinFBInfo> copper_info;  // FuBenPanelCtrl registers it.
  void SetCopperScenceInfo(const SCCoinFBInfo& info);
  const std::optional<SCCoinFBInfo>& GetCopperScenceInfo() const { return copper_scence_info_; }
  const CopperFbTable::Other& GetTongBiBenOtherCfg() const { return copper_->other; }
  const std::vector<CopperFbTable::LevelLimit>& GetCopperTitleCfg() const {
    return copper_->level_limit;
  }
  // The stars of the layer at list position `position` (layer position - 1); none before the
  // first record, or for a layer that the record lacks.
  std::optional<int> SetStarDisplay(int position) const;
  // The reward row of a layer: any row of it without stars, or the row of those stars.
  const CopperFbTable::Layer* GetCopperItemByLayer(int layer, std::optional<int> star = {}) const;
  // The drop figure for the stars that the run holds; none before the run's first record.
  std::optional<int> GetCopperFubenProbability() const;
  // The drop figure for so many stars; none for a count outside 0 to 3.
  std::optional<int> CopperProbabilityOfStars(int stars) const;
  // Entries left today: free ones and bought ones less those used. None before the record.
  std::optional<int> CopperEntriesLeft() const;
  int CopperEntriesOfTheDay() const;
  // Entries that the role's VIP level may still buy today.
  int CopperBuysLeft() const;
  int CopperBuysAt(int vip_level) const;
  // The copper entries that each VIP level may buy a day.
  static const VipRightRow& GetVipBuyCountCfg();
  int GetVipNextBuyCount(int vip_level) const;

  // ---- Pet dungeon
  Mirror<SCNewPetFbOtherInfo> pet_info;
  void SetPetScenceInfo(const SCNewPetFbSceneInfo& info) { pet_scence_info_ = info; }
  const std::optional<SCNewPetFbSceneInfo>& GetPetScenceAllInfo() const { return pet_scence_info_; }
  void SetPetFBReward(const SCNewPetFbRewarInfo& info) { pet_reward_info_ = info; }
  const std::optional<SCNewPetFbRewarInfo>& GetPetFBReward() const { return pet_reward_info_; }
  std::optional<int> SetPetStarDisplay(int position) const;
  const SCNewPetFbOtherInfo& GetPetAllInfo() const { return *pet_info; }
  const PetFbTable::Other& GetPetOtherCfg() const { return pet_->other; }
  const std::vector<PetFbTable::Level>& GetPetTitleCfg() const { return pet_->level; }
  // The row of a level: the first of it without stars, or the one of those stars.
  const PetFbTable::Level* GetPetItemByLayer(int level, std::optional<int> star = {}) const;
  // The row of a level (from 0); null for a level that the table lacks.
  const PetFbTable::Level* GetPetNameByLevel(int level) const;
  // The waves of a level, in table order.
  std::vector<PetFbTable::Monster> GetPetDifficulty(int level) const;
  // 1 when one of the rows has the wave before `wave` (waves from 0) with a boss, else 0.
  static int GetPetBossId(const std::vector<PetFbTable::Monster>& rows, int wave);
  // The drop figure for the stars that the run holds, from the row of the run's level; none
  // before the run's first record or for a level without a row.
  std::optional<int> GetPetFubenProbability() const;
  std::optional<int> PetProbabilityOfStars(int level, int stars) const;
  // The level stored for the pet panel's boss waves; nothing stores one, so it reads 0.
  int GetPetLevel() const { return 0; }
  // Whether the last pet reward record says the run was not passed; false before any.
  bool PetRunFailed() const { return pet_reward_info_ && pet_reward_info_->is_pass == 0; }
  static const VipRightRow& GetVipBuyPetCfg();
  // The high team equipment entries that each VIP level may buy a day.
  static const VipRightRow& GetVipBuyTeamEquipCfg();
  // Entries left today; none before the record. It may go below 0.
  std::optional<int> PetEntriesLeft() const;
  int PetEntriesOfTheDay() const;
  // Entries that the role's VIP level may still buy today.
  int PetBuysLeft() const;
  int GetVipNextPetCount(int vip_level) const;
  int GetVipBuyTfCount(int vip_level) const;

  // ---- Fight-mount dungeon
  void SetNewFightMountFbInfo(const SCNewFightMountFbInfo& info);
  void SetNewFightMountSceneFbInfo(const SCNewFightMountFbSceneInfo& info) {
    fm_scene_info_ = info;
  }
  const std::optional<SCNewFightMountFbSceneInfo>& GetNewFightMountSceneFbInfo() const {
    return fm_scene_info_;
  }
  // The level last chosen in the hall's tab, which the win panel sweeps again; none before.
  void SetFightSaoDang(int level) { fight_sao_dang_ = level; }
  std::optional<int> GetFightSaoDang() const { return fight_sao_dang_; }
  // 1 when level `level` is passed.
  int GetNewFightMountFbInfoByLevel(int level) const;
  // The levels passed: the bits set, wherever they stand.
  int GetCanSelectMaxIndex() const;
  void SetFightMountFbDayCount(int day_counter_id, int value);
  // (entries used today, entries the day allows: free ones plus those bought).
  std::pair<int, int> GetFightMountFbDayCount(int free_times) const;
  std::pair<int, int> GetFightMountFbDayCount() const {
    return GetFightMountFbDayCount(GetFightMountFbOther().free_times);
  }
  // The entries that the role's VIP level and the next one may buy a day; none once the role
  // stands at the top VIP level, where no level buys more.
  static std::optional<std::pair<int, int>> GetFightMountFbVipBuyTimes();
  // (entries bought today, entries the role's VIP level may buy a day).
  std::pair<int, int> GetFmVipBuyTimes() const;
  // The entries that VIP level `vip_level` may buy a day.
  static int FightMountBuysAt(int vip_level);
  // 1 while entries of the day are left.
  int GetFightMountRemindNum() const;
  const FightMountFbTable::Other& GetFightMountFbOther() const { return fight_mount_->other; }
  const std::vector<FightMountFbTable::Level>& GetFightMountFbCfg() const {
    return fight_mount_->level;
  }
  const FightMountFbTable::Level* GetFightMountFbCfgByLevel(int level) const;
  // Level 0 opens by role level alone, each later one when the one before it is passed too.
  bool IsFightMountLevelOpen(const FightMountFbTable::Level& row, int role_level) const;

  // ---- God-slaying tower
  Mirror<SCKillGodTowerInfo> zhushenta_info;
  void SetZhuShenTaFbDayCount(std::optional<int> used) { zhushenta_count_ = used.value_or(0); }
  int GetZhuShenTaPassMaxLevel() const { return zhushenta_info->max_pass_level; }
  // (entries left, entries a day), never below 0.
  std::pair<int, int> GetZhuShenTaFBCount(int everyday_times) const;
  std::pair<int, int> GetZhuShenTaFBCount() const {
    return GetZhuShenTaFBCount(GetZhuShenTaOtherCfg().everyday_times);
  }
  // The stars of floor `floor`, from 1; 0 before the record or past its list.
  int GetStartCountByLayout(int floor) const;
  const KillGodFbTable::Other& GetZhuShenTaOtherCfg() const { return kill_god_->other; }
  const std::vector<KillGodFbTable::Level>& GetZhuShenTaTotalMonsterData() const {
    return kill_god_->level;
  }
  // The row of a floor counted from 0, or null.
  const KillGodFbTable::Level* GetZhuShenTaFloorCfg(int floor) const;
  // The rewards that a floor (from 0) shows; empty for a floor without a row.
  std::vector<ItemDataWrapper> GetZhuShenTaLayoutReaward(std::optional<int> floor) const;
  // (part, order) of the enchant attribute that page `page` (from 1) unlocks; (0, 0) for none.
  std::pair<int, int> GetJieSuoPartByLayout(int page) const;
  // (honour for helping a party, floors).
  std::pair<int, int> GetHelpHonorAndMaxLevel() const {
    return {kill_god_->other.honor_value, kill_god_->other.cengshu_max};
  }
  int GetZhuShenTaOpenLevel() const { return kill_god_->other.open_level; }
  // The page (from 1) that the tab turns to: the floor after the highest passed, within
  // 1..`cengshu_max` whatever the record says.
  int GetZhuShenTaJumpPage() const;

  // ---- Demons dungeon
  // Which demons levels the role has passed, a bit each; FuBenPanelCtrl registers it.
  Mirror<SCXinMoFBRoleInfo> xinmo_role;
  bool GetXinMoFBRoleIsOpen(int n) const;
  // The name of the passive skill numbered `seq`; empty when none has it.
  std::string GetXinMoFBSkillName(int seq) const;

  // ---- The bounty and demons panel: value groups from 1, rebuilt from each scene message.
  // 1 bosses (killed, in all), 2 monsters (killed, in all), 3 to 5 the three parameters, and in
  // the demons dungeon 6 the name of the passive skill numbered by the second parameter.
  void SetFubenPanelData(const SCFBSceneLogicInfo& info);
  // Group `group`'s values; empty for a group that the last message did not give.
  std::vector<std::string> GetFubenPanelData(int group) const;

  // ---- Party experience and tower defence
  void SetEnterType(FUBEN_ENTER_TYPE type) { enter_type_ = type; }
  FUBEN_ENTER_TYPE GetEnterType() const { return enter_type_; }
  void SetTaFanSaoDanBossNum(int n) { ta_fan_sao_dan_boss_ = n; }
  int GetTaFanSaoDanBossNum() const { return ta_fan_sao_dan_boss_; }
  void SetTaFanIsNologer(bool flag) { ta_fan_is_nolonger_ = flag; }
  bool GetTaFanIsNologer() const { return ta_fan_is_nolonger_; }

  // ---- Double drop
  DoubleGainSeams double_gain;
  bool GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE kind) const;

  // ---- Tutorial flag. A read takes it; Exist does not.
  void SetFuBenJiangHuGuideFlag(std::string text) { fb_jianghu_guide_task_ = std::move(text); }
  void SetFuBenJiangHuGuideFlag(int task_id, double server_time, int step);
  std::string GetFuBenJiangHuGuideFlag();
  bool ExistFuBenJiangHuGuideFlag() const { return !fb_jianghu_guide_task_.empty(); }

 private:
  std::optional<int> welkin_pass_level_;
  std::optional<int> welkin_pass_fetch_level_;
  std::optional<SCTianxiangeSceneInfo> weikin_scene_info_;
  std::optional<int> layer_seq_;
  std::optional<SCCoinFBInfo> copper_scence_info_;
  std::optional<SCNewPetFbSceneInfo> pet_scence_info_;
  std::optional<SCNewPetFbRewarInfo> pet_reward_info_;
  std::optional<SCNewFightMountFbSceneInfo> fm_scene_info_;
  std::optional<int> fight_sao_dang_;
  uint32_t fm_fb_pass_flag_ = 0;
  int fm_fb_enter_times_ = 0;
  int fm_fb_buy_times_ = 0;
  int zhushenta_count_ = 0;
  std::vector<std::vector<std::string>> fuben_task_data_;
  FUBEN_ENTER_TYPE enter_type_ = FUBEN_ENTER_TYPE::TEAM;
  int ta_fan_sao_dan_boss_ = 0;
  bool ta_fan_is_nolonger_ = false;
  std::string fb_jianghu_guide_task_;
  Table<CopperFbTable> copper_;
  Table<PetFbTable> pet_;
  Table<FightMountFbTable> fight_mount_;
  Table<KillGodFbTable> kill_god_;
  Table<EquipFuMoTable> tower_enchant_;
  Table<XinMoFbTable> xinmo_;
};

}  // namespace corvanth
