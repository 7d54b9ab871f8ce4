#include "ui/windows/base_view.h"

#include "base/log.h"
#include "base/timers.h"
#include "engine/resources/resource_mgr.h"
#include "framework/resources/res_path.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

constexpr int kBackgroundOpacity = 64;
constexpr double kOpenActionDelay = 0.1;
constexpr Vec2 kTitlePosition{463, 620};
// Above all that the layouts put on the window.
constexpr int kTitleZOrder = 10000;

}  // namespace

BaseView::BaseView(std::vector<LayoutEntry> config_tab, std::vector<std::string> plist_path)
    : ViewCore({.config_tab = std::move(config_tab),
                .texture_path_list = std::move(plist_path),
                .background_opacity = kBackgroundOpacity,
                .close_mode = CloseMode::CloseDefault},
               ViewManager::Instance().OpenBaseViews()) {
  flush_param_t_.Add(kIsFirstFlush);
  // Where two records name a node alike, the window reaches the one built first.
  KeepFirstOfEachName();
}

BaseView::~BaseView() {
  ExpireHandles();
  DestroyRoot();
}

void BaseView::CloseAllView() {
  for (const Handle<ViewCore>& view : ViewManager::Instance().OpenBaseViews().Views()) {
    if (view && view->GetCloseBtn()) view->Dismiss();
  }
}

// ---- Opening and closing ----

void BaseView::Open() { DebugLog("BaseView has stopped using"); }

void BaseView::OpenOnly() {
  // The plain rule takes a window whose removal waits for the next frame as open, and only raises
  // it: the window that the player has just opened again would then vanish a frame later. So the
  // removal is called off and the window opens anew on the nodes it has.
  if (release_timer_.Active()) {
    release_timer_.Reset();
    MarkClosed();
  }
  const Handle<BaseView> self = this;
  if (!IsOpen() && !is_loading_) {
    TextureRetain();
    Load();
    if (!self || !GetRootNode()) return;
    ReloadDynamicNode();
    SetVisible(true);
    if (self && IsOpen()) OpenCallBack();
    if (!self || !IsOpen()) return;
    ViewManager::Instance().OpenBaseViews().AddToViewList(*this);
  }
  // Adding it anew puts it above its siblings of the same z-order.
  if (Node* root = GetRealRootNode()) {
    Node* parent = root->Parent();
    parent->AddChild(root->Detach());
  }
}

void BaseView::OpenToggle() {
  if (IsOpen()) return Close();
  OpenOnly();
}

void BaseView::Close() {
  if (is_closing_ || release_timer_.Active()) return;
  if (IsOpen()) {
    const Handle<BaseView> self = this;
    is_closing_ = true;
    CloseCallBack();
    if (!self) return;
    is_closing_ = false;
    UntilClose().Clear();
    TextureRelease();
  }
  if (Settings().close_mode == CloseMode::CloseDestroy) return CloseDestroy();
  if (IsOpen()) CloseVisible();
}

void BaseView::CloseVisible() {
  SetVisible(false);
  delay_flush_timer_.Reset();
  UnloadDynamicNode();
}

void BaseView::CloseDestroy() {
  if (IsLoaded() && !release_timer_.Active()) {
    release_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Release(); }, 0);
  }
}

void BaseView::SetVisible(bool visible) {
  if (visible == IsOpen() || !GetRootNode()) return;
  if (!visible) return MarkClosed();
  MarkOpen();
  if (data_change_) OnDataChange();
}

void BaseView::SetRealRootNodeVisible(bool visible) {
  if (!GetRealRootNode() || GetRealRootNode()->IsVisible() == visible) return;
  ViewCore::SetRealRootNodeVisible(visible);
  if (visible) return TextureRetain();
  TextureRelease();
}

// ---- Loading ----

void BaseView::Load(bool asynchronously) {
  if (GetRootNode()) return;
  // The records are found before any root is made. Failing after building it would leave
  // a bare real root behind: every later load stops on it, and an opening shows
  // it (a modal shade that nothing closes).
  if (!Layouts().Resolve(Settings().config_tab)) return ErrorLog("BaseView:Load fail!");
  // Both bases build from the same records, so the box is the newer base's, up to the highest top.
  // The plain rule's height, the largest h less y, would cut off a record that stands above y 0.
  BuildRoot(Layouts().Extent());
  if (asynchronously) {
    is_loading_ = true;
    return atlases_.AsyncLoad(Settings().texture_path_list, [this](bool loaded) {
      if (!loaded) return Release();
      Layouts().AsyncGenerate(*GetRootNode(), kEveryTab, [this] { FinishAsyncLoad(); });
    });
  }
  TextureRetain();
  Layouts().Generate(*GetRootNode(), kEveryTab);
  BindCloseButton();
  const Handle<BaseView> self = this;
  ViewManager::Instance().on_callback.Emit(this, ViewManager::Callback::kLoad, false);
  LoadCallBack();
  if (self) ViewManager::Instance().on_callback.Emit(this, ViewManager::Callback::kLoad, true);
}

