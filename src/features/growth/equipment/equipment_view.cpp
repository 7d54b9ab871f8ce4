/*
 * Builds the forging window from a list of tabs and ties it to red dots, tutorial steps and
 * neighbouring windows. OwnTabs hands the base class a page factory and a layout for each tab, and
 * the pages share one EquipmentData by reference. ShowIndexCallBack remembers the tab shown last,
 * and LeaveTab uses that to put out dots the player has already seen. LoadCallBack registers
 * GetGuideUiCallBack, through which the tutorial finds nodes by name. MainuiOpenCreate trims the
 * attribute list once the profession is known.
 */
#include "features/growth/equipment/equipment_view.h"

#include <algorithm>

#include "base/format.h"
#include "features/character/window/character_ctrl.h"
#include "features/events/activity/activity_api.h"
#include "features/events/icon_hall/act_hall_ctrl.h"
#include "features/events/server_activity/server_activity_api.h"
#include "features/growth/equipment/equip_baptize_page.h"
#include "features/growth/equipment/equip_suit_page.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/gem_page.h"
#include "features/growth/equipment/hecheng_page.h"
#include "features/growth/equipment/hecheng_special_page.h"
#include "features/growth/equipment/refine_page.h"
#include "features/growth/equipment/shen_shou_hecheng_page.h"
#include "features/growth/equipment/strength_page.h"
#include "features/growth/equipment/upgrade_page.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/game_net.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/appearance.h"
#include "protocol/game_enum.h"
#include "protocol/server_activity.h"

namespace corvanth {
namespace {

using View = EquipmentView;

// Tab numbers are group * 10 + place.
constexpr int kTabsPerGroup = 10;

// Derives both labels from the tab number, so a tab is described by its number, remind id, page
// and layout alone.
TabSpec OwnTab(int index, std::string_view remind_id, PageFactory page = {},
               std::vector<LayoutEntry> config_tab = {}) {
  return {.index = index,
          .label = View::TabLabel(index),
          .group = View::GroupLabel(index),
          .page = std::move(page),
          .config_tab = std::move(config_tab),
          .remind_id = std::string(remind_id)};
}

// The forging lines of this window, each a page object of its own file.
std::vector<TabSpec> OwnTabs(EquipmentData& data) {
  // Both suit tabs get this same object, so the two page instances work on one selection. The
  // shared_ptr keeps it alive after this function returns, for as long as a factory or page holds
  // it.
  const auto suit_selection = std::make_shared<SuitSelection>();
  // Covers the tabs whose layout comes from equipment_ui_cfg; the others spell out their own
  // config name.
  const auto layout = [](std::string_view root) {
    return std::vector<LayoutEntry>{{"equipment_ui_cfg", std::string(root)}};
  };
  // std::ref makes the factories carry a reference to the data instead of a copy, so the data has
  // to outlive this window and its pages.
  return {OwnTab(View::QH, RemindId::equipment_strength, PageOf<StrengthPage>(std::ref(data)),
                 layout("layout_strength")),
          OwnTab(View::XL, RemindId::equipment_xilian, PageOf<EquipBaptizePage>(std::ref(data)),
                 {{"equipment_baptize_ui_cfg", "layout_baptize"}}),
          OwnTab(View::SU_OEN, RemindId::equipment_suit_one,
                 PageOf<EquipSuitPage>(std::ref(data), EquipSuit::TierOfTab(View::SU_OEN),
                                       suit_selection),
                 {{"equipment_suit_ui_cfg", "layout_suit"}}),
          OwnTab(View::SU_TWO, RemindId::equipment_suit_two,
                 PageOf<EquipSuitPage>(std::ref(data), EquipSuit::TierOfTab(View::SU_TWO),
                                       suit_selection),
                 {{"equipment_suit_ui_cfg", "layout_suit"}}),
          OwnTab(View::BS, RemindId::equipment_baoshi, PageOf<GemPage>(std::ref(data)),
                 layout("layout_baoshi")),
          OwnTab(View::JL, RemindId::equipment_baoshi_jl, PageOf<RefinePage>(std::ref(data)),
                 layout("layout_baoshi_jl")),
          OwnTab(View::Upgrade, RemindId::equipment_upgrade, PageOf<UpgradePage>(std::ref(data)),
                 layout("layout_upgrade")),
          OwnTab(View::HC, "", PageOf<EquipHechengPage>(std::ref(data), View::HC),
                 {{"equipment_suit_ui_cfg", "layout_hecheng"}}),
          OwnTab(View::HC_TWO, "", PageOf<EquipHechengPage>(std::ref(data), View::HC_TWO),
                 {{"equipment_suit_ui_cfg", "layout_hecheng"}}),
          OwnTab(View::HC_THREE, "", PageOf<EquipSpecialHechengPage>(std::ref(data)),
                 {{"equipment_suit_ui_cfg", "layout_hecheng_special"}}),
          OwnTab(View::HC_SHENSHOU, "", PageOf<ShenShouHechengPage>(std::ref(data)),
                 {{"shenshou_ui_cfg", "layout_ss_hecheng"}})};
}

}  // namespace

// Integer division drops the place: tabs 20 to 29 all read entry 2 of TabGrop.
std::string EquipmentView::GroupLabel(int index) {
  return LangAt("Equip", "TabGrop", index / kTabsPerGroup);
}

// The group picks the table and the full tab number is the key in it: tab 23 reads key 23 of
// TabSub2, not key 3.
std::string EquipmentView::TabLabel(int index) {
  return LangAt("Equip", Format("TabSub%d", index / kTabsPerGroup), index);
}

// The base class is built before the members, so OwnTabs has to take the parameter, as data_ is
// not bound yet. The attribute list starts with both gongji and fa_gongji; MainuiOpenCreate takes
// one of them out.
EquipmentView::EquipmentView(EquipmentData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::Equipment),
                  .title = Lang("Equip", "Title"),
                  .texture_path_list = {"res/xui/equipment.png", "res/xui/equipzhuling.png",
                                        "res/xui/fuwen.png", "res/xui/equipfumo.png"},
                  .def_index = QH},
                 OwnTabs(data)),
      data_(data),
      attri_name_{"gongji", "fa_gongji", "fangyu", "fa_fangyu", "max_hp", "pojia"} {}

