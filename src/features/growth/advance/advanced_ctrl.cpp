/*
 * Ties the upgrade lines' model to the server messages, the red dots, the character window's tabs
 * and the scene. The constructor makes every registration, and scope_ holds the tokens of the
 * callbacks that capture this controller. Server data lands in data_ first; red dots, tabs and the
 * seams offered to other modules then read it from there. Requests are static and split on the
 * view type, with the mount going by its own messages or through MountCtrl. The chain strike is
 * the one message played out in the scene, hop by hop.
 */
#include "features/growth/advance/advanced_ctrl.h"

#include "base/maths.h"
#include "features/character/window/character_ctrl.h"
#include "features/growth/advance/advanced_page.h"
#include "features/growth/riding/mount_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/role/role_tab_words.h"
#include "player/shop/operate_results.h"
#include "player/unlock/fun_open.h"
#include "protocol/actor.h"
#include "protocol/mount.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tabbed_view.h"
#include "world/actors/character.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_ctrl.h"
#include "world/objects/object_services.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Stands for a request parameter that was left out, and is also tested as a message type that
// names no line.
constexpr int kNotGiven = -1;
constexpr int kMountView = static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_MOUNT);
constexpr int kFaBaoStrikeSkill = 0;

namespace Upgrade = ADVANCED_UPGRADE_TYPE;

// What a line needs for registration. Its position in kLineTabs is its ADVANCED_UPGRADE_TYPE, so
// entries must keep that order.
struct LineTab {
  std::string_view remind_id;
  int tab_value;
};
constexpr LineTab kLineTabs[] = {
    {RemindId::role_advanced_wing, TabIndex::role_wing},
    {RemindId::role_advanced_fabao, TabIndex::role_fabao},
    {RemindId::role_advanced_wuqi, TabIndex::role_wuqi},
    {RemindId::role_advanced_linggong, TabIndex::role_linggong},
};
// This checks the number of entries, not their order: two swapped lines would still compile and
// trade their tabs and red dots.
static_assert(std::size(kLineTabs) == AdvancedCtrl::kLines);

// Where each source of materials is found: a module and, for some, its tab.
struct MaterialSource {
  std::string_view module;
  // Empty when the module is opened without naming a tab.
  std::optional<int> tab_value;
};
constexpr int kShopFirstTab = 1000;
constexpr MaterialSource kShop{GuideModuleName::Shop, kShopFirstTab};
constexpr MaterialSource kDungeons{GuideModuleName::FuBenPanel, std::nullopt};
constexpr MaterialSource kActivityHall{GuideModuleName::ActIvityHall, std::nullopt};
// The position is the source number, here 0 to 11. An empty entry is a listed source that opens
// nothing, which differs from a number outside the list: source 2 does nothing, while source 12
// falls back to the shop.
constexpr std::optional<MaterialSource> kMaterialSources[] = {
    kShop,
    kDungeons,
    std::nullopt,  // Found nowhere in particular.
    kDungeons,
    MaterialSource{GuideModuleName::Shop, TabIndex::shop_gongxun},
    MaterialSource{GuideModuleName::Shop, TabIndex::shop_honor},
    kActivityHall,
    kActivityHall,
    MaterialSource{GuideModuleName::Boss, TabIndex::boss_world},
    MaterialSource{GuideModuleName::Boss, TabIndex::boss_dabao},
    MaterialSource{GuideModuleName::TeamFb, std::nullopt},
    MaterialSource{GuideModuleName::Shop, TabIndex::shop_cross_honor},
};

// Finds a character by object id, trying the main role before the scene's objects. The cast is
// made only after IsCharacter confirms the type; an object that is gone or of another kind gives
// null.
Character* CharacterOf(const Scene& scene, int obj_id) {
  if (scene.HasMainRole() && scene.GetMainRole().GetObjId() == obj_id) return &scene.GetMainRole();
  SceneObj* object = scene.GetObjectByObjId(obj_id);
  return object && object->IsCharacter() ? static_cast<Character*>(object) : nullptr;
}

}  // namespace

