#pragma once

#include <memory>

#include "features/inventory/seals/seal_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The seal messages, the bag window's seal tab, its pop-ups, and what item tips say of a seal.
class SealCtrl : public BaseController, public Singleton<SealCtrl> {
 public:
  SealCtrl();
  ~SealCtrl() override;

  static void SendUseShengYin(SEAL_OPERA_TYPE type, int param1 = 0, int param2 = 0);
  static void SendUseShengYinResolve(std::vector<int> bag_indexes);

  void OpenShengYinStrength();
  void OpenShengYinShengHun();
  void OpenShengYinResolve();
  void OpenShengYinSuitPreview();
  void OpenShengYinAttr();
  void OpenShengYinLevelBonus();

  // After each of the seal messages.
  Signal<> changed;

 private:
  struct Windows;

  void AddMirrors();
  void AddItemSeams();

  SealData data_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace corvanth
