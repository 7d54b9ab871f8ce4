/*
 * Answers the hall's questions from its tables, passing on rows and drawing random spots; a lookup
 * that finds nothing gives an empty optional for the caller to handle.
 */
#include "features/events/activity_hall/activity_hall_data.h"

#include "base/maths.h"
#include "base/random.h"
#include "base/text.h"

namespace corvanth {
std::vector<HallActivity> ActIvityHallData::GetActivityHallCfg(bool look_ahead) const {
  return bizuo_.GetActivityHallCfg(look_ahead);
}

std::optional<ActivityHallRow> ActIvityHallData::GetActivityCfgByType(int activity_type) const {
  for (const ActivityHallRow& row : bizuo_.AllHallRows()) {
    if (row.act_type == activity_type) return row;
  }
  return std::nullopt;
}

std::optional<BlessingGatherPointRow> ActIvityHallData::GetCaiShenCiFuPos() const {
  const int draw = SharedRandom::Instance().Int(1, BlessingGatherRules::kPointCount);
  const BlessingGatherPointRow* row = BlessingGatherRules::AttendPoint(*caishen_, draw);
  return row ? std::optional(*row) : std::nullopt;
}

// For "103#10#20||103#30#40", last is 1, so the draw picks 0 or 1, and 1 gives scene 103 at 30,
// 40. The draw comes before the parsing, so one malformed candidate can yield none although
// another is good. Parts after the third are ignored.
std::optional<HallPlace> ActIvityHallData::PickPlace(std::string_view fun_name) {
  if (fun_name.empty()) return std::nullopt;
  const std::vector<std::string> candidates = Split(fun_name, "||");
  const int last = static_cast<int>(candidates.size()) - 1;
  const int pick = last > 0 ? SharedRandom::Instance().Int(0, last) : 0;
  const std::vector<std::string> parts = Split(candidates[pick], "#");
  if (parts.size() < 3) return std::nullopt;
  const std::optional<int> scene_id = ParseInt(parts[0]);
  const std::optional<int> x = ParseInt(parts[1]);
  const std::optional<int> y = ParseInt(parts[2]);
  if (!scene_id || !x || !y) return std::nullopt;
  return HallPlace{*scene_id, *x, *y};
}

}  // namespace corvanth
