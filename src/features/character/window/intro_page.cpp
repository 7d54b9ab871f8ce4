/*
 * Fills the intro tab with the main role's identity, VIP rank, capability and attribute rows, read
 * from the role data at the moment of drawing. Loading places the widgets, wires the buttons and
 * then subscribes to the models; role changes are filtered by key, while gear and extra experience
 * changes pass straight through. They all end in one Flush, and OnFlush redraws the whole tab
 * rather than the part that changed. The subscriptions are held until the page is released.
 */
#include "features/character/window/intro_page.h"

#include "engine/actions/actions.h"
#include "features/character/identity/identity_ctrl.h"
#include "features/character/strategy/equip_strategy_ctrl.h"
#include "features/character/window/character_ctrl.h"
#include "features/commerce/recharge/recharge_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/equip_data.h"
#include "player/remind/remind.h"
#include "player/role/attribute_keys.h"
#include "player/role/role_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/avatar_manager.h"

namespace corvanth {
namespace {

// Serves both as the rows to add to the list and as keys whose change redraws the tab.
constexpr std::string_view kElementKeys[] = {"lei",      "feng",      "huo",      "yu",
                                             "lei_kang", "feng_kang", "huo_kang", "yu_kang"};
// Fields drawn outside the attribute list. A role field newly shown on this tab belongs here too,
// or its changes will not redraw it.
constexpr std::string_view kIntroKeys[] = {"level",     "guild_name", "role_name", "avatar_key_big",
                                           "vip_level", "capability", "prof"};

constexpr std::pair<std::string_view, EquipTotalsKind> kTotalsButtons[] = {
    {"btn_baoshi_attr", EquipTotalsKind::kGems},
    {"btn_star_attr", EquipTotalsKind::kStars},
    {"btn_strength_attr", EquipTotalsKind::kStrength}};

constexpr float kHopHeight = 12;
constexpr float kCapabilitySpace = -2;
constexpr float kVipScale = 0.8f;
constexpr float kVipSpace = -1;
constexpr double kHopSeconds = 0.6;
constexpr double kRestSeconds = 1.6;

// The key must name a role field, because the result of the lookup is used directly.
int64_t ValueOf(std::string_view key) {
  return RoleField::ByName(key)->In(RoleData::Vo()).GetInteger();
}

// Without the kind of attack that the profession does not use; with the elements once it has any.
std::vector<std::string_view> GetRoleAttrList() {
  std::vector<std::string_view> keys(kRoleAttributeKeys.begin(), kRoleAttributeKeys.end());
  std::erase(keys, RoleData::GetIsShowAttr(&RoleVo::base_gongji) ? "fa_gong_ji" : "gong_ji");
  // One element above zero brings in all eight rows: with lei at 5 and the rest at 0, seven of the
  // added rows read zero.
  if (std::ranges::any_of(kElementKeys, [](std::string_view key) { return ValueOf(key) > 0; })) {
    keys.insert(keys.end(), std::begin(kElementKeys), std::end(kElementKeys));
  }
  return keys;
}

// A row reads "Attack: 8658"; the value stands in a column of its own.
void DrawAttribute(RenderNode& row, std::string_view key) {
  row.Image("img_attr_icon").SetPicture(ResPath::GetRole(Format("icon_%s", key)));
  row.Text("lbl_attr_name").Set(CommonDataManager::GetAttrName(key) + ":");
  row.Text("lbl_attr_value").Set(CommonDataManager::GetAttrValueText(key, ValueOf(key)));
}

// The key of a change can hold something other than a role field; such a change redraws nothing
// here.
bool IsOnThisTab(const RoleChange& change) {
  const RoleField* field = std::get_if<RoleField>(&change.key);
  return field && (Contains(kRoleAttributeKeys, field->Name()) ||
                   Contains(kElementKeys, field->Name()) || Contains(kIntroKeys, field->Name()));
}

}  // namespace

void RoleIntroPage::LoadCallBack() {
  role_info_ = Place<RoleInfoView>("ph_role_info_widget");
  role_info_->FollowMainRole();
  capability_ = Place<NumberBar>("ph_capability", ResPath::GetCommon("num_107_"));
  capability_->SetSpace(kCapabilitySpace);
  vip_number_ = Place<NumberBar>("ph_vipdata_name", ResPath::GetVipResPath("num_101_"),
                                 NumberBarGravity::Center);
  vip_number_->SetScale(kVipScale);
  vip_number_->SetSpace(kVipSpace);
  vip_number_->SetNumber(0);
  // The list takes whatever room these buttons leave.
  Show("layout_totals", CharacterCtrl::Instance().open_equip_totals.Provided());
  // Comes after the Show, which settles whether the buttons take up room, and before the grid is
  // placed in what remains.
  Arrange("layout_right");
  attr_grid_ = Place<GridScroll<std::string_view>>("ph_role_info_attri", DrawAttribute);

  using namespace actions;
  // The jump has no sideways offset, so the picture lands where it started and does not drift. One
  // round lasts 2.2 seconds: 0.6 in the air and 1.6 at rest.
  GetNode("img_gongnue")
      .RunAction(
          RepeatForever(Sequence({JumpBy(kHopSeconds, {}, kHopHeight), Delay(kRestSeconds)})));
  BindButtons();
  FollowModels();
}

void RoleIntroPage::BindButtons() {
  for (const std::string_view name : {"btn_switchhead", "head_icon_frame"}) {
    OnClick(name, [] { IdentityCtrl::Instance().OpenChangeHead(); });
  }
  OnClick("btn_change_name", [] { IdentityCtrl::Instance().OpenNameWindow(SubViewName::ReName); });
  OnClick("btn_redname_rule", [] {
    DescTip::SetContent(Lang("Role", "RedNameDetail"), Lang("Role", "RedNameDetailTitle"));
  });
  OnClick("layout_vip", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Vip); });
  OnClick("btn_jingjie", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::JingJie); });
  OnClick("layout_gongnue", [] { EquipStrategyCtrl::Instance().OpenEquipGongNue(); });
  for (const auto& button : kTotalsButtons) {
    // The pair is captured by copy, as the handler runs long after the loop. The seam is called
    // without a check here; LoadCallBack shows the buttons' layout only if somebody provides it.
    OnClick(button.first, [button] { CharacterCtrl::Instance().open_equip_totals(button.second); });
  }
}

