/*
 * Builds a window's outermost nodes, hidden, and fits them to the screen. The root and the
 * outermost node are one and the same unless the window is modal or closes on any click; then a
 * touchable full-screen layer holds the root. Build ends by running Arrange, which can run again
 * when the screen or the settings change. Destroy takes out the outermost node.
 */
#include "ui/windows/view_root.h"

#include <algorithm>

#include "engine/nodes/shapes.h"
#include "ui/render_unit.h"
#include "ui/windows/window_frame.h"

namespace corvanth {
namespace {

constexpr int kShadeZOrder = -2;
constexpr int kFrameZOrder = -1000;
constexpr float kScreenMargin = 6;

}  // namespace

void ViewRoot::Build(const ViewSettings& settings, std::string_view name, Size size,
                     std::function<void()> on_click_outside) {
  Node& outer =
      RenderUnit::Instance().AddUi(std::make_unique<Node>(), settings.zodaer, settings.zodaer);
  outer.SetName(name);
  outer.SetVisible(false);
  real_root_ = root_ = outer;

  if (settings.Modal() || settings.is_any_click_close) {
    outer.SetTouchEnabled(true);
    root_ = outer.Add();
  }
  if (settings.is_any_click_close) outer.SetOnClick(std::move(on_click_outside));
  if (settings.Modal()) {
    shade_ = outer.AddChild(std::make_unique<ColorRect>(kBlack), kShadeZOrder);
    shade_->SetOpacity(settings.background_opacity);
  }

  root_->SetAnchor(kAnchorCenter);
  root_->SetContentSize(size);
  root_->SetTouchEnabled(!settings.can_penetrate);
  if (settings.title) {
    frame_ = root_->AddChild(std::make_unique<WindowFrame>(size, *settings.title), kFrameZOrder);
  }
  Arrange(settings);
}

void ViewRoot::Destroy() {
  if (real_root_) real_root_->RemoveFromParent();
}

void ViewRoot::Arrange(const ViewSettings& settings) {
  if (!root_) return;
  const Size screen = RenderUnit::Instance().GetSize();
  // Without a separate layer both handles name one node, and this would overwrite the window's own
  // size.
  if (real_root_.Get() != root_.Get()) real_root_->SetContentSize(screen);
  if (shade_) shade_->SetFrame({Vec2{}, screen});

  Rect bounds = root_->LocalBounds();
  float scale = 1;
  if (frame_) {
    bounds = frame_->OuterBounds();
    // The 1 keeps it from enlarging: bounds of 1000 by 500 on an 800 by 600 screen give min(1,
    // 0.788, 1.176), so 0.788.
    scale = std::min({1.0F, (screen.width - 2 * kScreenMargin) / bounds.width,
                      (screen.height - 2 * kScreenMargin) / bounds.height});
    root_->SetScale(scale);
  }
  const Vec2 align = settings.align;
  const Vec2 on_screen{screen.width * align.x, screen.height * align.y};
  const Vec2 on_window = bounds.Corner() + Vec2{bounds.width * align.x, bounds.height * align.y};
  const Vec2 half = root_->ContentSize().Center();
  // Where the root's local origin lands: 400 by 200, unframed and centred without offset on 1000
  // by 600, gives (500, 300) - (200, 100) = (300, 200).
  Vec2 corner = on_screen + settings.offset - on_window * scale;
  // A framed window moved off the middle stays whole on a narrow screen.
  if (frame_) {
    const Vec2 low = Vec2{kScreenMargin, kScreenMargin} - bounds.Corner() * scale;
    const Vec2 high = Vec2{screen.width - kScreenMargin, screen.height - kScreenMargin} -
                      (bounds.Corner() + Vec2{bounds.width, bounds.height}) * scale;
    // The max keeps clamp's range valid when the window leaves no slack; the low edge then wins.
    corner = {std::clamp(corner.x, low.x, std::max(low.x, high.x)),
              std::clamp(corner.y, low.y, std::max(low.y, high.y))};
  }
  // On whole points, so that thin lines and text stay sharp.
  root_->SetPosition(Vec2{std::round(corner.x), std::round(corner.y)} + half * scale);
}

}  // namespace corvanth
