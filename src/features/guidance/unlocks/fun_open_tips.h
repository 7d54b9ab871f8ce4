#pragma once

#include <memory>
#include <string>

#include "base/singleton.h"
#include "base/token.h"

namespace corvanth {

class FunOpenView;
class Node;
class ViewCore;
struct FunOpenRow;

// Announces the functions that open. The role, the tasks and the tutorials stand still from the
// first tip until the last one's icon has landed.
class FunOpenTips : public Singleton<FunOpenTips> {
 public:
  FunOpenTips();
  ~FunOpenTips();

  // The icon flies to `target` once the tip is dismissed; the HUD's folds stay as they are.
  void StartFunOpenTip(const std::string& fun_name, const std::string& icon_path, Node* target);
  bool GetFunOpenTiping() const { return is_funopen_tiping_; }
  std::string GetFunOpenTipingName() const;

 private:
  void Announce(const FunOpenRow& row);
  void BeginSequence();
  // The game pauses for the tip once it shows: until then the player has a window of their own.
  void HoldTheGame();
  void Update();
  void EndFunOpenTip(const std::string& fun_name, bool is_last);
  void UpdateFunOpenTipPauseState();
  void SetOtherOpenViewVisible(bool visible);
  static bool HideViewFilterFun(const ViewCore& view);

  std::unique_ptr<FunOpenView> funopen_view_;
  bool is_funopen_tiping_ = false;
  bool is_guajiing_on_funopen_ = false;
  double next_auto_click_time_ = 0;
  Token updates_;
  Token others_hidden_;
  Token hidden_for_story_;
  Token landing_timer_;
  Token turn_;  // The pop-ups' turn, from the first announcement until the last icon has landed.
  Token hold_on_opening_;
  Scope scope_;
};

}  // namespace corvanth
