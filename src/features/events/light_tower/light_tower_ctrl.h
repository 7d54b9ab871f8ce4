#pragma once

#include <memory>

#include "features/events/light_tower/light_tower_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class LightTowerView;
class LightTowerShowView;
class LighttowerExhangeView;

// The light tower: paid draws explore the role's layer of a five-layer tower, jump cells move it
// to another layer, a layer explored to the end gives its reward, and draw counts give more. Its
// HUD icon stands while the operator runs it, with a red dot for each reward to claim.
class LightTowerCtrl : public BaseController, public Singleton<LightTowerCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[LightTowerCtrl] attempt to create singleton twice!";

  LightTowerCtrl();
  ~LightTowerCtrl() override;

  void Open();
  void OpenExchangeView();
  LightTowerData& Data() { return data_; }
  const LightTowerView& View() const { return *view_; }

  static void SendOpera(int opera_type, int param_1 = 0);
  static bool IsOpen();

 private:
  void MainuiOpenReq() const;
  void OnInfo();
  void OnLightTowerExploreGridInfo(const SCRALightTowerExploreDrawInfo& draw);

  LightTowerData data_;
  std::unique_ptr<LightTowerView> view_;
  std::unique_ptr<LightTowerShowView> show_view_;
  std::unique_ptr<LighttowerExhangeView> exchange_view_;
};

}  // namespace corvanth
