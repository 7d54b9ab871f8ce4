#pragma once

#include <string_view>
#include <vector>

#include "features/hud/revive/revive_window.h"

namespace corvanth {

// The common revive panel: who did it, a count-down, the two ways back, and ways to grow stronger.
class FuhuoView : public ReviveWindow {
 public:
  FuhuoView();

 protected:
  struct Advice {
    std::string_view img_name;
    std::string_view view_name;
    int tab_index = 0;
  };

  FuhuoView(std::vector<Advice> advice, bool has_buttons);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason) override;

  void ShowTip();
  void ShowButtons();
  void DaoJiShi(double seconds);
  void GoldDaoJiShi(double seconds);
  void FreeDaoJiShi(double seconds);
  void OnFuhuoDianHandler() const;
  void OnGoldFuHuoHandler() const;

  std::vector<Advice> gongneng_sort_;
  bool has_buttons_;
};

// The same where the player has to wait the count-down out.
class FuhuoNoBtnView : public FuhuoView {
 public:
  FuhuoNoBtnView();
};

}  // namespace corvanth