AdvancedCtrl::AdvancedCtrl() {
  RegisterProtocol<CSUpgradeReq>();
  RegisterProtocol<CSUpgradeUplevelSkill>();
  RegisterProtocol<CSUpgradeUpgrade>();
  RegisterProtocol<CSUseUpgradeImage>();
  RegisterProtocol<CSMountUplevelSkill>();
  RegisterProtocol<CSMountEquipOpera>();
  RegisterProtocol<CSMountImageUpgrade>();
  RegisterProtocol<CSUpgradeImageUpgrade>();
  RegisterMirror(data_.info, {RemindId::role_advanced_wing, RemindId::role_advanced_fabao,
                              RemindId::role_advanced_wuqi, RemindId::role_advanced_linggong});
  scope_ += data_.info.Connect([this] { OnUpgradeInfo(); });
  RegisterMirror(data_.jinjie_info, {});
  // The raw grade message is turned into the records by view type that GetJinjieData serves, so
  // these are rebuilt on every change.
  scope_ += data_.jinjie_info.Connect([this] { data_.SetData(); });
  RegisterProtocol(&AdvancedCtrl::OnFabaoSkillTargetList);
  RegisterProtocol(&AdvancedCtrl::OnSCUseMountShuxingdanFailInfo);
  RegisterProtocol(&AdvancedCtrl::OnSCUseUPgradeShuxingdanFailInfo);
  for (const LineTab& line : kLineTabs) {
    const std::string_view id = line.remind_id;
    // The id is captured by value because the loop variable is gone by the time the red dot is
    // counted.
    scope_ +=
        Remind::Instance().RegisterOneRemind(id, [this, id] { return CheckOneDiscountRemind(id); });
  }
  // Mount results are given the mount's view type here, and OnUppGradeOptResult then leaves them
  // alone.
  scope_ += OperateResults::Listen(
      MODULE_OPERATE_TYPE::OP_MOUNT_UPGRADE,
      [this](const SCOperateResult& result) { OnUppGradeOptResult(result.result, kMountView); });
  scope_ += OperateResults::Listen(
      MODULE_OPERATE_TYPE::OP_ADVANCED_UPGRADE,
      [this](const SCOperateResult& result) { OnUppGradeOptResult(result.result, result.param1); });
  // A whole new bag reaches no item trigger.
  scope_ += ItemData::Instance().NotifyDataListChangeCallBack([] {
    // The red dots depend on bag counts, so all four are counted again after such a change.
    for (const LineTab& line : kLineTabs) Remind::Instance().DoRemind(line.remind_id);
  });
  RegisterTabs();
  RegisterSeams();
}

void AdvancedCtrl::RegisterTabs() {
  // The line number picks the table entry and is also handed to the page, which tells it which
  // line to show.
  for (int type = Upgrade::kFirst; type <= Upgrade::kLast; ++type) {
    const LineTab& line = kLineTabs[type];
    scope_ += TabRegistry::AddPage(std::string(GuideModuleName::RoleView),
                                   {.index = TabIndex::TabOf(line.tab_value),
                                    .label = role_tabs::Label(TabIndex::TabOf(line.tab_value)),
                                    .group = role_tabs::Group(TabIndex::TabOf(line.tab_value)),
                                    .page = PageOf<RoleAdvancedPage>(std::ref(data_), type),
                                    .config_tab = {{"role_ui_cfg", "layout_role_advanced_body"}},
                                    .remind_id = std::string(line.remind_id)});
  }
}

void AdvancedCtrl::RegisterSeams() {
  // A line's worn equipment is that of its grade record.
  if (EquipData* equip = EquipData::TryInstance()) {
    // A line without a grade record gives an empty list. The items are copied out, so the caller's
    // list outlives a rebuild of the records.
    scope_ += equip->worn_in_line.Provide([this](ADVANCEDDATATYPE line) {
      std::vector<ItemDataWrapper> worn;
      if (const JinjieRecord* record = data_.GetJinjieData(static_cast<int>(line))) {
        for (const auto& [slot, item] : record->equip_list) worn.push_back(item);
      }
      return worn;
    });
  }
  ObjectServices* objects = ObjectServices::TryInstance();
  if (!objects) return;
  scope_ += objects->soul_boy_line.Provide([this] { return data_.GetClientContentText(); });
  // Hops count from 1, so a current hop below 1 means that no strike has been made and there is no
  // chain to offer. The answer is built from the model at each call.
  scope_ += objects->treasure_chain.Provide([this]() -> std::optional<TreasureChain> {
    const FabaoSkillTargets& targets = data_.GetFabaoSkillTargetList();
    if (data_.GetFabaoSkillCurrTargetId() < 1) return std::nullopt;
    return TreasureChain{.deliver_obj_id = targets.deliver_obj_id,
                         .target_objid_list = targets.target_objid_list,
                         .current_hop = data_.GetFabaoSkillCurrTargetId()};
  });
}

