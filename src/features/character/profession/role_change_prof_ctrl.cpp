#include "features/character/profession/role_change_prof_ctrl.h"

#include "features/character/profession/role_change_prof_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kProfsPerTransfer = 10;

}  // namespace

RoleChangeProfCtrl::RoleChangeProfCtrl() : view_(std::make_unique<RoleChangeProfView>()) {
  RegisterProtocol(&RoleChangeProfCtrl::OnSCChangeProfResult);
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::RoleChangePro, *view_);
  scope_ += Tour::Add(*view_);
}

RoleChangeProfCtrl::~RoleChangeProfCtrl() = default;

void RoleChangeProfCtrl::SendChangeProf(int base_prof, int sex) {
  const int transfer_level = RoleData::GetRoleBaseProf().transfer_level;
  Send(CSChangeProfReq{base_prof + kProfsPerTransfer * transfer_level, sex});
}

void RoleChangeProfCtrl::OnSCChangeProfResult(const SCChangeProfResult& result) {
  Role* role = Scene::Instance().GetRoleByObjId(result.obj_id);
  if (!role) return;
  if (role->IsMainRole()) SysMsgCtrl::ErrorRemind(Lang("CampChange", "ProfSuccess"));
  // The main role's record tells its listeners; the skill bar redraws from the skill list that
  // the server sends with the change.
  role->SetRoleVoValue(&RoleVo::prof, result.prof);
  role->SetRoleVoValue(&RoleVo::sex, result.sex);
  // The first top-up gift on the HUD shows the main role's profession.
  Hud::Refresh();
  role->RefreshAnimation();
}

REGISTER_CONTROLLER(RoleChangeProfCtrl);

}  // namespace corvanth
