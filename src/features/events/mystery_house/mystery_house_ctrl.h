#pragma once

#include <memory>

#include "base/token.h"
#include "features/events/mystery_house/mystery_house_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class MainUiIcon;
class MysteryHouseView;

// The mystery cabin: one task at a time, chosen and timed by the server. The window opens only on
// the answer to the player's own request, and the HUD icon counts down to the next task notice.
class MysteryHouseCtrl : public BaseController, public Singleton<MysteryHouseCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MysteryHouseCtrl] attempt to create singleton twice!";

  static constexpr std::string_view kIconCountDown = "ctrl_mystery_house_countdown";

  MysteryHouseCtrl();
  ~MysteryHouseCtrl() override;

  MysteryHouseData& Data() { return data_; }
  MysteryHouseView& View() { return *view_; }

  // Asks for the cabin's state, and opens the window on the answer if a task notice waits.
  void Open();
  // After the mirror has stored it; the mirror then counts the red dot again.
  void OnMysteryCabinInfo(const SCMysteryCabinInfo& info);
  void SendMysteryCabinReq(int task_type, int is_get_task) const;
  // Take or give up the current task. Before the server has named one there is none to answer.
  void SendMysteryBuy() const;
  void SendMysteryGiveUp() const;
  void SendMysteryCabinGetTaskReq() const;
  int CheckRemindRemind(std::string_view remind_id) const;

 private:
  void StartIconCountDown();
  void UpdateCallBack(double elapsed, double total);
  void CompleteCallBack();
  static void ClearIcon(MainUiIcon* icon);

  MysteryHouseData data_;
  std::unique_ptr<MysteryHouseView> view_;
  bool open_on_reply_ = false;
  Token icon_count_down_;
};

}  // namespace corvanth
