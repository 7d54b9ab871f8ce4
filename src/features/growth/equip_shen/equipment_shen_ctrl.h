#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/token.h"
#include "features/growth/equip_shen/equipment_shen_data.h"
#include "features/growth/equip_shen/shen_auto_jinjie.h"
#include "framework/base_controller.h"
#include "protocol/activity_type.h"

namespace corvanth {

class EquipmentShenTips;
class EquipmentShenView;
class ImperialCityFollow;
class ImperialCityReward;

// What the melee's HUD indicator shows: monsters left, or seconds to the next refresh.
struct HuiZhanIndicator {
  std::string image;  // "huizhan_word_1" or "huizhan_word_2", a scene picture.
  int64_t number = 0;
  bool operator==(const HuiZhanIndicator&) const = default;
};

// Divine equipment: the part list, the three raising requests and the automatic advance; and the
// imperial-city melee, whose state this controller follows into the HUD.
class EquipmentShenCtrl : public BaseController, public Singleton<EquipmentShenCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[EquipmentShenCtrl] attempt to create singleton twice!";

  static constexpr int kHuiZhanScene = 103;
  // More monsters than this left show their count; fewer, the time to the next refresh.
  static constexpr int kHuiZhanMonsterShown = 5;

  EquipmentShenCtrl();
  ~EquipmentShenCtrl() override;

  EquipmentShenData& GetData() { return data_; }
  ShenAutoJinJie& GetJinJie() { return jinjie_; }
  EquipmentShenView& GetView() { return *view_; }

  // At a tab of the window, or at the last one shown.
  void Open(std::optional<int> tab = std::nullopt);
  void OpenTipsView();

  static void SendShenzhuangUpLevel(int part);
  void SendShenzhuangJinJie(int part, AutoBuy auto_buy, bool is_auto) const;
  static void SendShenzhuangShenZhu(int part);
  static void SendShenzhuangInfo();
  static void ReqShenzhaungOpreate(SHENZHUANG_OPERATE_TYPE operate, int index = 0,
                                   int is_auto_buy = 0, int repeat_times = 0);
  static void SendShenZhuangOperate(SHEN_OPERA_TYPE operate, int param1 = 0, int param2 = 0,
                                    int param3 = 0, int param4 = 0);

  // ---- The melee ----

  bool IsHuiZhanOpen() const { return is_open_; }
  // Absent while the indicator is closed.
  const std::optional<HuiZhanIndicator>& GetHuiZhanIndicator() const { return indicator_; }
  ImperialCityFollow& GetFollow() { return *imperial_city_follow_; }
  void OpenHuizhanRankView();
  // Redraws the follow panel while it is open.
  void OpenHuizhanFollow();
  void OpenHuizhanRewardView();
  bool GetHuizhanIsOpen() const;

 private:
  void OnShenZhaungInfo();
  void OnHuangChengHuiZhanInfo();
  void OnSceneChangeComplete();
  void OnActivityDataChangeCallback(int activity_type, ACTIVITY_STATUS status);
  void RegisterWindows();
  void UpdataHuiZhanTopTips();
  void UpdateHuizhanVisible();
  void UpdateHuizhanCd();
  void ShowIndicator(std::optional<HuiZhanIndicator> indicator);
  int64_t SecondsToRefresh() const;

  EquipmentShenData data_;
  ShenAutoJinJie jinjie_;
  std::unique_ptr<EquipmentShenView> view_;
  std::unique_ptr<EquipmentShenTips> tips_view_;
  bool is_open_ = false;
  std::optional<HuiZhanIndicator> indicator_;
  Token huizhan_count_down_;
  std::unique_ptr<ImperialCityFollow> imperial_city_follow_;
  std::unique_ptr<ImperialCityReward> imperial_rank_reward_;
};

}  // namespace corvanth
