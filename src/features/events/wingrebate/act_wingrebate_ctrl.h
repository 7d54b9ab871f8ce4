#pragma once

#include <memory>

#include "base/singleton.h"
#include "features/events/wingrebate/act_wingrebate_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class ActWingrebateView;

// The yuanbao rebate: rows of rewards for gold topped up and gold spent while the event runs, each
// claimed once.
class ActWingrebateCtrl : public BaseController, public Singleton<ActWingrebateCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ActWingrebateCtrl] attempt to create singleton twice!";

  ActWingrebateCtrl();
  ~ActWingrebateCtrl() override;

  void Open();
  bool IsOpen() const;
  const ActWingrebateData& Data() const { return data_; }

  // Asks for the totals while the event runs, and counts the red dot again either way.
  static void ShowWingData();
  static void SendFetch(int seq);

 private:
  ActWingrebateData data_;
  std::unique_ptr<ActWingrebateView> view_;
};

}  // namespace corvanth
