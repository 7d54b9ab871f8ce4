/*
 * Connects the character window to the rest of the game: a route, a HUD icon, a reminder and tour
 * stops are registered in scope_ when the controller is built. Open is where the route leads; it
 * may hand over to the name window, and otherwise asks for talent data, opens the view and then
 * passes on a skill to select or opens the head window. Two other paths do without the main view:
 * expired imps raise HUD tips that lead to the renewal window, and better advancement gear goes to
 * the item prompts.
 */
#include "features/character/window/character_ctrl.h"

#include "base/text.h"
#include "features/character/identity/identity_ctrl.h"
#include "features/character/skills/skill_ui_ctrl.h"
#include "features/character/talents/talent_ctrl.h"
#include "features/character/window/role_equip_attr_view.h"
#include "features/character/window/role_view.h"
#include "features/character/window/role_xiaogui_view.h"
#include "features/growth/advance/advanced_api.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/login_event_type.h"
#include "player/items/equip_data.h"
#include "player/remind/remind.h"
#include "player/role/role_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// The imp that the tour shows in the renewal window.
constexpr int kTourImp = 10100;
// Nothing in the game asks for the offer of better advancement gear by itself; this route does,
// with the advancement kind as its open parameter ("AdvancedSuccessView##op=11").
constexpr std::string_view kAdvancedSuccessRoute = "AdvancedSuccessView";

}  // namespace

// The view is made in the initializer list because the body already hands it to Tour and
// AddEquipTotals connects to its Closed signal.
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
  scope_ += FunOpen::Instance().RegisterRoute(
      kAdvancedSuccessRoute, [this](std::optional<int>, const RouteParams& params) {
        // An open parameter that is not a number opens nothing.
        if (const std::optional<int> view_type = ParseInt(params.open_param)) {
          OpenAdvancedSuccessView(*view_type);
        }
      });
  RegisterEquipRemind();
  AddEquipTotals();
  AddImpRenewal();
}

// Defined here, where the headers of the views are included, because a unique_ptr needs the
// complete type to delete what it holds.
CharacterCtrl::~CharacterCtrl() = default;

void CharacterCtrl::RegisterEquipRemind() {
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::equip_can_operate, &RoleCtrl::CheckRoleEquipRemind,
      {.gate = RemindCfg{.tab_name = "role_intro",
                         .open_view_name = GuideModuleName::RoleView,
                         .btn_name = "Equip"}});
  // One check serves every source below: bag, worn gear, level and profession. It captures
  // nothing, so it can be handed to each of them freely.
  const auto check = [] { Remind::Instance().DoRemind(RemindId::equip_can_operate); };
  scope_ += ItemData::Instance().NotifyAnyChange(check);
  scope_ += EquipData::Instance().NotifyAnyChange(check);
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level, check);
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::prof, check);
}

// The totals come from the forge, where there is one.
void CharacterCtrl::AddEquipTotals() {
  // Without the forge's data, open_equip_totals gets no provider here and equip_attr_desc_ stays
  // null, so neither may be relied on elsewhere without a check.
  if (!EquipmentData::TryInstance()) return;
  equip_attr_desc_ = std::make_unique<RoleEquipAttrView>();
  scope_ += open_equip_totals.Provide([this](EquipTotalsKind kind) {
    // The kind is set first, so that the view opens with the right totals.
    equip_attr_desc_->SetTextData(kind);
    equip_attr_desc_->OpenEquipAttr();
  });
  scope_ += view_->Closed().Connect([this] { equip_attr_desc_->Close(); });
  scope_ += Tour::Add("RoleEquipAttrView", [this] {
    Open();
    open_equip_totals(EquipTotalsKind::kStrength);
  });
}

void CharacterCtrl::AddImpRenewal() {
  role_xiaogui_view_ = std::make_unique<RoleXiaoguiView>();
  scope_ += EquipData::Instance().NotifyXiaoGuiChangeCallBack([this] { FlushXiaoGuiInvateTip(); });
  scope_ += Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { role_xiaogui_view_->Close(); });
  scope_ += Tour::Add(*role_xiaogui_view_, [this] {
    // An item made up for the tour, so that the window can be shown without an expired imp in the
    // bag.
    const ItemDataWrapper trial{.item_id = kTourImp, .num = 1, .index = 0};
    role_xiaogui_view_->SetData({trial, IMP_GUARD_REQ_TYPE::IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK}, 1);
  });
}

