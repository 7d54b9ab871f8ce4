#pragma once

#include <memory>
#include <optional>

#include "features/dungeons/pata/pata_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class FBWelkinPreView;
class PaTaFuBenView;

// The climbing tower: its record, its window with the tower and sky-tower tabs, and the sky
// tower's title preview.
class PataCtrl : public BaseController, public Singleton<PataCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[PataCtrl]:Attempt to create singleton twice!";

  PataCtrl();
  ~PataCtrl() override;

  PataData& Data() { return data_; }
  PaTaFuBenView& View() { return *view_; }

  // At that tab index, or the tower tab.
  void Open(std::optional<int> tab_index = std::nullopt);
  void OpenWelkinPreView();
  static void SendPataFbGetAllInfo() { Send(CSPataFbAllInfo{}); }

 private:
  void OnPataFbAllInfo(const SCPataFbAllInfo& info);

  PataData data_;
  std::unique_ptr<PaTaFuBenView> view_;
  std::unique_ptr<FBWelkinPreView> preview_;
};

}  // namespace corvanth
