#pragma once

#include "base/handle.h"
#include "base/singleton.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class RoleDisplay;
class ServerActivityCtrl;

// The cumulative top-up's exchange: the main role twice, in each of the two foot-print looks on
// offer, how many exchange tokens the bag holds, and a request for the left or the right look.
// The server decides whether the exchange goes through.
class ActAddUpRechargeView : public XuiBaseView, public Singleton<ActAddUpRechargeView> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ActAddUpRechargeView] Attemp to create a singleton twice !";
  static constexpr int kExchangeItem = 33124;
  static constexpr int kEnoughPieces = 5;  // Colours the count only.
  static constexpr int kLeftFootPrint = 147;
  static constexpr int kRightFootPrint = 133;
  static constexpr float kDisplayScale = 1.5F;

  explicit ActAddUpRechargeView(ServerActivityCtrl& ctrl);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

  RoleDisplay& MakeDisplay(std::string_view placeholder, int foot_print);
  void RefreshView();

  ServerActivityCtrl& ctrl_;
  Handle<RoleDisplay> left_;
  Handle<RoleDisplay> right_;
};

}  // namespace corvanth
