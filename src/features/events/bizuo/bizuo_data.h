#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "features/events/bizuo/activity_hall_rows.h"
#include "features/events/bizuo/bizuo_tables.h"
#include "framework/tables/config_manager.h"
#include "protocol/bizuo.h"

namespace corvanth {

// A kind of work as the server counted it today, with what its table row and the role's level
// make of it.
struct BiZuoWorkItem : DailyWorkTimes {
  int type = 0;
  int complete_max_times = 0;
  int buy_times = 0;
  int exp_per_times = 0;
  std::string name;
  std::string icon;
  std::string res_name;
  int open_level = 0;
  int close_level = 0;
  int is_open = 0;
  int not_complete = 1;
  int type_sort = 1;   // 0 sorts a kind behind the other unfinished ones.
  int sort_layer = 0;  // 999 less the type, so that lower types come first.

  // The day's target: what may be done less what may be bought.
  int Target() const { return ClampToInt(int64_t{complete_max_times} - buy_times); }
  // Activeness left undone yesterday.
  int64_t MissedExp() const;
};

// A picture of the daily-work folder; none for a work row that names none.
std::string WorkPicture(std::string_view prefix, const std::string& name);
// An activity's head in the hall's folder.
std::string HallHeadPicture(const std::string& res_head);
// The calendar's rows take turns between two backgrounds, the first row on the odd one.
std::string CalendarRowPicture(bool odd);

// Where a kind of work is done: a module, and the window's own tab when one is named.
struct BiZuoPlace {
  std::string module_name;
  std::optional<int> tab;
};

// The daily-work model: the last state that the server sent, and the rules that make the
// window's lists, costs, levels and calendar of it. It also answers the hall's queries of the
// activity sheet, which read only tables and clocks.
//
// Not a singleton with a single Instance(): the controller owns the copy that holds the player's
// state and the windows reach it through BiZuoCtrl::Data(), while the activity hall keeps a
// second, stateless copy for those table queries. A singleton would refuse that copy and log it
// as a second creation.
class BiZuoData {
 public:
  // ---- Activity hall ----

  // Today's activities, joinable ones first. The look-ahead asks ten seconds ahead, and whether
  // the registry has them open.
  std::vector<HallActivity> GetActivityHallCfg(bool look_ahead = false) const;
  // The current version's rows in table order, whatever the day.
  std::vector<ActivityHallRow> GetActivityHallCfgTwo() const;
  // Every row of every version.
  const std::vector<ActivityHallRow>& AllHallRows() const { return table_->activity_hall; }

  // ---- State ----

  void SetAllInfo(const SCDailyWorkAllInfo& info);
  void SetLevelInfo(const SCDailyWorkLevelInfo& record);
  const std::optional<SCDailyWorkAllInfo>& GetAllInfo() const { return info_; }
  const std::vector<BiZuoWorkItem>& GetCompleteTimesList() const { return work_list_; }
  const std::vector<BiZuoWorkItem>& GetFindList() const { return find_list_; }
  // Fills the rows again for the role's level, and sorts them. The find list stays.
  void UpdateBiZuoInfo();
  bool GetIsParticipationBySeq(int seq) const;

  // ---- Finding back ----

  bool CheckIfFindData() const;
  // Something may be found back, and one row of it costs no more than the role's gold.
  bool GetIsCanFind() const;
  int64_t GetFindAllYuanBao() const;
  bool ChekIfCanFind() const { return !find_list_.empty(); }
  const std::vector<DailyWorkOtherRow>& GetWorkOther() const { return work_table_->other; }
  // Gold for a row: its missed activeness at the table's rate, rounded up to whole gold.
  int64_t FindBackCost(const BiZuoWorkItem& row) const;

  // ---- Levels and sword images ----

  const DailyWorkLevelRow* GetLevelCfgByLevel(int level) const;
  int GetMaxLevel() const;
  int CanLevelUpRemind() const;
  // How far the stored experience fills the level's need, 0 to 100. A level that needs nothing
  // to leave is full.
  double LevelPercent() const;
  bool LevelUpBtnIsVisible() const;
  int GetFightMountOpenLevel() const;
  std::optional<int> GetBiZuoTypeByLevel(int level) const;
  std::optional<std::string> GetBiZuoName(int type) const;
  std::optional<int> GetBiZuoEffect(int type) const;
  const DailyWorkLevelRow* GetEffectScaleValue(int type) const;
  int GetBiZuoMaxType() const;
  int GetHuanHuaLevel(int type) const;
  std::optional<int> GetMaxEffectPath() const;
  int GetShowMaxLevel() const;

  // ---- Other ----

  std::optional<BiZuoPlace> GetOpenViewByIndex(int type) const;
  std::vector<DailyWorkWeekRow> GetWeekCalendarItemData() const;
  // Today's row of the type, else one made from its table row, else an empty one.
  BiZuoWorkItem GetcompleteTimeByIndex(int type) const;
  bool GetIsComplete(int type) const;
  static bool IsFightMount(int image_id) { return image_id >= 301 && image_id <= 313; }
  // `not_opened` lists the hall's activities that are not open yet.
  static bool IsShieldByActType(int activity_type, const std::vector<ActivityHallRow>& not_opened);

  // The weekday of the game day, 0 for Sunday to 6 for Saturday.
  static int WorkWeekday(double server_time);

 private:
  const DailyWorkRow* FirstWorkRow(int type) const;
  void SetCompleteTimesList();
  void SetFindList();
  void FillFromTable(BiZuoWorkItem& row, int role_level) const;

  Table<DailyWorkHallTable> table_;
  Table<DailyWorkTable> work_table_;
  std::optional<SCDailyWorkAllInfo> info_;
  std::vector<BiZuoWorkItem> work_list_;
  std::vector<BiZuoWorkItem> find_list_;
};

}  // namespace corvanth
