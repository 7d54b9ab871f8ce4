#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/seam.h"
#include "base/token.h"

namespace corvanth {

class BossData;
class Label;
class ShenYinBossView;
class ShengYinBossPage;
class SYTicketView;

// The ShengYin grounds' part of the boss feature: the lobby's tab, the ticket dialog, the panel
// shown inside a ground, and the totems' count-down that the tab and the panel share.
class ShengYinBoss {
 public:
  // The totems' count-down, under one key for the tab and the panel: whoever draws last owns it.
  static constexpr std::string_view kCountDownKey = "syboss_fushtime";

  explicit ShengYinBoss(BossData& data);
  ~ShengYinBoss();

  // Opens the ticket dialog in that mode with those values.
  void SetSYBossComsunData(int mode, int item_id, int need, std::string text, std::string cost_text,
                           std::function<void()> ok_func);
  static constexpr int kEnterMode = 0;
  static constexpr int kBuyEnergyMode = 1;
  SYTicketView& TicketView() { return *ticket_view_; }
  ShenYinBossView& SceneView() { return *scene_view_; }
  void CloseTicket();

  // The lobby's page while its layout is loaded; the page itself says when it comes and goes.
  void SetLivePage(ShengYinBossPage* page) { live_page_ = page; }
  // The entry view and the count-down of the page, when it is loaded.
  void FlushPageInfo();

  // The panel inside a ground, on the HUD's root.
  void OpenScenePanel();
  void CloseScenePanel();
  void FlushScenePanel();

  // Asks to be carried to the cross server's ground of that layer; says so when the way across is
  // not open.
  void HopToGround(int layer);

  // Writes the totems' state into `state` and starts the count-down into `time`; the count-down
  // lives as long as the token.
  static Token RunTotemCountDown(const BossData& data, Label& state, Label& time);

 private:
  void RegisterTour();

  BossData& data_;
  std::unique_ptr<SYTicketView> ticket_view_;
  std::unique_ptr<ShenYinBossView> scene_view_;
  ShengYinBossPage* live_page_ = nullptr;
  Scope scope_;
};

}  // namespace corvanth
