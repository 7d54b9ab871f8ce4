#include "ui/windows/xui_base_view.h"

#include "base/log.h"
#include "base/timers.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/tap_shield.h"
#include "ui/windows/view_manager.h"

namespace corvanth {

namespace {

// A pop-up of the game's that takes taps and goes by itself, as a dialogue that answers itself
// does, passes none of those aimed at it to what lay under it. The player's own windows go when
// the player says.
void ShieldWhatItCovered(const ViewCore& view) {
  TapShield* shield = TapShield::TryInstance();
  const Node* shown = view.GetRealRootNode();
  const Node* root = view.GetRootNode();
  if (!shield || !shown || !root || !PopupQueue::IsPopup(view)) return;
  if (!shown->IsTouchEnabled() && !root->IsTouchEnabled()) return;
  // Its own panel, not the shade around it: what shows under the shade is what the finger meets.
  shield->OnWindowGone(*root, view.GetLocalZOrder());
}

}  // namespace

// Tells, after a callback, what that callback did to the window.
class XuiBaseView::Watch {
 public:
  explicit Watch(XuiBaseView& view)
      : view_(view), closes_(view.closes_), releases_(view.releases_) {}

  bool Destroyed() const { return !view_; }
  bool Released() const { return Destroyed() || view_->releases_ != releases_; }
  bool Closed() const { return Released() || view_->closes_ != closes_; }
  bool Left(int index) const { return Closed() || view_->show_index_ != index; }

 private:
  Handle<XuiBaseView> view_;
  int closes_;
  int releases_;
};

XuiBaseView::XuiBaseView(ViewSettings settings)
    : ViewCore(std::move(settings), ViewManager::Instance().OpenViews()) {}

XuiBaseView::~XuiBaseView() {
  ExpireHandles();
  DestroyRoot();
}

// ---- Opening and showing ----

void XuiBaseView::Open(std::optional<int> index) {
  if (Settings().def_index == 0 && show_index_ < 0) {
    EditSettings().def_index = ViewManager::Instance().default_tab(GetViewName()).value_or(0);
  }
  if (Settings().open_mode == OpenMode::OpenToggle) return OpenToggle(index);
  OpenOnly(index);
}

void XuiBaseView::OpenToggle(std::optional<int> index) {
  if (IsOpen()) return Close();
  OpenOnly(index);
}

void XuiBaseView::OpenOnly(std::optional<int> index) {
  PopupQueue* popups = PopupQueue::TryInstance();
  if (popups && !IsOpen() && !popups->Admits(*this, index)) return;
  CancelReleaseTimer();
  if (!Build()) return;
  const Watch watch(*this);
  ShowIndex(index ? *index : DefaultIndex(last_index_));
  if (watch.Closed()) return;

  ViewManager& manager = ViewManager::Instance();
  const bool was_open = IsOpen();
  manager.UpdateLocalZOrder(*this);
  if (!was_open) MarkOpen();
  manager.OpenViews().AddToViewList(*this);
  if (was_open) return;

  // Showing the tab drew its own requests. Those of the other tabs wait for the next Flush.
  manager.on_opened.Emit(this);
  if (watch.Closed()) return;
  manager.on_callback.Emit(this, ViewManager::Callback::kOpen, false);
  OpenCallBack();
  if (!watch.Destroyed()) manager.on_callback.Emit(this, ViewManager::Callback::kOpen, true);
}

void XuiBaseView::ChangeToIndex(int index) {
  if (IsOpen()) ShowIndex(index);
}

void XuiBaseView::ShowIndex(int index, bool force) {
  // The plain rule stops whenever the tab is the one shown. A shown tab that is neither loaded nor
  // loading failed to load, though, and stopping would leave it empty until the release: it gets
  // another try.
  if (index == show_index_ && !force && (IsLoadedIndex(index) || IsLoading())) return;
  const Watch watch(*this);
  const int shown_before = show_index_;
  Load(index);
  if (watch.Left(shown_before) || !GetRootNode()) return;

  show_index_ = index;
  last_index_ = index;
  Layouts().ShowTab(index);
  if (IsLoadedIndex(index)) AnnounceShown(index);
}

void XuiBaseView::AnnounceShown(int index) {
  const Watch watch(*this);
  if (Settings().flush_on_show) flush_param_t_[index].Add(kFlushAll);
  ShowIndexCallBack(index);
  if (!watch.Left(index)) AfterShow(index);
  if (!watch.Left(index)) FlushIndex(index);
}

// ---- Loading ----

bool XuiBaseView::Build() {
  if (GetRootNode()) return true;
  BeforeBuild();
  // A window that lets touches through to the scene is a panel over it, like the HUD's.
  Layouts().SetCoversScene(Settings().can_penetrate);
  if (!Layouts().Resolve(Settings().config_tab)) return false;
  BuildRoot(Layouts().Extent());
  AfterBuild();
  BindCloseButton();
  return true;
}

void XuiBaseView::Load(int index) {
  if (IsLoadedIndex(index) || loading_index_ == index || !Build()) return;
  if (Settings().is_async_load) return AsyncLoad(index);
  if (!atlases_.Load(Settings().texture_path_list)) return;
  Layouts().Generate(*GetRootNode(), index);
  AnnounceLoaded(index);
}

void XuiBaseView::AsyncLoad(int index) {
  if (IsLoading()) {
    next_load_index_ = index;
    return;
  }
  loading_index_ = index;
  atlases_.AsyncLoad(Settings().texture_path_list, [this, index](bool loaded) {
    if (loaded) {
      Layouts().AsyncGenerate(*GetRootNode(), index, [this, index] { CompleteAsyncLoad(index); });
    } else {
      // A failed load was meant to leave the tab loading for good, later requests only replacing
      // the remembered tab. Both are cleared instead, so that the next request tries the load
      // again: kept, one missing atlas would leave the window empty until it is released.
      loading_index_.reset();
      next_load_index_.reset();
    }
  });
}

void XuiBaseView::CompleteAsyncLoad(int index) {
  const Watch watch(*this);
  const std::optional<int> next = std::exchange(next_load_index_, std::nullopt);
  // The player may have closed the window or gone to another tab meanwhile.
  const int shown = show_index_;
  const bool awaited = !IsLoadedIndex(shown) && (shown == index || shown == kEveryTab);
  loading_index_.reset();
  AnnounceLoaded(index);
  if (awaited && !watch.Left(shown)) AnnounceShown(shown);
  // The tab asked for last is already the one shown, so it is only built here, and shows when its
  // load completes. Showing it again by force would take the window back to a tab that the player
  // may have left meanwhile for the one that just loaded.
  if (next && !watch.Released()) Load(*next);
}

void XuiBaseView::AnnounceLoaded(int index) {
  loaded_tabs_.insert({kEveryTab, index});
  BindCloseButton();
  ViewManager& manager = ViewManager::Instance();
  const Watch watch(*this);
  manager.on_callback.Emit(this, ViewManager::Callback::kLoad, false);
  LoadCallBack(index, ++loaded_times_);
  if (!watch.Destroyed()) manager.on_callback.Emit(this, ViewManager::Callback::kLoad, true);
}

// ---- Redrawing ----

void XuiBaseView::Flush(const TabList& tabs, std::string_view key) {
  for (const int tab : tabs) flush_param_t_[tab].Add(key);
  ArmFlushTimer();
}

void XuiBaseView::ArmFlushTimer() {
  if (!IsOpen() || delay_flush_timer_.Active()) return;
  // The tab shown now is the one drawn, even if another is chosen before the next frame.
  const auto deliver = [this, index = show_index_] {
    const Watch watch(*this);
    if (!IsLoadedIndex(index)) return;
    FlushIndex(kEveryTab);
    if (index != kEveryTab && !watch.Closed()) FlushIndex(index);
  };
  delay_flush_timer_ = GlobalTimerQuest::AddDelayTimer(deliver, 0);
}

void XuiBaseView::FlushIndex(int index) {
  if (!IsLoadedIndex(index)) return;
  const auto pending = flush_param_t_.extract(index);
  if (!pending) return;
  const Watch watch(*this);
  OnFlush(pending.mapped(), index);
  if (!watch.Closed()) AfterFlush(pending.mapped(), index);
}

// ---- Closing and releasing ----

void XuiBaseView::Close(CloseReason reason) {
  if (closing_) return;
  if (PopupQueue* popups = PopupQueue::TryInstance()) popups->Withdraw(*this);
  if (!IsOpen()) return HideNow();

  ShieldWhatItCovered(*this);
  const Watch watch(*this);
  ViewManager::Instance().on_callback.Emit(this, ViewManager::Callback::kClose, false);
  closing_ = true;
  BeforeClose();
  if (!watch.Released()) CloseCallBack(reason);
  if (watch.Destroyed()) return;
  closing_ = false;
  HideNow();
  if (!watch.Destroyed()) {
    ViewManager::Instance().on_callback.Emit(this, ViewManager::Callback::kClose, true);
  }
  if (!watch.Destroyed()) ViewManager::Instance().on_closed.Emit(this);
  if (!watch.Destroyed() && reason == CloseReason::kPlayer) {
    ViewManager::Instance().on_closed_by_player.Emit(this);
  }
  if (!watch.Destroyed()) closed_.Emit();
}

void XuiBaseView::HideNow() {
  ++closes_;
  show_index_ = -1;
  delay_flush_timer_.Reset();
  ArmReleaseTimer();
  MarkClosed();
}

void XuiBaseView::ArmReleaseTimer() {
  if (Settings().close_mode != CloseMode::CloseDestroy) return;
  if (!GetRootNode() || release_timer_.Active()) return;
  release_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Release(); },
                                                   ViewManager::Instance().ReleaseDelay());
}

