/*
 * Grows the lines from nothing to their full frames, one after another, a step at a time. Collect
 * must run before Start, because it records the full frames that the later steps measure against.
 */
#include "features/guidance/guide/welcome/line_reveal.h"

#include "base/format.h"
#include "base/runner.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {
namespace {

constexpr float kMoreThanAllLines = 9999;
constexpr size_t kMostLines = 100;

}  // namespace

void LineReveal::Collect(const LayoutNodes& nodes) {
  lines_.clear();
  while (lines_.size() < kMostLines) {
    Node* node = nodes.FindNode(Format("img_text_%d", lines_.size() + 1));
    if (!node) break;
    lines_.push_back({node, node->BoundsInParent()});
  }
}

Token LineReveal::Start(std::function<void()> on_done) {
  on_done_ = std::move(on_done);
  show_text_index_ = 0;
  carry_ = 0;
  show_text_time_ = 0;
  for (Line& line : lines_) Uncover(line, 0);
  return Runner::AddRunObj([this](double now, double) { Update(now); });
}

void LineReveal::Hurry() { carry_ = kMoreThanAllLines; }

float LineReveal::LengthOf(const Line& line) const {
  return way_ == Way::kAcross ? line.frame.width : line.frame.height;
}

void LineReveal::Uncover(Line& line, float length) const {
  const Rect& whole = line.frame;
  if (way_ == Way::kAcross) {
    line.node->SetFrame({whole.x, whole.y, length, whole.height});
  } else {
    // The line's origin sinks as it grows, and what it holds must stay where it is.
    const Vec2 shift{0, length - line.node->ContentSize().height};
    for (const auto& child : line.node->Children()) child->SetPosition(child->Position() + shift);
    line.node->SetFrame({whole.x, whole.Top() - length, whole.width, length});
  }
  line.node->SetVisible(length > 0);
  line.shown = length;
}

void LineReveal::Update(double now) {
  if (show_text_index_ >= lines_.size() || (now <= show_text_time_ && carry_ == 0)) return;
  show_text_time_ = now + step_seconds_;
  Line& line = lines_[show_text_index_];
  const float reach = line.shown + carry_ + points_per_step_;
  Uncover(line, std::min(reach, LengthOf(line)));
  // What this line could not use goes to the next: with 40 shown of 50, a step of 20 reaches 60,
  // shows 50 and carries 10. A carry above zero also skips the wait, so the next line starts on
  // the next update.
  carry_ = reach - line.shown;
  if (carry_ > 0 && ++show_text_index_ == lines_.size()) on_done_();
}

}  // namespace corvanth
