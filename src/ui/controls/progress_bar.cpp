/*
 * Shows a percentage as a fill picture seen through a clipping window, with a label and an
 * optional effect at the fill's end. SetPercent either calls ShowPercent at once or runs tweens
 * that call it step by step and finish in Arrive. shown_ is what the bar displays now and target_
 * is where it is heading.
 */
#include "ui/controls/progress_bar.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "framework/resources/res_path.h"
#include "ui/render_unit.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr double kFull = 100;
constexpr Size kDefaultSize{300, 24};
constexpr float kRim = 3;
constexpr int kFillAction = 1;

}  // namespace

// Members are initialised in their declared order, so window_ exists before fill_ is added to it.
ProgressBar::ProgressBar(std::string_view fill)
    : track_(Add<Sprite>(ResPath::GetCommon("progress_track"), kDefaultSize)),
      window_(Add()),
      fill_(window_.Add<Sprite>(ResPath::GetCommon(fill), kDefaultSize)),
      label_(Add<Label>("", Theme::Font("bar_text"))) {
  window_.SetClipsChildren(true);
  label_.SetZOrder(1);
  SetContentSize(kDefaultSize);
}

void ProgressBar::SetPercent(double percent, bool animated) {
  // std::clamp would let a NaN through.
  percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, kFull);
  // Repeating the target of a running animation leaves it alone instead of starting it again.
  if (animated && percent == target_ && HasAction(kFillAction)) return;
  // From 80 to 20 the bar runs 80 to 100, then 0 to 20. A new value below the old target wraps
  // too, even if the fill has not reached it yet.
  const bool wraps = percent < target_ || percent < shown_;
  target_ = percent;
  StopActionByTag(kFillAction);
  if (tail_) tail_->SetVisible(animated || TailRests(percent));
  if (!animated) return ShowPercent(percent);

  std::vector<Action> steps;
  if (wraps) steps.push_back(FillAction(shown_, kFull));
  steps.push_back(FillAction(wraps ? 0 : shown_, percent));
  steps.push_back(actions::Call([this] { Arrive(); }));
  RunAction(actions::Sequence(std::move(steps)), kFillAction);
}

void ProgressBar::SetValue(int64_t value, int64_t whole, bool animated) {
  SetPercent(kFull * Ratio(static_cast<double>(value), static_cast<double>(whole)), animated);
  SetText(Format("%d/%d", value, whole));
}

void ProgressBar::SetText(std::string_view text) { label_.Set(text); }

void ProgressBar::SetFillPicture(std::string_view path) { fill_.SetPicture(path); }

void ProgressBar::SetTrackVisible(bool visible) { track_.SetVisible(visible); }

void ProgressBar::SetTailEffect(int effect_id) {
  if (tail_) tail_->RemoveFromParent();
  tail_ = RenderUnit::CreateEffect(effect_id, *this, {.z_order = 0});
  tail_->SetVisible(TailRests(shown_));
}

void ProgressBar::SetTailAtRest(bool shown) {
  tail_at_rest_ = shown;
  // During an animation the tail stays as it is, and Arrive settles it.
  if (tail_ && !HasAction(kFillAction)) tail_->SetVisible(TailRests(shown_));
}

bool ProgressBar::TailRests(double percent) const {
  return tail_at_rest_ && percent > 0 && percent < kFull;
}

void ProgressBar::OnResize() {
  track_.SetFrame(LocalBounds());
  fill_.SetFrame({Vec2{}, LocalBounds().Expanded(-kRim).GetSize()});
  label_.SetPosition(ContentSize().Center());
  ShowPercent(shown_);
}

Action ProgressBar::FillAction(double from, double to) {
  // The time follows the distance: with a total of 1 second, 80 to 100 takes 0.2.
  return actions::Tween(total_time_ * (to - from) / kFull, [this, from, to](double progress) {
    ShowPercent(std::lerp(from, to, progress));
  });
}

void ProgressBar::ShowPercent(double percent) {
  shown_ = percent;
  Rect filled = LocalBounds().Expanded(-kRim);
  // At the default width the inside is 300 - 6 = 294, so 50 percent opens the window to 147.
  filled.width *= static_cast<float>(percent / kFull);
  window_.SetFrame(filled);
  if (tail_) tail_->SetPosition({filled.Right(), filled.Center().y});
}

void ProgressBar::Arrive() {
  if (tail_) tail_->SetVisible(TailRests(shown_));
  // Runs a copy, so a callback that sets another one does not destroy the function being run.
  if (const auto complete = complete_) complete();
}

}  // namespace corvanth
