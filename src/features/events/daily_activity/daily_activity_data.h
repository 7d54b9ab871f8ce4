#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "features/dungeons/runtime/task_follow_pages.h"
#include "features/events/daily_activity/daily_activity_tables.h"
#include "framework/tables/config_manager.h"
#include "protocol/daily_activity.h"

namespace corvanth {

// The kinds of daily activity: the act_type of the show table.
namespace Day_Act_Type {
inline constexpr int Daily = 1;
inline constexpr int Huan = 2;
inline constexpr int ZhuaGui = 3;
inline constexpr int Chaoswar = 4;
inline constexpr int HuiZhan = 5;
inline constexpr int Zhuxie = 6;
inline constexpr int GongCheng = 7;
inline constexpr int HuSong = 8;
inline constexpr int GuardStatue = 9;
inline constexpr int Xiongshou = 10;
inline constexpr int KfHonorhalls = 11;
inline constexpr int KfPvp = 12;
inline constexpr int KfShuiJing = 13;
inline constexpr int QunXianDou = 14;
inline constexpr int YaoShouPlaza = 15;
inline constexpr int Kffarmhounting = 16;
inline constexpr int Swim = 17;
inline constexpr int SuoYaoTa = 101;
}  // namespace Day_Act_Type

// Groups of the show table. Group 5 is the leisure activities.
namespace Day_Act_BigType {
inline constexpr int Nor = 0;  // A tab of its own.
inline constexpr int Daily = 1;
inline constexpr int Camp = 2;
inline constexpr int Cross = 3;
inline constexpr int Husong = 4;
}  // namespace Day_Act_BigType

enum class Daily_Fb_Status { Standby = 1, Start = 2, Stop = 3 };
enum class SYT_Task_Type { Monster = 1, Gather = 2 };

struct DailyActStatus {
  Daily_Fb_Status status = Daily_Fb_Status::Standby;
  int64_t next_time = 0;
  int64_t next_standby_time = 0;
  int64_t next_stop_time = 0;
  // Only when the message marked them valid.
  std::optional<int> syt_max_score;
  std::optional<int> quanfu_topscore;
  std::optional<int64_t> quanfu_topscore_uid;
  std::optional<std::string> quanfu_topscore_name;
  std::optional<int64_t> next_freetimes_invalid_time;
};

struct DailyScore {
  int64_t uid = 0;
  int score = 0;
};

struct YaoShouPlazaInfo {
  int fb_lv = 0;
  int monster_num = 0;
  int own_score = 0;
  int reason = 0;
  int role_num = 0;
  int wave_index = 0;
  std::vector<DailyScore> user_list;
};

struct SuoYaoTaTask {
  int task_index = 0;
  SYT_Task_Type task_type = SYT_Task_Type::Monster;
  int param_id = 0;
  int param_num = 0;  // Done.
  int param_max = 0;
};

struct SuoYaoTaInfo {
  int fb_lv = 0;
  int own_score = 0;
  int reason = 0;
  std::vector<SuoYaoTaTask> task_list;
  std::vector<DailyScore> user_list;
};

struct ZhuXieBossInfo {
  int boss_id = 0;
  int64_t next_boss_refresh_time = 0;
};

struct ZhuXieInfo {
  ZhuXieBossInfo boss_info;
  std::vector<ZhuxieTaskInfo> taskinfo_list;
};

// What the result panel of a scored activity shows.
struct DailyEndViewData {
  int type = 0;
  int score = 0;
  int64_t exp = 0;
  int64_t bind_coin = 0;
  std::vector<ItemDataWrapper> item_list;
};

// The tabs of the daily activity window: a group of rows, or one row with a tab of its own.
struct DailyActTab {
  std::string title;
  std::vector<DailyActShowRow> rows;
};

// The state of the day's scene activities as the server reports it, and the show table.
class DailyActivityData : public Singleton<DailyActivityData> {
 public:
  // Positions of the show tabs in the designers' first layout; no window reads them now.
  static constexpr int Daily_Index = 1;
  static constexpr int Husong_Index = 2;
  static constexpr int Camp_Index = 5;
  static constexpr int Cross_Index = 7;

