/*
 * Turns the server's title messages and changes of the main role's name colour into updates of
 * data_, the role records and the tab. For the main role both message handlers end in
 * WearOnMainRole, which splits off the pet title, stores the rest, copies the result to the record
 * and then emits changed, on which the tab redraws. Other roles only have their own records
 * written. A change of name colour runs the other way: it reads the worn titles back from the
 * record, and may raise the HUD tip.
 */
#include "features/character/titles/title_ctrl.h"

#include "features/character/titles/title_page.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/role/role_tab_words.h"
#include "protocol/name_colors.h"
#include "ui/controls/desc_tip.h"
#include "ui/windows/tabbed_view.h"
#include "world/actors/role.h"
#include "world/scene/look_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Fits a list of any length to the record's fixed array: places left over stay 0, and ids past the
// last place are dropped.
std::array<int, kMostWornTitles> ForRecord(const std::vector<int>& title_ids) {
  std::array<int, kMostWornTitles> places{};
  std::copy_n(title_ids.begin(), std::min(title_ids.size(), places.size()), places.begin());
  return places;
}

}  // namespace

TitleCtrl::TitleCtrl() {
  RegisterProtocol(&TitleCtrl::OnTitleInfo);
  RegisterProtocol(&TitleCtrl::OnRoleUsedTitleChange);
  scope_ += LookSeams::Instance().is_lingpo_title.Provide(&TitleData::IsLingpoTitle);
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::name_color,
                                                  [this] { RoleDataEvilChangeCallback(); });
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::RoleView),
                                 {.index = TabIndex::TabOf(TabIndex::role_title),
                                  .label = role_tabs::Label(TabIndex::TabOf(TabIndex::role_title)),
                                  .group = role_tabs::Group(TabIndex::TabOf(TabIndex::role_title)),
                                  .page = PageOf<TitlePage>(std::cref(data_)),
                                  .config_tab = {{"role_title_ui_cfg", "layout_title"}}});
}

void TitleCtrl::SendUseTitleReq(std::vector<int> title_ids) {
  SendTitleOperate(TITLE_OPERTYPE::REQ_USE, std::move(title_ids));
}

void TitleCtrl::SendTitleOperate(TITLE_OPERTYPE operate, std::vector<int> title_ids) {
  Send(CSTitleOperate{operate, std::move(title_ids)});
}

void TitleCtrl::OnTitleInfo(const SCTitleInfo& info) {
  // The owned list goes in first, because WearOnMainRole emits changed and listeners may then read
  // both lists.
  data_.SetTitleIdList(info.title_id_list);
  WearOnMainRole(info.used_title_list);
}

void TitleCtrl::OnRoleUsedTitleChange(const SCRoleUsedTitleChange& change) {
  Role* role = Scene::Instance().GetRoleByObjId(change.obj_id);
  if (!role) return;
  if (role->IsMainRole()) return WearOnMainRole(change.used_title_list);

  // A copy, since the message is const and the next step takes the pet title out of the list.
  std::vector<int> worn = change.used_title_list;
  const int pet_title = TitleData::GetAndRemoveLingpoTitleFromList(worn);
  role->SetRoleVoValue(&RoleVo::used_title_list, ForRecord(worn));
  role->SetRoleVoValue(&RoleVo::use_pet_titleid, pet_title);
}

// The figure in the scene and its pet follow the record.
void TitleCtrl::WearOnMainRole(std::vector<int> title_ids) {
  const int pet_title = TitleData::GetAndRemoveLingpoTitleFromList(title_ids);
  data_.SetUsedTitleId(std::move(title_ids));
  RoleData& role = RoleData::Instance();
  // Read back from data_, not from title_ids: that was moved from, and SetUsedTitleId may have put
  // the red-name title in front.
  role.SetMainRoleVoValue(&RoleVo::used_title_list, ForRecord(data_.GetUsedTitleId()));
  role.SetMainRoleVoValue(&RoleVo::use_pet_titleid, pet_title);
  changed.Emit();
}

void TitleCtrl::RoleDataEvilChangeCallback() {
  const RoleVo& vo = RoleData::Vo();
  // Cleared before SetUsedTitleId runs below, which puts any red-name title above 0 in front.
  if (vo.name_color <= NAME_COLOR_RED_1) data_.SetEvilTitle(0);
  if (vo.name_color > NAME_COLOR_WHITE) {
    OfferRedNameTip();
  } else {
    has_show_red_tips_ = false;
  }
  data_.SetUsedTitleId({vo.used_title_list.begin(), vo.used_title_list.end()});
  changed.Emit();
}

// Once for each spell of being red.
void TitleCtrl::OfferRedNameTip() {
  // The flag is set by the click, not by showing the tip, so further colour changes offer the tip
  // again until it is clicked. After that it stays quiet until the name is back at
  // NAME_COLOR_WHITE or below.
  if (has_show_red_tips_) return;
  Hud::ShowTip(red_name_tip_, {.type = MAINUI_TIP_TYPE::REDNAME, .on_click = [this] {
                                 has_show_red_tips_ = true;
                                 DescTip::SetContent(Lang("Role", "HongMingDetail"),
                                                     Lang("Role", "HongMingDetailTitle"));
                                 red_name_tip_.Reset();
                               }});
}

REGISTER_CONTROLLER(TitleCtrl);

}  // namespace corvanth
