#pragma once

#include <memory>

#include "features/growth/shen_shou/shen_shou_data.h"
#include "features/growth/shen_shou/shen_shou_equip_tip.h"
#include "framework/base_controller.h"

namespace corvanth {

// Beast equipment: the beast pack that the server pushes, the piece tip, and the requests.
class ShenShouCtrl : public BaseController, public Singleton<ShenShouCtrl> {
 public:
  ShenShouCtrl();
  ~ShenShouCtrl() override;

  ShenShouData& GetData() { return data_; }

  // For a compose: the target's item id, then three pack indexes.
  static void SendShenshouOperaReq(SHENSHOU_REQ_TYPE type, int param_1 = 0, int param_2 = 0,
                                   int param_3 = 0, int param_4 = 0);
  void OpenEquipTip(const ShenShouEquipItem& piece, ShenShouEquipTip::From from);

 private:
  void OpenTipForTour();

  ShenShouData data_;
  std::unique_ptr<ShenShouEquipTip> tip_;
};

}  // namespace corvanth
