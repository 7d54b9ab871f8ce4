/*
 * Builds a small text panel above the interface when switched on and removes it when switched off.
 * The supplied function is asked for new text once a second, and the panel is resized to fit.
 */
#include "app/console/readout.h"

#include "base/timers.h"
#include "engine/nodes/label.h"
#include "engine/nodes/shapes.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr float kMargin = 6;
constexpr Color kBackground = kBlack.WithAlpha(160);

}  // namespace

Readout::Readout(std::string name, Vec2 corner, std::function<std::string()> read)
    : name_(std::move(name)), corner_(corner), read_(std::move(read)) {}

void Readout::SetOn(bool on) {
  // Also runs on a repeated "on", which replaces the panel rather than adding a second.
  if (panel_) panel_->RemoveFromParent();
  if (!on) return;

  Node& panel = HandleRenderUnit().AboveUi().Add<ColorRect>(kBackground);
  panel.SetName(name_);
  panel.SetAnchor(corner_);
  Label& lines = panel.Add<Label>("", TextStyle{.size = 18});
  lines.SetAlign(HAlign::kLeft);
  lines.SetAnchor(kAnchorBottomLeft);
  lines.SetPosition({kMargin, kMargin});

  const auto refresh = [this, &panel, &lines] {
    const Size screen = HandleRenderUnit().GetSize();
    lines.Set(read_());
    panel.SetContentSize(lines.LocalBounds().Expanded(kMargin).GetSize());
    // Anchor and position use the same fractions, so the panel grows inward: {1, 0} on a screen
    // 800 wide puts its lower right corner at x = 800.
    panel.SetPosition({screen.width * corner_.x, screen.height * corner_.y});
  };
  // Fills the panel now, not a second later.
  refresh();
  // The callback refers to the panel and its label, so the panel's own scope holds the timer.
  panel.GetScope() += GlobalTimerQuest::AddRunQuest(refresh, 1);
  panel_ = panel;
}

}  // namespace corvanth
