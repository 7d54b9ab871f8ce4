/*
 * Slides a panel with timed moves on its nodes, while a delay timer of the same length waits to
 * hide the panel and show the button. Panel, HUD layer and button are held through handles, and a
 * slide whose panel is gone does nothing. Build must have succeeded before a show button is added
 * without a parent, since that form uses the HUD layer Build stored.
 */
#include "features/common/arenas/follow_slide.h"

#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_multi_layout.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {

MainuiMultiLayout* FollowSlide::Build(std::string_view name, Size size, float from_top) {
  const float height = HandleRenderUnit().GetHeight();
  HudPanel panel = Hud::AddPanel({.name = name,
                                  .size = size,
                                  .position = {0, height - from_top},
                                  .follows = true,
                                  .folds_itself = true});
  HudPanel layer = Hud::AddPanel({.anchor = {0, 0}});
  // Both tokens are still in the locals here, so a half-made pair is not kept in built_.
  if (panel.layout == nullptr || layer.layout == nullptr) return nullptr;
  built_ += std::move(panel.token);
  built_ += std::move(layer.token);
  hud_layer_ = layer.layout->TextureLayout();
  panel_ = *panel.layout;
  rest_x_ = panel.layout->Position().x;
  return panel.layout;
}

PushButton& FollowSlide::AddShowButton(Node& parent, Vec2 corner, const FollowShowButton& button) {
  PushButton& show = parent.Add<PushButton>();
  show.SetName(button.name);
  show.SetPicture(button.picture);
  if (button.size) show.SetContentSize(*button.size);
  show.SetAnchor({0, 1});
  show.SetPosition(corner);
  show.SetOnClick([this] { SlideIn(); });
  show.SetVisible(false);
  show_button_ = show;
  return show;
}

PushButton& FollowSlide::AddShowButton(Vec2 corner, const FollowShowButton& button) {
  return AddShowButton(*hud_layer_, corner, button);
}

Vec2 FollowSlide::PanelCornerOnHud() const {
  const Node* layer = hud_layer_.Get();
  const MainuiMultiLayout* panel = panel_.Get();
  if (layer == nullptr || panel == nullptr) return {};
  return layer->ConvertFromScreen(panel->ConvertToScreen({0, panel->ContentSize().height}));
}

Vec2 FollowSlide::PanelCornerIn(const Node& holder) const {
  const MainuiMultiLayout* panel = panel_.Get();
  if (panel == nullptr) return {};
  Vec2 corner{0, panel->ContentSize().height};
  // Climbs towards holder, turning the corner into each parent's space in turn. It stops before
  // applying holder's own transform, so the result is in holder's coordinates.
  for (const Node* node = panel; node != nullptr && node != &holder; node = node->Parent()) {
    corner = node->ToParent().Apply(corner);
  }
  return corner;
}

void FollowSlide::Release() {
  // The pending callback captures this, so it is cancelled before anything else goes.
  hide_step_.Reset();
  if (Node* show = show_button_.Get()) show->RemoveFromParent();
  built_.Clear();
  hud_layer_ = {};
  panel_ = {};
  show_button_ = {};
}

void FollowSlide::Attach(MainuiMultiLayout& panel, Node& show_button) {
  panel_ = panel;
  show_button_ = show_button;
  rest_x_ = panel.Position().x;
}

void FollowSlide::Detach() {
  hide_step_.Reset();
  panel_ = {};
  show_button_ = {};
}

void FollowSlide::MoveNode(Node& node, float x) const {
  // A move still under way would keep pulling the node towards its old target.
  node.StopAllActions();
  node.RunAction(actions::MoveTo(seconds_, {x, node.Position().y}));
}

void FollowSlide::Move(float x) {
  MainuiMultiLayout* panel = panel_.Get();
  if (panel == nullptr) return;
  // The panel moves relative to where it stood: with rest_x_ 30 and width 200 it goes to -170, and
  // back to 30. The layers rest at 0.
  if (moves_ == Moves::kPanel) return MoveNode(*panel, rest_x_ + x);
  for (Node* layer : {&panel->TextureLayout(), &panel->TextLayout(), &panel->EffectLayout()}) {
    MoveNode(*layer, x);
  }
}

void FollowSlide::SlideOut() {
  if (!panel_) return;
  Move(-width_);
  hide_step_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (Node* show = show_button_.Get()) show->SetVisible(true);
        SetVisible(false);
      },
      seconds_);
}

void FollowSlide::SlideIn() {
  if (!panel_) return;
  // Otherwise a panel called back in mid-slide would be hidden again when the timer fires.
  hide_step_.Reset();
  if (Node* show = show_button_.Get()) show->SetVisible(false);
  SetVisible(true);
  Move(0);
}

void FollowSlide::SetVisible(bool visible) {
  if (MainuiMultiLayout* panel = panel_.Get()) panel->SetVisible(visible);
}

bool FollowSlide::GetVisible() const {
  const MainuiMultiLayout* panel = panel_.Get();
  return panel != nullptr && panel->IsVisible();
}

}  // namespace corvanth
