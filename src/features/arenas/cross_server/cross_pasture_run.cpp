/*
 * Keeps the latest player record from the server and builds the farm hunt's task-follow page from
 * it, together with the activity's next change of state; each new record asks for the page to be
 * refreshed.
 */
#include "features/arenas/cross_server/cross_pasture_run.h"

#include <optional>

#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"

namespace corvanth {

CrossPastureRun::CrossPastureRun() {
  RegisterProtocol(&CrossPastureRun::OnCrossPasturePlayerInfo);
  scope_ += dungeon::RegisterTaskFollowBuilder(SceneType::FarmHunting, [this] { return Page(); });
}

void CrossPastureRun::OnCrossPasturePlayerInfo(const SCCrossPasturePlayerInfo& msg) {
  // Stored before the refresh, because Page reads the score and chances from here.
  info_ = msg;
  dungeon::UpdataTaskFollow();
}

TaskFollowPages CrossPastureRun::Page() const {
  // Stays empty without activity data or a status for this kind, and the page then passes 0 to the
  // countdown line.
  std::optional<int64_t> next_time;
  if (const ActivityData* activity = ActivityData::TryInstance()) {
    if (const auto status = activity->GetActivityStatuByType(ACTIVITY_TYPE::KF_FARMHUNTING)) {
      next_time = status->next_time;
    }
  }
  return dungeon::OnePage(
      {{.str = Lang("FuBen", "Farmhounting_countdown")},
       dungeon::EmphasisLine("%s", next_time.value_or(0)),
       {.str = Lang("FuBen", "Label_score", info_.score)},
       {.str = Lang("FuBen", "Label_left_get_score_times", info_.left_get_score_times)}});
}

}  // namespace corvanth