// Professions 1 and 2 lose fa_gongji, 3 and 4 lose gongji, which leaves five names in their old
// order. Another profession leaves dropped empty and the list whole. A second call for the same
// profession finds nothing more to remove.
void EquipmentView::MainuiOpenCreate() {
  const int prof = RoleData::BaseProf();
  std::string_view dropped;
  if (prof == GameEnum::ROLE_PROF_1 || prof == GameEnum::ROLE_PROF_2) dropped = "fa_gongji";
  if (prof == GameEnum::ROLE_PROF_3 || prof == GameEnum::ROLE_PROF_4) dropped = "gongji";
  const auto last = std::find(attri_name_.rbegin(), attri_name_.rend(), dropped);
  // The search runs backwards, and base() of a reverse iterator points one past its element.
  // Stepping on by one first makes base() land on the found name itself.
  if (!dropped.empty() && last != attri_name_.rend()) attri_name_.erase(std::next(last).base());
}

void EquipmentView::LoadCallBack(int, int loaded_times) {
  // The title and the guide registration are made on the first load only; repeating them would add
  // a second set.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetEquipment("t_equipment"));
  // The callback is bound to this window, so its registration is handed to UntilRelease and not
  // left to outlive the loaded window.
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::Equipment, std::bind_front(&EquipmentView::GetGuideUiCallBack, this));
}

void EquipmentView::ShowIndexCallBack(int index) {
  // The server counts the visits of the special synthesis.
  if (index == HC_THREE) {
    GameNet::Send(CSOnOpenView{OPEN_VIEW_TYPE::OPEN_VIEW_TYPE_EQUIP_UPGRADE_VIEW});
  }
  // The previous tab must be handled before the new index overwrites it. On the very first show
  // the index is still 997, which matches no tab, so nothing is put out. Closing the window does
  // not come through here: the tab open at that time counts as left at the next show.
  LeaveTab(old_show_index_);
  old_show_index_ = index;
}