void RoleIntroPage::FollowModels() {
  const auto flush = [this] { Flush(); };
  // The attribute list was meant to be redrawn only when the capability changes. It follows each
  // of its own keys instead: an attribute that changes alone would otherwise show a stale value
  // until the next change of the capability.
  UntilRelease() += RoleData::Instance().NotifyAttrChange([this](const RoleChange& change) {
    if (IsOnThisTab(change)) Flush();
  });
  UntilRelease() += EquipData::Instance().NotifyAnyChange(flush);
  UntilRelease() += GlobalEventSystem::Bind(RoleEventType::EXP_EXTRA_CHANGE, flush);
  // Sets the dot for a count of exactly 1 and clears it for any other. It touches the button
  // alone, without a redraw of the tab.
  UntilRelease() += Remind::Instance().Watch(
      {RemindId::role_jingjie}, [this](int count) { Button("btn_jingjie").SetRedDot(count == 1); });
}

// Asks for the extra experience each time the tab is shown. FlushIdentity draws the figure held so
// far, and EXP_EXTRA_CHANGE redraws it when a new one comes.
void RoleIntroPage::ShowIndexCallBack() { RoleCtrl::ReqRoleExpExtraPer(); }

// A head picture still on its way must not land on an image that is gone.
void RoleIntroPage::ReleaseCallBack() {
  if (FindNode("img_head")) AvatarManager::Instance().CancelUpdateAvatar(Image("img_head"));
}

void RoleIntroPage::OnFlush(const FlushRequests&) {
  FlushIdentity();
  FlushVip();
  FlushButtons();
  capability_->SetNumber(RoleData::Vo().capability);
  attr_grid_->SetDataList(GetRoleAttrList());
}

void RoleIntroPage::FlushIdentity() {
  const RoleVo& vo = RoleData::Vo();
  const int bonus = RoleData::Instance().GetExpExtraPer();
  AvatarManager::Instance().UpdateAvatarImg(Image("img_head"), vo.role_id, vo.prof, true);
  Show("img_head_remind", RoleCtrl::GetRoleHeadRemind() > 0);
  Text("role_name_txt").Set(vo.role_name);
  Text("level_txt").Set(RoleData::GetLevelString(vo.level));
  Text("prof_txt").Set(RoleData::GetProfNameByType(vo.prof).value_or(""));
  Text("guild_name_txt").Set(vo.guild_name.empty() ? Lang("Role", "NoGuild") : vo.guild_name);
  Text("exp_txt").Set(bonus > 0 ? Format("%d%%", bonus) : Lang("Common", "No"));
}

void RoleIntroPage::FlushVip() {
  const int level = RoleData::Vo().vip_level;
  const std::optional<std::string> title = recharge::GetVipLevelRes(level);
  Show("layout_vip", !IS_AUDIT_VERSION() && !IS_FREE_VERSION());
  // The ranks with a title picture show it in place of the number.
  Show("img_super_vip_font", title.has_value());
  Show("layout_vip_number", !title);
  if (title) Image("img_super_vip_font").SetPicture(*title);
  vip_number_->SetNumber(level);
}

// The first button depends on the gear worn in that slot, which is why the page also follows
// EquipData. The second is hidden while its route is not registered, as its click opens that
// route.
void RoleIntroPage::FlushButtons() {
  Show("layout_gongnue", EquipData::Instance().GetGridData(GameEnum::EQUIP_INDEX_WUQI) != nullptr);
  Show("btn_jingjie", FunOpen::Instance().HasRoute(GuideModuleName::JingJie));
}

}  // namespace corvanth
