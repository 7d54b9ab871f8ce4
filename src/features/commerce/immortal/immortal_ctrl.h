#pragma once

#include <memory>

#include "features/commerce/immortal/immortal_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class ImmortalView;

// The privilege cards: bought for gold, each pays bound gold once a day and adds a status effect
// while it runs. The cards are an activity from the server's second day on.
class ImmortalCtrl : public BaseController, public Singleton<ImmortalCtrl> {
 public:
  ImmortalCtrl();
  ~ImmortalCtrl() override;

  ImmortalData& Data() { return data_; }
  ImmortalView& View() { return *view_; }

  // Opens the window and clears the open reminder.
  void Open();
  static void SendCSFairyBuddhaCardActivateReq(int card_type);
  static void SendCSFairyBuddhaCardGoldBindReq(int card_type);

  // Opens or closes the cards as an activity by the server's open day.
  void SetActivityStatus();
  // 1 while a running card's bound gold waits, or while the open reminder stands.
  int CheckRemindReward();

 private:
  ImmortalData data_;
  std::unique_ptr<ImmortalView> view_;
};

}  // namespace corvanth