// An unknown line gives an empty id rather than an error.
std::string_view AdvancedCtrl::RemindIdOf(int upgrade_type) {
  const LineTab* line = At(kLineTabs, upgrade_type);
  return line ? line->remind_id : std::string_view();
}

// 0 stands for an unknown line; callers test for a tab above 0 before using it.
int AdvancedCtrl::TabOf(int upgrade_type) {
  const LineTab* line = At(kLineTabs, upgrade_type);
  return line ? TabIndex::TabOf(line->tab_value) : 0;
}

// ---- Requests -----------------------------------------------------------------------------------

void AdvancedCtrl::SendUpgradeReq(int opera_type, std::optional<int> param1,
                                  std::optional<int> param2, std::optional<int> param3) {
  Send(CSUpgradeReq{.opera_type = opera_type,
                    .param1 = param1.value_or(kNotGiven),
                    .param2 = param2.value_or(kNotGiven),
                    .param3 = param3.value_or(kNotGiven)});
}

void AdvancedCtrl::SendUppGradeReq(int auto_buy, bool pack, int view_type) {
  // Only the mount's request takes the pack flag; the message for the other lines carries just the
  // type and the auto-buy setting.
  if (view_type == kMountView) return MountCtrl::Instance().SendUppGradeReq(auto_buy, pack);
  Send(CSUpgradeUpgrade{.type = view_type, .is_auto_buy = auto_buy});
}

void AdvancedCtrl::SendUplevelSkillReq(int view_type, int index) {
  if (view_type == kMountView) return Send(CSMountUplevelSkill{.index = index});
  Send(CSUpgradeUplevelSkill{.skill_index = index, .type = view_type});
}

void AdvancedCtrl::SendUplevelEquip(int view_type, int index, int auto_buy) {
  // Equipment upgrades exist here for the mount alone: any other view type sends nothing.
  if (view_type == kMountView) MountCtrl::Instance().SendMountUplevelEquip(index, auto_buy);
}

void AdvancedCtrl::SendSelectHuanHua(int view_type, int image_id) {
  if (view_type == kMountView) return MountCtrl::Instance().SendUseMountImageReq(image_id);
  Send(CSUseUpgradeImage{.type = view_type, .image_id = image_id});
}

void AdvancedCtrl::SendImgUpgradeReq(int view_type, int image_id) {
  if (view_type == kMountView) return Send(CSMountImageUpgrade{.image_id = image_id});
  Send(CSUpgradeImageUpgrade{.image_id = image_id, .type = view_type});
}

void AdvancedCtrl::SendMountEquipOpera(int operate, int param1) {
  Send(CSMountEquipOpera{.operate = operate, .param1 = param1});
}

// Any number that the list lacks opens the shop's first tab.
void AdvancedCtrl::OnClickTujinBtn(int source) {
  const std::optional<MaterialSource>* listed = At(kMaterialSources, source);
  // Two kinds of absence meet here. No entry at that number means the shop, while an entry that is
  // itself empty stays empty and the next line opens nothing.
  const std::optional<MaterialSource> where = listed ? *listed : kShop;
  if (where) FunOpen::Instance().OpenViewByName(where->module, where->tab_value);
}

// ---- Red dots -----------------------------------------------------------------------------------

int AdvancedCtrl::CheckOneDiscountRemind(std::string_view remind_id) const {
  for (int type = Upgrade::kFirst; type <= Upgrade::kLast; ++type) {
    if (RemindIdOf(type) != remind_id) continue;
    // At level 399 the spirit bow's dot stays 0 whatever the bag holds; from 400 on it is counted
    // like the others.
    if (type == Upgrade::UPGRADE_TYPE_LINGGONG && RoleData::Level() < kLingGongRemindLevel) {
      return 0;
    }
    return data_.GetRoleAdvancedRemindNum(type);
  }
  return 0;
}

