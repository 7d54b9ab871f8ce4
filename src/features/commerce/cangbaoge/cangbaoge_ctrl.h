#pragma once

#include <memory>

#include "features/commerce/cangbaoge/cangbaoge_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class CangBaoGeView;

// The treasure pavilion: seven days of a free gift and two discounted purchases a day, from the
// role's first top-up on. It opens and closes itself as an activity.
class CangBaoGeCtrl : public BaseController, public Singleton<CangBaoGeCtrl> {
 public:
  CangBaoGeCtrl();
  ~CangBaoGeCtrl() override;

  CangBaoGeData& Data() { return data_; }
  CangBaoGeView& View() { return *view_; }

  void Open();
  static void SendRewardReq(int seq);
  // By the record and the clock: after each record and at each change of day.
  void SetActivityStatus();
  int CheckCangbaogeRemind() const;

 private:
  CangBaoGeData data_;
  std::unique_ptr<CangBaoGeView> view_;
};

}  // namespace corvanth