void CharacterCtrl::FlushXiaoGuiInvateTip() {
  constexpr std::pair<int, MAINUI_TIP_TYPE> kKinds[] = {{1, MAINUI_TIP_TYPE::XIAOGUI_XUFEI_1},
                                                        {2, MAINUI_TIP_TYPE::XIAOGUI_XUFEI_2}};
  for (size_t k = 0; k < std::size(kKinds); ++k) {
    const auto [imp_type, type] = kKinds[k];
    Token& tip = imp_tips_[k];
    const std::optional<HeldImp> expired = ItemData::Instance().GetGuoQiXiaoGui(imp_type).expired;
    if (!expired) {
      // Takes down a tip left from an earlier call once no imp of this kind is expired.
      tip.Reset();
      continue;
    }
    role_xiaogui_view_->SetData(*expired, imp_type);
    // One window serves both kinds. If both have expired, the loop leaves it with the imp of kind
    // 2, so a click on the tip for kind 1 has to hand over its own again. The imp is captured by
    // value because expired ends with this pass of the loop, while tip refers to a member and can
    // be held by reference.
    Hud::ShowTip(tip, {.type = type, .on_click = [this, &tip, imp = *expired, imp_type] {
                         role_xiaogui_view_->SetData(imp, imp_type);
                         tip.Reset();
                       }});
  }
}

bool CharacterCtrl::IsOpen() const { return view_->IsOpen(); }

void CharacterCtrl::FlushTab(int index) { view_->Flush(index); }

void CharacterCtrl::Open(std::optional<int> index, const RouteParams& params) {
  // The name window takes the place of the character window: nothing below runs, the talent
  // request included.
  if (IdentityCtrl::Instance().OpenNameWindow(params.sub_view_name)) return;

  TalentCtrl::SendRoleTelentOperate(ROLE_TALENT_OPERATE_TYPE_INFO);
  // An index below RoleIntro is raised to it. Without an index the view is opened with none.
  if (index) index = std::max(*index, RoleView::RoleIntro);
  view_->Open(index);
  // The skill is selected only if the parameter is a number and is named as a skill id; otherwise
  // the view just opens. The flush follows Open, so that it reaches a window already opened.
  if (const std::optional<int> skill_id = ParseInt(params.to_ui_param);
      skill_id && params.to_ui_name == kSelectSkillId.name) {
    view_->Flush(RoleView::ZhudongSkill, kSelectSkillId, *skill_id);
  }
  // Unlike the name window, this one opens in addition to the character window.
  if (params.sub_view_name == SubViewName::ReRoleIcon) IdentityCtrl::Instance().OpenChangeHead();
}

void CharacterCtrl::Close() {
  view_->Close();
  // Open may have brought up the head window as well, so it is closed along with the view.
  IdentityCtrl::Instance().CloseChangeHead();
}

void CharacterCtrl::FlushIntro() {
  // Does nothing while the window is closed, unlike FlushTab, which passes its request on in
  // either case.
  if (view_->IsOpen()) view_->Flush(RoleView::RoleIntro);
}

Signal<>& CharacterCtrl::Closed() { return view_->Closed(); }

void CharacterCtrl::OpenAdvancedSuccessView(int view_type) {
  ItemPrompts* prompts = ItemPrompts::TryInstance();
  if (!prompts) return;
  for (const int grid : advanced::BestBagPieces(view_type)) {
    // The best pieces are given as bag places, so each is looked up for its item id; a place that
    // yields no item is skipped.
    if (const ItemDataWrapper* held = ItemData::Instance().GetGridData(grid)) {
      prompts->Offer({.id = held->item_id, .index = grid});
    }
  }
}

REGISTER_CONTROLLER(CharacterCtrl);

}  // namespace corvanth