// The red dot of the upgrade tab goes out for the run once the player has looked at it.
void EquipmentView::LeaveTab(int index) {
  // Only a dot that is lit now is put out; leaving the tab while it is dark changes nothing.
  if (index == Upgrade && Remind::Instance().ShownNum(RemindId::equipment_upgrade) > 0) {
    data_.SetEquipShowUpgradeRemind(false);
  }
  // A suit tab's dot, once seen and left, stays out until the next world-ready.
  for (const auto& [tab, remind_id] : {std::pair{SU_OEN, RemindId::equipment_suit_one},
                                       std::pair{SU_TWO, RemindId::equipment_suit_two}}) {
    if (index != tab || Remind::Instance().ShownNum(remind_id) <= 0) continue;
    // The flag is cleared before the reminds run, so that they work from the new state. Both suit
    // reminds are run, whichever of the two tabs was left.
    data_.suit.SetSuitRemindNum(tab, false);
    Remind::Instance().DoRemind(RemindId::equipment_suit_one);
    Remind::Instance().DoRemind(RemindId::equipment_suit_two);
  }
}

void EquipmentView::OpenCallBack() {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayOpenCloseUiEffect();
  audio.PlayOtherEffect(&AudioOtherRow::Equipment, AudioInterval::Ui);
}

void EquipmentView::CloseCallBack(CloseReason reason) {
  // A close by the system leaves a running tutorial of this window alone; every other reason stops
  // it.
  if (reason != CloseReason::kSystem) {
    FunctionGuide::Instance().StopGuideByModuleName(GuideModuleName::Equipment);
  }
  // The character controller may not exist at this point, so it is asked for with TryInstance and
  // skipped when null.
  if (CharacterCtrl* character = CharacterCtrl::TryInstance()) character->FlushIntro();
}

// Serves as the action of the tutorial's close button target. The hall is closed only if its
// controller exists.
void EquipmentView::OnClosePanelAndHall() {
  Close();
  if (ActHallCtrl* hall = ActHallCtrl::TryInstance()) hall->Close();
}

bool EquipmentView::IsShowActivityImg() {
  return activities::IsOpenServerOpen() &&
         server_activity::TodayRushType() == RUSH_TYPE::RUSH_TYPE_GEM;
}

// Answers a tutorial step with a node to point at and, for buttons, the action to run. An empty
// result means that this window has no target for the step, either because the name is unknown
// here or because the node is not there.
std::optional<GuideTarget> EquipmentView::GetGuideUiCallBack(std::string_view ui_name,
                                                             const GuideTargets::Params& params) {
  if (ui_name == GuideUIName::CloseBtn) {
    Node* close = FindNode(kCloseButtonName);
    if (!close) return std::nullopt;
    return GuideTarget{.node = close, .action = [this] { OnClosePanelAndHall(); }};
  }
  // Null when there is no strengthening page to be found. Both button steps below are then
  // skipped, while the list step still gets its own answer.
  StrengthPage* strength = FindPage<StrengthPage>(QH);
  if (strength && ui_name == GuideUIName::EquipmentIntensifyBtn) {
    if (Node* button = strength->GetBtnEquipQhNode()) {
      return GuideTarget{.node = button, .action = [strength] { strength->OnClosePanel(); }};
    }
  }
  if (strength && ui_name == GuideUIName::EquipmentStrength) {
    if (Node* button = strength->GetAutoButtonNode()) {
      return GuideTarget{.node = button, .action = [strength] { strength->AutoEquipStrength(); }};
    }
  }
  // A step names the strengthening list by its first parameter, whatever its element. Without
  // the list or its first row there is nothing to point at: the step moves on.
  if (!params.empty() && params.front() == GuideUIName::EquipmentIntensifyList) {
    Node* row = strength ? strength->GetEquipmentIntensifyListCallBack() : nullptr;
    // Unlike the buttons, which give an empty result when their node is missing, the list answers
    // with an explicit request to go on.
    if (!row) return GuideTarget{.kind = GuideTarget::Kind::NextGuideStepFlag};
    return GuideTarget{.node = row};
  }
  return std::nullopt;
}

}  // namespace corvanth
