#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "ui/windows/atlas_set.h"
#include "ui/windows/flush_requests.h"
#include "ui/windows/view_core.h"

namespace corvanth {

// kSystem: closed along with the others, as by a change of scene, and not by the player.
enum class CloseReason { kPlayer, kSystem };

// One tab index, or several.
struct TabList : std::vector<int> {
  TabList(int index) : std::vector<int>{index} {}
  TabList(std::initializer_list<int> indexes) : std::vector<int>(indexes) {}
  TabList(std::vector<int> indexes) : std::vector<int>(std::move(indexes)) {}
};

// The base of the windows (docs/windows.md). It builds its nodes on first use, tab by tab, and
// gives them back a while after closing. Any callback may close, release or destroy the window.
// Destroying it runs no callback: what must be undone belongs in UntilClose or UntilRelease.
class XuiBaseView : public ViewCore {
 public:
  explicit XuiBaseView(ViewSettings settings);
  ~XuiBaseView() override;

  // Without an index: on the tab shown last, else on the default one.
  virtual void Open(std::optional<int> index = {});
  void OpenOnly(std::optional<int> index = {});
  void OpenToggle(std::optional<int> index = {});
  void Close(CloseReason reason = CloseReason::kPlayer);
  void Release();
  void CancelReleaseTimer() { release_timer_.Reset(); }
  void Present() final { Open(); }
  void Dismiss() final { Close(); }

  // Does nothing while the window is closed.
  void ChangeToIndex(int index);
  void ShowIndex(int index, bool force = false);
  // Builds a tab without showing it.
  void Load(int index);
  // -1 while closed.
  int GetShowIndex() const { return show_index_; }
  bool IsLoaded() const { return GetRootNode() && !IsLoading(); }
  bool IsLoading() const { return loading_index_.has_value(); }
  bool IsLoadedIndex(int index) const { return loaded_tabs_.contains(index); }

  // Asks for a redraw on the next frame. Requests merge, and wait for their tab to be shown.
  void Flush(const TabList& tabs = kEveryTab, std::string_view key = kFlushAll);
  template <typename T>
  void Flush(const TabList& tabs, const FlushKey<T>& key,
             const typename FlushKey<T>::Value& value) {
    for (const int tab : tabs) flush_param_t_[tab].Add(key, value);
    ArmFlushTimer();
  }
  // Delivers a loaded tab's requests now.
  void FlushIndex(int index);
  std::map<int, FlushRequests>& GetFlushParam() { return flush_param_t_; }
  void ClearFlushParam() { flush_param_t_.clear(); }

  // A picture in place of the title. It goes on the frame's title plate unless told otherwise.
  // The title icons and the top line have no setters here: they take arguments and do nothing,
  // so a window that has nothing to set simply does not call them.
  void CreateTopTitle(std::string_view image, std::optional<Vec2> position = {},
                      Node* parent = nullptr);

  Signal<>& Closed() { return closed_; }

 protected:
  // A tab's nodes are built. `loaded_times` is 1 for the first tab since the last release.
  virtual void LoadCallBack(int /*index*/, int /*loaded_times*/) {}
  // The window became visible. On a first asynchronous open its nodes do not exist yet.
  virtual void OpenCallBack() {}
  virtual void ShowIndexCallBack(int /*index*/) {}
  virtual void OnFlush(const FlushRequests&, int /*index*/) {}
  virtual void CloseCallBack(CloseReason) {}
  virtual void ReleaseCallBack() {}

  // For the bases that extend this one, so that their windows need not call up to them.
  virtual int DefaultIndex(std::optional<int> last_index) {
    return last_index.value_or(Settings().def_index);
  }
  virtual void BeforeBuild() {}
  virtual void AfterBuild() {}
  virtual void AfterShow(int /*index*/) {}
  virtual void AfterFlush(const FlushRequests&, int /*index*/) {}
  virtual void BeforeClose() {}
  virtual void BeforeRelease() {}

 private:
  class Watch;

  bool Build();
  void AsyncLoad(int index);
  void CompleteAsyncLoad(int index);
  void AnnounceLoaded(int index);
  void AnnounceShown(int index);
  void HideNow();
  void ArmFlushTimer();
  void ArmReleaseTimer();

  AtlasSet atlases_;
  std::set<int> loaded_tabs_;
  std::optional<int> loading_index_;
  std::optional<int> next_load_index_;
  int loaded_times_ = 0;
  int show_index_ = -1;
  std::optional<int> last_index_;
  std::map<int, FlushRequests> flush_param_t_;
  int closes_ = 0;
  int releases_ = 0;
  bool closing_ = false;
  bool releasing_ = false;
  Signal<> closed_;
  Token delay_flush_timer_;
  Token release_timer_;
};

}  // namespace corvanth
