#pragma once

#include <memory>

#include "features/arenas/qunxian_luandou/qunxian_luandou_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class QunXianLuanDouView;

// The three-side melee: the server's state of the battle, each visible role's side and kill
// streak, the panel on the HUD while the player is in a melee scene, and that scene's logic.
class QunXianLuanDouCtrl : public BaseController, public Singleton<QunXianLuanDouCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[QunXianLuanDouCtrl]:Attempt to create singleton twice!";

  QunXianLuanDouCtrl();
  ~QunXianLuanDouCtrl() override;

  QunXianLuanDouData& Data() { return data_; }
  QunXianLuanDouView& View() { return *view_; }

  // Builds the panel into the HUD; building a built panel does nothing.
  void OpenFollow();
  void CloseFollow();
  void UpdataLuanDouFollow();

 private:
  void AddRoutes();
  void OnQunXianLuanDouUserInfo(const SCQunXianLuanDouUserInfo& message);
  void OnQunXianLuanDouRankInfo(const SCQunXianLuanDouRankInfo& message);
  void OnQunXianLuanDouSideInfo(const SCQunXianLuanDouSideInfo& message);
  void OnQunXianLuanDouShenShiStatus(const SCQunXianLuanDouShenShiStatus& message);
  void OnQunXianLuanDouPickUpShenShi(const CSQunXianLuanDouPickUpShenShi& message);
  void OnQunxianluandouLianzhanChange(const SCQunxianluandouLianzhanChange& message);

  QunXianLuanDouData data_;
  std::unique_ptr<QunXianLuanDouView> view_;
};

}  // namespace corvanth
