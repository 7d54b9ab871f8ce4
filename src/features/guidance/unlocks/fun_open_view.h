#pragma once

#include <deque>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Shows the icon of a function or a skill that has just opened, and flies it to its place.
class FunOpenView : public XuiBaseView, public Singleton<FunOpenView> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FunOpenView] Attemp to create a singleton twice !";

  using CompleteCallBack = std::function<void(const std::string& fun_name, bool is_last)>;

  FunOpenView();
  ~FunOpenView() override;

  // Runs once for every tip: when its icon has landed, or at once if it is passed over.
  void SetCompleteCallBack(CompleteCallBack callback) { complete_call_back_ = std::move(callback); }
  // While another tip shows or flies, this one waits its turn on a phone, and is passed over
  // elsewhere.
  void SetFunOpenName(std::string fun_name, std::string icon_path, Node* fly_to_target);
  // Sends the icon on its way, once it has been shown for long enough to be seen.
  void ClickHandler();

  std::string GetFunOpenName() const { return tip_ ? tip_->fun_name : ""; }
  int GetOpenCount() const { return static_cast<int>(open_queue_.size()); }

 private:
  struct Tip {
    std::string fun_name;
    std::string icon_path;
    Handle<Node> fly_to_target;
  };

  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;

  void Accept(Tip tip);
  void StartFlight();
  void EndFlight();

  std::optional<Tip> tip_;  // The one that shows or flies.
  // Kept when the window's nodes are released: a tip dropped then would never complete, and its
  // icon would stay hidden on the HUD. Each queued tip reopens the window as the one before lands.
  std::deque<Tip> open_queue_;
  CompleteCallBack complete_call_back_;
  double fun_open_time_ = 0;
  Handle<Node> flying_icon_;
  Token landing_;
};

}  // namespace corvanth
