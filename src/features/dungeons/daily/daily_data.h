#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "features/dungeons/daily/juqing/story_fb_table.h"
#include "features/dungeons/tower/welkin_rows.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/daily_dungeon_tables.h"
#include "framework/tables/task_chain_tables.h"
#include "player/activity/daily_activity_config.h"
#include "protocol/daily_activity.h"
#include "protocol/daily_fb.h"

namespace corvanth {

// The state of a reward that can be claimed.
enum COMPLETE_STATUS : int {
  YILINGQU = 0,   // Claimed.
  DEFAULT = 1,    // Its condition is still unmet.
  WEILINGQU = 2,  // Claimable.
};

// The welfare dungeon's kinds; the table's rows carry them by index.
enum Welfarefb_Type : int { Pet = 0, Coin = 1, Wing = 2, Meridian = 3 };

namespace ChallengeFb {
inline constexpr int FREE_JOIN_MAX_TIMES = 2;
inline constexpr int MAX_LAYER = 10;  // Layers of a chapter.
inline constexpr int MAX_LEVEL = 6;
}  // namespace ChallengeFb

// One activeness source as the daily list shows it. Its reward item follows the role's VIP level
// at the moment it is read, so an entry made before sign-in never shows the VIP 0 item.
struct ActiveRewardEntry {
  ActiveDegreeRewardRow row;
  COMPLETE_STATUS status = DEFAULT;

  std::optional<ItemDataWrapper> ItemVo() const;
};

// Entries and assist rewards left today in one team kind.
struct TeamFbLeft {
  int enter = 0;
  int assist = 0;
  bool operator==(const TeamFbLeft&) const = default;
};

// A page of the task-follow panel inside the challenge dungeon.
struct LingyuTaskPage {
  std::string tab_img;
  std::vector<std::string> lines;
};

// The daily dungeons' model: the last record of each dungeon, the team entry counts, the
// activeness rewards, and the lookups into their tables that the daily pages and other features
// make. The task chains' records are the activity controller's; the chain questions read them.
class DailyData : public Singleton<DailyData> {
 public:
  static constexpr const char* kSecondCopyLog = "[DailyData] Attempt to create singleton twice!";

  static constexpr int ACTIVITY_SHOW_PAGENUM = 9;
  static constexpr int TUMO_COMMIT_TIMES = DailyActivityProtocols::kTumoCommitTimes;
  static constexpr int PAO_HUAN_TIMES = DailyActivityProtocols::kPaoHuanTimes;
  // A team kind's assist rewards are counted under the kind times this.
  static constexpr int kAssistKeyFactor = 100;

  // The records, each replaced whole by the next push of its kind. DailyCtrl registers them.
  Mirror<SCEquipFbInfo> equip_fb_info;
  Mirror<SCWelfareFbInfo> daily_fb_role_info;
  Mirror<SCChallengeFbInfo> lingyufb_info;
  Mirror<SCWeaponFbInfo> peteqfb_info;
  Mirror<SCDailyFbRoleInfo> dailyfb_role_info;
  Mirror<SCActiveRewardTimes> active_reward_times;

  // ---- Writers ----
  void SetTeamFbEnterTimes(int key, int count);
  void SetLingyuSceneInfo(const SCChallengeSceneInfo& info) { lingyufb_scene_info_ = info; }
  const SCChallengeSceneInfo& GetLingyuSceneInfo() const { return lingyufb_scene_info_; }
  void SetGaoZhanInfo(int level, int auto_cur_level, int can_auto_max_level);
  void SetWushuangLevelInfo(int level) { wushuang_.pass_level = level; }
  void SetWushuangRewardInfo(int value) { wushuang_.has_fetch_day_reward = value; }
  void SetPassLevel(int level) { welkin_pass_level_ = level; }
  void SetPassFetchLevel(int level) { welkin_pass_fetch_level_ = level; }
  void SetCurPeteqfbLevel(int level) { cur_peteqfb_level_ = level; }
  void SetCurPeteqfbChapterLevel(int chapter, int level);

