#include "features/character/window/character_ctrl.h"

#include "base/text.h"
#include "features/character/identity/identity_ctrl.h"
#include "features/character/skills/skill_ui_ctrl.h"
#include "features/character/talents/talent_ctrl.h"
#include "features/character/window/role_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "player/items/equip_data.h"
#include "player/remind/remind.h"
#include "player/role/role_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

CharacterCtrl::CharacterCtrl() : view_(std::make_unique<RoleView>()) {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::RoleView,
      [this](std::optional<int> index, const RouteParams& params) { Open(index, params); });
  scope_ += Hud::AddIcon({.name = MainuiIconName::Role,
                          .order = 0,
                          .route = GuideModuleName::RoleView,
                          .fun_name = GuideModuleName::RoleView,
                          .remind_group = RemindGroupId::Role});
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add("RoleView.money", [this] { Open(RoleView::Money); });
  RegisterEquipRemind();
}

CharacterCtrl::~CharacterCtrl() = default;

void CharacterCtrl::RegisterEquipRemind() {
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::equip_can_operate, &RoleCtrl::CheckRoleEquipRemind,
      {.gate = RemindCfg{.tab_name = "role_intro",
                         .open_view_name = GuideModuleName::RoleView,
                         .btn_name = "Equip"}});
  const auto check = [] { Remind::Instance().DoRemind(RemindId::equip_can_operate); };
  scope_ += ItemData::Instance().NotifyAnyChange(check);
  scope_ += EquipData::Instance().NotifyAnyChange(check);
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level, check);
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::prof, check);
}

void CharacterCtrl::Open(std::optional<int> index, const RouteParams& params) {
  if (IdentityCtrl::Instance().OpenNameWindow(params.sub_view_name)) return;

  TalentCtrl::SendRoleTelentOperate(ROLE_TALENT_OPERATE_TYPE_INFO);
  if (index) index = std::max(*index, RoleView::RoleIntro);
  view_->Open(index);
  if (const std::optional<int> skill_id = ParseInt(params.to_ui_param);
      skill_id && params.to_ui_name == kSelectSkillId.name) {
    view_->Flush(RoleView::ZhudongSkill, kSelectSkillId, *skill_id);
  }
  if (params.sub_view_name == SubViewName::ReRoleIcon) IdentityCtrl::Instance().OpenChangeHead();
}

void CharacterCtrl::Close() {
  view_->Close();
  IdentityCtrl::Instance().CloseChangeHead();
}

void CharacterCtrl::FlushIntro() {
  if (view_->IsOpen()) view_->Flush(RoleView::RoleIntro);
}

Signal<>& CharacterCtrl::Closed() { return view_->Closed(); }

}  // namespace corvanth
