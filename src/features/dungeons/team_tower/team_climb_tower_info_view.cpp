/*
 * Draws one run of the team tower as text on a panel. The run comes from the run_ callback, so the
 * same panel serves the live run and the tour's sample. OnFlush takes a new copy of the run at
 * each call and draws the whole panel from that copy.
 */
#include "features/dungeons/team_tower/team_climb_tower_info_view.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "base/maths.h"
#include "features/dungeons/team_tower/team_climb_tower_data.h"
#include "framework/language.h"
#include "framework/util/time_util.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "TeamClimbTower";
constexpr int kHitters = 3;

}  // namespace

TeamClimbTowerInfoView::TeamClimbTowerInfoView(const TeamClimbTowerData& data,
                                               std::function<SCMultiChallengeInfo()> run)
    : LayoutPanel("team_climb_tower_ui_cfg", "layout_tower_info"),
      data_(data),
      run_(std::move(run)) {
  SetName("TeamClimbTowerInfoView");
  SetTouchEnabled(false);
  // Draws at once, so the panel is not blank until the first tick; run_ must be set by then.
  OnFlush();
}

void TeamClimbTowerInfoView::OnFlush() {
  const SCMultiChallengeInfo run = run_();
  // A run still at layer 0 is shown as layer 1.
  Text("lbl_tower_layer").Set(Lang(kModule, "Layer", std::max(run.layer, 1)));
  // Once the run is over its clock counts down to the team being led out.
  const bool over = run.is_finish != 0;
  Label& result = Text("lbl_tower_result");
  result.SetVisible(over);
  if (over) result.Set(run.is_pass != 0 ? Lang(kModule, "Cleared") : Lang(kModule, "TimeUp"));
  const std::string left = TimeUtil::FormatSecond2MS(TeamClimbTowerData::SecondsLeft(run));
  Rich("rich_time_left").Set(Lang(kModule, over ? "LeaveIn" : "TimeLeft", left));
  Rich("rich_kills").Set(Lang(kModule, "Wardens", run.kill_monster_num, run.total_monster_num));
  for (int place = 0; place < kHitters; ++place) {
    const std::string node = Format("rich_hitter_%d", place + 1);
    const MultiChallengeHurt* hitter = At(run.hurt_list, place);
    // Places follow the order of hurt_list, which is not sorted here. Names are escaped because
    // the line is rich text and a name could contain markup.
    Rich(node).Set(hitter != nullptr ? Lang(kModule, "Hitter", place + 1,
                                            EscapeMarkup(hitter->role_name), hitter->hurt)
                                     : std::string());
  }
  // Uses the layer as reported, without the lower bound of 1 above; a layer that has no row shows
  // dashes.
  const MultiChallengeLayerRow* row = data_.LayerRow(run.layer);
  Rich("rich_mvp_reward")
      .Set(Lang(kModule, "MvpReward", row ? TeamClimbTowerData::RewardLine(row->mvp_reward) : "-"));
  Rich("rich_join_reward")
      .Set(Lang(kModule, "JoinReward",
                row ? TeamClimbTowerData::RewardLine(row->join_reward) : "-"));
}

}  // namespace corvanth
