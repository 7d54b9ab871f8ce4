/*
 * Counts a preparation down in big digits on a panel added to the owner, hidden until needed.
 * Flush starts the count or ends it; each tick puts the panel back in place and writes the seconds
 * left, and completion hides it. The callbacks test the handles first, because the nodes can be
 * gone while the count-down still runs.
 */
#include "features/dungeons/scene/prepare_count_down.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/timers.h"
#include "engine/stage/stage.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "ui/controls/number_bar.h"
#include "ui/layout/xui.h"
#include "ui/notices/screen_claims.h"

namespace corvanth {
namespace {

// The digits stand this far down the screen.
constexpr float kHeightShare = 0.55F;

}  // namespace

PrepareCountDown::PrepareCountDown(LayoutPanel& owner, std::string_view digit_root) {
  LayoutPanel& panel =
      owner.Add<LayoutPanel>(FindLayout("dungeon_scene_ui_cfg", "layout_tower_end_time"));
  panel.SetVisible(false);
  // StarRatingBlock asks ScreenClaims how far to drop, so that its stars stay clear of what holds
  // the middle.
  ScreenClaims::Claim(panel);
  panel_ = panel;
  NumberBar& digits = panel.Place<NumberBar>("layout_prepare_digits", digit_root);
  digits.SetGravity(NumberBarGravity::Center);
  digits_ = digits;
  panel.Image("img_defense_fb_time_1").SetPicture(ResPath::GetScene("start_combat"));
}

PrepareCountDown::~PrepareCountDown() = default;

void PrepareCountDown::Flush(int64_t end_time) {
  const double left = static_cast<double>(end_time) - TimeCtrl::GetServerTime();
  // This also drops a count-down still held from an earlier call, so flushing with 0 stops the
  // digits.
  if (end_time == 0 || left <= 0) return PreCompleteCallBack();
  panel_->SetVisible(true);
  Place();
  // Placed once more by a timer without delay, for an owner that is moved after this call.
  place_ = GlobalTimerQuest::AddDelayTimer([this] { Place(); }, 0);
  // The first number is written now, not at the first tick.
  PreUpdateCallBack(0, left);
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = left,
       .on_update = [this](double elapsed, double total) { PreUpdateCallBack(elapsed, total); },
       .on_complete = [this] { PreCompleteCallBack(); }});
}

void PrepareCountDown::Place() {
  // The owner was taken down: its count-down is quiet until it goes with the frame's end.
  if (!panel_) return;
  const Size screen = Stage::Instance().ScreenSize();
  const Vec2 target{screen.width / 2, screen.height * kHeightShare};
  const Vec2 now = panel_->BoundsOnScreen().Center();
  panel_->SetPosition(panel_->Position() + (target - now));
}

void PrepareCountDown::PreUpdateCallBack(double elapsed, double total) {
  const double left = total - elapsed;
  if (left <= 0 || !digits_) return;
  Place();
  // Rounded up, so 2.3 seconds left shows 3 and the last second shows 1; the return above keeps 0
  // from being drawn.
  digits_->SetNumber(static_cast<int64_t>(std::ceil(left)));
}

void PrepareCountDown::PreCompleteCallBack() {
  count_down_ = {};
  place_ = {};
  if (panel_) panel_->SetVisible(false);
}

}  // namespace corvanth
