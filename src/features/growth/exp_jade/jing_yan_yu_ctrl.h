#pragma once

#include <memory>

#include "base/seam.h"
#include "features/growth/exp_jade/jing_yan_yu_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class JingYanYuView;

// The experience jade. It is switched off: no message is bound, a take sends nothing and its red
// dot stays out. Only the two daily take counters are live. kSwitchedOn turns it all on.
class JingYanYuCtrl : public BaseController, public Singleton<JingYanYuCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[JingYanYuCtrl]:Attempt to create singleton twice!";

  static constexpr bool kSwitchedOn = false;
  enum Mode { kPlain = 0, kOneAndHalf = 1, kDouble = 2 };

  JingYanYuCtrl();
  ~JingYanYuCtrl() override;

  JingYanYuData& Data() { return data_; }
  JingYanYuView& View() { return *view_; }

  void Open();
  void SendJingYanYuInfo(int mode) const;
  void OnSCAccumulationExp(const SCExpJadeInfo& message);
  int CheckNeutralJinYanYuRemind() const;

  // A gold member has more takes a day; the membership belongs to the recharge feature.
  Seam<bool()> is_gold_member{"is_gold_member"};

 private:
  void SendImageUpStarOperate(int mode) const;

  JingYanYuData data_;
  std::unique_ptr<JingYanYuView> view_;
};

}  // namespace corvanth
