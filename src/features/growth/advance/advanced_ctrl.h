#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/signal.h"
#include "base/token.h"
#include "features/growth/advance/advanced_data.h"
#include "framework/base_controller.h"
#include "protocol/advance.h"

namespace corvanth {

// The upgrade lines (wings, treasures, weapons, spirit bows): their model and red dots, their tabs
// in the character window, every request of those tabs and of the looks window's fashion pages,
// and the magic treasure's chain strike in the scene.
class AdvancedCtrl : public BaseController, public Singleton<AdvancedCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[AdvancedCtrl] Attemp to create a singleton twice !";

  static constexpr int kLines = ADVANCED_UPGRADE_TYPE::kLast + 1;
  // The spirit bow's red dot waits for this role level.
  static constexpr int kLingGongRemindLevel = 400;

  AdvancedCtrl();

  AdvancedData& GetData() { return data_; }

  // A parameter left out goes as -1.
  static void SendUpgradeReq(int opera_type, std::optional<int> param1 = {},
                             std::optional<int> param2 = {}, std::optional<int> param3 = {});
  // These take a view type; the mount goes by its own requests.
  static void SendUppGradeReq(int auto_buy, bool pack, int view_type);
  static void SendUplevelSkillReq(int view_type, int index);
  static void SendUplevelEquip(int view_type, int index, int auto_buy);
  static void SendSelectHuanHua(int view_type, int image_id);
  static void SendImgUpgradeReq(int view_type, int image_id);
  static void SendMountEquipOpera(int operate, int param1);

  // Opens where a material is found, by the source number that a table names.
  static void OnClickTujinBtn(int source);

  // The red dot of one line; 0 for any other id.
  int CheckOneDiscountRemind(std::string_view remind_id) const;
  // The red dot of each line, by ADVANCED_UPGRADE_TYPE.
  static std::string_view RemindIdOf(int upgrade_type);
  // The character window's tab of each line, by ADVANCED_UPGRADE_TYPE.
  static int TabOf(int upgrade_type);

  // A line's tab was shown, by ADVANCED_UPGRADE_TYPE: the other tabs stop their loops.
  Signal<int> line_shown;

 private:
  void RegisterTabs();
  void RegisterSeams();
  void OnUpgradeInfo();
  void OnUppGradeOptResult(int result, int view_type);
  void OnFabaoSkillTargetList(const SCFabaoSkillTargetList& message);
  void OnSCUseMountShuxingdanFailInfo(const SCUseMountShuxingdanFailInfo&);
  void OnSCUseUPgradeShuxingdanFailInfo(const SCUseUPgradeShuxingdanFailInfo& message);

  // There are no blessing or expiry warning panels, no skill, equipment-upgrade, shoot-up or
  // image panels of these lines, and nothing that would start the warnings' minute loop (no grade
  // record is ever told when its blessing clears, either), so the controller keeps none of their
  // openers: each would open nothing.

  AdvancedData data_;
  // Each line's item red dot, registered on the first info message.
  std::array<Token, kLines> item_reminders_;
};

}  // namespace corvanth
