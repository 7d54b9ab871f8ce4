/*
 * Draws the pet dungeon's run from its last record, with the star change and the wave banner
 * played over it. OnFlush compares the record with star_num_ and wave_, the rating and wave last
 * drawn, to tell news from repetition. The star block does the moving and counting, and calls back
 * to UpdateTime, which reads the record afresh at each tick.
 */
#include "features/dungeons/scene/pet_task_panel.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/stage/stage.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/notices/ui_instance_mgr.h"

namespace corvanth {

PetTaskPanel::PetTaskPanel(PetRunSource source)
    : LayoutPanel("dungeon_scene_ui_cfg", "layout_pet_task"),
      source_(std::move(source)),
      stars_(*this) {
  SetName("PetTaskView");
  Show("layout_guaiwu", false);
  Text("lbl_boshu").Set("");
  OnFlush();
}

void PetTaskPanel::OnFlush() {
  const SCNewPetFbSceneInfo* info = Record();
  if (info == nullptr) return;
  if (info->curr_wave_index == kLastBannerWave || info->is_pass == 1) Show("layout_guaiwu", false);
  Rich("rich_txt").Set(Lang("FuBenPanel", "PetTask"));
  const int stars = info->cur_star_num;
  // Before the fight starts the rating and the waves stand still.
  if (info->pass_time_s != 0) {
    // star_num_ starts at -1, so a first rating of 3 counts as a change and plays.
    if (stars != star_num_) {
      stars_.PlayChange(
          info->next_star_timestamp,
          [this](double elapsed, double total) { UpdateTime(elapsed, total); }, false);
      const std::optional<int> chance =
          source_.drop_chance ? source_.drop_chance(info->level, stars) : std::nullopt;
      // This tip stands until the block settles; then UpdateTime writes the time left over it.
      Rich("rich_star_tips").Set(StarDropTip(stars, chance));
    }
    // A record that repeats both must stop here, or the banner would start its five seconds again.
    // With 3 stars kept from wave 2 to wave 3, the code goes on, but no star change is played.
    if (stars == star_num_ && info->curr_wave_index == wave_) return;
    star_num_ = stars;
    wave_ = info->curr_wave_index;
    Text("lbl_boshu").Set(Format("%d/%d", info->curr_wave_index, info->max_wave_count));
  }
  stars_.ResetRow();
  // For a level without a row the stars stay hidden, since ResetRow has already run, and the name,
  // banner and preparation are passed over.
  if (!source_.has_level || !source_.has_level(info->level)) return;
  Image("img_petname").SetPicture(ResPath::GetFuBenPanel(Format("img_fbname%d", info->level)));
  stars_.ShowRow(stars);
  const double now = TimeCtrl::GetServerTime();
  const bool wave_coming = static_cast<double>(info->next_wave_refresh_timestamp) > now &&
                           info->curr_wave_index > 0 && info->is_pass == 0;
  if (wave_coming) {
    ShowWaveBanner(info->curr_wave_index);
  } else {
    Show("layout_guaiwu", false);
  }
  if (static_cast<double>(info->prepare_end_timestamp) > now) {
    UiInstanceMgr::Instance().ShoWFBUpdateCountDown(kPrepareCountDownSeconds);
    // PlayChange was told not to show the block after settling, so once hidden here it comes back
    // only with the next change of rating.
    stars_.SetVisible(false);
  }
}

void PetTaskPanel::ShowWaveBanner(int wave) {
  Node& banner = GetNode("layout_guaiwu");
  // The last banner's pending Hide would otherwise cut this one short.
  banner.StopAllActions();
  // Across the middle of the screen, wherever the panel stands.
  const float middle = Stage::Instance().ScreenSize().width / 2;
  // The gap measured on screen is added to the banner's own position: with its centre at 300 on a
  // screen 1280 wide, it moves 340 to the right and keeps its height.
  banner.SetPosition(banner.Position() + Vec2{middle - banner.BoundsOnScreen().Center().x, 0});
  banner.SetVisible(true);
  const bool boss = source_.boss_wave && source_.boss_wave(wave);
  Show("img_guaiwu_num", !boss);
  if (boss) {
    Image("img_guaiwutip").SetPicture(ResPath::GetFuBenPanel("img_bosstip"));
  } else {
    Image("img_guaiwu_num").SetPicture(ResPath::GetScene(Format("fb_num_%d", wave)));
    Image("img_guaiwutip").SetPicture(ResPath::GetScene("img_guaiwutxt"));
  }
  using namespace actions;
  banner.RunAction(Sequence({Delay(kBannerSeconds), Hide()}));
}

void PetTaskPanel::UpdateTime(double elapsed, double total) {
  const double left = total - elapsed;
  if (left <= 0) return;
  const SCNewPetFbSceneInfo* info = Record();
  const int stars = info ? info->cur_star_num : 0;
  // Without a star there is no lower rating to count down to, so the tip is emptied.
  if (stars <= 0) return Rich("rich_star_tips").Set("");
  const std::string time = TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kMinutes);
  // The last value is the rating that follows when the time runs out: 2 while the player holds 3
  // stars.
  Rich("rich_star_tips").Set(Lang("FuBenPanel", "CopperStarTask", time, stars - 1));
}

}  // namespace corvanth
