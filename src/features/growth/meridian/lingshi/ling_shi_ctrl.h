#pragma once

#include <memory>

#include "features/growth/meridian/lingshi/ling_shi_data.h"
#include "features/growth/meridian/lingshi/ling_shi_pages.h"
#include "framework/base_controller.h"

namespace corvanth {

class MeridianLingShiSKillTipView;

// Role crystals: keeps the model filled from the server's full info and change notices, and sends
// the promotion, skill and exchange requests; its promotion, skill and exchange pages join the
// meridian window.
class LingShiCtrl : public BaseController, public Singleton<LingShiCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[LingShiCtrl] Attemp to create a singleton twice !";

  // The most items one exchange asks for.
  static constexpr int kMostExchanged = 99;

  LingShiCtrl();
  ~LingShiCtrl() override;

  LingShiData& GetData() { return data_; }
  MeridianLingShiSKillTipView& GetSkillTip() { return *skill_tip_view_; }
  // Shows that skill in the tip, opening it if it is closed.
  void SetData(int crystal_id, int skill_type, int skill_level);

  static void SendModuleReq(ROLE_SHUIJING_REQ_TYPE opera_type, int param_1 = 0, int param_2 = 0,
                            int param_3 = 0);
  // The count is kept within 1 to the most.
  static void SendExchange(int index, int count);

 private:
  LingShiData data_;
  LingShiPageState pages_;
  std::unique_ptr<MeridianLingShiSKillTipView> skill_tip_view_;
};

}  // namespace corvanth
