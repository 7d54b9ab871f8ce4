/*
 * Draws a tower floor's progress from a record and a floor row, both fetched through the callbacks
 * given to the constructor. OnFlush redraws the panel and starts the star count-down only when the
 * star count differs from the one last drawn. UpdateTime then rewrites the star tip and the kill
 * line at each tick, without a full flush. A null record leaves the panel as it is, while a
 * missing row blanks the values taken from it.
 */
#include "features/dungeons/scene/zhu_shen_ta_panel.h"

#include <cmath>
#include <string>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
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

constexpr double kBossTipSeconds = 5;
constexpr double kBossTipFadeSeconds = 0.5;
constexpr int kOpaque = 255;

}  // namespace

ZhuShenTaPanel::ZhuShenTaPanel(TowerFloorSource record, TowerRowSource row)
    : LayoutPanel("dungeon_scene_ui_cfg", "layout_zhushenta_task"),
      record_(std::move(record)),
      row_(std::move(row)),
      stars_(*this),
      prepare_(*this, ResPath::GetCommon("num_147_")) {
  SetName("ZhuShenTaView");
  SetTouchEnabled(false);
  stars_.SetVisible(false);
  boss_tip_ = GetNode("layout_team_fuben_info");
  boss_tip_->SetVisible(false);
  OnFlush();
}

ZhuShenTaPanel::~ZhuShenTaPanel() = default;

std::optional<KillGodFloorRow> ZhuShenTaPanel::FloorRow(int floor) const {
  return row_ ? row_(floor) : std::nullopt;
}

void ZhuShenTaPanel::OnFlush() {
  const SCKillGodTwoerFBInfo* info = record_ ? record_() : nullptr;
  if (!info) return;
  // Level 0 reads as 1. The sum is made in 64 bits so that the largest int cannot overflow before
  // the clamp.
  Text("lbl_layout_level")
      .Set(Lang("FbWushuang", "RankValue", ClampToInt(int64_t{info->level} + 1)));
  prepare_.Flush(info->prepare_end_timestamp);
  if (info->cur_star_num != star_num_) {
    stars_.PlayChange(
        info->next_star_timestamp,
        [this](double elapsed, double total) { UpdateTime(elapsed, total); }, true);
    Rich("rich_star_tips").Set(Colored(Lang("FuBenPanel", "CopperTip"), COLOR3B::DARK_ORANGE));
  }
  // Stored only after the comparison above; UpdateTime reads it at each tick to name the next
  // lower count.
  star_num_ = info->cur_star_num;
  stars_.ShowRow(star_num_);
  FlushKillLine();
  const std::optional<KillGodFloorRow> row = FloorRow(info->level);
  Rich("rich_txt").Set(row ? row->fb_des : "");
  if (info->show_boss_skill == 1 && row) ShowBossSkill(row->skill_type);
}

void ZhuShenTaPanel::FlushKillLine() {
  const SCKillGodTwoerFBInfo* info = record_ ? record_() : nullptr;
  if (!info) return;
  // A floor that the table lacks leaves the row's values empty; the record's own count stays.
  const std::optional<KillGodFloorRow> row = FloorRow(info->level);
  const KillGodFloorRow counts = row.value_or(KillGodFloorRow{});
  const auto of_row = [&row](int value) { return row ? std::to_string(value) : std::string(); };
  // A boss count other than 0 wins over the monsters. With no boss, a negative monster count
  // matches neither branch and the line keeps its text.
  if (info->monster_count == 0 || info->boss_count != 0) {
    Rich("rich_boshu").Set(Lang("FuBen", "Label4", info->boss_count, of_row(counts.boss_count)));
  } else if (info->monster_count > 0) {
    // The record holds the monsters left and the row the total: 20 in the row and 5 left read as
    // 15 of 20.
    const int slain = ClampToInt(int64_t{counts.com_monster_num} - info->monster_count);
    Rich("rich_boshu").Set(Lang("FuBen", "Label2", of_row(slain), of_row(counts.com_monster_num)));
  }
}

void ZhuShenTaPanel::ShowBossSkill(int skill_type) {
  Image("img_boss_skill").SetPicture(ResPath::GetFuBen(Format("boss_skill_%d", skill_type)));
  Node& tip = *boss_tip_;
  tip.SetVisible(true);
  // A flush while the tip is up starts its time again; an earlier sequence left running would hide
  // it too soon.
  tip.StopAllActions();
  using namespace actions;
  // The fade leaves the tip transparent, so its opacity is put back once it is hidden, ready for
  // the next showing.
  tip.RunAction(Sequence({Delay(kBossTipSeconds), FadeOut(kBossTipFadeSeconds), Hide(),
                          Call([&tip] { tip.SetOpacity(kOpaque); })}));
}

void ZhuShenTaPanel::UpdateTime(double elapsed, double total) {
  const double left = total - elapsed;
  if (left > 0) {
    const std::string time = TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kMinutes);
    const std::string tip = star_num_ > 0
                                ? Lang("FuBenPanel", "EquipFbStarTask", time, star_num_ - 1)
                                : Lang("FuBenPanel", "EquipFbZeroStarTask", time);
    Rich("rich_star_tips").Set(Colored(tip, COLOR3B::DARK_ORANGE));
  }
  FlushKillLine();
}

}  // namespace corvanth
