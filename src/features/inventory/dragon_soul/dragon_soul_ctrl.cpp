#include "features/inventory/dragon_soul/dragon_soul_ctrl.h"

#include "base/timers.h"
#include "features/inventory/bag/role_bag_data.h"
#include "features/inventory/dragon_soul/dragon_soul_page.h"
#include "features/inventory/dragon_soul/dragon_soul_tips_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "ui/notices/system_hint.h"
#include "ui/render_unit.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// How long a completed grade stays lit before the next one is drawn.
constexpr double kFullGradeSeconds = 0.5;

}  // namespace

struct DragonSoulCtrl::Windows {
  RoleBagLongHunAttr node_tip;
  RoleBagLongHunTips bonus_tip;
};

DragonSoulCtrl::DragonSoulCtrl() : windows_(std::make_unique<Windows>()) {
  RegisterProtocol(&DragonSoulCtrl::OnSCLongHunInfo);
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::rolebag_longhun, [this] { return data_.GetLongHunRemind(); },
      {.gate = RemindCfg{.tab_name = "rolebag_longhun",
                         .open_view_name = GuideModuleName::Bag,
                         .btn_name = "DragonSoul"}});
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Bag),
                                 {.index = ROLEBAG_TAB_TYPE::LH,
                                  .label = LangAt("Bag", "TabGrop", 4),
                                  .page = PageOf<DragonSoulPage>(),
                                  .config_tab = {{"longhun_ui_cfg", "layout_longhun"}},
                                  .remind_id = std::string(RemindId::rolebag_longhun)});
  scope_ += Tour::Add(windows_->node_tip,
                      [this] { OpenLongHunAttr(1, RenderUnit::Instance().GetSize().Center()); });
  scope_ += Tour::Add(windows_->bonus_tip);
}

DragonSoulCtrl::~DragonSoulCtrl() = default;

void DragonSoulCtrl::SendLongHunUplevel() { Send(CSLongHunUplevel{}); }

void DragonSoulCtrl::OpenLongHunAttr(int node, Vec2 position) {
  windows_->node_tip.SetLonghunAttrIndex(node, position);
  windows_->node_tip.Open();
}

void DragonSoulCtrl::OpenLongHunAttrView() { windows_->bonus_tip.Open(); }

void DragonSoulCtrl::OnSCLongHunInfo(const SCLongHunInfo& info) {
  const int64_t held = data_.GetLongHunInfo() ? data_.GetLongHunInfo()->longhun_val : -1;
  data_.SetLongHunInfo(info);
  if (info.notify_reason != LongHunReason::kLevelUp) {
    if (held >= 0 && info.longhun_val > held) {
      SystemHint::FloatingLabel(Lang("SysRemind", "AddLonghun", info.longhun_val - held));
    }
  } else if (info.longmai_level > 0 && data_.GetLongHunFlag(info.longmai_level) == 0) {
    delayed_redraw_ =
        GlobalTimerQuest::AddDelayTimer([this] { level_changed.Emit(); }, kFullGradeSeconds);
  } else {
    level_changed.Emit();
  }
  Remind::Instance().DoRemind(RemindId::rolebag_longhun);
}

REGISTER_CONTROLLER(DragonSoulCtrl);

}  // namespace corvanth
