/*
 * Lets queued lines in one at a time: Push adds to waiting_, and ShowNext moves the front line to
 * shown_ and starts a pause that calls ShowNext again. Lines remove themselves when their life
 * ends, so dead handles are erased from shown_ before it is read.
 */
#include "ui/notices/toast_column.h"

#include "base/maths.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "ui/notices/text_plate.h"

namespace corvanth {
namespace {

constexpr size_t kMostWaiting = 20;
constexpr double kPauseSeconds = 0.15;
constexpr double kSlideSeconds = 0.12;
constexpr double kFadeSeconds = 0.4;
constexpr float kLineGap = 4;
constexpr int kLifeAction = 1;

}  // namespace

void ToastColumn::Push(std::string markup, std::string style) {
  if (markup.empty()) return;
  std::erase_if(shown_, [](const Line& line) { return !line.node; });
  if (options_.merges_repeats) {
    if (const Line* same = FindBy(shown_, &Line::markup, markup)) return StartLife(*same->node);
    if (FindBy(waiting_, &Waiting::markup, markup)) return;
  }
  waiting_.push_back({std::move(markup), std::move(style)});
  // The 21st waiting line drives out the oldest of them; lines on screen do not count.
  if (waiting_.size() > kMostWaiting) waiting_.pop_front();
  if (!pause_.Active()) ShowNext();
}

void ToastColumn::ShowNext() {
  if (waiting_.empty()) return;
  const Waiting next = std::move(waiting_.front());
  waiting_.pop_front();

  TextPlate& plate = Add<TextPlate>(next.markup, next.style);
  plate.SetAnchor({options_.anchor_x, 0});
  StartLife(plate);
  // The code below dereferences the handles that remain, so lines that have faded must go first.
  std::erase_if(shown_, [](const Line& line) { return !line.node; });
  if (std::ssize(shown_) >= options_.most_shown) {
    shown_.front().node->RemoveFromParent();
    shown_.pop_front();
  }
  const Vec2 rise{0, plate.ContentSize().height + kLineGap};
  for (const Line& older : shown_) older.node->RunAction(actions::MoveBy(kSlideSeconds, rise));
  shown_.push_back({next.markup, plate});

  pause_ = GlobalTimerQuest::AddDelayTimer(
      [self = Handle<ToastColumn>(this)] {
        if (self) self->ShowNext();
      },
      kPauseSeconds);
}

void ToastColumn::StartLife(Node& line) const {
  using namespace actions;
  // A repeat may come in the middle of the old life, whose RemoveSelf would take the line away
  // early and whose fade may have begun.
  line.StopActionByTag(kLifeAction);
  line.SetOpacity(255);
  line.SetScale(1.08F);
  line.RunAction(Sequence({ScaleTo(kSlideSeconds, 1), Delay(options_.seconds),
                           FadeOut(kFadeSeconds), RemoveSelf()}),
                 kLifeAction);
}

}  // namespace corvanth
