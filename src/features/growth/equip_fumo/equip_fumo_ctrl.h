#pragma once

#include <optional>

#include "base/handle.h"

#include "features/growth/equip_fumo/equip_fumo_data.h"
#include "framework/base_controller.h"
#include "framework/constants/tab_index.h"

namespace corvanth {

class TabbedView;

// Enchanting and breakthrough: the two requests, the four replies and the two red dots. A request
// for a part goes only when a part is selected.
class EquipFuMoCtrl : public BaseController, public Singleton<EquipFuMoCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[EquipFuMoCtrl]:Attempt to create singleton twice!";

  // The two tabs of the forging window.
  static constexpr int EquipFM = TabIndex::TabOf(TabIndex::equipment_fumo_fm);
  static constexpr int EquipTP = TabIndex::TabOf(TabIndex::equipment_fumo_tp);

  EquipFuMoCtrl();

  EquipFuMoData& GetData() { return data_; }

  static void SendEquipFuMoOperaReq(EQUIP_FUMO_PROTO operate, int part = 0);
  static void SendFuMoTuPoReq(FUMO_TUPO_PROTO operate, int param_1 = 0, int param_2 = 0);
  // Asks for the enchant state, then for the breakthrough state.
  static void SendGetInfos();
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
  void RegisterPages();
  // The breakthrough tab answers only once some part stands at the last total level.
  void UpDateToggleBottomGrey();
  void OnSCEquipFuMoRetInfo(const SCEquipFuMoRetInfo& info);
  void OnSCEquipFuMoRetLevelUp(const SCEquipFuMoRetLevelUp& level_up);
  void OnSCFuMoTuPoInFoRst(const SCFuMoTuPoInFoRst& info);
  void OnSCFuMoTuPoRst(const SCFuMoTuPoRst& result);

  EquipFuMoData data_;
  // The forging window, from the moment it is first built.
  Handle<TabbedView> window_;
};

}  // namespace corvanth
