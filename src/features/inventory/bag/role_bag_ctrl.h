#pragma once

#include <memory>

#include "base/token.h"
#include "features/inventory/bag/bag_seams.h"
#include "features/inventory/bag/role_bag_data.h"
#include "framework/base_controller.h"

namespace corvanth {

struct TipItem;

// The bag window and its pop-ups, smelting and decomposition, and the storage's tip buttons.
class RoleBagCtrl : public BaseController, public Singleton<RoleBagCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[RoleBagCtrl]:Attempt to create singleton twice!";

  RoleBagCtrl();
  ~RoleBagCtrl() override;

  // A tab of ROLEBAG_TAB_TYPE; without one, the tab shown last.
  void Open(std::optional<int> tab = {});
  void OpenQuickUseView();
  void OpenAutoSellView();
  void OpenRecycleView();
  // Has the window's pictures painted in the background, as is done when the world is ready.
  void WarmPictures();

  static void SendShenluRonglian(std::vector<int> indexes);
  static void SendItemDecompose(int index, int64_t num);

 private:
  struct Windows;

  void AddHudIcons();
  void AddTipActions();
  void AskToDecompose(const TipItem& tip) const;

  RoleBagData data_;
  BagSeams seams_;
  std::unique_ptr<Windows> windows_;
  Token clear_bag_tip_;
};

}  // namespace corvanth
