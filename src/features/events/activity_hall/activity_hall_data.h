#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "features/events/bizuo/bizuo_data.h"
#include "features/events/event_tables/blessing_gather_table.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// A place that an activity of the hall flies to: "scene#x#y".
struct HallPlace {
  int scene_id = 0;
  int x = 0;
  int y = 0;
};

// What the activity hall asks of its tables. It keeps no state of its own.
class ActIvityHallData : public Singleton<ActIvityHallData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ActIvityHallData] Attemp to create a singleton twice !";

  std::vector<HallActivity> GetActivityHallCfg(bool look_ahead = false) const;
  std::vector<ActivityHallRow> GetCurrentRows() const { return bizuo_.GetActivityHallCfgTwo(); }
  // The first row of the whole sheet, over every version: the level gate reads this one.
  std::optional<ActivityHallRow> GetActivityCfgByType(int activity_type) const;
  // One of the nine spots, drawn evenly; none when the drawn number has no row.
  std::optional<BlessingGatherPointRow> GetCaiShenCiFuPos() const;
  // One of the places in `fun_name`, drawn evenly; none when there is none or it does not read.
  static std::optional<HallPlace> PickPlace(std::string_view fun_name);

 private:
  BiZuoData bizuo_;
  Table<BlessingGatherTable> caishen_;
};

}  // namespace corvanth
