/*
 * Carries a window through its life: the constructor lists it with the ViewManager, BuildRoot
 * makes its nodes, MarkOpen and MarkClosed switch the open state, and DestroyRoot takes the nodes
 * away. Whatever depends on the nodes is held in until_release_, and whatever belongs to one
 * opening in until_close_.
 */
#include "ui/windows/view_core.h"

#include "base/type_name.h"
#include "engine/nodes/sprite.h"
#include "ui/render_unit.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/window_frame.h"

namespace corvanth {
namespace {

constexpr float kNormalPanelSide = 500;

}  // namespace

ViewCore::ViewCore(ViewSettings settings, OpenViewList& list)
    : settings_(std::move(settings)), list_(list) {
  std::vector<Handle<ViewCore>>& all = ViewManager::Instance().all_views_;
  // Destroyed windows leave null handles behind, swept out only here, so readers of the list must
  // still check for null.
  std::erase_if(all, [](const Handle<ViewCore>& view) { return !view; });
  all.emplace_back(this);
}

ViewCore::~ViewCore() { ExpireHandles(); }

std::string ViewCore::Name() const {
  return settings_.name.empty() ? TypeName(typeid(*this)) : settings_.name;
}

bool ViewCore::IsShown() const {
  return is_popup_ && GetRealRootNode() && GetRealRootNode()->IsVisible();
}

// Both sides must be over the limit: 500 by 800 does not count.
bool ViewCore::GetIsNormalPanel() const {
  const Size size = GetRootNodeSize();
  return size.width > kNormalPanelSide && size.height > kNormalPanelSide && GetCloseBtn();
}

Node* ViewCore::GetCloseBtn() const {
  if (!settings_.reports_close_btn) return nullptr;
  if (Node* own = FindNode(kCloseButtonName)) return own;
  return GetRealRootNode() ? GetRealRootNode()->FindByName(kCloseButtonName) : nullptr;
}

Size ViewCore::GetRootNodeSize() const {
  return GetRootNode() ? GetRootNode()->ContentSize() : Size{};
}

int ViewCore::GetLocalZOrder() const { return GetRealRootNode() ? GetRealRootNode()->ZOrder() : 0; }

void ViewCore::SetRealRootNodeVisible(bool visible) {
  if (Node* root = GetRealRootNode()) root->SetVisible(visible);
}

void ViewCore::SetTitle(std::string title) {
  if (WindowFrame* frame = root_.Frame()) frame->SetTitle(title);
  if (settings_.title) settings_.title = std::move(title);
}

void ViewCore::BuildRoot(Size size) {
  // Each side is taken separately: layouts of 400 by 900 with settings of 600 by 300 give 600 by
  // 900.
  size = {std::max(size.width, settings_.size.width), std::max(size.height, settings_.size.height)};
  root_.Build(settings_, Name(), size, [this] {
    if (settings_.is_any_click_close) Dismiss();
  });
  until_release_ += GlobalEventSystem::Bind(LayerEventType::SCREEN_RESIZED, [this] {
    root_.Arrange(settings_);
    ResizeCallBack();
  });
}

void ViewCore::SetOffset(Vec2 offset) {
  settings_.offset = offset;
  root_.Arrange(settings_);
}

void ViewCore::MarkOpen() {
  is_popup_ = true;
  // The qualified call skips any override of this virtual method, here and in MarkClosed.
  ViewCore::SetRealRootNodeVisible(true);
}

void ViewCore::MarkClosed() {
  is_popup_ = false;
  ViewCore::SetRealRootNodeVisible(false);
  if (list_) list_->RemoveFromOpenViewList(*this);
  // Comes last, so whatever ends with this scope finds the window already hidden and off the open
  // list.
  until_close_.Clear();
}

void ViewCore::DestroyRoot() {
  // Closing needs the root to hide it, and clearing the layouts cancels pending builds before the
  // root they build into goes.
  MarkClosed();
  until_release_.Clear();
  layouts_.Clear();
  root_.Destroy();
}

void ViewCore::BindCloseButton() {
  Node* button = GetCloseBtn();
  // Repeated calls leave a bound button alone, while a rebuilt window has a new node and is bound
  // again.
  if (!button || button == bound_close_button_.Get()) return;
  bound_close_button_ = button;
  button->SetOnClick([this] { Dismiss(); });
}

Sprite& ViewCore::PlaceTitlePicture(std::string_view picture, Vec2 position, Node& parent,
                                    int z_order) {
  // Position, parent and z_order count only when the picture is made, which also blanks the
  // frame's own title.
  if (!view_top_title_) {
    view_top_title_ = RenderUnit::CreateImageInLayout(position, picture, parent, z_order);
    if (WindowFrame* frame = root_.Frame()) frame->SetTitle({});
  }
  view_top_title_->SetPicture(picture);
  return *view_top_title_;
}

}  // namespace corvanth
