/*
 * Keeps the latest standing and hands it out as copies, with a value left empty until it is set,
 * so that a view can tell an unknown score from a score of 0.
 */
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_data.h"

namespace corvanth {

void KuafuAllDayMapData::SetCrossBossPlayerInfo(const AllDayMapPlayerInfo& info) {
  // The whole standing is replaced before the signal goes out, because the finish view that it
  // opens reads these same values back.
  player_ = {.score = info.cur_score,
             .revives_left = info.left_relive_times,
             .notify_reason = info.notify_reason,
             .honor = info.cur_honor,
             .elite_honor = info.cur_elite_honor};
  if (info.notify_reason == kFinishReason) finish_asked.Emit();
}

void KuafuAllDayMapData::SetHonorAndEliteHonor(std::optional<int64_t> honor,
                                               std::optional<int64_t> elite_honor) {
  if (honor) player_.honor = honor;
  if (elite_honor) player_.elite_honor = elite_honor;
}

KuafuAllDayMapData::PlayerInfo KuafuAllDayMapData::GetCrossBossPlayerInfo() const {
  return player_;
}

KuafuAllDayMapData::ScenePlayerInfo KuafuAllDayMapData::GetCrossBossScenePlayerInfo() const {
  // Only the revives come from the player-info record. The day's values have fields of their own,
  // so a score of 1860 in that record does not turn up as today's score.
  return {.today_score = today_total_score_,
          .today_gathers_left = today_left_gather_times_,
          .revives_left = player_.revives_left,
          .today_honor = today_total_honor_,
          .today_elite_honor = today_total_elite_honor_};
}

}  // namespace corvanth
