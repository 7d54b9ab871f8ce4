#pragma once

#include <memory>

#include "features/growth/appearance_suits/appearance_suits_data.h"
#include "framework/base_controller.h"
#include "protocol/bubble_suit.h"

namespace corvanth {

class AppearanceSuitsView;

// The suits of bubble rims: it hands each suit's announcement to the chat cosmetics and owns the
// window that activates the parts.
class AppearanceSuitsCtrl : public BaseController, public Singleton<AppearanceSuitsCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[AppearanceSuitsCtrl] attempt to create singleton twice!";

  AppearanceSuitsCtrl();
  ~AppearanceSuitsCtrl() override;

  void Open();
  AppearanceSuitsView& GetView() { return *view_; }
  AppearanceSuitsData& GetData() { return data_; }

 private:
  void OnSCPersonalizeWindowBubbleSuitSingleInfo(
      const SCPersonalizeWindowBubbleSuitSingleInfo& info);

  AppearanceSuitsData data_;
  std::unique_ptr<AppearanceSuitsView> view_;
};

}  // namespace corvanth
