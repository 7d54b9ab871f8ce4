#include "features/growth/meridian/realm/jing_jie_ctrl.h"

#include "features/growth/meridian/realm/jing_jie_view.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_events.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

JingJieCtrl::JingJieCtrl() : view_(std::make_unique<JingJieView>(data_)) {
  RegisterProtocol<CSPromoteJingJie>();
  RegisterMirror(data_.jingjie_info, {RemindId::role_jingjie});
  Remind& remind = Remind::Instance();
  scope_ +=
      remind.RegisterOneRemind(RemindId::role_jingjie, [this] { return data_.GetJingJieRemind(); },
                               {.gate = RemindCfg{.fun_name = FunName::JingJie,
                                                  .open_view_name = GuideModuleName::JingJie,
                                                  .btn_name = "JingJie"}});
  // The realm's rule re-counts the dot only when the realm message comes, after an opening or a
  // power change; then a material gained or spent leaves the dot saying the opposite of the bag
  // until then. A change of the material held moves the dot too.
  scope_ += remind.RegisterOneItemRemind(data_.StuffIds(), RemindId::role_jingjie);
  scope_ += Bind(RoleEventType::CAPABILITY_CHANGE,
                 [] { SendJingJieUp(CS_ROLE_JINGJIE_OPERA::CS_ROLE_JINGJIE_OPERA_GET_INFO); });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::JingJie, [this] { Open(); });
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

JingJieCtrl::~JingJieCtrl() = default;

void JingJieCtrl::Open() {
  SendJingJieUp(CS_ROLE_JINGJIE_OPERA::CS_ROLE_JINGJIE_OPERA_GET_INFO);
  view_->Open();
}

void JingJieCtrl::SendJingJieUp(CS_ROLE_JINGJIE_OPERA operation, int is_auto_buy) {
  Send(CSPromoteJingJie{.opera_type = operation, .is_auto_buy = is_auto_buy});
}

REGISTER_CONTROLLER(JingJieCtrl);

}  // namespace corvanth
