/*
 * Shows the running copper layer on the HUD from a record read through a callback. A flush
 * compares that record with the rating and wave last shown and redraws when either differs, so a
 * repeated message changes nothing. A new rating starts the star block's timer, whose ticks come
 * back to UpdateTime and rewrite the tip with the time left.
 */
#include "features/dungeons/scene/copper_task_panel.h"

#include "base/format.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/time_util.h"
#include "ui/text/markup.h"

namespace corvanth {

CopperTaskPanel::CopperTaskPanel(CopperRecordSource record, DropChanceSource drop)
    : LayoutPanel("dungeon_scene_ui_cfg", "layout_copper_task"),
      record_(std::move(record)),
      drop_(std::move(drop)),
      stars_(*this) {
  SetName("CopperTaskView");
  stars_.SetVisible(true);
  Rich("rich_txt").Set(Lang("FuBenPanel", "CopperTask"));
  OnFlush();
}

std::string CopperTaskPanel::FirstTip(int stars) const {
  return StarDropTip(stars, drop_ ? drop_(stars) : std::nullopt);
}

void CopperTaskPanel::OnFlush() {
  const SCCoinFBInfo* info = record_ ? record_() : nullptr;
  if (!info) return;
  if (info->is_pass == 1 && info->is_leave_fb == 0) {
    stars_.SetVisible(false);
    return;
  }
  const int stars = info->cur_star_num;
  // star_num_ starts at -1, so a first record with 0 stars still counts as a change. The test has
  // to come before star_num_ takes the new value.
  if (stars != star_num_) {
    stars_.PlayChange(
        info->next_star_timestamp,
        [this](double elapsed, double total) { UpdateTime(elapsed, total); }, true);
    Rich("rich_star_tips").Set(FirstTip(stars));
  }
  if (stars == star_num_ && info->cur_wave == wave_) return;
  star_num_ = stars;
  wave_ = info->cur_wave;
  Text("lbl_boshu").Set(Format("%d/%d", info->cur_wave, kWaves));
  stars_.ShowRow(stars);
  Image("img_fb_name").SetPicture(ResPath::GetFuBenPanel(Format("moshi_%d", info->cur_layer)));
}

void CopperTaskPanel::UpdateTime(double elapsed, double total) {
  const double left = total - elapsed;
  if (left <= 0) return;
  const SCCoinFBInfo* info = record_ ? record_() : nullptr;
  const int stars = info ? info->cur_star_num : 0;
  if (stars <= 0) return Rich("rich_star_tips").Set("");
  const std::string time = TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kMinutes);
  // With 3 stars the tip gives the time left and the 2 stars that follow.
  Rich("rich_star_tips").Set(Lang("FuBenPanel", "CopperStarTask", time, stars - 1));
}

}  // namespace corvanth