// The pages follow the model themselves; the mirror counts the four red dots after this. The item
// triggers come with the first message, once the table is wanted anyway.
void AdvancedCtrl::OnUpgradeInfo() {
  for (int type = Upgrade::kFirst; type <= Upgrade::kLast; ++type) {
    Token& items = item_reminders_[static_cast<size_t>(type)];
    // Info messages come repeatedly, but each line registers its items just once; an active token
    // marks it as done.
    if (items.Active()) continue;
    items = Remind::Instance().RegisterOneItemRemind(data_.GetRoleAdvancedRemindList(type),
                                                     RemindIdOf(type));
  }
}

// The one-key loop of the tabs never waits for a result, so a success only redraws the line.
void AdvancedCtrl::OnUppGradeOptResult(int result, int view_type) {
  constexpr int kSucceeded = 1;
  if (result != kSucceeded || view_type == kMountView) return;
  CharacterCtrl* character = CharacterCtrl::TryInstance();
  const int tab = TabOf(view_type);
  // The window is redrawn only if its controller exists and the line has a tab, since TabOf gives
  // 0 for an unknown one.
  if (character && tab > 0) character->FlushTab(tab);
}

// ---- The treasure's chain strike ----------------------------------------------------------------

// Every strike is issued in this one call; a target that has left the scene ends the chain there,
// and only a whole chain shows the skill's banner.
void AdvancedCtrl::OnFabaoSkillTargetList(const SCFabaoSkillTargetList& message) {
  // The list is stored before the first strike, so that the treasure_chain seam, which reads
  // deliverer and targets from the model, has the new chain.
  data_.SetFabaoSkillTargetList(message);
  Scene* scene = Scene::TryInstance();
  if (message.target_count <= 0 || !scene || !scene->HasMainRole()) return;
  Character* striker = CharacterOf(*scene, message.deliver_obj_id);
  if (!striker) return;
  const FightCtrl* fight = FightCtrl::TryInstance();
  for (size_t strike = 0; strike < message.target_objid_list.size(); ++strike) {
    // Each target struck becomes the next striker. With targets A and B the deliverer strikes A,
    // then A strikes B; strike 0 keeps the deliverer found above.
    if (strike > 0) striker = CharacterOf(*scene, message.target_objid_list[strike - 1]);
    Character* struck = CharacterOf(*scene, message.target_objid_list[strike]);
    if (!striker || !struck) return;
    // Strike 0 is stored as hop 1. It is set before the attack starts because the seam reports
    // this number as the current hop and offers no chain below 1.
    data_.SetFabaoSkillCurrTargetId(static_cast<int>(strike) + 1);
    striker->DoFaBaoAttack({.skill_id = kFaBaoStrikeSkill,
                            .target = struck->GetLogicPos(),
                            .target_obj_id = struck->GetObjId(),
                            .target_type = struck->GetType()});
    // The health change names the current striker, not the chain's first deliverer. Without a
    // fight controller the attack key is 0.
    struck->DoHpChange({.atk_key = fight ? fight->GetAttackKey() : 0,
                        .skill_id = kFaBaoStrikeSkill,
                        .fight_type = FIGHT_TYPE::FABAO,
                        .deliverer = striker,
                        .show_in_story = true});
  }
  // Asked first because GetFaBaoSkill returns a blank row when the table has no such skill, and
  // the banner would then show an empty name.
  if (data_.HasFaBaoSkill()) {
    UiInstanceMgr::Instance().AdvancedSkillTipShow(data_.GetFaBaoSkill().skill_name);
  }
}

// ---- Failed pills -------------------------------------------------------------------------------

void AdvancedCtrl::OnSCUseMountShuxingdanFailInfo(const SCUseMountShuxingdanFailInfo&) {
  // A window that is already open is left on its present tab, so the player is not moved away from
  // it.
  CharacterCtrl& character = CharacterCtrl::Instance();
  if (!character.IsOpen()) character.Open(TabIndex::TabOf(TabIndex::role_mount));
}

void AdvancedCtrl::OnSCUseUPgradeShuxingdanFailInfo(const SCUseUPgradeShuxingdanFailInfo& message) {
  const AdvancedParam* param = AdvancedData::Param(message.type);
  CharacterCtrl& character = CharacterCtrl::Instance();
  // Nothing opens for type -1, for a kind without parameters, which has no tab to go to, or while
  // the window is already open.
  if (message.type == kNotGiven || !param || character.IsOpen()) return;
  character.Open(TabIndex::TabOf(param->tab_index));
}

REGISTER_CONTROLLER(AdvancedCtrl);

}  // namespace corvanth
