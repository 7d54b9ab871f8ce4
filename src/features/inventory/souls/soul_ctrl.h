#pragma once

#include <memory>

#include "features/inventory/souls/soul_data.h"
#include "framework/base_controller.h"

namespace corvanth {

enum class SoulChange { kScore, kSlots, kWholeBag, kPartOfBag };

// The soul messages, the bag window's three soul tabs, and their pop-ups and red dots.
class SoulCtrl : public BaseController, public Singleton<SoulCtrl> {
 public:
  SoulCtrl();
  ~SoulCtrl() override;

  static void SendJuHunOperaReq(JUHUN_REQ_TYPE type, int param_1 = 0, int param_2 = 0);
  static void SendJuHunReqDestroy(std::vector<int> bag_positions);

  void OpenTips(const BagSoul& soul);
  // The tip of a soul that the role need not own, without buttons.
  void OpenPreview(int id);
  void OpenZBTips(int slot);
  void OpenUpLevel(int slot);
  void OpenFenAllSX();

  Signal<SoulChange> changed;
  Signal<> synthesised;

 private:
  struct Windows;

  void OnJuHunZhuangBeiInfo(const SCJuhunBackpackInfo& info);

  void AddMirrors();
  void AddTabs();
  void AddReminders();
  void AddItemSeams();
  void AddTourStops();

  SoulData data_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace corvanth
