#pragma once

#include <memory>

#include "features/events/act_roller/act_roller_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class ActRollerView;

// The lucky roll: a wheel of prizes that a roll of gold lands on, with a shared gold pool and the
// latest winners. Its HUD icon stands while the operator runs it.
class ActRollerCtrl : public BaseController, public Singleton<ActRollerCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ActRollerCtrl] attempt to create singleton twice!";

  ActRollerCtrl();
  ~ActRollerCtrl() override;

  void Open();
  const ActRollerData& Data() const { return data_; }
  ActRollerView& View() { return *view_; }

  static void SendLuckyRollActivityOperaReq(int opera_type = LuckyRollOperaType::INFO,
                                            int is_tan_roll = 0);
  static bool IsOpen();

 private:
  void OnLuckyRollActivityRollResult(const SCLuckyRollActivityRollResult& result);

  ActRollerData data_;
  std::unique_ptr<ActRollerView> view_;
};

}  // namespace corvanth
