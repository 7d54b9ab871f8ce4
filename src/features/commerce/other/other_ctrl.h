#pragma once

#include <memory>
#include <optional>

#include "framework/base_controller.h"

namespace corvanth {

class AgentPromoteView;
class QuickBuyView;

// Work that belongs to no single feature: it routes the server's generic operation results to the
// features that listen by operation, it offers a missing item in the quick-buy windows, and it
// shows the role's promotion code.
class OtherCtrl : public BaseController, public Singleton<OtherCtrl> {
 public:
  // The tip that answers these ids asks the player to earn the item rather than buy it.
  static constexpr int kFirstEarnOnlyItem = 26371;
  static constexpr int kLastEarnOnlyItem = 26394;
  // Items of this market category are never offered.
  static constexpr int kNeverOfferedSearchType = 31;

  OtherCtrl();
  ~OtherCtrl() override;

  // A count left out means the caller did not say how many it lacks.
  void OpenGetItemView(int item_id, std::optional<int> count = {});
  void OpenGetNoRechargeItemView(int item_id, int count, int body_show_type);
  void OpenAgentPromoteView();

 private:
  void AddRoutes();
  // Whether the item may be offered; logs or tips the refusal.
  static bool MayOffer(int item_id);

  std::unique_ptr<QuickBuyView> get_item_view_;
  std::unique_ptr<QuickBuyView> get_item_no_recharge_view_;
  std::unique_ptr<AgentPromoteView> agent_promote_view_;
};

}  // namespace corvanth
