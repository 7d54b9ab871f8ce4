#include "ui/notices/rolling_notice.h"

#include "engine/actions/actions.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr Size kStripSize{680, 40};
constexpr float kEndMargin = 28;
constexpr double kPointsPerSecond = 130;
constexpr size_t kMostWaiting = 20;

}  // namespace

RollingNotice::RollingNotice() {
  SetAnchor(kAnchorCenter);
  SetContentSize(kStripSize);
  SetVisible(false);
  Add<Sprite>(Theme::Style("toast").picture.value, kStripSize).SetFrame(LocalBounds());
  track_ = Add();
  track_->SetFrame({kEndMargin, 0, kStripSize.width - 2 * kEndMargin, kStripSize.height});
  track_->SetClipsChildren(true);
}

void RollingNotice::Push(std::string markup, GUNDONGYOUXIAN priority) {
  if (markup.empty()) return;
  waiting_.emplace(priority, std::move(markup));
  if (waiting_.size() > kMostWaiting) waiting_.erase(std::prev(waiting_.end()));
  if (!IsVisible()) RollNext();
}

void RollingNotice::RollNext() {
  track_->RemoveAllChildren();
  SetVisible(!waiting_.empty());
  if (waiting_.empty()) return;

  const std::string markup = std::move(waiting_.extract(waiting_.begin()).mapped());
  RichText& text = track_->Add<RichText>(markup, Theme::Font("toast_notice"));
  text.SetName("rich_rolling");
  text.SetAnchor({0, 0.5});
  text.SetPosition({track_->ContentSize().width, kStripSize.height / 2});
  const float distance = track_->ContentSize().width + text.TextSize().width;
  text.RunAction(actions::Sequence({actions::MoveBy(distance / kPointsPerSecond, {-distance, 0}),
                                    actions::Call([this] { RollNext(); })}));
}

}  // namespace corvanth
