/*
 * Fills the new-player dungeon's panel from the record that its source hands over. The constructor
 * sets the name, the explanation and the end time, then calls OnFlush, which redraws the wave line
 * alone. The record is fetched anew at each use, so the panel keeps no copy that could grow stale.
 */
#include "features/dungeons/scene/new_player_panel.h"

#include "framework/language.h"
#include "framework/time_ctrl.h"

namespace corvanth {

FuBenNewPlayerPanel::FuBenNewPlayerPanel(NewPlayerSource source)
    : LayoutPanel("fubenpanel_scene_ui_cfg", "layout_new_player"), source_(std::move(source)) {
  SetName("FuBenNewPlayerView");
  SetTouchEnabled(false);
  // The name, the explanation and the end time are taken once, as the panel is built.
  if (const std::optional<NewPlayerFbData> record = Record()) {
    Text("lbl_fuben_name").Set(LangAt("FuBenNewPlayer", "FuBenName", record->fb_type));
    Rich("rich_fuben_explain").Set(LangAt("FuBenNewPlayer", "FuBenExplain", record->fb_type));
    const auto finish = static_cast<double>(record->fb_finish_timestamp);
    // An end time that the server's clock has already reached is not passed on.
    if (finish > TimeCtrl::GetServerTime() && source_.set_out_time) {
      source_.set_out_time(record->fb_finish_timestamp);
    }
  }
  OnFlush();
}

std::optional<NewPlayerFbData> FuBenNewPlayerPanel::Record() const {
  return source_.record ? source_.record() : std::nullopt;
}

void FuBenNewPlayerPanel::OnFlush() {
  // Before the first record a default one stands in, so the line is still drawn.
  const NewPlayerFbData record = Record().value_or(NewPlayerFbData{});
  Rich("rich_fuben_progress")
      .Set(LangAt("FuBenNewPlayer", "FuBenProgress", record.fb_type, record.cur_wave_index,
                  record.max_wave_count));
}

}  // namespace corvanth