  // ---- Show table ----
  std::vector<std::string> GetActTabStringList() const;
  // By the tab's index from 1.
  const DailyActTab* GetActDataByIndex(int index) const;
  const DailyActShowRow* GetActDataByActType(int act_type) const;
  // The first band that holds the role's level.
  const DailyActLevelRow* GetLevelCfgByType(int act_type) const;

  // ---- Scored activities ----
  void SetDailyActStatus(int kind, const DailyActState& message);
  const DailyActStatus* GetDailyActStatus(int kind) const;
  const std::map<int, DailyActStatus>& GetAllDailyActStatus() const { return daily_status_; }
  // Entries used today; a free entry that still holds is not counted.
  int GetEnterCount(int kind) const;

  void SetYaoShouPlazaInfo(YaoShouPlazaInfo info);
  const YaoShouPlazaInfo& GetYaoShouPlazaInfo() const { return plaza_; }
  void InitYaoShouPlazaInfo() { plaza_ = {}; }
  void SetSuoYaoTaInfo(SuoYaoTaInfo info);
  const SuoYaoTaInfo& GetSuoYaoTaInfo() const { return tower_; }
  void InitSuoYaoTaInfo() { tower_ = {}; }
  // The first task not done yet; the last one when all are.
  const SuoYaoTaTask* GetCurSYTTaskInfo() const;
  const SuoYaoTaTaskRow* GetSuoYaoTaTaskCfg(int lv_idx, int task_index) const;

  TaskFollowPages GetYaoShouPlazaData() const;
  TaskFollowPages GetSuoYaoTaData() const;
  TaskFollowPages GetShuiJingData() const;
  // The crystal gathers left today, not below 0.
  int GetShuiJingGatherLeft() const;
  // The plaza's free entries a day.
  int GetPlazaFreeJoinTimes() const;
  // The ghost hunt's goals: the ghosts left and, where the run has its special ghost, whether it
  // still walks. Nothing before the run's first record.
  TaskFollowPages GetZhongKuiSceneTaskInfo() const;
  static DailyEndViewData GetEndViewData() { return {}; }

  // ---- Demon slaying ----
  void SetZhuXieInfo(const SCZhuxieSceneInfo& message);
  const ZhuxieTaskInfo* GetOneZhuXieTaskInfo(int task_id) const;
  const ZhuXieBossInfo& GetOneZhuXieBossInfo() const { return zhuxie_.boss_info; }
  std::vector<ZhuXieTaskRow> GetZhuXieTaskList() const { return zhuxie_table_->task; }
  const ZhuXieShowRewardRow* GetZhuxieBossReward(int index) const;
  // For the role's level exactly; empty when that level has no row.
  ZhuXieTaskRewardRow GetZhuxieTaskReward(int task_id) const;
  const ZhuXieOtherRow& GetZhuXieOther() const { return zhuxie_table_->other; }
  // Empty for a monster that the table lacks.
  static std::string MonsterName(int monster_id);

  // ---- Catching ghosts: the activity controller keeps its records ----
  int GetCurFBSelfHuoLi() const;
  bool GetIsHasSpecialMonster() const;

 private:
  const std::vector<DailyActTab>& Tabs() const;
  int OwnScore(const std::vector<DailyScore>& users, int previous) const;

  Table<DailyActCfgTable> show_table_;
  Table<ActivityShuiJingTable> shuijing_table_;
  Table<YaoShouGuangChangEntryTable> plaza_entry_table_;
  Table<ZhuXieConfigTable> zhuxie_table_;
  mutable std::optional<std::vector<DailyActTab>> tabs_;  // Built on first use.
  std::map<int, DailyActStatus> daily_status_;
  YaoShouPlazaInfo plaza_;
  SuoYaoTaInfo tower_;
  ZhuXieInfo zhuxie_;
};

}  // namespace corvanth
