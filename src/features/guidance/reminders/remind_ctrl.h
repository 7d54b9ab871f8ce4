#pragma once

#include <memory>

#include "framework/base_controller.h"
#include "player/remind/remind.h"

namespace corvanth {

class RemindView;

// Owns the red-dot service, and the list of what the player could do right now. A reminder joins
// that list through the group WenXinRemind, and its gate says where its button leads.
class RemindCtrl : public BaseController, public Singleton<RemindCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[RemindCtrl] Attemp to create a singleton twice !";

  static constexpr std::string_view kIconName = "btn_remind";

  RemindCtrl();
  ~RemindCtrl() override;

  // Closes the list if it is open.
  void Open();
  std::vector<std::string> GetViewRemindList() const;
  // Goes to where the reminder can be dealt with.
  void Follow(const std::string& id);

 private:
  void SetRemindBtnVisible(bool visible);
  void Silence(const std::string& id, bool for_good);

  Remind remind_;
  std::unique_ptr<RemindView> remind_view_;
  bool is_remind_btn_visible_ = false;
};

}  // namespace corvanth
