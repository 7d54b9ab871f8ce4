#pragma once

#include <optional>

#include "features/growth/equip_fumo/equip_fumo_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// Enchanting and breakthrough: the two requests, the four replies and the two red dots. A request
// for a part goes only when a part is selected.
class EquipFuMoCtrl : public BaseController, public Singleton<EquipFuMoCtrl> {
 public:
  EquipFuMoCtrl();

  EquipFuMoData& GetData() { return data_; }

  static void SendEquipFuMoOperaReq(EQUIP_FUMO_PROTO operate, int part = 0);
  static void SendFuMoTuPoReq(FUMO_TUPO_PROTO operate, int param_1 = 0, int param_2 = 0);
  // One total level for the selected part; nothing without one.
  static void SendLevelUp(std::optional<int> part);
  // A roll, ten rolls or a save of the selected part; nothing without one.
  static void SendTuPo(FUMO_TUPO_PROTO operate, std::optional<int> part);
  // Turns over the lock of position 1 to 5 of the selected part.
  static void SendTuPoLock(std::optional<int> part, int position);

  // Heard after each reply: the enchant tab's, or the breakthrough tab's, state changed.
  Signal<> fumo_changed;
  Signal<> tupo_changed;

 private:
  void MainuiOpenCreate();
  void OnSCEquipFuMoRetInfo(const SCEquipFuMoRetInfo& info);
  void OnSCEquipFuMoRetLevelUp(const SCEquipFuMoRetLevelUp& level_up);
  void OnSCFuMoTuPoInFoRst(const SCFuMoTuPoInFoRst& info);
  void OnSCFuMoTuPoRst(const SCFuMoTuPoRst& result);

  EquipFuMoData data_;
};

REGISTER_CONTROLLER(EquipFuMoCtrl);

}  // namespace corvanth
