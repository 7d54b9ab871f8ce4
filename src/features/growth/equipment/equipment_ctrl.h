#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/signal.h"
#include "features/growth/equipment/equipment_data.h"
#include "framework/base_controller.h"
#include "player/unlock/route.h"
#include "protocol/forge.h"
#include "protocol/operate_result.h"
#include "ui/windows/flush_requests.h"

namespace corvanth {

class EquipmentView;
class EquipmentSelectBaoShiView;
class EquipmentUpLevelBagView;
class SSEquipmentUpLevelBagView;
struct HechengPick;
struct SSHechengPick;
class TotalsTip;
struct GemEntry;

// The legend request arrives as a route: "equipment##uin=use_legend,uip=<legend item>".
inline constexpr std::string_view kUseLegend = "use_legend";

// Equipment forging: the forging window, its model and red dots, the only place where forging
// requests are made, and the outcomes of the automatic loops that the server reports.
class EquipmentCtrl : public BaseController, public Singleton<EquipmentCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[EquipmentCtrl] attempt to create singleton twice!";

  EquipmentCtrl();
  ~EquipmentCtrl() override;

  EquipmentView& GetView() const { return *view_; }
  EquipmentData& GetData() { return data_; }
  // On a window tab, or the last one shown. A legend request sends instead of opening.
  void Open(std::optional<int> tab = {}, const RouteParams& params = {});
  void Flush(const std::vector<int>& tabs, std::string_view key = kFlushAll);

  // The effect over a gem slot that has just been filled.
  static constexpr int kInlayEffect = 3313;
  void StrengthTipOpen();
  void BaoShiTipOpen();
  // The gem picker, for that slot of that part.
  void SelectBaoShiOpen(const GemEntry& entry, int slot);
  // The material pickers of the synthesis tabs, for one slot.
  void HeChengUpLevelBagOpen(HechengPick pick);
  // Redraws the synthesis material picker in place.
  void HeChengUpLevelBagFlush();
  void SSHeChengUpLevelBagOpen(SSHechengPick pick);

  // ---- Requests. The tabs check what they send. ----

  static void SendStoneOperate(STONE_OPERA_TYPE operate, int param1 = 0, int param2 = 0,
                               int param3 = 0, int param4 = 0, int param5 = 0);
  static void SendEquipForgeOperate(EQUIPMENT_OPERA_TYPE operate, int param1 = 0, int param2 = 0,
                                    int param3 = 0, int param4 = 0);
  // The plain rule also takes a third argument and never sends it; nothing here asks for it.
  static void SendEquipJingLianGrade(int equip_index, int param2);
  static void SendEquipmentSuitReq(int operate, int param1, int param2);
  // `is_auto` is 1 for a step of automatic strengthening.
  static void SendEquipStrengthGrade(int equip_index, int is_auto, int repeat_times = 1);
  // Materials beyond the fifth are not sent; missing ones go as -1.
  static void SendEquipComposeOperaReq(int operate, int compose_id, int best_attr_num,
                                       const std::vector<int>& materials);
  static void SendEquipBaptizeOperaReq(int operate, int param1 = 0, int param2 = 0, int param3 = 0);
  // `is_bag_index` 0: an equip index; 1: a knapsack grid.
  static void SendEquipUpGradeReq(int grid_index, int is_bag_index);

  // ---- What the tabs hear of the server ----

  // The routed outcome of a strengthening: 1 lets automatic strengthening go on, 0 ends it.
  Signal<int> strength_result;
  // The routed outcome of a refining: 1 lets automatic refining go on, 0 ends it.
  Signal<int> refine_result;
  // A gem update while the inlay tab shows a filled slot: time for the inlay effect.
  Signal<> gem_inlaid;

  int CheckEquipmentRemind(std::string_view remind_id) const;

 private:
  void RegisterMessages();
  void RegisterReminders();
  void RegisterOperateResults();
  void RegisterRoutes();
  void RegisterItemReminders();
  void MainuiOpenCreate();
  void OpenPickerForTour();
  void OpenHechengPickerForTour(int kind);
  void OpenSSHechengPickerForTour();

  void OnStoneInfo(const SCStoneInfo& info);
  void OnEquipForgeLegendAck(const SCEquipForgeLegendAck& ack);
  void OnSCStoneSlotInfo(const SCStoneSlotInfo& info);
  void OnSpecialEquipUpGradeInfo();
  void OnEquipStrengthResult(int result);
  void OnEquipBaoShiJLResult(int result);
  void OnEquipHeChengResult(int result);

  EquipmentData data_;
  std::unique_ptr<EquipmentView> view_;
  std::unique_ptr<TotalsTip> strength_tip_;
  std::unique_ptr<TotalsTip> baoshi_tip_;
  std::unique_ptr<EquipmentSelectBaoShiView> select_baoshi_;
  std::unique_ptr<EquipmentUpLevelBagView> hecheng_bag_;
  std::unique_ptr<SSEquipmentUpLevelBagView> ss_hecheng_bag_;
  // Set by the first gem message, which registers the item-triggered reminders.
  bool first_baoshi_ = false;
};

// Asks the upgrade tab to reload its whole list.
inline constexpr std::string_view kFlushEquipUpgradeOk = "equip_upgrade_ok";

}  // namespace corvanth