  // ---- Task chains ----
  const SCTuMoTaskInfo& GetTaskTuMoData() const;
  const SCPaohuanTaskInfo& GetTaskPaohuanData() const;
  bool HasTaskTuMo() const { return GetTaskTuMoData().task_id != 0; }
  bool GetIsAcceptTask() const { return GetTaskTuMoData().is_accept == 1; }
  bool GetIsAcceptPaohuanTask() const { return GetTaskPaohuanData().is_accept == 1; }
  int GetTaskCommintTimes() const { return GetTaskTuMoData().commit_times; }
  int GetPaohuanTaskCommintTimes() const { return GetTaskPaohuanData().commit_times; }
  bool GetIsAllCommitTask() const;
  bool GetIsAllCommitPaohuanTask() const;
  int GetPaohuanTaskid() const { return GetTaskPaohuanData().task_id; }
  bool IsTaskPaohuan(int task_id) const;
  // Groups of ten rings left today.
  int GetPaohuanRemind() const;
  // 1 while more ten-ring rewards are due than were taken.
  int GetHuanRewardRemind() const;
  std::string GetMapName() const;
  std::string GetPaohuanMapName() const;
  const DailyTaskRewardRow* GetTuMoReward(std::optional<int> level = std::nullopt) const;
  // The rate of that star level, as a fraction; 0 without a row.
  double GetTaskTuMoRewardRate(int star) const;
  // The extra Nuwa stones at the role's level, in percent; 100 without a row.
  int GetPaohuanRewardFix(std::optional<int> level = std::nullopt) const;
  const PaohuanTaskRewardRow* GetPaohuanRewardByHuan(int ring) const;
  // The ring's Nuwa stones with the level's extra, rounded down; 0 without a row.
  int64_t GetPaohuanReward(int ring) const;
  bool IsGoldEnoughToDoubleTask() const;
  // Whether the gold covers the remaining daily tasks at double reward, and what it takes;
  // nothing when more were done than a day holds.
  std::pair<bool, std::optional<int64_t>> IsGoldEnoughToAutoAll(int commits_done) const;
  // The ring bonus roll's pool entry at that position, from 0; null outside the pool.
  const PaoHuanRollItem* GetPaohuanPoolReward(int hit_seq) const;

  // ---- Activeness and the daily activities ----
  const std::vector<ActiveRewardEntry>& GetRewardConfigList();
  std::optional<ActiveRewardEntry> GetRewardConfig(int type) const;
  bool GetRewardIsShow(const ActiveRewardEntry* entry) const;
  std::vector<ActiveRewardEntry> GetRewardConditionList();
  // How often the kind's deed was done today; 0 before the first count.
  int GetRewardTime(int type) const;
  // The activeness rewards whose deed was done as often as they need.
  int GetTotalDegree();
  // The bound gold and the VIP level's item of that kind; nothing without its row.
  std::optional<std::vector<ItemDataWrapper>> GetRewardItems(int type) const;
  const DailyActivityRow* GetActivityConfig(int act_type) const;
  int GetActivityPageSize() const;
  // Pages count from 1.
  std::vector<DailyActivityRow> GetActivityDataByPage(int page) const;

  // ---- Equipment dungeon ----
  int GetEqFbOpenLevel() const { return equip_fb_info->open_level; }
  const std::vector<EquipFbChapter>& GetEqFbOpenChapterList() const {
    return equip_fb_info->level_list;
  }
  // Absent until the first record.
  std::optional<std::vector<EquipFbBuyTimes>> GetEqFbChapterBuyList() const;
  int GetEqFbChapterBuyTimes(int chapter_level) const;
  // Gold of a bought entry, read by position: the chapter's level counts from 0.
  int64_t GetEqFbChapterBuyCost(int chapter_level) const;
  static std::vector<std::string> GetChapterNameList();
  static std::optional<EquipFbLevelRow> GetEquipFbChapterCfg(int chapter_level);

