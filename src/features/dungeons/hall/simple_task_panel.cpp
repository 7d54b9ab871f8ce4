/*
 * Shows the task text of a war-mount lair and counts down the time left to kill its bosses.
 * OnFlush reads the source and starts the countdown, whose ticks then rewrite only the time line
 * until it completes.
 */
#include "features/dungeons/hall/simple_task_panel.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"

namespace corvanth {

SmipleTaskPanel::SmipleTaskPanel(SimpleTaskSource source)
    : LayoutPanel("fubenpanel_scene_ui_cfg", "layout_simple_task"), source_(std::move(source)) {
  SetName("SmipleTaskView");
  SetTouchEnabled(false);
  OnFlush();
}

void SmipleTaskPanel::OnFlush() {
  // Calling an empty std::function throws, so each is tested first. Outside a lair the panel is
  // left as it was.
  if (!source_.in_lair || !source_.in_lair()) return;
  Text("lbl_txt").Set(Lang("FuBenPanel", "FightMountDes1"));
  const SCNewFightMountFbSceneInfo* info = source_.record ? source_.record() : nullptr;
  if (info == nullptr) return;
  Image("img_fb_name").SetPicture(ResPath::GetFuBenPanel(Format("img_fbname_%d", info->level)));
  // The old countdown is dropped before another starts under the same key, and also when no limit
  // runs any more.
  count_down_ = {};
  // A deadline of 1000 at server time 940 leaves 60 seconds.
  const double left = static_cast<double>(info->kill_boss_time_stamp) - TimeCtrl::GetServerTime();
  if (info->kill_boss_time_stamp <= 0 || left <= 0) {
    Rich("rich_kill_boss").Set("");
  } else {
    // Writes the full time at once instead of waiting for the first tick.
    UpdateFunc(0, left);
    count_down_ = CountDownManager::AddCountDown(
        kCountDownKey,
        {.total_time = left,
         .interval = 1,
         .on_update = [this](double elapsed, double total) { UpdateFunc(elapsed, total); },
         .on_complete = [this] { CompleteFunc(); }});
  }
  Rich("rich_boss_txt")
      .Set(Lang("FuBenPanel", "FightMountTask", info->kill_boss_count, info->boss_count));
}

void SmipleTaskPanel::UpdateFunc(double elapsed, double total) {
  const std::string time = TimeUtil::FormatSecond(total - elapsed, TimeUtil::SecondStyle::kMinutes);
  Rich("rich_kill_boss").Set(Lang("FuBenPanel", "FightMountTime", time));
}

void SmipleTaskPanel::CompleteFunc() { Rich("rich_kill_boss").Set(""); }

}  // namespace corvanth
