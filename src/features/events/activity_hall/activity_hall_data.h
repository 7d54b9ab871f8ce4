#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "features/events/bizuo/bizuo_data.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// A spot where the god of wealth stands, in logic tiles.
struct CaiShenPosRow {
  int pos = 0;
  int man_pos_x = 0;
  int man_pos_y = 0;
  FIELDS(pos, man_pos_x, man_pos_y)
};

struct CaiShenCiFuTable {
  static constexpr TableName kTable{"caishencifuconfig_auto", TableFolder::kAuto, /*partial=*/true};
  std::vector<CaiShenPosRow> flush_pos;
  FIELDS(flush_pos)
};

// A place that an activity of the hall flies to: "scene#x#y".
struct HallPlace {
  int scene_id = 0;
  int x = 0;
  int y = 0;
};

// What the activity hall asks of its tables. It keeps no state of its own.
class ActIvityHallData : public Singleton<ActIvityHallData> {
 public:
  std::vector<HallActivity> GetActivityHallCfg(bool look_ahead = false) const;
  std::vector<ActivityHallRow> GetCurrentRows() const { return bizuo_.GetActivityHallCfgTwo(); }
  // The first row of the whole sheet, over every version: the level gate reads this one.
  std::optional<ActivityHallRow> GetActivityCfgByType(int activity_type) const;
  // One of the nine spots, drawn evenly; none when the drawn number has no row.
  std::optional<CaiShenPosRow> GetCaiShenCiFuPos() const;
  // One of the places in `fun_name`, drawn evenly; none when there is none or it does not read.
  static std::optional<HallPlace> PickPlace(std::string_view fun_name);

 private:
  BiZuoData bizuo_;
  Table<CaiShenCiFuTable> caishen_;
};

}  // namespace corvanth
