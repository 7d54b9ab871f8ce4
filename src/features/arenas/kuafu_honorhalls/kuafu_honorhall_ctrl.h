#pragma once

#include <memory>

#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class HonorhallsFollow;
class KuafuHonorhallBuy;

// The cross honour hall: the entry window before the hop, the follow panel on the HUD in the
// tower, the marks of roles that carry the tower's buff, and the tower's scene logic.
class KuafuHonorhallCtrl : public BaseController, public Singleton<KuafuHonorhallCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuHonorhallCtrl]:Attempt to create singleton twice!";

  KuafuHonorhallCtrl();
  ~KuafuHonorhallCtrl() override;

  KuafuHonorhallData& Data() { return data_; }
  HonorhallsFollow& Follow() { return *follow_; }

  // Asks for the entry state each time, then opens the entry window.
  void OpenBuyView();
  // Building a built panel does nothing.
  void OpenHonorhallsFollow();
  void CloseHonorhallsFollow();

  static void SendCrossXiuluoTowerJoinReq(int req_type);
  static void SendCrossXiuluoTowerBuyBuff(int is_buy_realive_count, int is_use_gold_bind);

 private:
  void OnCrossXiuluoTowerSelfActivityInfo(const SCCrossXiuluoTowerSelfActivityInfo& message);
  void OnCrossXiuluoTowerChangeLayerNotice(const SCCrossXiuluoTowerChangeLayerNotice& message);
  void OnCrossXiuluoTowerBuffInfo(const SCCrossXiuluoTowerBuffInfo& message);

  KuafuHonorhallData data_;
  std::unique_ptr<HonorhallsFollow> follow_;
  std::unique_ptr<KuafuHonorhallBuy> buy_view_;
};

}  // namespace corvanth
