/*
 * Shows a run's boss, wave and boss grade, with a count-down to the next rise in grade. SetData
 * keeps a copy of the record and redraws from it; before the first record OnFlush does nothing.
 * FlushTimer picks the timer line's text from the time of the next rise and, if that lies ahead,
 * starts a count-down whose ticks rewrite the line. ShowLevelTips works apart from the record and
 * puts a banner in the middle of the screen for a while.
 */
#include "features/dungeons/team_equip/hte_fuben_panel.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/stage/stage.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr float kBossCircleScale = 0.9F;

}  // namespace

HteFubenPanel::HteFubenPanel(BossSource boss)
    : LayoutPanel("team_equip_fb_cfg", "layout_hte_panel"), boss_(std::move(boss)) {
  SetName("HteFubenPanel");
  SetTouchEnabled(false);
  if (Node* circle = FindNode("img_boss_circle")) circle->SetScale(kBossCircleScale);
  banner_ = GetNode("layout_level_change");
  banner_->SetVisible(false);
  Rich("rich_fuben_des").Set(Lang("FuBenPanel", "HTEFbDes"));
}

HteFubenPanel::~HteFubenPanel() = default;

// The clamp keeps the index inside the colour table for any grade the caller passes.
std::string HteFubenPanel::GradeColor(int grade) {
  return BOSS_LEVEL_COLOR[static_cast<size_t>(std::clamp(grade, 0, kTopGrade))];
}

void HteFubenPanel::SetData(const SCYuanGuFBInfo& info) {
  param_ = info;
  OnFlush();
}

void HteFubenPanel::OnFlush() {
  if (!param_) return;
  const SCYuanGuFBInfo& info = *param_;
  Image("img_title").SetPicture(ResPath::GetFuBenPanel(Format("hte_fb_title_%d", info.level)));
  const HighTeamEquipFbTable::Layer* boss = boss_ ? boss_(info.level) : nullptr;
  // A level without a boss row falls back to picture 0.
  Image("img_boss_head").SetPicture(ResPath::GetBoss(Format("boss_%d", boss ? boss->big_icon : 0)));
  Rich("rich_prog")
      .Set(Lang("FuBenPanel", "HTENowProg", ClampToInt(int64_t{info.curr_wave_index} + 1),
                info.max_wave_count));
  // Clamped once for both uses below. The grade counts from 0 and the texts from 1, so grade 0
  // takes text 1.
  const int grade = std::clamp(info.cur_level_num, 0, kTopGrade);
  Rich("rich_boss_level")
      .Set(Lang("FuBenPanel", "HTEFbBossLevel", GradeColor(grade),
                LangAt("FuBenPanel", "HTENextLevel", grade + 1), info.max_wave_count));
  // The line is hidden only when no rise is due and the grade is still 0.
  Show("rich_boss_timer", info.next_level_timestamp != 0 || info.cur_level_num != 0);
  FlushTimer(info, TimeCtrl::GetServerTime());
}

// A rise due at this very second changes nothing until the next record.
void HteFubenPanel::FlushTimer(const SCYuanGuFBInfo& info, double now) {
  const int next = NextGrade(info.cur_level_num);
  const double at = static_cast<double>(info.next_level_timestamp);
  // A time of 0 means no rise is due, so a count-down from an earlier record is dropped before it
  // can write over this text.
  if (info.next_level_timestamp == 0) {
    count_down_ = {};
    Rich("rich_boss_timer").Set(Lang("FuBenPanel", "HTEFbBossShow"));
  } else if (at > now) {
    const double left = at - now;
    // Written at once, so the line is right before the first tick. The callbacks take the next
    // grade by value, fixed when the count-down starts.
    Rich("rich_boss_timer").Set(TimerText(left, next));
    count_down_ = CountDownManager::AddCountDown(
        kCountDownKey,
        {.total_time = left,
         .on_update = [this, next](double elapsed,
                                   double total) { UpdateCallBack(elapsed, total, next); },
         .on_complete = [this] { CompleteCallBack(); }});
  } else if (at < now) {
    Rich("rich_boss_timer").Set(Lang("FuBenPanel", "HTEFbBossTimeOut"));
  }
}

std::string HteFubenPanel::TimerText(double left, int next) const {
  // Whole minutes, so that a rise an hour away does not read as a few minutes.
  const TimeSpan span = TimeUtil::Format2TableDHMS(left);
  // Days and hours are folded into the minutes: 3725 seconds are 1 hour, 2 minutes and 5 seconds,
  // and read as 62 minutes and 5 seconds.
  const int64_t minutes = (span.day * 24 + span.hour) * TimeUtil::kSecondsPerMinute + span.min;
  return Lang("FuBenPanel", "HTEFbBossTimer", minutes, span.s, GradeColor(next),
              LangAt("FuBenPanel", "HTENextLevel", next + 1));
}

// A panel replaced in its HUD slot loses its nodes before it goes itself: it draws no more.
bool HteFubenPanel::HasTimer() const { return FindNode("rich_boss_timer") != nullptr; }

// The last tick, with nothing left, writes no text; CompleteCallBack writes the closing one.
void HteFubenPanel::UpdateCallBack(double elapsed, double total, int next) {
  if (!HasTimer()) return;
  const double left = total - elapsed;
  if (left > 0) Rich("rich_boss_timer").Set(TimerText(left, next));
}

void HteFubenPanel::CompleteCallBack() {
  if (!HasTimer()) return;
  Rich("rich_boss_timer").Set(Lang("FuBenPanel", "HTEFbBossTimeOut"));
}

void HteFubenPanel::ShowLevelTips(int grade) {
  Image("img_boss_level").SetPicture(ResPath::GetFuBenPanel(Format("hte_level_word_%d", grade)));
  Node& banner = *banner_;
  const Size screen = Stage::Instance().ScreenSize();
  // At position zero the banner's centre on screen is the offset of its parent and anchor. Taking
  // that from the screen's middle gives the position: on a 1280 by 720 screen, a centre at (200,
  // 100) gives (440, 260).
  banner.SetPosition({});
  const Vec2 at = banner.BoundsOnScreen().Center();
  banner.SetPosition(Vec2{screen.width / 2 - at.x, screen.height / 2 - at.y});
  banner.SetVisible(true);
  // Holding the timer in the member lets a later banner replace it, so the earlier timer does not
  // cut the new banner short.
  level_change_delay_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (banner_) banner_->SetVisible(false);
      },
      kBannerSeconds);
}

}  // namespace corvanth
