#include "features/dungeons/team_equip/equip_task_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/timers.h"
#include "engine/stage/stage.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kTopRating = 3;

}  // namespace

EquipTaskView::EquipTaskView(RecordSource record, ChanceSource chance)
    : LayoutPanel("team_equip_fb_cfg", "layout_equip_task"),
      record_(std::move(record)),
      chance_(std::move(chance)),
      stars_(*this),
      prepare_(*this, ResPath::GetFuBen("defense_fb_num_")) {
  SetName("EquipTaskView");
  SetTouchEnabled(false);
  stars_.SetVisible(false);
  OnFlush();
}

EquipTaskView::~EquipTaskView() = default;

std::string EquipTaskView::StarTip(int stars) const {
  const std::string chance = chance_ ? chance_() : std::string();
  const std::string tip = Lang("FuBenPanel", "DropTip") +
                          LangAt("FuBenPanel", "DropDesc", stars == kTopRating ? 2 : 1, chance);
  return Colored(tip, COLOR3B::DARK_ORANGE);
}

void EquipTaskView::OnFlush() {
  const SCTeamEquipFBInfo* info = record_ ? record_() : nullptr;
  if (!info) return;
  prepare_.Flush(info->prepare_end_timestamp);
  // While no wave runs the stars wait for the fight to begin, and the rating they will show
  // stays unseen, so that the first wave plays it in. Taking the rating as seen whatever the wave
  // would hide the star block and its count-down for a whole run begun at full stars: the block
  // shows only when the rating changes, and the server tells it before the first wave.
  const bool waiting = info->curr_wave_index == -1;
  if (info->cur_star_num != fb_star_ && !waiting) {
    stars_.PlayChange(
        info->next_star_timestamp,
        [this](double elapsed, double total) { UpdateTime(elapsed, total); }, true);
    Rich("rich_star_tips").Set(StarTip(info->cur_star_num));
    stars_.SetVisible(true);
  }
  if (!waiting) fb_star_ = info->cur_star_num;
  fb_wave_ = info->curr_wave_index;
  const bool last_wave = fb_wave_ + 1 == info->max_wave_count;
  Rich("rich_boshu")
      .Set(Lang("FuBen", last_wave ? "WaveDesc1" : "WaveDesc", fb_wave_ + 1, info->kill_monster_num,
                info->cur_wave_monster_num));
  stars_.ShowRow(fb_star_);
  Image("img_fb_name").SetPicture(ResPath::GetFuBenPanel(Format("fb_equip_name_%d", info->level)));
  Rich("rich_txt").Set(Lang("FuBen", last_wave ? "KillBoss" : "KillAllMonster"));
}

void EquipTaskView::UpdateTime(double elapsed, double total) {
  const double left = total - elapsed;
  if (left <= 0) return;
  const std::string time = TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kMinutes);
  const std::string tip = fb_star_ > 0 ? Lang("FuBenPanel", "EquipFbStarTask", time, fb_star_ - 1)
                                       : Lang("FuBenPanel", "EquipFbZeroStarTask", time);
  Rich("rich_star_tips").Set(Colored(tip, COLOR3B::DARK_ORANGE));
}

}  // namespace corvanth
