#include "features/common/arenas/follow_slide.h"

#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/hud/mainui_multi_layout.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {

MainuiMultiLayout& FollowSlide::Place(MainuiMultiLayout& root, MainuiMultiLayout* placed,
                                      std::string_view name, Size size, float from_top) {
  owns_panel_ = placed == nullptr;
  const float height = HandleRenderUnit().GetHeight();
  MainuiMultiLayout& panel = placed != nullptr ? *placed
                                               : MainuiMultiLayout::CreateMultiLayout(
                                                     {0, height - from_top}, {0, 1}, size, root);
  panel.SetName(std::string(name));
  panel_ = panel;
  rest_x_ = panel.Position().x;
  return panel;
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

Vec2 FollowSlide::PanelCornerIn(const Node& holder) const {
  const MainuiMultiLayout* panel = panel_.Get();
  if (panel == nullptr) return {};
  Vec2 corner{0, panel->ContentSize().height};
  for (const Node* node = panel; node != nullptr && node != &holder; node = node->Parent()) {
    corner = node->ToParent().Apply(corner);
  }
  return corner;
}

void FollowSlide::Release() {
  hide_step_.Reset();
  if (Node* show = show_button_.Get()) show->RemoveFromParent();
  MainuiMultiLayout* panel = panel_.Get();
  // The HUD takes away the part it holds; a panel made on the root goes here.
  if (panel != nullptr && owns_panel_) panel->RemoveFromParent();
  part_.Reset();
  panel_ = {};
  show_button_ = {};
  owns_panel_ = false;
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
  node.StopAllActions();
  node.RunAction(actions::MoveTo(seconds_, {x, node.Position().y}));
}

void FollowSlide::Move(float x) {
  MainuiMultiLayout* panel = panel_.Get();
  if (panel == nullptr) return;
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
