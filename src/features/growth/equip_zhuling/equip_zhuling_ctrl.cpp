#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"

#include "framework/constants/fun_name.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"

namespace corvanth {

using enum EQUIP_ZHULING_OPERA_TYPE;

EquipZhulingCtrl::EquipZhulingCtrl() {
  RegisterProtocol<CSEquipZhuLingOperaReq>();
  const auto after_spirits = [this] {
    spirits_changed.Emit();
    Remind::Instance().DoRemind(RemindId::equipment_zhuling_zb);
  };
  RegisterProtocol<SCEquipZhuLingBagInfo>([this, after_spirits](const SCEquipZhuLingBagInfo& info) {
    data_.SetEquipZhuLingBagInfo(info);
    after_spirits();
  });
  RegisterProtocol<SCEquipZhuLingBagSingleInfo>(
      [this, after_spirits](const SCEquipZhuLingBagSingleInfo& info) {
        data_.SetEquipZhuLingBagSingleInfo(info);
        after_spirits();
      });
  RegisterProtocol<SCEquipZhuLingEquipGridInfo>(
      [this, after_spirits](const SCEquipZhuLingEquipGridInfo& info) {
        data_.SetEquipZhuLingEquipGridInfo(info);
        after_spirits();
      });
  RegisterProtocol<SCEquipZhuLingSuitInfo>([this](const SCEquipZhuLingSuitInfo& info) {
    data_.SetEquipZhuLingSuitInfo(info);
    suits_changed.Emit();
  });
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::equipment_zhuling_zb,
      [this] { return CheckZhuLingRemind(RemindId::equipment_zhuling_zb); },
      {.gate = RemindCfg{.fun_name = FunName::EquipmentZhulingZB}});
}

void EquipZhulingCtrl::SendEquipZhuLingOperaReq(CSEquipZhuLingOperaReq request) { Send(request); }

bool EquipZhulingCtrl::SendCompose(const ZhulingComposeRow& recipe, const ZhulingMaterials& cells) {
  CSEquipZhuLingOperaReq request{.opera_type = EQUIP_ZHULING_OPERA_TYPE_COMPOSE,
                                 .param_1 = recipe.type,
                                 .param_2 = recipe.compose_level};
  int* const fields[] = {&request.param_3, &request.param_4, &request.param_5, &request.param_6};
  int matched = 0;
  for (int i = 0; i < std::ssize(cells); ++i) {
    const std::optional<ZhulingSpirit>& cell = cells[i];
    if (!cell || cell->type != recipe.type || cell->level != recipe.need_level) continue;
    *fields[i] = cell->bag_index;
    ++matched;
  }
  if (matched < recipe.need_num) return false;
  SendEquipZhuLingOperaReq(request);
  return true;
}

void EquipZhulingCtrl::SendTakeOffAll(int part) const {
  const std::vector<ZhulingSpirit>* slots = data_.GetEquipZhuLingPartInfo(part);
  if (!slots) return;
  for (int position = 0; position < std::ssize(*slots); ++position) {
    if ((*slots)[position].type < 0) continue;
    SendEquipZhuLingOperaReq(
        {.opera_type = EQUIP_ZHULING_OPERA_TYPE_TAKEOFF, .param_1 = part, .param_2 = position});
  }
}

int EquipZhulingCtrl::CheckZhuLingRemind(std::string_view remind_id) const {
  if (remind_id != RemindId::equipment_zhuling_zb) return 0;
  return data_.GetZhulingZhuangBeiRemind();
}

}  // namespace corvanth