void BaseView::FinishAsyncLoad() {
  const Handle<BaseView> self = this;
  is_loading_ = false;
  BindCloseButton();
  ViewManager::Instance().on_callback.Emit(this, ViewManager::Callback::kLoad, false);
  LoadCallBack();
  if (self) ViewManager::Instance().on_callback.Emit(this, ViewManager::Callback::kLoad, true);
  if (self && is_wait_open_) OpenOnly();
}

void BaseView::Release() {
  if (!GetRootNode()) return;
  ViewManager::Instance().on_callback.Emit(this, ViewManager::Callback::kRelease, false);
  DestroyRoot();
  TextureRelease();
  dynamic_node_list_.clear();
  ClearFlushParam();
  data_change_ = true;
  is_loading_ = false;
  is_playing_open_action_ = false;
  delay_flush_timer_.Reset();
  delay_open_view_action_.Reset();
  release_timer_.Reset();
  ViewManager::Instance().on_released.Emit(this);
}

void BaseView::CreateViewTopTitle(std::string_view word, std::optional<Vec2> position,
                                  Node* parent) {
  if (!GetRootNode()) return ErrorLog("CreateViewTopTitle failed: call it after LoadCallBack");
  if (!parent) parent = GetRootNode()->FindByName("layout_commmon_panel");
  if (!parent) return ErrorLog("CreateViewTopTitle failed: no parent node");
  const Vec2 place = position.value_or(kTitlePosition);
  PlaceTitlePicture(ResPath::GetWord(word), place, *parent, kTitleZOrder).SetPosition(place);
}

// ---- Redrawing ----

void BaseView::Flush(std::string_view word) {
  flush_param_t_ = {};
  flush_param_t_.Add(word);
  OnDataChange();
}

void BaseView::OnDataChange() {
  data_change_ = true;
  if (!IsOpen() || is_playing_open_action_) return;
  if (!is_delay_onflush_) return Deliver();
  if (delay_flush_timer_.Active()) return;
  delay_flush_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Deliver(); }, 0);
}

void BaseView::Deliver() {
  delay_flush_timer_.Reset();
  if (!IsOpen()) return;
  data_change_ = false;
  OnFlush(std::exchange(flush_param_t_, {}));
}

// ---- Local pictures ----
// The plain rule also picks these up as the layout names its nodes, from a node record marked
// local with its file. Our layouts name pictures by content path only, never by a file of the
// device, so there is nothing to pick up there: a window hands each local picture over itself.

void BaseView::AddDynamicNode(Sprite& node, std::filesystem::path file) {
  RemoveDynamicNode(node);
  dynamic_node_list_.push_back({node, std::move(file)});
}

void BaseView::RemoveDynamicNode(const Sprite& node) {
  std::erase_if(dynamic_node_list_,
                [&](const DynamicNode& entry) { return !entry.node || entry.node.Get() == &node; });
}

void BaseView::UnloadDynamicNode() {
  for (const auto& [node, file] : dynamic_node_list_) {
    if (node) node->SetPicture(ResPath::DefTexture());
  }
}

void BaseView::ReloadDynamicNode() {
  for (const auto& [node, file] : dynamic_node_list_) {
    if (node) node->SetPicture(ResourceMgr::Instance().GetLocalPicture(file));
  }
}

// ---- The opening animation ----

void BaseView::SetDelayOpenAction(Action action) {
  if (!GetRootNode()) return;
  GetRootNode()->SetVisible(false);
  delay_open_view_action_ = GlobalTimerQuest::AddDelayTimer(
      [this, opening = std::move(action)] { StartOpenAction(opening); }, kOpenActionDelay);
}

void BaseView::StartOpenAction(const Action& action) {
  // A root inside a modal layer is shown in any case, or the next opening would show nothing.
  if (IsOpen() || GetRootNode() != GetRealRootNode()) GetRootNode()->SetVisible(true);
  if (!IsOpen()) return;
  is_playing_open_action_ = true;
  GetRootNode()->RunAction(action);
}

void BaseView::SetIsPlayingOpenAction(bool playing) {
  is_playing_open_action_ = playing;
  if (playing) return;
  CancelDelayOpenAction();
  if (data_change_) Deliver();
}

void BaseView::CancelDelayOpenAction() {
  if (!delay_open_view_action_.Active()) return;
  delay_open_view_action_.Reset();
  // As in StartOpenAction: a closed window's own root is its real root, and showing it would
  // show the window.
  if (IsOpen() || GetRootNode() != GetRealRootNode()) GetRootNode()->SetVisible(true);
}

}  // namespace corvanth