  // ---- Welfare dungeon ----
  const std::vector<WelfareFbRow>& GetRiChangGridListData() const { return welfare_->fb_list; }
  const WelfareFbRow* GetRiChangGridListDataByIndex(int fb_index) const;
  const WelfareFbRecord* GetDailyFbFBRoleInfo(int fb_index) const;
  // How many of the item the bag holds; the welfare page shows it beside the sweep's need.
  static int64_t GetItemNumInBag(int item_id);
  // A resource dungeon's progress by its kind; none before its record.
  const DailyFbProgress* GetDailyFbProgress(int dailyfb_type) const;
  // Whether a story quick pass recycles what it wins; the player's choice, kept on the client.
  bool GetIsAutoToNvwashi() const { return story_auto_recycle_; }
  void SetIsAutoToNvwashi(bool recycle) { story_auto_recycle_ = recycle; }

  // ---- Team rooms ----
  // The shared room record's list.
  static const std::vector<TeamFbRoom>& GetTeamFbRoomList(int team_type);
  std::optional<TeamFbRoom> GetMyTeamFbRoomInfo() const;
  // (0, 0) until the day's counts arrive; never below 0.
  TeamFbLeft GetTeamFbLeftTimes(int team_type) const;
  int GetReamTowerMaxWave() const { return static_cast<int>(team_tower_->wave.size()); }
  const std::vector<TeamFubenRow>& GetTeamFbTypeList() const { return team_fuben_->team_fuben; }
  int GetTeamFbTypeListIndex(int team_type) const;

  // ---- Challenge dungeon ----
  const SCChallengeFbInfo& GetLingyuFbInfo() const { return *lingyufb_info; }
  const std::vector<ChallengeFbChapter>& GetLingyuFbLevelList() const {
    return lingyufb_info->level_t;
  }
  const ChallengeFbTable::Chapter* GetChaptercfg(int chapter) const;
  int64_t GetLingyuFbBuyCost(int purchase) const;
  LingyuTaskPage GetLingyuSceneTaskInfo() const;
  const ChallengeFbTable::Other& GetChallengeOther() const { return challenge_->other; }

  // ---- Weapon dungeon ----
  int GetPeteqChapterStars(int chapter) const;
  bool GetPeteqIsReward(int chapter, int chest) const;
  COMPLETE_STATUS GetPeteqRewardStatus(int chapter, int chest) const;
  // Chapter -> (level + 1 -> row) of the levels open to the role.
  std::map<int, std::map<int, WeaponFbTable::Level>> GetPeteqOpenLevelCfg() const;
  const WeaponFbTable::Level* GetPeteqLevelCfg(int chapter, int level) const;
  const WeaponFbTable::Level* GetPeteqLevelCfgBySceneId(int scene_id) const;
  int GetPeteqStarBySceneId(int scene_id, int seconds) const;
  // The chests of a chapter in table order; chest n is element n - 1.
  std::vector<WeaponFbTable::StarReward> GetPeteqStarRewardCfg(int chapter) const;
  int GetCurPeteqfbLevel() const { return cur_peteqfb_level_; }
  int GetCurPeteqfbChapterLevel(int chapter) const;
  int GetPeteqRemind() const { return peteqfb_info->remain_day_times; }
  const WeaponFbTable::Other& GetPeteqOtherCfg() const { return weapon_->other; }

  // ---- High dungeon ----
  const std::vector<GaoZhanLevelRow>& GetHighGridListData() const { return gaozhan_->level_cfg; }
  const GaoZhanLevelRow* GetHighGridListDataByLevel(int level) const;
  int GetMaxLevel() const;
  static std::vector<std::string> GetHighChapterNameList();
  int GetGaoZhanLevel() const { return high_level_; }
  int GetGaoZhanCurLevel() const { return high_cur_level_; }
  int GetGaoZhanCanMaxLevel() const { return can_auto_max_level_; }

