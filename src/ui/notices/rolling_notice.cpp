/*
 * Rolls waiting notices through a clipped track, one at a time and in order of priority. Push
 * queues a notice and starts the strip if it is hidden; RollNext takes the first one out and sets
 * its words at the right edge; Step moves them on each timer run and calls RollNext once they have
 * passed. Visibility doubles as the busy flag, which is why the strip starts hidden.
 */
#include "ui/notices/rolling_notice.h"

#include "base/status.h"
#include "base/timers.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr float kEndMargin = 28;
constexpr double kPointsPerSecond = 130;
constexpr size_t kMostWaiting = 20;

}  // namespace

RollingNotice::RollingNotice(CoverTest is_covered) : is_covered_(std::move(is_covered)) {
  SetAnchor(kAnchorCenter);
  SetVisible(false);
  plate_ = Add<Sprite>(Theme::Style("toast").picture.value, kStripSize);
  track_ = Add();
  track_->SetClipsChildren(true);
  SetWidth(kStripSize.width);
}

void RollingNotice::SetWidth(float width) {
  SetContentSize({width, kStripSize.height});
  plate_->SetFrame(LocalBounds());
  track_->SetFrame({kEndMargin, 0, width - 2 * kEndMargin, kStripSize.height});
}

void RollingNotice::Push(std::string markup, GUNDONGYOUXIAN priority) {
  // What piled up while a window covered the strip is told once.
  const auto same = [&](const auto& entry) { return entry.second == markup; };
  // Only waiting notices are compared: the one now rolling has left the queue, so the same words
  // can be queued again behind it.
  if (markup.empty() || std::ranges::any_of(waiting_, same)) return;
  waiting_.emplace(priority, std::move(markup));
  // Equal priorities keep their order of arrival, so the one dropped is the latest of the least
  // urgent, possibly the one just added.
  if (waiting_.size() > kMostWaiting) waiting_.erase(std::prev(waiting_.end()));
  if (!IsVisible()) RollNext();
}

void RollingNotice::RollNext() {
  track_->RemoveAllChildren();
  words_ = nullptr;
  SetVisible(!waiting_.empty());
  if (waiting_.empty()) {
    stepping_.Reset();
    return;
  }
  const std::string markup = std::move(waiting_.extract(waiting_.begin()).mapped());
  words_ = track_->Add<RichText>(markup, Theme::Font("toast_notice"));
  words_->SetName("rich_rolling");
  words_->SetAnchor({0, 0.5});
  words_->SetPosition({track_->ContentSize().width, kStripSize.height / 2});
  if (!stepping_.Active()) stepping_ = GlobalTimerQuest::AddRunQuest([this] { Step(); }, 0);
}

// The words keep the track's own frame, so a strip narrowed meanwhile still lets them all pass.
void RollingNotice::Step() {
  if (!words_ || is_covered_(BoundsOnScreen())) return;
  const float moved = static_cast<float>(Status::ElapseTime() * kPointsPerSecond);
  words_->SetPosition(words_->Position() - Vec2{moved, 0});
  // The position is the left end of the words. On a track of 624, words 300 wide travel 924
  // points, about 7.1 seconds.
  if (words_->Position().x + words_->TextSize().width <= 0) RollNext();
}

}  // namespace corvanth