void XuiBaseView::Release() {
  if (!GetRootNode() || releasing_) return;
  const Watch watch(*this);
  releasing_ = true;
  ViewManager::Instance().on_callback.Emit(this, ViewManager::Callback::kRelease, false);
  BeforeRelease();
  if (!watch.Destroyed()) ReleaseCallBack();
  if (watch.Destroyed()) return;

  DestroyRoot();
  atlases_.Release();
  loaded_tabs_.clear();
  loading_index_.reset();
  next_load_index_.reset();
  loaded_times_ = 0;
  show_index_ = -1;
  ClearFlushParam();
  delay_flush_timer_.Reset();
  CancelReleaseTimer();
  ++releases_;
  releasing_ = false;
  ViewManager::Instance().on_released.Emit(this);
}

void XuiBaseView::CreateTopTitle(std::string_view image, std::optional<Vec2> position,
                                 Node* parent) {
  if (!GetRootNode()) return ErrorLog("CreateTopTitle failed: call it after LoadCallBack");
  if (!parent) parent = GetRootNode()->FindByName("layout_commmon_panel3");
  if (!parent) return ErrorLog("CreateTopTitle failed: no parent node -> layout_commmon_panel3");
  constexpr int kTitleZOrder = 999;
  // Without a position the picture stands at the middle of its plate, wherever our layout puts it.
  PlaceTitlePicture(image, position.value_or(parent->ContentSize().Center()), *parent,
                    kTitleZOrder);
}

}  // namespace corvanth