  // ---- Wushuang dungeon ----
  struct WushuangLevelInfo {
    int pass_level = 0;
    int has_fetch_day_reward = 1;  // Taken until the day counter says otherwise.
  };
  const WushuangLevelInfo& GetWushuangLevelInfo() const { return wushuang_; }
  const std::vector<WushuangLevelRow>& GetWushuangFbConfig() const {
    return wushuang_table_->fb_level_cfg;
  }
  const WushuangLevelRow* GetWushuangLevelCfg(int level) const;
  std::optional<ItemDataWrapper> GetWushuangPassRewardItemCfg(int level) const;
  std::optional<std::vector<ItemDataWrapper>> GetWushuangDayRewardItemCfg(int level) const;
  int GetWushuangRemind() const;

  // ---- Sky tower ----
  // -1 for a level outside the tower.
  int GetPassLevel() const;
  int GetPassFetchLevel() const { return welkin_pass_fetch_level_; }
  int GetCfgMaxLevel() const { return static_cast<int>(welkin_->level_cfg.size()); }
  bool IsReachMaxLevel() const { return welkin_pass_level_ == GetCfgMaxLevel(); }
  // The floor row at that position, from 1.
  const TianxiangeLevelRow* GetCfgByLevel(int level) const;
  std::string GetCurTitleName(std::optional<int> level = std::nullopt) const;
  std::vector<TianxiangeLevelRow> GetTerraceListCfgByLevel(int level) const;
  // The day's reward row of that level, or null.
  const TianxiangeDayRewardRow* GetTerraceRewardByLevel(int level) const;
  // The combat power of a floor's title; 0 without the floor.
  int64_t GetTotalZhanliByLevel(int level) const;
  // What the next floor's title adds in combat power; 0 at the top.
  int64_t GetNextZhanliByLevel(int level) const;

  // ---- The daily-dungeon reminder and its six terms ----
  int GetFbRemind() const;
  int GetEquipFbRemind() const;
  int LingyuFbRemind() const;
  int GetDailyFbRemind() const;
  int GetTerraceRewardRemind() const;
  int TeamFbRemind() const;

  // ---- Story dungeon ----
  Mirror<SCStoryFbInfo> story_fb_info;  // DailyCtrl registers it.
  // The highest chapter of the table, from 0; -1 without chapters.
  static int GetStoryFbCfgMaxChapter();
  std::map<int, StoryChapterRow> GetStoryClientGridCfg() const;
  // Nothing for a difficulty that the table lacks; an unplayed one has a record of zeros.
  std::optional<StoryFbLevelData> GetStoryFbData(int chapter, int difficulty) const;
  const SCStoryFbInfo& GetStoryFBRoleInfo() const { return *story_fb_info; }

 private:
  static int RoleLevel();
  const DailyActivityProtocols* ChainRecords() const;

  std::map<int, int> teamfb_enter_times_;
  std::vector<ActiveRewardEntry> reward_datas_;
  SCChallengeSceneInfo lingyufb_scene_info_;
  int cur_peteqfb_level_ = 0;
  std::map<int, int> cur_peteqfb_chapter_level_;
  int high_level_ = 0;
  int high_cur_level_ = 0;
  int can_auto_max_level_ = 0;
  WushuangLevelInfo wushuang_;
  int welkin_pass_level_ = 0;
  int welkin_pass_fetch_level_ = 0;
  bool story_auto_recycle_ = false;

  Table<EquipFbTable> equip_;
  Table<WelfareFbTable> welfare_;
  Table<DailyFubenTable> team_fuben_;
  Table<TeamWujinJitanTable> team_wujin_;
  Table<TeamTowerDefendTable> team_tower_;
  Table<ChallengeFbTable> challenge_;
  Table<WeaponFbTable> weapon_;
  Table<GaoZhanTable> gaozhan_;
  Table<WushuangTable> wushuang_table_;
  Table<TianxiangeTable> welkin_;
  Table<TaskListTable> tasklist_;
  Table<ActiveDegreeTable> active_degree_;
  Table<StoryFbTable> story_;
  DailyActivityConfig activities_;
};

}  // namespace corvanth
