#include "ui/windows/ui_drag.h"

#include "engine/actions/actions.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr float kWeakDragDistance = 40;
constexpr double kFlyBackSeconds = 0.2;

bool StrictlyInside(const Node& node, Vec2 point) {
  const Size size = node.ContentSize();
  const float left = node.Position().x - node.Anchor().x * size.width;
  const float bottom = node.Position().y - node.Anchor().y * size.height;
  return point.x > left && point.x < left + std::ceil(size.width * node.Scale().x) &&
         point.y > bottom && point.y < bottom + std::ceil(size.height * node.Scale().y);
}

}  // namespace

UiDrag::UiDrag() { UiDragMgr::Instance().AddUiDrag(*this); }

UiDrag::~UiDrag() {
  PutBack();
  if (UiDragMgr* manager = UiDragMgr::TryInstance()) manager->RemoveUiDrag(*this);
}

void UiDrag::SetUi(Node* ui, std::any source, std::string area_name) {
  if (ui != ui_.Get()) PutBack();
  ui_ = ui;
  source_ = std::move(source);
  area_name_ = std::move(area_name);
  Listen();
}

void UiDrag::SetIsLock(bool locked) {
  is_lock_ = locked;
  // The plain rule listens only when the node is set, so a node set while locked would never
  // drag once unlocked; listening here as well lets the unlock take effect.
  Listen();
}

void UiDrag::Listen() {
  if (!ui_ || !source_.has_value() || is_lock_) return;
  ui_->SetOnTouch([self = Handle<UiDrag>(this), node = ui_.Get()](const Touch& touch) {
    if (self && self->GetUi() == node) self->OnTouch(touch);
  });
}

// Only a press depends on the lock: a drag under way still follows the finger and lands, and the
// move, end and cancel callbacks hear every touch that reaches the node.
void UiDrag::OnTouch(const Touch& touch) {
  if (!source_.has_value() && is_lock_) return;
  const bool dragging = is_draging_ && drag_proxy_ui_;
  switch (touch.phase) {
    case TouchPhase::kBegan:
      if (!is_lock_ && source_.has_value() && !drag_proxy_ui_) Press(touch.location);
      return;
    case TouchPhase::kMoved:
      if (dragging) drag_proxy_ui_->SetPosition(touch.location);
      if (const auto moved = moved_) moved();
      return;
    default: {
      const auto then = touch.phase == TouchPhase::kEnded ? ended_ : cancelled_;
      const Handle<UiDrag> self = this;
      if (dragging) LetGo(touch.location);
      if (self && then) then();
    }
  }
}

void UiDrag::Press(Vec2 point) {
  is_draging_ = true;
  ui_orgin_pos_ = ui_->Position();
  ui_orgin_parent_ = ui_->Parent();
  orgin_world_pos_ = point;
  std::unique_ptr<Node> moving = began_ ? began_() : nullptr;
  if (!moving) moving = ui_->Detach();
  moving->SetPosition(point);
  drag_proxy_ui_ = RenderUnit::Instance().AboveUi().AddChild(std::move(moving));
}

void UiDrag::LetGo(Vec2 point) {
  is_draging_ = false;
  is_week_drag_ = Distance(point, orgin_world_pos_) < kWeakDragDistance;
  if (const auto target = UiDragMgr::Instance().GetHitUiDrag(*this, point)) {
    Finish(target->drag, target->point);
  } else if (is_fly_back_on_hitnothing_) {
    const auto arrive = [self = Handle<UiDrag>(this)] {
      if (self && self->drag_proxy_ui_) self->Finish(nullptr, {});
    };
    drag_proxy_ui_->StopAllActions();
    drag_proxy_ui_->RunAction(actions::Sequence(
        {actions::MoveTo(kFlyBackSeconds, orgin_world_pos_), actions::Call(arrive)}));
  } else {
    Finish(nullptr, {});
  }
}

void UiDrag::Finish(UiDrag* hit, Vec2 point) {
  PutBack();
  // Either callback may destroy either side, so everything is copied first.
  const Handle<UiDrag> target = hit;
  const Handle<Node> ui = ui_;
  Hit landing{.source = source_, .area_name = area_name_, .point = point};
  Completion completion{.target = hit, .is_week_drag = is_week_drag_};
  if (hit) {
    completion.source = hit->source_;
    completion.area_name = hit->area_name_;
  }
  if (const auto complete = complete_) complete(completion);
  if (!target) return;
  landing.ui = ui.Get();
  if (const auto on_hit = target->on_hit_) on_hit(landing);
}

void UiDrag::PutBack() {
  is_draging_ = false;
  Node* moving = std::exchange(drag_proxy_ui_, nullptr).Get();
  if (!moving) return;
  if (moving != ui_.Get() || !ui_orgin_parent_) return moving->RemoveFromParent();
  ui_orgin_parent_->AddChild(moving->Detach()).SetPosition(ui_orgin_pos_);
}

std::optional<UiDragMgr::Target> UiDragMgr::GetHitUiDrag(const UiDrag& dragging,
                                                         Vec2 screen_point) const {
  for (UiDrag* drag : uidrag_list_) {
    const Node* node = drag->GetUi();
    if (!node || node == dragging.GetUi() || !node->Parent() || drag->IsLock()) continue;
    // The plain rule would hit a hidden node too; but a closed window keeps its nodes for a
    // while, and a drop must not land in a window the player can no longer see.
    if (!node->IsShown()) continue;
    const Vec2 point = node->Parent()->ConvertFromScreen(screen_point);
    if (StrictlyInside(*node, point)) return Target{drag, point};
  }
  return std::nullopt;
}

}  // namespace corvanth
