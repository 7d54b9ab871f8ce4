#pragma once

#include "features/growth/meridian/huashen/huashen_auto_upgrade.h"
#include "features/growth/meridian/huashen/huashen_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// Transformations: keeps the model filled from the server, sends the level, image and spirit
// requests, and mounts the level and guardian-spirit pages in the meridian window.
class HuaShenCtrl : public BaseController, public Singleton<HuaShenCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[HuaShenCtrl] Attemp to create a singleton twice !";

  HuaShenCtrl();
  ~HuaShenCtrl() override;

  HuaShenData& GetData() { return data_; }
  HuaShenAutoUpgrade& GetUpgrade() { return upgrade_; }

  static void SendToBeGodReq(HUASHEN_REQ_TYPE req_type, int param_1 = 0, int param_2 = 0,
                             int param_3 = 0);
  // Takes the role off its mount first: a mounted role shows no transformation.
  static void SendChangeImage(int id);

  // The server's result of a level request, which drives the one-key run.
  void OnToBeGodLevelUpgradeResult(int result) { upgrade_.OnToBeGodLevelUpgradeResult(result); }

 private:
  void RegisterPages();

  HuaShenData data_;
  HuaShenAutoUpgrade upgrade_;
};

}  // namespace corvanth
