#pragma once

#include <cstdint>
#include <memory>

#include "features/growth/quintuple_exp/quintuple_exp_data.h"
#include "framework/base_controller.h"
#include "protocol/role.h"

namespace corvanth {

class QuintupleExpView;
struct ActivityChange;

// The multiplied-experience activity: while it is open, a panel in the task panel's place counts
// the experience that kills give and offers the two experience potions.
class QuintupleExpCtrl : public BaseController, public Singleton<QuintupleExpCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[QuintupleExpCtrl]:Attempt to create singleton twice!";

  QuintupleExpCtrl();
  ~QuintupleExpCtrl() override;

  QuintupleExpData& Data() { return data_; }
  QuintupleExpView& View() { return *view_; }
  bool IsActivityOpen() const { return is_open_; }
  bool GetViewIsOpen() const;

  // `end_time` is the activity's next switch, in server seconds.
  void OpenQuintupleExp(int64_t end_time);
  void CloseQuintupleExp();
  // Kill experience in an ordinary field scene counts while the activity is open.
  void SetExpNum(EXP_ADD_REASON reason, int64_t delta);
  void UpdateQuintupExpVisible();
  // Restarts the potions' count-downs from the main role's effects.
  void OnFightEffectChange(bool is_main_role);
  // Seconds left of the left and the right potion, for the panel while it shows.
  void SetViewLeftTimer(double seconds);
  void SetViewRightTimer(double seconds);
  void GoHangUp() const;

 private:
  void OnActivityDataChangeCallback(const ActivityChange& change);
  void MainBtnStateChange();

  QuintupleExpData data_;
  std::unique_ptr<QuintupleExpView> view_;
  bool is_open_ = false;
};

}  // namespace corvanth
