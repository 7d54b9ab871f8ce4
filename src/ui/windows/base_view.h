#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "ui/windows/atlas_set.h"
#include "ui/windows/flush_requests.h"
#include "ui/windows/view_core.h"

namespace corvanth {

// The key that the first redraw of a BaseView carries.
inline constexpr std::string_view kIsFirstFlush = "is_first_flush";

// The older window base: built in one piece, without tabs, and redrawn at once. It only hides on
// closing unless its settings are changed. New windows derive from XuiBaseView.
class BaseView : public ViewCore {
 public:
  explicit BaseView(std::vector<LayoutEntry> config_tab, std::vector<std::string> plist_path = {});
  ~BaseView() override;

  static void CloseAllView();

  // Retired: it opens nothing.
  void Open();
  void OpenOnly();
  void OpenToggle();
  void Close();
  // The two ends of a close, without its callback: hiding, and removal on the next frame (the
  // window stays shown until then).
  void CloseVisible();
  void CloseDestroy();
  void Present() final { OpenOnly(); }
  void Dismiss() final { Close(); }
  void Load(bool asynchronously = false);
  void Release();
  bool IsLoaded() const { return GetRootNode() && !is_loading_; }
  void SetVisible(bool visible);
  // A hidden window also lets go of its atlases.
  void SetRealRootNodeVisible(bool visible) override;

  // Redraws now if the window is open, and otherwise when it is next shown. A keyed value joins
  // what is pending; a plain word replaces all of it, the first redraw's mark included.
  void Flush() { OnDataChange(); }
  void Flush(std::string_view word);
  template <typename T>
  void Flush(const FlushKey<T>& key, typename FlushKey<T>::Value value) {
    flush_param_t_.Add(key, std::move(value));
    OnDataChange();
  }
  void SetIsDelayOnFlush(bool delays) { is_delay_onflush_ = delays; }
  FlushRequests& GetFlushParam() { return flush_param_t_; }
  void ClearFlushParam() { flush_param_t_ = {}; }

 protected:
  virtual void LoadCallBack() {}
  virtual void OpenCallBack() {}
  virtual void OnFlush(const FlushRequests&) {}
  virtual void CloseCallBack() {}

  // An asynchronous load ends by opening the window.
  void SetIsWaitOpen(bool waits) { is_wait_open_ = waits; }
  // The title's word picture; there is no top icon to go with it, since this base never draws one.
  void CreateViewTopTitle(std::string_view word, std::optional<Vec2> position = {},
                          Node* parent = nullptr);

  // Pictures from local files, which are given up while the window is closed.
  void AddDynamicNode(Sprite& node, std::filesystem::path file);
  void RemoveDynamicNode(const Sprite& node);
  void UnloadDynamicNode();
  void ReloadDynamicNode();

  // Hides the root, and runs the action on it a moment later. Redraws wait for EndOpenAction.
  void SetDelayOpenAction(Action action);
  void EndOpenAction() { SetIsPlayingOpenAction(false); }
  void SetIsPlayingOpenAction(bool playing);
  void CancelDelayOpenAction();

 private:
  struct DynamicNode {
    Handle<Sprite> node;
    std::filesystem::path file;
  };

  void TextureRetain() { atlases_.Load(Settings().texture_path_list); }
  void TextureRelease() { atlases_.Release(); }
  void FinishAsyncLoad();
  void StartOpenAction(const Action& action);
  void OnDataChange();
  void Deliver();

  AtlasSet atlases_;
  std::vector<DynamicNode> dynamic_node_list_;
  FlushRequests flush_param_t_;
  bool data_change_ = true;
  bool is_loading_ = false;
  bool is_closing_ = false;
  bool is_wait_open_ = false;
  bool is_delay_onflush_ = false;
  bool is_playing_open_action_ = false;
  Token delay_flush_timer_;
  Token delay_open_view_action_;
  Token release_timer_;
};

}  // namespace corvanth
