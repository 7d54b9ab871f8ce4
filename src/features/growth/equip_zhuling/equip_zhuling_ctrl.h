#pragma once

#include <array>
#include <optional>

#include "features/growth/equip_zhuling/equip_zhuling_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The four material cells of a synthesis; an empty cell holds nothing.
using ZhulingMaterials = std::array<std::optional<ZhulingSpirit>, 4>;

// Spirit infusion: the one request with its six operations, the four messages and the red dot.
class EquipZhulingCtrl : public BaseController, public Singleton<EquipZhulingCtrl> {
 public:
  EquipZhulingCtrl();

  EquipZhulingData& GetData() { return data_; }

  static void SendEquipZhuLingOperaReq(CSEquipZhuLingOperaReq request);
  // Sends when at least `need_num` cells hold a spirit of the recipe's type and level.
  static bool SendCompose(const ZhulingComposeRow& recipe, const ZhulingMaterials& cells);
  // One take-off for every filled slot of the part, in slot order.
  void SendTakeOffAll(int part) const;

  int CheckZhuLingRemind(std::string_view remind_id) const;

  // Heard after each message: the spirit tab, the suit tab and the bag window redraw.
  Signal<> spirits_changed;
  Signal<> suits_changed;

 private:
  EquipZhulingData data_;
};

REGISTER_CONTROLLER(EquipZhulingCtrl);

}  // namespace corvanth
